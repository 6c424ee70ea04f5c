#include "accidents/accidentsmodule.h"
#include "accidents/dictionaries/frmslownikkartastat.h"

#include "framework/modulecontext.h"

namespace Ochronix {

void registerAccidentsModule(ModuleContext &context)
{
    // The card's code lists serve other windows too (the commuting and non-work accident cards).
    for (const CardDictionary dictionary : CardCodes::All())
        context.addDictionaryChooser(CardCodes::WindowName(dictionary),
                                     [dictionary](Connection &database, int userID, QWidget *parent) {
                                         return new TfrmSlownikKartaStat(database, userID, dictionary, parent);
                                     });
    // The module window "frmWypadkiPracownicze" (menu "Moduły", Ctrl+W) and the accident
    // registers register here with the case windows; the statistical card is embedded by the
    // case window, one per injured person.
}

} // namespace Ochronix
