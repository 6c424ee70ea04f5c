#include "accidents/card/frmwypadkiprzypracyposzkodkartastatedit.h"
#include "accidents/card/cardrules.h"
#include "accidents/dictionaries/frmslownikkartastat.h"

#include "core/messageservice.h"
#include "framework/choosers.h"
#include "framework/codedchoice.h"
#include "framework/formbuilder.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>

namespace Ochronix {

namespace {

const CodedChoice &skutki()
{
    static const CodedChoice choice{{{QStringLiteral("Brak"), 0},
                                     {QStringLiteral("śmierć poszkodowanego"), 1},
                                     {QStringLiteral("ciężkie uszkodzenie ciała"), 2},
                                     {QStringLiteral("inne skutki"), 3}}};
    return choice;
}

const CodedChoice &rodzajKarty()
{
    static const CodedChoice choice{{{QStringLiteral("Brak"), {}},
                                     {QStringLiteral("przy pracy"), 0},
                                     {QStringLiteral("traktowanego na równi z wypadkiem przy pracy"), 1}}};
    return choice;
}

// One classified answer of the card: its group, list, columns and the hints of its buttons.
struct CodeGroup
{
    const char *group;
    QString caption;
    CardDictionary dictionary;
    const char *codeColumn;
    const char *textColumn;
    QString chooseHint;
    QString clearHint;
};

void addCodeGroups(FormBuilder &form, const QList<CodeGroup> &groups)
{
    for (const CodeGroup &g : groups) {
        form.Group(g.group, g.caption);
        const PickerSpec spec =
            TfrmSlownikKartaStat::Picker(g.dictionary, QLatin1String(g.textColumn), g.chooseHint, g.clearHint);
        const QByteArray name = QByteArray("ed") + g.codeColumn;
        form.Add({.name = name.constData(),
                  .column = g.codeColumn,
                  .caption = QStringLiteral("Kod:"),
                  .kind = FieldKind::Picker,
                  .picker = &spec});
    }
}

const QStringList kryteria{
    QStringLiteral(
        "1. nie posiada własnego numeru statystycznego REGON, a posługuje się numerem statystycznym jednostki"),
    QStringLiteral(
        "    macierzystej i co najmniej jedna z cech identyfikujących jednostkę (województwo, miasto, gmina, "
        "PKD, FW)"),
    QStringLiteral("    jest różna od cech jednostki macierzystej,"),
    QStringLiteral("2. posiada własny numer statystyczny REGON, lecz od chwili otrzymania tego numeru jednostka "
                   "przeniosła swoją"),
    QStringLiteral("    siedzibę do innego województwa (wyróżnik terytorialny w numerze REGON jest inny niż wyróżnik "
                   "terytorialny"),
    QStringLiteral("    województwa, na terenie którego znajduje się obecnie siedziba jednostki),"),
    QStringLiteral("3. posiada numer statystyczny REGON, w którym nastąpiły zmiany w okresie sprawozdawczym."),
};

QPushButton *personButton(FormBuilder &form, const char *name, const QString &caption, const QString &hint)
{
    auto *button = qobject_cast<QPushButton *>(form.Add({.name = name, .caption = caption, .kind = FieldKind::Button}));
    button->setToolTip(hint);
    return button;
}

} // namespace

TfrmWypadkiPrzyPracyPoszkodKartaStatEdit::TfrmWypadkiPrzyPracyPoszkodKartaStatEdit(Connection &database, int userID,
                                                                                   int entityID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
    , m_entityID(entityID)
{
    setObjectName(QStringLiteral("frmWypadkiPrzyPracyPoszkodKartaStatEdit"));
    setWindowTitle(QStringLiteral("Statystyczna karta wypadku"));
    SetTableName(QStringLiteral("WYPADKI_PP_KARTA_STAT"));
    SetForeignKeyName(QStringLiteral("ID_WYPADKI_PP_POSZKOD"));
    AddExtraField(QStringLiteral("STRATY_MATERIALNE"));

    FormBuilder form(this);

    // --- Część I
    form.Page("tsCzescI", QStringLiteral("Część I"));
    form.Group("pnlPytanie");
    form.Add(edCzySpelniaX, {.name = "edCzySpelniaX", .column = "CZY_SPELNIA_X", .hidden = true});
    auto *pytanie = new QLabel(QStringLiteral("  Czy jednostka spełnia jedno z podanych kryteriów?"));
    pytanie->setObjectName(QStringLiteral("lblPytanie"));
    form.AddWidget(pytanie);
    auto *memKryteria = new QPlainTextEdit;
    memKryteria->setObjectName(QStringLiteral("memKryteria"));
    memKryteria->setReadOnly(true);
    memKryteria->setLineWrapMode(QPlainTextEdit::NoWrap);
    memKryteria->setPlainText(kryteria.join(QLatin1Char('\n')));
    memKryteria->setMinimumHeight(memKryteria->fontMetrics().lineSpacing() * 8);
    form.AddWidget(memKryteria);
    auto *answers = new QWidget;
    auto *answerLine = new QHBoxLayout(answers);
    answerLine->setContentsMargins(0, 0, 0, 0);
    btnTak = new QPushButton(QStringLiteral("TAK"), answers);
    btnTak->setObjectName(QStringLiteral("btnTak"));
    btnTak->setAutoDefault(false);
    btnNie = new QPushButton(QStringLiteral("NIE"), answers);
    btnNie->setObjectName(QStringLiteral("btnNie"));
    btnNie->setAutoDefault(false);
    answerLine->addWidget(btnTak);
    answerLine->addWidget(btnNie);
    answerLine->addStretch();
    form.AddWidget(answers);
    connect(btnTak, &QPushButton::clicked, this, &TfrmWypadkiPrzyPracyPoszkodKartaStatEdit::btnTakClick);
    connect(btnNie, &QPushButton::clicked, this, &TfrmWypadkiPrzyPracyPoszkodKartaStatEdit::btnNieClick);

    gbX1 = form.Group("gbX1", QStringLiteral("Miejscowość (gmina), na terenie której znajduje się jednostka:"));
    form.Add(edX1, {.name = "edX1", .column = "X1", .caption = QStringLiteral("Opis:")});
    gbX2 = form.Group("gbX2", QStringLiteral("Rodzaj działalności wg PKD:"));
    form.Add(edX2, {.name = "edX2", .column = "X2", .caption = QStringLiteral("Opis:")});
    gbX3 = form.Group("gbX3", QStringLiteral("Forma własności:"));
    static const PickerSpec formaWlasnosci{
        .lookup = {},
        .chooser = {},
        .shown = {{QStringLiteral("Opis:")}},
        .dictionary = PickerSpec::RegisteredDictionary(QStringLiteral("frmSlownikFormaWlasnosci")),
        .shownColumns = {QStringLiteral("X3_OPIS")},
        .chooseCaption = QStringLiteral("..."),
        .chooseHint = QStringLiteral("Wybierz z klasyfikacji"),
        .clearButton = false};
    form.Add(pkX3,
             {.name = "edX3Kod",
              .column = "X3_KOD",
              .caption = QStringLiteral("Kod:"),
              .kind = FieldKind::Picker,
              .picker = &formaWlasnosci});
    form.EndGroup();
    form.Stretch();

    // --- Część I c.d.: the injured person and the effects
    form.Page("tsCzescI_1", QStringLiteral("Część I c.d."));
    addCodeGroups(
        form,
        {
            {"gbObywatelstwo", QStringLiteral("Obywatelstwo"), CardDictionary::Obywatelstwo, "KOD_OBYWATELSTWO",
             "OPIS_OBYWATELSTWO", QStringLiteral("Wybierz z listy kod właściwy dla obywatelstwa"),
             QStringLiteral("Usuń kod związany z obywatelstwem")},
            {"gbStatusZatrudnienia", QStringLiteral("Status zatrudnienia"), CardDictionary::StatusZatrudnienia,
             "KOD_STATUS_ZATR", "OPIS_STATUS_ZATR", QStringLiteral("Wybierz kod odpowiadający statusowi zatrudnienia"),
             QStringLiteral("Usuń kod statusu zatrudnienia")},
        });
    form.Group("pnlGodziny");
    form.Add(edGodzPrzepracowane,
             {.name = "edGodzPrzepracowane",
              .column = "GODZ_PRZEPRACOWANE",
              .caption = QStringLiteral("Godziny przepracowane od podjęcia pracy do chwili wypadku:"),
              .filter = KeyFilter::NumericInteger});
    addCodeGroups(
        form,
        {
            {"gbRodzajUrazu", QStringLiteral("Rodzaj urazu"), CardDictionary::RodzajUrazu, "KOD_RODZAJ_URAZU",
             "OPIS_RODZAJ_URAZU", QStringLiteral("Wybierz kod właściwy dla rodzaju urazu"),
             QStringLiteral("Usuń kod rodzaju urazu")},
            {"gbUmiejscowienieUrazu", QStringLiteral("Umiejscowienie urazu"), CardDictionary::UmiejscowienieUrazu,
             "KOD_URAZ_UMIEJSC", "OPIS_URAZ_UMIEJSC", QStringLiteral("Wybierz kod odpowiedni do umiejscowienia urazu"),
             QStringLiteral("Usuń kod umiejscowienia urazu")},
        });
    form.Group("gbSkutki", QStringLiteral("Skutki wypadku (znane w momencie wypełnienia karty)"));
    form.Add(cbSkutkiWypadku,
             {.name = "cbSkutkiWypadku",
              .column = "SKUTKI_WYPADKU",
              .caption = QStringLiteral("Skutki wypadku:"),
              .kind = FieldKind::Choice,
              .choice = &skutki()});
    form.Add(edStratyCzasuPracy,
             {.name = "edStratyCzasuPracy",
              .column = "STRATY_CZASU_PRACY",
              .caption = QStringLiteral("Straty czasu pracy innych osób (w roboczogodzinach):"),
              .filter = KeyFilter::NumericInteger});
    form.Add(edLiczbaDniNiezdolnosci,
             {.name = "edLiczbaDniNiezdolnosci",
              .column = "LICZBA_DNI_NIEZDOLNOSCI",
              .caption = QStringLiteral("Liczba dni niezdolności do pracy:"),
              .filter = KeyFilter::NumericInteger});
    form.Add({.name = "edPolozenieGeograficzne",
              .column = "POLOZENIE_GEOGRAFICZNE",
              .caption = QStringLiteral("Położenie geograficzne miejsca wypadku:")});
    auto *loss = new QWidget;
    auto *lossLine = new QHBoxLayout(loss);
    lossLine->setContentsMargins(0, 0, 0, 0);
    edStratyMaterialne1 = new QLineEdit(loss);
    edStratyMaterialne1->setObjectName(QStringLiteral("edStratyMaterialne1"));
    edStratyMaterialne1->setMaxLength(5);
    edStratyMaterialne2 = new QLineEdit(loss);
    edStratyMaterialne2->setObjectName(QStringLiteral("edStratyMaterialne2"));
    edStratyMaterialne2->setMaxLength(1);
    for (QLineEdit *field : {edStratyMaterialne1, edStratyMaterialne2}) {
        attachKeyFilter(field, KeyFilter::NumericInteger);
        field->setMaximumWidth(field->fontMetrics().averageCharWidth() * (field->maxLength() + 2) + 16);
    }
    lossLine->addWidget(edStratyMaterialne1);
    lossLine->addWidget(new QLabel(QStringLiteral(","), loss));
    lossLine->addWidget(edStratyMaterialne2);
    lossLine->addStretch();
    form.AddWidget(loss,
                   QStringLiteral("Szacunkowe straty materialne spowodowane wypadkiem w tys. zł, z 1 znakiem po "
                                  "przecinku (bez strat związanych ze stratami czasu pracy):"));
    form.Add(cbRodzajKartyWypadku,
             {.name = "cbRodzajKartyWypadku",
              .column = "RODZAJ_KARTY_WYPADKU",
              .caption = QStringLiteral("Statystyczna karta wypadku:"),
              .kind = FieldKind::Choice,
              .choice = &rodzajKarty()});
    form.Add(edNrKarty,
             {.name = "edNrKarty",
              .column = "NR_KARTY",
              .caption = QStringLiteral("Kolejny nr karty w zakładzie pracy od początku roku:"),
              .filter = KeyFilter::NumericInteger});
    form.Group("gbLiczbaPracujacych", QStringLiteral("Liczba pracujących"));
    const PickerSpec liczbaPrac = TfrmSlownikKartaStat::Picker(
        CardDictionary::LiczbaPracujacych, {}, QStringLiteral("Wybierz z listy kod odpowiedni do liczby pracujących"),
        QStringLiteral("Usuń kod oznaczający liczbę pracujących"), TfrmSlownikKartaStat::TextKind::Shown);
    form.Add(pkLiczbaPrac,
             {.name = "edKOD_LICZBA_PRAC",
              .column = "KOD_LICZBA_PRAC",
              .caption = QStringLiteral("Kod:"),
              .kind = FieldKind::Picker,
              .picker = &liczbaPrac});
    form.EndGroup();
    form.Stretch();

    // --- Część I c.d.: the accident and its course
    form.Page("tsCzescI_2", QStringLiteral("Część I c.d."));
    addCodeGroups(
        form,
        {
            {"gbMiejsceWypadku", QStringLiteral("Miejsce powstania wypadku "), CardDictionary::MiejsceWypadku,
             "KOD_MIEJSCE_WYPADKU", "OPIS_MIEJSCE_WYPADKU",
             QStringLiteral("Wybierz z listy kod odpowiadający miejscu powstania wypadku"),
             QStringLiteral("Usuń kod odpowiadający miejscu powstania wypadku")},
            {"gbProcesPracy", QStringLiteral("Proces pracy "), CardDictionary::ProcesPracy, "KOD_PROCES_PRACY",
             "OPIS_PROCES_PRACY", QStringLiteral("Wybierz z listy kod odpowiadający procesowi pracy"),
             QStringLiteral("Usuń kod procesu pracy")},
            {"gbRodzajMiejsca", QStringLiteral("Rodzaj miejsca wypadku"), CardDictionary::RodzajMiejsca,
             "KOD_RODZAJ_MIEJSCA", "OPIS__RODZAJ_MIEJSCA",
             QStringLiteral("Wybierz z listy kod właściwy dla rodzaju miejsca wypadku"),
             QStringLiteral("Usuń kod rodzaju miejsca wypadku")},
            {"gbCzynnosc", QStringLiteral("Czynność wykonywana przez poszkodowanego w chwili wypadku"),
             CardDictionary::Czynnosc, "KOD_CZYNNOSC_WYPADEK", "OPIS_CZYNNOSC_WYPADEK",
             QStringLiteral("Wybierz z listy kod odpowiadający czynności wykonywanej przez poszkodowanego w chwili "
                            "wypadku"),
             QStringLiteral("Usuń kod czynności wykonywanej przez poszkodowanego w chwili wypadku")},
            {"gbCzynnikMaterialny",
             QStringLiteral(
                 "Czynnik materialny związany z czynnością wykonywaną przez poszkodowanego w chwili wypadku"),
             CardDictionary::CzynnikMaterialny, "KOD_CZYNNIK_MATERIALNY", "OPIS_CZYNNIK_MATERIALNY",
             QStringLiteral("Wybierz z listy kod określający czynnik materialny związany z czynnością wykonywaną "
                            "przez poszkodowanego w chwili wypadku"),
             QStringLiteral("Usuń kod określający czynnik materialny związany z czynnością wykonywaną przez "
                            "poszkodowanego w chwili wypadku")},
            {"gbOdchylenie", QStringLiteral("Wydarzenie będące odchyleniem od stanu normalnego"),
             CardDictionary::Odchylenie, "KOD_WYDARZENIA_ODCHYL", "OPIS_WYDARZENIA_ODCHYL",
             QStringLiteral("Wybierz kod odpowiadający wydarzeniu będącemu odchyleniem od stanu normalnego"),
             QStringLiteral("Usuń wydarzenie będące odchyleniem od stanu normalnego")},
            {"gbCzynnOdchyl", QStringLiteral("Czynnik materialny związany z odchyleniem"),
             CardDictionary::CzynnikMaterialny, "KOD_CZYNN_ODCHYL", "OPIS_CZYNN_ODCHYL",
             QStringLiteral("Wybierz kod określający czynnik materialny związany z odchyleniem"),
             QStringLiteral("Usuń kod określający czynnik materialny związany z odchyleniem")},
            {"gbWydarzenieUraz", QStringLiteral("Wydarzenie powodujące uraz"), CardDictionary::WydarzenieUraz,
             "KOD_WYDARZENIE_URAZ", "OPIS_WYDARZENIE_URAZ",
             QStringLiteral("Wybierz z listy kod właściwy dla wydarzenia powodującego uraz"),
             QStringLiteral("Usuń kod wydarzenia powodującego uraz")},
            {"gbCzynnUraz", QStringLiteral("Czynnik materialny będący źródłem urazu"),
             CardDictionary::CzynnikMaterialny, "KOD_CZYNN_URAZ", "OPIS_CZYNN_URAZ",
             QStringLiteral("Wybierz z listy kod określający czynnik materialny będący źródłem urazu"),
             QStringLiteral("Usuń kod określający czynnik materialny będący źródłem urazu")},
        });
    form.EndGroup();
    form.Stretch();

    // --- Część I c.d.: the causes and the person filling in the card
    form.Page("tsCzescI_3", QStringLiteral("Część I c.d."));
    form.Group("gbWypelniajacy1", QStringLiteral("Imię i nazwisko osoby wypełniającej"), 2);
    form.Add({.name = "dtData1", .column = "DATA_1", .caption = QStringLiteral("Dzień:"), .kind = FieldKind::Date});
    form.Add({.name = "edMiejscowosc1",
              .column = "MIEJSCOWOSC_1",
              .caption = QStringLiteral("Miejscowość:"),
              .filter = KeyFilter::CharsOnly});
    form.Add(edDaneSwiadka1,
             {.name = "edDaneSwiadka1",
              .column = "DANE_SWIADKA_1",
              .caption = QStringLiteral("Imię i nazwisko:"),
              .filter = KeyFilter::CharsOnly});
    form.Add(edTelefon1,
             {.name = "edTelefon1",
              .column = "TELEFON_1",
              .caption = QStringLiteral("Telefon:"),
              .filter = KeyFilter::NumericOnly});
    btnWybierzOsobe1 = personButton(form, "btnWybierzOsobe1", QStringLiteral("Wybierz z listy"),
                                    QStringLiteral("Wybierz dane świadka z listy pracowników"));
    btnUsunOsobe1 = personButton(form, "btnUsunOsobe1", QStringLiteral("Usuń"), QStringLiteral("Usuń dane świadka"));
    form.Group("gbPrzyczyny", QStringLiteral("Przyczyny wypadku (należy podać wszystkie przyczyny)"));
    for (int i = 1; i <= 7; ++i) {
        const QByteArray code = "KOD_PRZYCZYNA_WYP" + QByteArray::number(i);
        const QByteArray name = "ed" + code;
        const PickerSpec spec = TfrmSlownikKartaStat::Picker(
            CardDictionary::PrzyczynyWypadku, QStringLiteral("OPIS_PRZYCZYNA_WYP%1").arg(i),
            QStringLiteral("Wybierz z listy kod określający przyczynę wypadku"),
            QStringLiteral("Usuń kod określający przyczynę wypadku"));
        form.Add({.name = name.constData(),
                  .column = code.constData(),
                  .caption = QStringLiteral("Kod:"),
                  .kind = FieldKind::Picker,
                  .picker = &spec});
    }
    form.EndGroup();
    form.Stretch();

    // --- Część II uzupełniająca
    form.Page("tsCzescII", QStringLiteral("Część II uzupełniająca"));
    form.Group("pnlCzescII");
    form.Add(cbRodzajKartyWypadku2,
             {.name = "cbRodzajKartyWypadku2",
              .column = "RODZAJ_KARTY_WYPADKU_2",
              .caption = QStringLiteral("Statystyczna karta wypadku:"),
              .kind = FieldKind::Choice,
              .choice = &rodzajKarty()});
    form.Add(edLiczbaPracujacych2A,
             {.name = "edLiczbaPracujacych2A",
              .column = "LICZBA_PRACUJACYCH_2A",
              .caption = QStringLiteral("Liczba pracujących A:"),
              .filter = KeyFilter::NumericInteger});
    form.Group("gbLiczbaPracujacychB", QStringLiteral("Liczba pracujących B"));
    const PickerSpec liczbaPracB = TfrmSlownikKartaStat::Picker(
        CardDictionary::LiczbaPracujacych, {}, QStringLiteral("Wybierz z listy kod odpowiadający liczbie pracujących"),
        QStringLiteral("Usuń kod określający liczbę pracujących"), TfrmSlownikKartaStat::TextKind::None);
    form.Add({.name = "edKOD_LICZBA_PRACUJACYCH_B",
              .column = "KOD_LICZBA_PRACUJACYCH_B",
              .caption = QStringLiteral("Kod:"),
              .kind = FieldKind::Picker,
              .picker = &liczbaPracB});
    form.Group("gbSkutki2", QStringLiteral("Skutki wypadku (znane w momencie wypełnienia karty)"));
    form.Add(cbSkutkiWypadku2,
             {.name = "cbSkutkiWypadku2",
              .column = "SKUTKI_WYPADKU_2",
              .caption = QStringLiteral("Skutki wypadku:"),
              .kind = FieldKind::Choice,
              .choice = &skutki()});
    form.Add(
        edLiczbaDniNiezdoln2,
        {.name = "edLiczbaDniNiezdoln2",
         .column = "LICZBA_DNI_NIEZDOLN_2",
         .caption = QStringLiteral("Liczba dni niezdolności do pracy (znana w momencie wypełniania części II karty):"),
         .filter = KeyFilter::NumericInteger});
    form.Group("gbWypelniajacy2", QStringLiteral("Imię i nazwisko osoby wypełniającej"), 2);
    form.Add({.name = "dtData2", .column = "DATA_2", .caption = QStringLiteral("Dzień:"), .kind = FieldKind::Date});
    form.Add({.name = "edMiejscowosc2",
              .column = "MIEJSCOWOSC_2",
              .caption = QStringLiteral("Miejscowość:"),
              .filter = KeyFilter::CharsOnly});
    form.Add(edDaneSwiadka2,
             {.name = "edDaneSwiadka2",
              .column = "DANE_SWIADKA_2",
              .caption = QStringLiteral("Imię i nazwisko:"),
              .filter = KeyFilter::CharsOnly});
    form.Add(edTelefon2,
             {.name = "edTelefon2",
              .column = "TELEFON_2",
              .caption = QStringLiteral("Telefon:"),
              .filter = KeyFilter::NumericOnly});
    btnWybierzOsobe2 = personButton(form, "btnWybierzOsobe2", QStringLiteral("Wybierz z listy"),
                                    QStringLiteral("Wybierz dane świadka z listy pracowników"));
    btnUsunOsobe2 = personButton(form, "btnUsunOsobe2", QStringLiteral("Usuń"), QStringLiteral("Usuń dane świadka"));
    form.EndGroup();
    form.Stretch();

    connect(btnWybierzOsobe1, &QPushButton::clicked, this, [this] { WybierzOsobe(1); });
    connect(btnWybierzOsobe2, &QPushButton::clicked, this, [this] { WybierzOsobe(2); });
    connect(btnUsunOsobe1, &QPushButton::clicked, this, [this] { UsunOsobe(1); });
    connect(btnUsunOsobe2, &QPushButton::clicked, this, [this] { UsunOsobe(2); });

    SetPageNavigation();
    showCriteria(false);
}

TPicker *TfrmWypadkiPrzyPracyPoszkodKartaStatEdit::CodePicker(const QString &column) const
{
    return findChild<TPicker *>(QStringLiteral("pked") + column);
}

void TfrmWypadkiPrzyPracyPoszkodKartaStatEdit::showCriteria(bool shown)
{
    for (QWidget *group : {gbX1, gbX2, gbX3})
        group->setVisible(shown);
}

bool TfrmWypadkiPrzyPracyPoszkodKartaStatEdit::CriteriaShown() const
{
    return !gbX1->isHidden();
}

void TfrmWypadkiPrzyPracyPoszkodKartaStatEdit::btnTakClick()
{
    showCriteria(true);
    edCzySpelniaX->setText(QStringLiteral("1"));
}

void TfrmWypadkiPrzyPracyPoszkodKartaStatEdit::btnNieClick()
{
    showCriteria(false);
    edCzySpelniaX->setText(QStringLiteral("0"));
    edX1->clear();
    edX2->clear();
    pkX3->Clear();
    NextPage();
}

void TfrmWypadkiPrzyPracyPoszkodKartaStatEdit::WybierzOsobe(int part)
{
    const std::unique_ptr<TfrmBaseGridWindow> list = Choosers::chooseRow(
        QStringLiteral("frmPracownik"), *this, m_entityID, QStringLiteral("Lista pracowników nie jest dostępna."));
    if (!list)
        return;
    QLineEdit *name = part == 1 ? edDaneSwiadka1 : edDaneSwiadka2;
    QLineEdit *phone = part == 1 ? edTelefon1 : edTelefon2;
    name->setText(CardRules::PersonName(list->CurrentValue(QStringLiteral("IMIE")),
                                        list->CurrentValue(QStringLiteral("NAZWISKO"))));
    const QVariant telephone = list->CurrentValue(QStringLiteral("TELEFON_ZAMELD"));
    phone->setText(telephone.isNull() ? QString() : telephone.toString());
}

void TfrmWypadkiPrzyPracyPoszkodKartaStatEdit::UsunOsobe(int part)
{
    (part == 1 ? edDaneSwiadka1 : edDaneSwiadka2)->clear();
    (part == 1 ? edTelefon1 : edTelefon2)->clear();
}

bool TfrmWypadkiPrzyPracyPoszkodKartaStatEdit::ValidateForSave()
{
    const struct
    {
        QLineEdit *field;
        const char *name;
    } numbers[] = {
        {edNrKarty, "Kolejny nr karty w zakładzie pracy od początku roku"},
        {edGodzPrzepracowane, "Godziny przepracowane od podjęcia pracy do chwili wypadku"},
        {edLiczbaDniNiezdolnosci, "Liczba dni niezdolności do pracy"},
        {edStratyCzasuPracy, "Straty czasu pracy innych osób (w roboczogodzinach)"},
        {edLiczbaDniNiezdoln2, "Liczba dni niezdolności do pracy (znana w momencie wypełniania części II karty)"},
        {edLiczbaPracujacych2A, "Liczba pracujących A"},
        {edStratyMaterialne1, "Szacunkowe straty materialne spowodowane wypadkiem w tys. zł"},
        {edStratyMaterialne2, "Szacunkowe straty materialne spowodowane wypadkiem w tys. zł"},
    };
    // Every field is checked before any is rewritten, so that a refused save changes nothing.
    for (const auto &number : numbers) {
        if (!CardRules::WholeNumber(number.field->text())) {
            messages().warning(this, CardRules::NotANumberMessage(QString::fromUtf8(number.name)),
                               QStringLiteral("Błąd"));
            BringForward(number.field);
            return false;
        }
    }
    for (const auto &number : numbers)
        number.field->setText(*CardRules::WholeNumber(number.field->text()));
    return TfrmBaseEditWindow::ValidateForSave();
}

void TfrmWypadkiPrzyPracyPoszkodKartaStatEdit::NewRecord()
{
    edCzySpelniaX->setText(QStringLiteral("0"));
    edStratyMaterialne1->clear();
    edStratyMaterialne2->clear();
}

void TfrmWypadkiPrzyPracyPoszkodKartaStatEdit::LoadData()
{
    TfrmBaseEditWindow::LoadData();
    // A unit that meets a criterion keeps its fields in view.
    showCriteria(edCzySpelniaX->text() == QLatin1String("1"));
}

QVariant TfrmWypadkiPrzyPracyPoszkodKartaStatEdit::GetExtraFieldValue(const QString &column)
{
    if (column == QLatin1String("STRATY_MATERIALNE"))
        return CardRules::JoinLoss(edStratyMaterialne1->text(), edStratyMaterialne2->text());
    return TfrmBaseEditWindow::GetExtraFieldValue(column);
}

void TfrmWypadkiPrzyPracyPoszkodKartaStatEdit::SetExtraFieldValue(const QString &column, const QVariant &value)
{
    if (column == QLatin1String("STRATY_MATERIALNE")) {
        const auto [whole, decimal] = CardRules::SplitLoss(value);
        edStratyMaterialne1->setText(whole);
        edStratyMaterialne2->setText(decimal);
        return;
    }
    TfrmBaseEditWindow::SetExtraFieldValue(column, value);
}

} // namespace Ochronix
