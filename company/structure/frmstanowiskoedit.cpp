#include "company/structure/frmstanowiskoedit.h"

#include "framework/columnbinding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Ochronix {

namespace {
const QString kInstrStanowiskowy = QStringLiteral("INSTR_STANOWISKOWY");
const QString kInstrOgolny = QStringLiteral("INSTR_OGOLNY");

QComboBox *instructionCombo(QWidget *parent, const char *name)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->addItems({QStringLiteral("Wymagany"), QStringLiteral("Nie wymagany")});
    combo->setCurrentIndex(0);
    return combo;
}

QComboBox *intervalCombo(QWidget *parent, const char *name, const char *column, const QStringList &entries)
{
    auto *combo = Binding::create<QComboBox>(parent, name, column);
    combo->setEditable(true);
    combo->addItems(entries);
    combo->setCurrentIndex(-1);
    return combo;
}
} // namespace

TfrmStanowiskoEdit::TfrmStanowiskoEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmStanowiskoEdit"));
    setWindowTitle(QStringLiteral("Stanowisko - edycja"));
    SetTableName(QStringLiteral("STANOWISKO"));

    pcMain = PageControl();

    auto text = [](QWidget *parent, const char *name, const char *column) {
        return Binding::create<QLineEdit>(parent, name, column);
    };
    auto memo = [](QWidget *parent, const char *name, const char *column) {
        return Binding::create<QPlainTextEdit>(parent, name, column);
    };
    auto check = [](QWidget *parent, const char *name, const char *column, const QString &caption) {
        return Binding::create<QCheckBox>(parent, name, column, caption);
    };

    // "Ogólne"
    QWidget *general = AddPage("tsOgolne", QStringLiteral("Ogólne"));
    auto *generalLayout = new QGridLayout(general);

    auto *names = new QFormLayout;
    edNazwaKrotka = text(general, "edNazwaKrotka", "NAZWA_KROTKA");
    edNazwa = text(general, "edNazwa", "NAZWA");
    edKod = text(general, "edKod", "KOD");
    edKomorkaOrganizacyjna = text(general, "edKomorkaOrganizacyjna", "KOMORKA_ORGANIZACYJNA");
    names->addRow(QStringLiteral("Nazwa krótka:"), edNazwaKrotka);
    names->addRow(QStringLiteral("Nazwa:"), edNazwa);
    names->addRow(QStringLiteral("Oznaczenie/Numer:"), edKod);
    names->addRow(QStringLiteral("Komórka organizacyjna:"), edKomorkaOrganizacyjna);

    auto *gbZatrudnienie = new QGroupBox(QStringLiteral("Zatrudnienie"), general);
    gbZatrudnienie->setObjectName(QStringLiteral("gbZatrudnienie"));
    auto *counts = new QFormLayout(gbZatrudnienie);
    edZatrudnKobiet = text(gbZatrudnienie, "edZatrudnKobiet", "ZATRUDN_KOBIET");
    edZatrudnMlodocian = text(gbZatrudnienie, "edZatrudnMlodocian", "ZATRUDN_MLODOCIAN");
    edZatrudnMezczyzn = text(gbZatrudnienie, "edZatrudnMezczyzn", "ZATRUDN_MEZCZYZN");
    edZatrudnNiepelnospraw = text(gbZatrudnienie, "edZatrudnNiepelnospraw", "ZATRUDN_NIEPELNOSPRAW");
    edZatrudnOgolem = text(gbZatrudnienie, "edZatrudnOgolem", "ZATRUDN_OGOLEM");
    counts->addRow(QStringLiteral("Kobiet:"), edZatrudnKobiet);
    counts->addRow(QStringLiteral("Młodocianych:"), edZatrudnMlodocian);
    counts->addRow(QStringLiteral("Mężczyzn:"), edZatrudnMezczyzn);
    counts->addRow(QStringLiteral("Niepełnosprawnych:"), edZatrudnNiepelnospraw);
    counts->addRow(QStringLiteral("Ogółem:"), edZatrudnOgolem);
    for (QLineEdit *count :
         {edZatrudnKobiet, edZatrudnMlodocian, edZatrudnMezczyzn, edZatrudnNiepelnospraw, edZatrudnOgolem})
        AttachFilter(count, KeyFilter::NumericInteger);

    auto *gbOgraniczenia = new QGroupBox(QStringLiteral("Ograniczenie pracy dla"), general);
    gbOgraniczenia->setObjectName(QStringLiteral("gbOgraniczenia"));
    auto *limits = new QVBoxLayout(gbOgraniczenia);
    cbOgraniczKobietWCiazy =
        check(gbOgraniczenia, "cbOgraniczKobietWCiazy", "OGRANICZ_KOBIET_W_CIAZY", QStringLiteral("Kobiet w ciąży"));
    cbOgraniczKobiet = check(gbOgraniczenia, "cbOgraniczKobiet", "OGRANICZ_KOBIET", QStringLiteral("Kobiet"));
    cbOgraniczNiepelnospraw =
        check(gbOgraniczenia, "cbOgraniczNiepelnospraw", "OGRANICZ_NIEPELNOSPRAW", QStringLiteral("Niepełnosprawnych"));
    cbOgraniczMlodocian =
        check(gbOgraniczenia, "cbOgraniczMlodocian", "OGRANICZ_MLODOCIAN", QStringLiteral("Młodocianych"));
    for (QCheckBox *box : {cbOgraniczKobietWCiazy, cbOgraniczKobiet, cbOgraniczNiepelnospraw, cbOgraniczMlodocian})
        limits->addWidget(box);
    limits->addStretch();

    auto *gbSzkolenia = new QGroupBox(QStringLiteral("Szkolenia w zakresie BHP"), general);
    gbSzkolenia->setObjectName(QStringLiteral("gbSzkolenia"));
    auto *training = new QFormLayout(gbSzkolenia);
    cbNastepneSzkolenie = intervalCombo(gbSzkolenia, "cbNastepneSzkolenie", "NASTEPNE_SZKOLENIE",
                                        {QStringLiteral("1 rok"), QStringLiteral("2 lata"), QStringLiteral("3 lata"),
                                         QStringLiteral("4 lata"), QStringLiteral("5 lat"), QStringLiteral("6 lat")});
    cbPierwszeSzkolenie = intervalCombo(gbSzkolenia, "cbPierwszeSzkolenie", "PIERWSZE_SZKOLENIE",
                                        {QStringLiteral("6 miesięcy"), QStringLiteral("12 miesięcy")});
    cbInstrStanowiskowy = instructionCombo(gbSzkolenia, "cbInstrStanowiskowy");
    cbInstrOgolny = instructionCombo(gbSzkolenia, "cbInstrOgolny");
    training->addRow(QStringLiteral("Następne szkolenie okresowe co:"), cbNastepneSzkolenie);
    training->addRow(QStringLiteral("Pierwsze szkolenie okresowe do:"), cbPierwszeSzkolenie);
    training->addRow(QStringLiteral("Instruktaż stanowiskowy:"), cbInstrStanowiskowy);
    training->addRow(QStringLiteral("Instruktaż ogólny:"), cbInstrOgolny);

    auto *gbNadzor = new QGroupBox(QStringLiteral("Nadzór nad BHP"), general);
    gbNadzor->setObjectName(QStringLiteral("gbNadzor"));
    auto *supervision = new QGridLayout(gbNadzor);
    edNadzorNazwisko1 = text(gbNadzor, "edNadzorNazwisko1", "NADZOR_BHP_NAZWISKO_1");
    edNadzorImie1 = text(gbNadzor, "edNadzorImie1", "NADZOR_BHP_IMIE_1");
    edNadzorStanowisko1 = text(gbNadzor, "edNadzorStanowisko1", "NADZOR_BHP_STANOWISKO_1");
    edNadzorNazwisko2 = text(gbNadzor, "edNadzorNazwisko2", "NADZOR_BHP_NAZWISKO_2");
    edNadzorImie2 = text(gbNadzor, "edNadzorImie2", "NADZOR_BHP_IMIE_2");
    edNadzorStanowisko2 = text(gbNadzor, "edNadzorStanowisko2", "NADZOR_BHP_STANOWISKO_2");
    supervision->addWidget(new QLabel(QStringLiteral("Nazwisko:"), gbNadzor), 0, 0);
    supervision->addWidget(new QLabel(QStringLiteral("Imię:"), gbNadzor), 0, 1);
    supervision->addWidget(new QLabel(QStringLiteral("Stanowisko:"), gbNadzor), 0, 2);
    const QList<QList<QLineEdit *>> supervisors{{edNadzorNazwisko1, edNadzorImie1, edNadzorStanowisko1},
                                                {edNadzorNazwisko2, edNadzorImie2, edNadzorStanowisko2}};
    for (int r = 0; r < supervisors.size(); ++r)
        for (int c = 0; c < supervisors[r].size(); ++c) {
            supervision->addWidget(supervisors[r][c], r + 1, c);
            AttachFilter(supervisors[r][c], KeyFilter::CharsOnly);
        }

    auto *gbLokalizacja = new QGroupBox(QStringLiteral("Lokalizacja stanowiska pracy:"), general);
    gbLokalizacja->setObjectName(QStringLiteral("gbLokalizacja"));
    auto *location = new QGridLayout(gbLokalizacja);
    edLokalizWydzial = text(gbLokalizacja, "edLokalizWydzial", "LOKALIZ_STANOW_WYDZIAL");
    edLokalizWydzialKod = text(gbLokalizacja, "edLokalizWydzialKod", "LOKALIZ_STANOW_WYDZIAL_KOD");
    edLokalizHala = text(gbLokalizacja, "edLokalizHala", "LOKALIZ_STANOW_HALA");
    edLokalizHalaKod = text(gbLokalizacja, "edLokalizHalaKod", "LOKALIZ_STANOW_HALA_KOD");
    memLokalizOpis = memo(gbLokalizacja, "memLokalizOpis", "LOKALIZ_OPIS");
    location->addWidget(new QLabel(QStringLiteral("Wydział:"), gbLokalizacja), 0, 0);
    location->addWidget(edLokalizWydzial, 0, 1);
    location->addWidget(new QLabel(QStringLiteral("Oznaczenie/Numer:"), gbLokalizacja), 0, 2);
    location->addWidget(edLokalizWydzialKod, 0, 3);
    location->addWidget(new QLabel(QStringLiteral("Hala:"), gbLokalizacja), 1, 0);
    location->addWidget(edLokalizHala, 1, 1);
    location->addWidget(new QLabel(QStringLiteral("Oznaczenie/Numer:"), gbLokalizacja), 1, 2);
    location->addWidget(edLokalizHalaKod, 1, 3);
    location->addWidget(new QLabel(QStringLiteral("Usytuowanie, opis:"), gbLokalizacja), 2, 0, 1, 4);
    location->addWidget(memLokalizOpis, 3, 0, 1, 4);

    auto *gbPodleglosc = new QGroupBox(QStringLiteral("Podległość służbowa:"), general);
    gbPodleglosc->setObjectName(QStringLiteral("gbPodleglosc"));
    auto *reporting = new QFormLayout(gbPodleglosc);
    edStanowiskoPodlega = text(gbPodleglosc, "edStanowiskoPodlega", "STANOWISKO_PODLEGA");
    edStanowiskoPodlegajace = text(gbPodleglosc, "edStanowiskoPodlegajace", "STANOWISKO_PODLEGAJACE");
    reporting->addRow(QStringLiteral("Stanowisko podlega:"), edStanowiskoPodlega);
    reporting->addRow(QStringLiteral("Stanowisko podlegające:"), edStanowiskoPodlegajace);

    generalLayout->addLayout(names, 0, 0);
    generalLayout->addWidget(gbZatrudnienie, 1, 0);
    generalLayout->addWidget(gbOgraniczenia, 2, 0);
    generalLayout->addWidget(gbSzkolenia, 0, 1);
    generalLayout->addWidget(gbNadzor, 1, 1);
    generalLayout->addWidget(gbPodleglosc, 2, 1);
    generalLayout->addWidget(gbLokalizacja, 3, 0, 1, 2);

    // "Dodatkowe"
    QWidget *extra = AddPage("tsDodatkowe", QStringLiteral("Dodatkowe"));
    auto *extraLayout = new QGridLayout(extra);
    const QList<std::tuple<QPlainTextEdit **, const char *, const char *, QString>> memos{
        {&memSrodkiOchrony, "memSrodkiOchrony", "SRODKI_OCHRONY",
         QStringLiteral("Środki ochrony osobistej należne na stanowisku:")},
        {&memOdziezRobocza, "memOdziezRobocza", "ODZIEZ_ROBOCZA",
         QStringLiteral("Odzież robocza należna na stanowisku:")},
        {&memKwalifikacje, "memKwalifikacje", "KWALIFIKACJE", QStringLiteral("Wymagane kwalifikacje i uprawnienia:")},
        {&memMaterialy, "memMaterialy", "MATERIALY", QStringLiteral("Stosowane materiały i surowce:")},
        {&memOpisWykonywCzynnosci, "memOpisWykonywCzynnosci", "OPIS_WYKONYW_CZYNNOSCI",
         QStringLiteral("Opis wykonywanych czynności:")},
        {&memObslugiwaneMaszyny, "memObslugiwaneMaszyny", "OBSLUGIWANE_MASZYNY",
         QStringLiteral("Obsługiwane na stanowisku maszyny, urządzenia:")},
        {&memOpisProcesuProd, "memOpisProcesuProd", "OPIS_PROCESU_PROD", QStringLiteral("Opis procesu produkcji:")},
        {&memZadania, "memZadania", "ZADANIA", QStringLiteral("Zadania:")},
        {&memZagrozenieWybuchem, "memZagrozenieWybuchem", "ZAGROZENIE_WYBUCHEM",
         QStringLiteral("Położenie w strefie zagrożenia wybuchem:")},
        {&memPracaNa2Osoby, "memPracaNa2Osoby", "PRACA_NA2OSOBY",
         QStringLiteral("Prace wykonywane przez minimum dwie osoby:")},
    };
    int i = 0;
    for (const auto &[member, name, column, caption] : memos) {
        *member = memo(extra, name, column);
        auto *label = new QLabel(caption, extra);
        label->setBuddy(*member);
        extraLayout->addWidget(label, (i / 2) * 2, i % 2);
        extraLayout->addWidget(*member, (i / 2) * 2 + 1, i % 2);
        ++i;
    }

    AddExtraField(kInstrStanowiskowy);
    AddExtraField(kInstrOgolny);
    resize(900, 680);
}

QVariant TfrmStanowiskoEdit::GetExtraFieldValue(const QString &column)
{
    QVariant value = TfrmBaseEditWindow::GetExtraFieldValue(column);
    if (column == kInstrStanowiskowy)
        value = cbInstrStanowiskowy->currentIndex() == 1 ? 1 : 0;
    else if (column == kInstrOgolny)
        value = cbInstrOgolny->currentIndex() == 1 ? 1 : 0;
    return value;
}

void TfrmStanowiskoEdit::SetExtraFieldValue(const QString &column, const QVariant &value)
{
    TfrmBaseEditWindow::SetExtraFieldValue(column, value);
    QComboBox *combo = column == kInstrStanowiskowy ? cbInstrStanowiskowy
        : column == kInstrOgolny                    ? cbInstrOgolny
                                                    : nullptr;
    if (!combo || value.isNull() || !value.isValid())
        return;
    bool ok = false;
    const int code = value.toInt(&ok);
    if (ok && (code == 0 || code == 1))
        combo->setCurrentIndex(code);
}

} // namespace Ochronix
