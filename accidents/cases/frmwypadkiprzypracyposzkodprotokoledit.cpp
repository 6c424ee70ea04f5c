#include "accidents/cases/frmwypadkiprzypracyposzkodprotokoledit.h"
#include "accidents/cases/caserules.h"

#include "framework/codedchoice.h"
#include "framework/formbuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace Ochronix {

namespace {
const CodedChoice czyJest{{{"Brak", {}}, {"Jest", 1}, {"Nie jest", 0}}};
const CodedChoice doreczenie{{{"Brak", {}}, {"Osobiście", 0}, {"Przesłanie", 1}}};
const CodedChoice osobaZapoznanie{{{"Brak", {}}, {"Poszkodowanego", 0}, {"Członka rodziny", 1}}};

FieldRow memo(const char *name, const char *column, const QString &caption)
{
    return {.name = name, .column = column, .caption = caption, .kind = FieldKind::Memo, .captionAbove = true};
}
} // namespace

TfrmWypadkiPrzyPracyPoszkodProtokolEdit::TfrmWypadkiPrzyPracyPoszkodProtokolEdit(Connection &database, int userID,
                                                                                 QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmWypadkiPrzyPracyPoszkodProtokolEdit"));
    setWindowTitle(QStringLiteral("Protokół powypadkowy"));
    SetTableName(QStringLiteral("WYPADKI_PP_PROT_POWYP"));
    SetForeignKeyName(QStringLiteral("ID_WYPADKI_PP_POSZKOD"));
    AddExtraField(QStringLiteral("NR_PROTOKOL"));
    FormBuilder form(this);

    form.Page("tsCzesc1", QStringLiteral("Część 1"));
    form.Group("gbUstalenie", QStringLiteral("Ustalenie okoliczności i przyczyn wypadku przy pracy"), 2);
    auto *numer = new QWidget;
    auto *numerLayout = new QHBoxLayout(numer);
    numerLayout->setContentsMargins(0, 0, 0, 0);
    edNrProtokolu1 = new QLineEdit;
    edNrProtokolu1->setObjectName(QStringLiteral("edNrProtokolu1"));
    edNrProtokolu1->setMaxLength(3);
    edNrProtokolu2 = new QLineEdit;
    edNrProtokolu2->setObjectName(QStringLiteral("edNrProtokolu2"));
    edNrProtokolu2->setMaxLength(4);
    numerLayout->addWidget(edNrProtokolu1);
    numerLayout->addWidget(new QLabel(QStringLiteral("/")));
    numerLayout->addWidget(edNrProtokolu2);
    numerLayout->addStretch();
    form.AddWidget(numer, QStringLiteral("Nr protokołu:"), 2);
    form.Add({{.name = "dtpDzienOd",
               .column = "DZIEN_OD",
               .caption = QStringLiteral("Data ustalania przez zespół powypadkowy od:"),
               .kind = FieldKind::Date},
              {.name = "dtpDzienDo",
               .column = "DZIEN_DO",
               .caption = QStringLiteral("Data ustalania przez zespół powypadkowy do:"),
               .kind = FieldKind::Date}});
    form.Group("gbPrzyczyny", QStringLiteral("Ustalono następujące przyczyny wypadku"), 1, {.stretch = 1});
    form.Add(
        {memo("memPrzyczynaWypadku", "PRZYCZYNA_WYPADKU", {}),
         memo("memNietrzezwosc", "NIETRZEZWOSC",
              QStringLiteral("- stwierdzono stan nietrzeźwości albo użycie przez poszkodowanego pracownika środków "
                             "odurzających lub substancji psychotropowych przyczyniające się w znacznym stopniu do "
                             "powstania wypadku przy pracy (wskazać dowody, a w przypadku odmowy przez "
                             "poszkodowanego poddania się badaniom na zawartość tych substancji w organizmie - "
                             "zamieścić informacje o tym fakcie):")),
         memo("memPrzepisyPrzyczyna", "PRZEPISY_PRZYCZYNA",
              QStringLiteral("- stwierdzono, że wyłączną przyczyną wypadku było nieprzestrzeganie przez "
                             "pracodawcę następujących przepisów prawa pracy, w szczególności przepisów i zasad "
                             "bezpieczeństwa i higieny pracy lub innych przepisów dotyczących ochrony życia i "
                             "zdrowia:")),
         memo("memPrzepisyNaruszenie", "PRZEPISY_NARUSZENIE",
              QStringLiteral("- stwierdzono naruszenie przez poszkodowanego pracownika przepisów dotyczących "
                             "ochrony życia i zdrowia, spowodowane przez niego umyślnie lub wskutek rażącego "
                             "niedbalstwa (wskazać dowody):"))});

    form.Page("tsCzesc2", QStringLiteral("Część 2"));
    form.Group("gbOkolicznosci", QStringLiteral("Ustalono następujące okoliczności wypadku"), 1, {.stretch = 1});
    form.Add(memo("memOkolicznosci", "OKOLICZNOSCI_WYPADKU", {}));
    form.Group("gbSkutki", QStringLiteral("Skutki wypadku (rodzaj i umiejscowienie urazu)"), 1, {.stretch = 1});
    form.Add(memo("memSkutki", "SKUTKI_WYPADKU", {}));
    form.Group("gbStwierdzenie", QStringLiteral("Stwierdzenie dotyczące wypadku"), 1, {.stretch = 1});
    form.Add(cbCzyJest,
             {.name = "cbCzyJest",
              .column = "CZY_JEST",
              .caption = QStringLiteral("Wypadek"),
              .kind = FieldKind::Choice,
              .choice = &czyJest});
    form.Add(cbWypadekPrzyPracy,
             {.name = "cbWypadekPrzyPracy",
              .column = "WYPADEK_PRZY_PRACY",
              .caption = QStringLiteral("- wypadkiem przy pracy"),
              .kind = FieldKind::Check});
    form.Add(cbTraktowanie,
             {.name = "cbTraktowanie",
              .column = "TRAKTOWANIE",
              .caption = QStringLiteral("- traktowanym na równi z wypadkiem przy pracy"),
              .kind = FieldKind::Check});
    form.Add(memo("memUzasadnienie", "UZASADNIENIE", QStringLiteral("Uzasadnienie:")));
    form.Group("gbWnioski", QStringLiteral("Wnioski i zalecenia profilaktyczne"), 1, {.stretch = 1});
    form.Add(memo("memWnioski", "WNIOSKI_I_ZALECENIA", {}));

    form.Page("tsInformacje", QStringLiteral("Informacje o protokole"));
    form.Group("gbInformacje", {}, 2);
    form.Add({{.name = "dtpDataSporzadzenia",
               .column = "DATA_SPORZADZENIA",
               .caption = QStringLiteral("Data utworzenia protokołu:"),
               .kind = FieldKind::Date,
               .span = 2},
              memo("memPrzeszkody", "PRZESZKODY",
                   QStringLiteral("Przeszkody lub trudności, które uniemożliwiły sporządzenie protokołu w wymaganym "
                                  "terminie 14 dni:")),
              {.name = "cbDoreczenie",
               .column = "DORECZENIE",
               .caption = QStringLiteral("Sposób:"),
               .kind = FieldKind::Choice,
               .choice = &doreczenie},
              {.name = "dtpDataDoreczenia",
               .column = "DATA_DORECZENIA",
               .caption = QStringLiteral("Data:"),
               .kind = FieldKind::Date},
              {.name = "cbOsobaZapoznanie",
               .column = "OSOBA_ZAPOZNANIE",
               .caption = QStringLiteral("Zapoznanie z protokołem:"),
               .kind = FieldKind::Choice,
               .choice = &osobaZapoznanie,
               .span = 2},
              {.name = "edDaneOsoby",
               .column = "DANE_OSOBY",
               .caption = QStringLiteral("Imię i nazwisko poszkodowanego pracownika lub członka rodziny:"),
               .filter = KeyFilter::CharsOnly},
              {.name = "dtpData", .column = "DATA", .caption = QStringLiteral("Data:"), .kind = FieldKind::Date},
              {.name = "dtpDataZatwierdzenia",
               .column = "DATA_ZATWIEDZENIA",
               .caption = QStringLiteral("Data zatwierdzenia protokołu:"),
               .kind = FieldKind::Date,
               .span = 2},
              {.name = "edDaneOsoby2",
               .column = "DANE_OSOBY_2",
               .caption = QStringLiteral("Imię i nazwisko poszkodowanego pracownika lub członka rodziny "
                                         "potwierdzającego odbiór protokołu:"),
               .filter = KeyFilter::CharsOnly,
               .span = 2},
              memo("memWykazZalacznikow", "WYKAZ_ZALACZNIKOW", QStringLiteral("Wykaz załączników do protokołu:")),
              {.name = "dtpDataWnioskuZus",
               .column = "DATA_WNIOSKU_ZUS",
               .caption = QStringLiteral("Data przekazania do Zakładu Ubezpieczeń Społecznych wniosku o świadczenia "
                                         "z tytułu wypadku przy pracy:"),
               .kind = FieldKind::Date,
               .span = 2}});
    cbDoreczenie = qobject_cast<QComboBox *>(form.Field("cbDoreczenie"));
    cbOsobaZapoznanie = qobject_cast<QComboBox *>(form.Field("cbOsobaZapoznanie"));
    SetPageNavigation();

    connect(cbWypadekPrzyPracy, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            cbTraktowanie->setChecked(false);
    });
    connect(cbTraktowanie, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            cbWypadekPrzyPracy->setChecked(false);
    });
}

void TfrmWypadkiPrzyPracyPoszkodProtokolEdit::NewRecord()
{
    edNrProtokolu1->setMaxLength(3);
    edNrProtokolu2->setMaxLength(4);
    edNrProtokolu1->clear();
    edNrProtokolu2->clear();
}

QVariant TfrmWypadkiPrzyPracyPoszkodProtokolEdit::GetExtraFieldValue(const QString &column)
{
    if (column == QLatin1String("NR_PROTOKOL"))
        return CaseRules::ProtocolNumber(edNrProtokolu1->text(), edNrProtokolu2->text());
    return TfrmBaseEditWindow::GetExtraFieldValue(column);
}

void TfrmWypadkiPrzyPracyPoszkodProtokolEdit::SetExtraFieldValue(const QString &column, const QVariant &value)
{
    if (column == QLatin1String("NR_PROTOKOL")) {
        const auto [first, second] = CaseRules::SplitProtocolNumber(value);
        // A stored number longer than the fields allow is shown whole, never cut.
        edNrProtokolu1->setMaxLength(std::max<int>(3, first.size()));
        edNrProtokolu2->setMaxLength(std::max<int>(4, second.size()));
        edNrProtokolu1->setText(first);
        edNrProtokolu2->setText(second);
        return;
    }
    TfrmBaseEditWindow::SetExtraFieldValue(column, value);
}

} // namespace Ochronix
