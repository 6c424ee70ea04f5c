/*
 * Builds the two-page form for the report on the effects of an occupational disease, stored in
 * WYPADKI_CH_ZAWIADOM and tied to its case through ID_WYPADKI_CHOROBY. FormBuilder places each row
 * in the current page and group and binds it to its column, and the two local helpers produce the
 * repeated decision and whole-number rows. Four decisions are paired in m_following with the
 * number beside them. applyDecisions re-evaluates every pair when any of those combos changes,
 * once at the end of construction, and again after LoadData has filled the fields.
 */
#include "accidents/diseases/frmwypadkichorobyzawiadomedit.h"
#include "accidents/diseases/diseaselists.h"
#include "accidents/diseases/frmchoroby.h"

#include "framework/columnbinding.h"
#include "framework/formbuilder.h"

#include <QComboBox>
#include <QLabel>

namespace Ochronix {

namespace {
// Builds a decision row as a choice over DiseaseLists::Decision(). The caption defaults to
// "Decyzja:", and only the later decisions of gbUszczerbek pass their own.
FieldRow decision(const char *name, const char *column, const QString &caption = QStringLiteral("Decyzja:"))
{
    return {.name = name,
            .column = column,
            .caption = caption,
            .kind = FieldKind::Choice,
            .choice = &DiseaseLists::Decision()};
}
// Builds a plain text row whose key filter admits only whole numbers. It is used for the day and
// month counts that follow a decision.
FieldRow number(const char *name, const char *column, const QString &caption)
{
    return {.name = name, .column = column, .caption = caption, .filter = KeyFilter::NumericInteger};
}
} // namespace

TfrmWypadkiChorobyZawiadomEdit::TfrmWypadkiChorobyZawiadomEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmWypadkiChorobyZawiadomEdit"));
    setWindowTitle(QStringLiteral("Zawiadomienie o skutkach choroby zawodowej"));
    SetTableName(QStringLiteral("WYPADKI_CH_ZAWIADOM"));
    SetForeignKeyName(QStringLiteral("ID_WYPADKI_CHOROBY"));
    FormBuilder form(this);
    // Shared captions: "dni" labels the two day counts and "miesiace" the two month counts.
    const QString dni = QStringLiteral("Na ile dni:");
    const QString miesiace = QStringLiteral("Okres (ilość miesięcy):");

    form.Page("tsCzesc1", QStringLiteral("Część I"));
    form.Group("gbDecyzja", {}, 2);
    form.Add({{.name = "dtpDataDecyzji",
               .column = "DATA_DECYZJI",
               .caption = QStringLiteral("Data decyzji o stwierdzeniu choroby zawodowej:"),
               .kind = FieldKind::Date},
              {.name = "edRegon",
               .column = "REGON",
               .caption = QStringLiteral("REGON:"),
               .filter = KeyFilter::NumericREGONPESEL},
              {.name = "edInspektSanit",
               .column = "INSPEKT_SANIT",
               .caption = QStringLiteral("Państwowy Wojewódzki Inspektor Sanitarny w:")},
              {.name = "edNrDecyzji",
               .column = "NR_DECYZJI",
               .caption = QStringLiteral("Numer decyzji o stwierdzeniu choroby zawodowej:")}});
    form.Group("gbChoroba", QStringLiteral("Pełne rozpoznanie choroby zawodowej"), 1);
    // The row receives only a pointer to this spec, so it is a function-local static that stays
    // valid after the constructor returns. It is built by the first window constructed and shared
    // by every later one.
    static const PickerSpec choroba = TfrmChoroby::Picker(
        QStringLiteral("Nazwa choroby:"), QStringLiteral("Wybierz chorobę zawodową"), QStringLiteral("Wyczyść"));
    // The chosen disease is stored as its key in ID_CHOROBY.
    form.Add(pickChoroba,
             {.name = "Choroba",
              .column = "ID_CHOROBY",
              .caption = QStringLiteral("Id:"),
              .kind = FieldKind::Picker,
              .picker = &choroba});
    form.Group("gbCzasowa", QStringLiteral("Orzeczenie czasowej niezdolności do pracy"), 2);
    form.Add({decision("cbCzasowaNiezdolnosc", "CZASOWA_NIEZDOLNOSC"),
              number("edCzasowaNiezdolnoscDni", "CZASOWA_NIEZDOLNOSC_DNI", dni)});
    form.Group("gbOkresowa",
               QStringLiteral("Orzeczono okresową niezdolność do pracy z powodu choroby / czasowo przeniesiono na "
                              "inne stanowisko pracy"),
               2);
    // The employer memo spans both columns, with its long caption placed above it.
    form.Add({decision("cbOkresowaNiezdolnosc", "OKRESOWA_NIEZDOLNOSC"),
              number("edOkresowaNiezdolnoscDni", "OKRESOWA_NIEZDOLNOSC_DNI", dni),
              {.name = "memPracodawca",
               .column = "PRACODAWCA",
               .caption = QStringLiteral("Nazwa i adres pracodawcy, w którego zakładzie pracy stwierdzono chorobę "
                                         "zawodową: "),
               .kind = FieldKind::Memo,
               .span = 2,
               .captionAbove = true}});

    form.Page("tsCzesc2", QStringLiteral("Część II"));
    form.Group("gbRenta",
               QStringLiteral("Przyznanie renty niezdolności do pracy spowodowanej skutkami choroby "
                              "zawodowej"),
               2);
    form.Add({decision("cbRentaPrzyznanie", "RENTA_PRZYZNANIE"),
              {.name = "cbRentaTytul",
               .column = "RENTA_TYTUL",
               .caption = QStringLiteral("Renta z tytułu:"),
               .kind = FieldKind::Choice,
               .choice = &DiseaseLists::PensionTitle()}});
    form.Group("gbRentaSzkoleniowa", QStringLiteral("Przyznano rentę szkoleniową"), 2);
    form.Add({decision("cbRentaSzkoleniowa", "RENTA_SZKOLENIOWA"),
              number("edRentaSzkoleniowaOkres", "RENTA_SZKOLENIOWA_OKRES", miesiace)});
    form.Group("gbRentaStala", QStringLiteral("Przyznano rentę stałą"), 2);
    form.Add(decision("cbRentaStala", "RENTA_STALA"));
    form.Group("gbRentaOkresowa", QStringLiteral("Przyznano rentę okresową"), 2);
    form.Add({decision("cbRentaOkresowa", "RENTA_OKRESOWA"),
              number("edRentaOkresowaOkres", "RENTA_OKRESOWA_OKRES", miesiace)});
    form.Group("gbDotyczy", QStringLiteral("Stwierdzenie choroby zawodowej dotyczy"), 2);
    form.Add({{.name = "cbRodzajPracownika",
               .column = "RODZAJ_PRACOWNIKA",
               .caption = QStringLiteral("Dotyczy:"),
               .kind = FieldKind::Choice,
               .choice = &DiseaseLists::PersonKind()},
              decision("cbCzyRodzajPracownika", "CZY_RODZAJ_PRACOWNIKA"),
              {.name = "dtpData", .column = "DATA", .caption = QStringLiteral("Data:"), .kind = FieldKind::Date}});
    form.Group("gbUszczerbek", QStringLiteral("Stwierdzono stały lub długotrwały uszczerbek na zdrowiu"), 2);
    form.Add(
        {decision("cbUszczerbek", "USZCZERBEK"),
         {.name = "edUszczerbekProcent", .column = "USZCZERBEK_PROCENT", .caption = QStringLiteral("W wysokości (%):")},
         decision("cbJednorazOdszkod", "JEDNORAZ_ODSZKOD", QStringLiteral("Wypłacono jednorazowe odszkodowanie:")),
         decision("cbSwiadczWyrown", "SWIADCZ_WYROWN",
                  QStringLiteral("Przyznano świadczenia wyrównawcze z tytułu stałego lub długotrwałego "
                                 "uszczerbku na zdrowiu spowodowanego chorobą zawodową:"))});

    // Only this decision is kept in a public member. The other three are reached only through
    // m_following.
    cbCzasowaNiezdolnosc = qobject_cast<QComboBox *>(form.Field("cbCzasowaNiezdolnosc"));
    // Each pair names a decision combo and the field it opens. "Renta stała" has no follower. The
    // percentage in gbUszczerbek is not listed, so it stays open whatever cbUszczerbek shows.
    const char *following[][2] = {{"cbCzasowaNiezdolnosc", "edCzasowaNiezdolnoscDni"},
                                  {"cbOkresowaNiezdolnosc", "edOkresowaNiezdolnoscDni"},
                                  {"cbRentaSzkoleniowa", "edRentaSzkoleniowaOkres"},
                                  {"cbRentaOkresowa", "edRentaOkresowaOkres"}};
    for (const auto &pair : following) {
        auto *combo = qobject_cast<QComboBox *>(form.Field(pair[0]));
        m_following.append({combo, form.Field(pair[1])});
        // Any of the four combos triggers a check of all four pairs, not just the one that
        // changed.
        connect(combo, &QComboBox::currentIndexChanged, this, &TfrmWypadkiChorobyZawiadomEdit::applyDecisions);
    }
    // Sets the starting open or closed state from the combos' initial text before any row is
    // loaded.
    applyDecisions();
}

void TfrmWypadkiChorobyZawiadomEdit::LoadData()
{
    // The base fills the combos first. A load that leaves a combo's index unchanged emits no
    // currentIndexChanged, so the fields are re-evaluated explicitly afterwards.
    TfrmBaseEditWindow::LoadData();
    applyDecisions();
}

void TfrmWypadkiChorobyZawiadomEdit::applyDecisions()
{
    for (const auto &[combo, field] : std::as_const(m_following)) {
        // The shown text is compared, so only an exact "Tak" opens the field. "Nie", "Brak danych"
        // or an empty entry all close it.
        const bool yes = combo->currentText() == QLatin1String("Tak");
        // Disabling does not clear the field, so a number typed before switching to "Nie" remains
        // in it.
        field->setEnabled(yes);
        // When the field has no label, only the field itself is enabled or disabled.
        if (QLabel *label = Binding::labelFor(field))
            label->setEnabled(yes);
    }
}

} // namespace Ochronix
