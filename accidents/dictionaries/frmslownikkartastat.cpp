#include "accidents/dictionaries/frmslownikkartastat.h"

namespace Ochronix {

TfrmSlownikKartaStat::TfrmSlownikKartaStat(Connection &database, int userID, CardDictionary dictionary, QWidget *parent)
    : TfrmDefaultDictionary(database, userID, parent)
    , m_dictionary(dictionary)
{
    const int width = CardCodes::CodeWidth(dictionary);
    SetDictionary(CardCodes::WindowName(dictionary), CardCodes::Caption(dictionary), width,
                  width + int(CardCodes::Separator(dictionary).size()) + 1, CardCodes::Lines(dictionary));
}

PickerSpec TfrmSlownikKartaStat::Picker(CardDictionary dictionary, const QString &textColumn, const QString &chooseHint,
                                        const QString &clearHint, TextKind kind)
{
    PickerSpec spec{
        .lookup = {},
        .chooser = {},
        .dictionary = [dictionary](TfrmBaseWindow &owner) -> TfrmDefaultDictionary * {
            return new TfrmSlownikKartaStat(owner.Database(), owner.UserID(), dictionary, &owner);
        },
        .typed = kind == TextKind::Stored,
        .chooseCaption = QStringLiteral("..."),
        .chooseHint = chooseHint,
        .clearCaption = QString(),
        .clearHint = clearHint,
    };
    if (kind != TextKind::None)
        spec.shown = {{QStringLiteral("Opis:")}};
    if (kind == TextKind::Stored)
        spec.shownColumns = {textColumn};
    if (kind == TextKind::Shown)
        spec.dictionaryText = [dictionary](const QString &code) { return CardCodes::TextOf(dictionary, code); };
    return spec;
}

} // namespace Ochronix
