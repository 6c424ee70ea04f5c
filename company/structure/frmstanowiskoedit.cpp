#include "company/structure/frmstanowiskoedit.h"

#include "framework/formbuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <tuple>

namespace Ochronix {

TfrmStanowiskoEdit::TfrmStanowiskoEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmStanowiskoEdit"));
    setWindowTitle(QStringLiteral("Stanowisko - edycja"));
    SetTableName(QStringLiteral("STANOWISKO"));
    static const CodedChoice instruction{{{QStringLiteral("Wymagany"), 0}, {QStringLiteral("Nie wymagany"), 1}}};

    FormBuilder form(this);
    pcMain = PageControl();

    // "Ogólne"
    form.Page("tsOgolne", QStringLiteral("Ogólne"));
    form.Group("pnlNazwy");
    form.Add(edNazwaKrotka,
             {.name = "edNazwaKrotka", .column = "NAZWA_KROTKA", .caption = QStringLiteral("Nazwa krótka:")});
    form.Add(edNazwa, {.name = "edNazwa", .column = "NAZWA", .caption = QStringLiteral("Nazwa:"), .width = 35});
    form.Add(edKod, {.name = "edKod", .column = "KOD", .caption = QStringLiteral("Oznaczenie/Numer:")});
    form.Add(edKomorkaOrganizacyjna,
             {.name = "edKomorkaOrganizacyjna",
              .column = "KOMORKA_ORGANIZACYJNA",
              .caption = QStringLiteral("Komórka organizacyjna:")});
    form.Group("gbZatrudnienie", QStringLiteral("Zatrudnienie"));
    for (const auto &[member, name, column, caption] :
         {std::tuple{&edZatrudnKobiet, "edZatrudnKobiet", "ZATRUDN_KOBIET", QStringLiteral("Kobiet:")},
          std::tuple{&edZatrudnMlodocian, "edZatrudnMlodocian", "ZATRUDN_MLODOCIAN", QStringLiteral("Młodocianych:")},
          std::tuple{&edZatrudnMezczyzn, "edZatrudnMezczyzn", "ZATRUDN_MEZCZYZN", QStringLiteral("Mężczyzn:")},
          std::tuple{&edZatrudnNiepelnospraw, "edZatrudnNiepelnospraw", "ZATRUDN_NIEPELNOSPRAW",
                     QStringLiteral("Niepełnosprawnych:")},
          std::tuple{&edZatrudnOgolem, "edZatrudnOgolem", "ZATRUDN_OGOLEM", QStringLiteral("Ogółem:")}})
        form.Add(*member, {.name = name, .column = column, .caption = caption, .filter = KeyFilter::NumericInteger});
    form.Group("gbOgraniczenia", QStringLiteral("Ograniczenie pracy dla"));
    for (const auto &[member, name, column, caption] :
         {std::tuple{&cbOgraniczKobietWCiazy, "cbOgraniczKobietWCiazy", "OGRANICZ_KOBIET_W_CIAZY",
                     QStringLiteral("Kobiet w ciąży")},
          std::tuple{&cbOgraniczKobiet, "cbOgraniczKobiet", "OGRANICZ_KOBIET", QStringLiteral("Kobiet")},
          std::tuple{&cbOgraniczNiepelnospraw, "cbOgraniczNiepelnospraw", "OGRANICZ_NIEPELNOSPRAW",
                     QStringLiteral("Niepełnosprawnych")},
          std::tuple{&cbOgraniczMlodocian, "cbOgraniczMlodocian", "OGRANICZ_MLODOCIAN",
                     QStringLiteral("Młodocianych")}})
        form.Add(*member, {.name = name, .column = column, .caption = caption, .kind = FieldKind::Check});
    form.Group("gbSzkolenia", QStringLiteral("Szkolenia w zakresie BHP"), 1, {.row = 0, .column = 1});
    form.Add(cbNastepneSzkolenie,
             {.name = "cbNastepneSzkolenie",
              .column = "NASTEPNE_SZKOLENIE",
              .caption = QStringLiteral("Następne szkolenie okresowe co:"),
              .kind = FieldKind::List,
              .items = {QStringLiteral("1 rok"), QStringLiteral("2 lata"), QStringLiteral("3 lata"),
                        QStringLiteral("4 lata"), QStringLiteral("5 lat"), QStringLiteral("6 lat")}});
    form.Add(cbPierwszeSzkolenie,
             {.name = "cbPierwszeSzkolenie",
              .column = "PIERWSZE_SZKOLENIE",
              .caption = QStringLiteral("Pierwsze szkolenie okresowe do:"),
              .kind = FieldKind::List,
              .items = {QStringLiteral("6 miesięcy"), QStringLiteral("12 miesięcy")}});
    form.Add(cbInstrStanowiskowy,
             {.name = "cbInstrStanowiskowy",
              .column = "INSTR_STANOWISKOWY",
              .caption = QStringLiteral("Instruktaż stanowiskowy:"),
              .kind = FieldKind::Choice,
              .choice = &instruction});
    form.Add(cbInstrOgolny,
             {.name = "cbInstrOgolny",
              .column = "INSTR_OGOLNY",
              .caption = QStringLiteral("Instruktaż ogólny:"),
              .kind = FieldKind::Choice,
              .choice = &instruction});
    form.Group("gbNadzor", QStringLiteral("Nadzór nad BHP"), 3, {.row = 1, .column = 1});
    form.Add(edNadzorNazwisko1,
             {.name = "edNadzorNazwisko1",
              .column = "NADZOR_BHP_NAZWISKO_1",
              .caption = QStringLiteral("Nazwisko:"),
              .filter = KeyFilter::CharsOnly});
    form.Add(edNadzorImie1,
             {.name = "edNadzorImie1",
              .column = "NADZOR_BHP_IMIE_1",
              .caption = QStringLiteral("Imię:"),
              .filter = KeyFilter::CharsOnly});
    form.Add(edNadzorStanowisko1,
             {.name = "edNadzorStanowisko1",
              .column = "NADZOR_BHP_STANOWISKO_1",
              .caption = QStringLiteral("Stanowisko:"),
              .filter = KeyFilter::CharsOnly});
    form.Add(edNadzorNazwisko2,
             {.name = "edNadzorNazwisko2", .column = "NADZOR_BHP_NAZWISKO_2", .filter = KeyFilter::CharsOnly});
    form.Add(edNadzorImie2, {.name = "edNadzorImie2", .column = "NADZOR_BHP_IMIE_2", .filter = KeyFilter::CharsOnly});
    form.Add(edNadzorStanowisko2,
             {.name = "edNadzorStanowisko2", .column = "NADZOR_BHP_STANOWISKO_2", .filter = KeyFilter::CharsOnly});
    form.Group("gbPodleglosc", QStringLiteral("Podległość służbowa:"), 1, {.row = 2, .column = 1});
    form.Add(edStanowiskoPodlega,
             {.name = "edStanowiskoPodlega",
              .column = "STANOWISKO_PODLEGA",
              .caption = QStringLiteral("Stanowisko podlega:")});
    form.Add(edStanowiskoPodlegajace,
             {.name = "edStanowiskoPodlegajace",
              .column = "STANOWISKO_PODLEGAJACE",
              .caption = QStringLiteral("Stanowisko podlegające:")});
    form.Group("gbLokalizacja", QStringLiteral("Lokalizacja stanowiska pracy:"), 2,
               {.row = 3, .column = 0, .columnSpan = 2});
    form.Add(edLokalizWydzial,
             {.name = "edLokalizWydzial", .column = "LOKALIZ_STANOW_WYDZIAL", .caption = QStringLiteral("Wydział:")});
    form.Add(edLokalizWydzialKod,
             {.name = "edLokalizWydzialKod",
              .column = "LOKALIZ_STANOW_WYDZIAL_KOD",
              .caption = QStringLiteral("Oznaczenie/Numer:")});
    form.Add(edLokalizHala,
             {.name = "edLokalizHala", .column = "LOKALIZ_STANOW_HALA", .caption = QStringLiteral("Hala:")});
    form.Add(edLokalizHalaKod,
             {.name = "edLokalizHalaKod",
              .column = "LOKALIZ_STANOW_HALA_KOD",
              .caption = QStringLiteral("Oznaczenie/Numer:")});
    form.Add(memLokalizOpis,
             {.name = "memLokalizOpis",
              .column = "LOKALIZ_OPIS",
              .caption = QStringLiteral("Usytuowanie, opis:"),
              .kind = FieldKind::Memo,
              .span = 2,
              .captionAbove = true});

    // "Dodatkowe"
    form.Page("tsDodatkowe", QStringLiteral("Dodatkowe"));
    form.Group("pnlDodatkowe", {}, 2);
    for (const auto &[member, name, column, caption] :
         {std::tuple{&memSrodkiOchrony, "memSrodkiOchrony", "SRODKI_OCHRONY",
                     QStringLiteral("Środki ochrony osobistej należne na stanowisku:")},
          std::tuple{&memOdziezRobocza, "memOdziezRobocza", "ODZIEZ_ROBOCZA",
                     QStringLiteral("Odzież robocza należna na stanowisku:")},
          std::tuple{&memKwalifikacje, "memKwalifikacje", "KWALIFIKACJE",
                     QStringLiteral("Wymagane kwalifikacje i uprawnienia:")},
          std::tuple{&memMaterialy, "memMaterialy", "MATERIALY", QStringLiteral("Stosowane materiały i surowce:")},
          std::tuple{&memOpisWykonywCzynnosci, "memOpisWykonywCzynnosci", "OPIS_WYKONYW_CZYNNOSCI",
                     QStringLiteral("Opis wykonywanych czynności:")},
          std::tuple{&memObslugiwaneMaszyny, "memObslugiwaneMaszyny", "OBSLUGIWANE_MASZYNY",
                     QStringLiteral("Obsługiwane na stanowisku maszyny, urządzenia:")},
          std::tuple{&memOpisProcesuProd, "memOpisProcesuProd", "OPIS_PROCESU_PROD",
                     QStringLiteral("Opis procesu produkcji:")},
          std::tuple{&memZadania, "memZadania", "ZADANIA", QStringLiteral("Zadania:")},
          std::tuple{&memZagrozenieWybuchem, "memZagrozenieWybuchem", "ZAGROZENIE_WYBUCHEM",
                     QStringLiteral("Położenie w strefie zagrożenia wybuchem:")},
          std::tuple{&memPracaNa2Osoby, "memPracaNa2Osoby", "PRACA_NA2OSOBY",
                     QStringLiteral("Prace wykonywane przez minimum dwie osoby:")}})
        form.Add(*member,
                 {.name = name, .column = column, .caption = caption, .kind = FieldKind::Memo, .captionAbove = true});
}

} // namespace Ochronix
