#pragma once
// TfrmSlownikKartaStat: the dictionary window of one code list of the statistical accident card
// (cardcodes.h), on the framework's code tree: "Kod:" takes the code, "Wartość:" the text after
// the code and its separator; group headings of the material agents cannot be chosen; texts not
// confirmed by a source show "niepotwierdzony" beside their line.
//
// A card field is a code and its text stored side by side (KOD_..., OPIS_...), both filled by
// the dictionary and both typeable:
//
//     const PickerSpec spec = TfrmSlownikKartaStat::Picker(CardDictionary::RodzajUrazu, "OPIS_RODZAJ_URAZU",
//                                                          "Wybierz kod ...", "Usuń kod ...");
//     form.Add({.name = "edKodRodzajUrazu", .column = "KOD_RODZAJ_URAZU", .caption = "Kod:",
//               .kind = FieldKind::Picker, .picker = &spec});

#include "accidents/dictionaries/cardcodes.h"

#include "framework/picker.h"

namespace Ochronix {

class TfrmSlownikKartaStat : public TfrmDefaultDictionary
{
    Q_OBJECT
public:
    TfrmSlownikKartaStat(Connection &database, int userID, CardDictionary dictionary, QWidget *parent = nullptr);

    CardDictionary Dictionary() const { return m_dictionary; }

    /// How the text of a chosen code is kept.
    enum class TextKind {
        Stored, ///< in its own column, typeable
        Shown, ///< shown beside the code, not stored
        None, ///< the code only
    };
    /// The picker of a card field: "..." opens the dictionary on the field's code and text, the
    /// button without caption empties both.
    static PickerSpec Picker(CardDictionary dictionary, const QString &textColumn, const QString &chooseHint,
                             const QString &clearHint, TextKind kind = TextKind::Stored);

private:
    CardDictionary m_dictionary;
};

} // namespace Ochronix
