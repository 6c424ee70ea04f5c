#include "risk/assessment/frmryzykozawodoweocenaedit.h"

#include "risk/analysis/frmryzykoanalizaedit.h"
#include "risk/analysis/ryzykoanalizatabs.h"
#include "risk/assessment/frmryzykodzialaniaedit.h"
#include "risk/assessment/frmryzykopracownikedit.h"
#include "risk/assessment/frmryzykozespoledit.h"
#include "risk/assessment/ryzykopomiartabs.h"
#include "risk/assessment/subrecordtabs.h"
#include "risk/measurements/frmryzykopomiaredit.h"
#include "risk/methods/measurementsync.h"

#include "core/connection.h"
#include "core/messageservice.h"
#include "core/settingsstore.h"
#include "framework/columnbinding.h"
#include "druk/ui/desktopservices.h"
#include "framework/fields.h"
#include "framework/formbuilder.h"
#include "framework/choosers.h"
#include "framework/printlibrary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace Ochronix {

using namespace Risk;

const QString TfrmRyzykoZawodoweOcenaEdit::TemplateName = QStringLiteral("Ryzyko zawodowe.fr3");

namespace {

const CodedChoice metoda{
    {{QStringLiteral("Risk score"), 0}, {QStringLiteral("PN-N-18002"), 1}, {QStringLiteral("PHA"), 2}},
    CodedChoice::OtherNone,
    CodedChoice::OtherNone};
const CodedChoice badania{{{QStringLiteral("aktualne"), 1}, {QStringLiteral("nieaktualne"), 0}},
                          CodedChoice::OtherNone,
                          CodedChoice::OtherNone};
const CodedChoice takNie{
    {{QStringLiteral("TAK"), 1}, {QStringLiteral("NIE"), 0}}, CodedChoice::OtherNone, CodedChoice::OtherNone};

// The default method descriptions of CONSTANTY, by method.
const char *const methodDefaults[] = {"RYZYKO_WSTEP6RISK", "RYZYKO_WSTEP6PNN", "RYZYKO_WSTEP6PHA"};

// Rich text as stored: HTML, or plain text.
void setRichText(QTextEdit *edit, const QVariant &value)
{
    const QString text = value.isNull() ? QString() : blobText(value);
    if (Qt::mightBeRichText(text))
        edit->setHtml(text);
    else
        edit->setPlainText(text);
}

QString valueText(const QVariant &value)
{
    return value.isNull() ? QString() : blobText(value);
}

} // namespace

// Links the copied hazards to the copied measured factors by the keys of their sources, then
// brings the factors' hazards up to date; the last part of the save of a copy.
class TfrmRyzykoZawodoweOcenaEdit::CopyLinks : public TSavePart
{
public:
    CopyLinks(TfrmRyzykoZawodoweOcenaEdit *window)
        : m_window(window)
    { }

    // Before the keys are forgotten: the source factor of every factor window and of every hazard.
    void Prepare()
    {
        m_factorSources.clear();
        m_hazardSources.clear();
        for (TfrmRyzykoPomiarEdit *factor : m_window->tabsCzynniki->Factors())
            if (factor->IndexID() > 0)
                m_factorSources.insert(factor, factor->IndexID());
        for (TfrmRyzykoAnalizaEdit *hazard : m_window->tabsAnaliza->Hazards()) {
            if (hazard->IndexID() <= 0)
                continue;
            const QVariant link = singleValue(m_window->Database(), QStringLiteral("ZAW_RYZYKO_ANALIZA"),
                                              QStringLiteral("ID_ZAW_RYZYKO_POMIAR"),
                                              QStringLiteral("ID_ZAW_RYZYKO_ANALIZA"), hazard->IndexID());
            if (link.isValid() && !link.isNull())
                m_hazardSources.insert(hazard, link.toInt());
        }
        m_active = true;
    }
    void Finish() { m_active = false; }

    QString PartCaption() const override { return QStringLiteral("Czynniki szkodliwe kopii"); }
    void SavePart(const QVariant &parentKey) override
    {
        if (!m_active)
            return;
        QHash<int, int> copied; // source factor -> its copy
        for (auto it = m_factorSources.cbegin(); it != m_factorSources.cend(); ++it)
            copied.insert(it.value(), it.key()->IndexID());
        for (auto it = m_hazardSources.cbegin(); it != m_hazardSources.cend(); ++it) {
            const int factor = copied.value(it.value());
            if (factor <= 0 || it.key()->IndexID() <= 0)
                continue;
            execSql(m_window->Database(),
                    QStringLiteral("UPDATE ZAW_RYZYKO_ANALIZA SET ID_ZAW_RYZYKO_POMIAR = :ID_ZAW_RYZYKO_POMIAR "
                                   "WHERE ID_ZAW_RYZYKO_ANALIZA = :ID_ZAW_RYZYKO_ANALIZA"),
                    {{"ID_ZAW_RYZYKO_POMIAR", factor}, {"ID_ZAW_RYZYKO_ANALIZA", it.key()->IndexID()}});
        }
        synchroniseMeasurements(m_window->Database(), parentKey.toInt(), AnalysisMatch::ByLink);
    }

private:
    TfrmRyzykoZawodoweOcenaEdit *m_window;
    QHash<TfrmRyzykoPomiarEdit *, int> m_factorSources;
    QHash<TfrmRyzykoAnalizaEdit *, int> m_hazardSources;
    bool m_active = false;
};

TfrmRyzykoZawodoweOcenaEdit::TfrmRyzykoZawodoweOcenaEdit(Connection &database, int userID, int entityID,
                                                         QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
    , m_entityID(entityID)
{
    setObjectName(QStringLiteral("frmRyzykoZawodoweOcenaEdit"));
    setWindowTitle(QStringLiteral("Ocena ryzyka zawodowego"));
    SetTableName(QStringLiteral("ZAW_RYZYKO"));
    // Assessments are listed by entity: an assessment, and its copy, belong to the list's entity.
    SetForeignKeyName(QStringLiteral("ID_PODMIOT_GOSPODARCZY"));
    SetForeignKeyValue(entityID);

    // The commands of the whole assessment, above its pages.
    auto *contents = new QVBoxLayout(Contents());
    contents->setContentsMargins(0, 0, 0, 0);
    auto *commands = new QHBoxLayout;
    contents->addLayout(commands);
    auto button = [&](QPushButton *&member, const char *name, const QString &caption) {
        member = new QPushButton(caption, Contents());
        member->setObjectName(QLatin1String(name));
        member->setAutoDefault(false);
        commands->addWidget(member);
    };
    button(btnZapiszKopie, "btnZapiszKopie", QStringLiteral("Zapisz jako kopię"));
    button(btnDrukuj, "btnDrukuj", QStringLiteral("Drukuj"));
    button(btnListyKontrolne, "btnListyKontrolne", QStringLiteral("Listy kontrolne"));
    commands->addStretch();
    btnZapiszKopie->setToolTip(QStringLiteral("Zapisuje ocenę jako nową ocenę; ocena otwarta zostaje bez zmian"));
    btnDrukuj->setToolTip(QStringLiteral("Zapisuje ocenę i drukuje kartę oceny ryzyka zawodowego"));

    FormBuilder form(this);

    // 0: the assessment and its team.
    form.Page("tsOcena", QStringLiteral("Ryzyko zawodowe i zespół oceniający"));
    form.Group("gbOcena", {}, 2);
    form.Add(edNazwaOceny,
             {.name = "edNazwaOceny",
              .column = "NAZWA_OCENY",
              .caption = QStringLiteral("Nazwa oceny:"),
              .width = 40,
              .span = 2});
    form.Add(edNumerKarty,
             {.name = "edNumerKarty", .column = "NUMER_KARTY", .caption = QStringLiteral("Numer karty oceny:")});
    form.Add(dtDataOceny,
             {.name = "dtDataOceny",
              .column = "DATA_OCENY",
              .caption = QStringLiteral("Data oceny:"),
              .kind = FieldKind::Date});
    form.Add(cbMetoda,
             {.name = "cbMetoda",
              .column = "METODA",
              .caption = QStringLiteral("Metoda oceny ryzyka zawodowego:"),
              .kind = FieldKind::Choice,
              .choice = &metoda});
    form.Add(dtDataNastOceny,
             {.name = "dtDataNastOceny",
              .column = "DATA_NAST_OCENY",
              .caption = QStringLiteral("Proponowana data następnej oceny:"),
              .kind = FieldKind::Date});
    form.Add({{.name = "edZatwierdzil", .column = "ZATWIERDZIL", .caption = QStringLiteral("Zatwierdził:")},
              {.name = "edSkonsultowal", .column = "SKONSULTOWAL", .caption = QStringLiteral("Skonsultował:")},
              {.name = "edMiejsce", .column = "MIEJSCE", .caption = QStringLiteral("Miejsce sporządzenia:")},
              {.name = "edCzas", .column = "CZAS", .caption = QStringLiteral("Kiedy sporządzono:")}});
    form.Add(memAutor,
             {.name = "memAutor",
              .column = "AUTOR_OPRACOWANIA",
              .caption = QStringLiteral("Autor opracowania:"),
              .kind = FieldKind::Memo,
              .span = 2});
    form.Group("gbZespol", QStringLiteral("Zespół oceniający"), 1, {.stretch = 1});
    tabsZespol = new TSubRecordTabs("pnlZespol", QStringLiteral("Zespół oceniający"));
    tabsZespol->SetForeignKeyName(QStringLiteral("ID_ZAW_RYZYKO"));
    auto *chairman = new QWidget;
    chairman->setObjectName(QStringLiteral("tsPrzewodniczacy"));
    {
        FormBuilder chair(this, chairman);
        chair.Add(edPrzewodniczacy,
                  {.name = "edPrzewodniczacy",
                   .column = "PRZEWODNICZACY",
                   .caption = QStringLiteral("Imię i nazwisko przewodniczącego zespołu oceniającego ryzyko zawodowe:"),
                   .width = 40});
        chair.Stretch();
    }
    tabsZespol->SetFixedTab(chairman, QStringLiteral("Przewodniczący"));
    btnDodajCzlonka = new QPushButton(QStringLiteral("Dodaj członka zespołu"), tabsZespol);
    btnDodajCzlonka->setObjectName(QStringLiteral("btnDodajCzlonka"));
    btnUsunCzlonka = new QPushButton(QStringLiteral("Usuń wybranego członka zespołu"), tabsZespol);
    btnUsunCzlonka->setObjectName(QStringLiteral("btnUsunCzlonka"));
    tabsZespol->Buttons()->addWidget(btnDodajCzlonka);
    tabsZespol->Buttons()->addWidget(btnUsunCzlonka);
    tabsZespol->Buttons()->addStretch();
    form.AddWidget(tabsZespol);

    // 1: the position.
    form.Page("tsStanowisko", QStringLiteral("Stanowisko pracy"));
    m_positionPicker = {
        .lookup = QStringLiteral("SELECT NAZWA FROM STANOWISKO WHERE ID_STANOWISKO = :ID_STANOWISKO"),
        .chooser = [this](TfrmBaseWindow &owner) -> TfrmBaseGridWindow * {
            return Choosers::createList(QStringLiteral("frmStanowisko"), owner.Database(), owner.UserID(), m_entityID,
                                        &owner, TModeType::mtSelected);
        },
        .shown = {{QStringLiteral("Stanowisko:"), QStringLiteral("edStanowisko")}},
        .chooseCaption = QStringLiteral("Wybierz stanowisko"),
    };
    form.Group("gbStanowisko", {}, 1);
    form.Add(pickStanowisko,
             {.name = "Stanowisko", .column = "ID_STANOWISKO", .kind = FieldKind::Picker, .picker = &m_positionPicker});
    pickStanowisko->ChooseButton()->setEnabled(Choosers::hasList(QStringLiteral("frmStanowisko")));
    form.Add(memLokalizacja,
             {.name = "memLokalizacja",
              .column = "LOKALIZACJA",
              .caption = QStringLiteral("Lokalizacja stanowiska:"),
              .kind = FieldKind::Memo});
    form.Group("gbZatrudnieni", QStringLiteral("Zatrudnieni"), 3);
    form.Add(seZatrudnionych,
             {.name = "seZatrudnionych",
              .column = "ZATRUDNIONYCH",
              .caption = QStringLiteral("Zatrudnionych ogółem: "),
              .kind = FieldKind::Spin});
    form.Add(seKobiet,
             {.name = "seKobiet",
              .column = "KOBIET_ZATRUD",
              .caption = QStringLiteral("w tym: kobiet:"),
              .kind = FieldKind::Spin});
    form.Add(seMezczyzn,
             {.name = "seMezczyzn",
              .column = "MEZCZYZN_ZATRUD",
              .caption = QStringLiteral("mężczyzn:"),
              .kind = FieldKind::Spin});
    form.Add(seMlodocianych,
             {.name = "seMlodocianych",
              .column = "MLODOC_ZATRUD",
              .caption = QStringLiteral("młodocianych:"),
              .kind = FieldKind::Spin});
    form.Add(seNiepelnosprawnych,
             {.name = "seNiepelnosprawnych",
              .column = "NIEPELNOSPR_ZATRUD",
              .caption = QStringLiteral("niepełnosprawnych:"),
              .kind = FieldKind::Spin});
    for (QSpinBox *spin : {seZatrudnionych, seKobiet, seMezczyzn, seMlodocianych, seNiepelnosprawnych})
        spin->setMaximum(9999);
    form.Group("gbOpis", {}, 1, {.stretch = 1});
    form.Add(memOpisWarunkow,
             {.name = "memOpisWarunkow",
              .column = "OPIS_WARUNKOW",
              .caption = QStringLiteral("Opis stanowiska:"),
              .kind = FieldKind::Memo,
              .captionAbove = true});
    form.Add(memWymagania,
             {.name = "memWymagania",
              .column = "WYMAG_ZDROWOTNE",
              .caption = QStringLiteral("Wymagania zdrowotne dla stanowiska:"),
              .kind = FieldKind::Memo,
              .captionAbove = true});

    // 2: the workers.
    form.Page("tsPracujacy", QStringLiteral("Pracujący na stanowisku"));
    form.Group("gbPracownicy", {}, 1, {.stretch = 1});
    tabsPracownicy = new TSubRecordTabs("pnlPracownicy", QStringLiteral("Pracujący na stanowisku"));
    tabsPracownicy->SetForeignKeyName(QStringLiteral("ID_ZAW_RYZYKO"));
    tabsPracownicy->SetSeparator(QStringLiteral("-"));
    btnDodajPracownika = new QPushButton(QStringLiteral("Dodaj pracownika"), tabsPracownicy);
    btnDodajPracownika->setObjectName(QStringLiteral("btnDodajPracownika"));
    btnUsunPracownika = new QPushButton(QStringLiteral("Usuń wybranego pracownika"), tabsPracownicy);
    btnUsunPracownika->setObjectName(QStringLiteral("btnUsunPracownika"));
    tabsPracownicy->Buttons()->addWidget(btnDodajPracownika);
    tabsPracownicy->Buttons()->addWidget(btnUsunPracownika);
    tabsPracownicy->Buttons()->addStretch();
    form.AddWidget(tabsPracownicy);

    // 3 and 4: the measured factors and the hazards.
    tsCzynniki = form.Page("tsCzynniki", QStringLiteral("Czynniki szkodliwe "));
    form.Group("gbCzynniki", {}, 1, {.stretch = 1});
    tabsCzynniki = new TRyzykoPomiarTabs(this);
    form.AddWidget(tabsCzynniki);
    tsAnaliza = form.Page("tsAnaliza", QStringLiteral("Analiza ryzyka zawodowego"));
    form.Group("gbAnaliza", {}, 1, {.stretch = 1});
    tabsAnaliza = new TRyzykoAnalizaTabs(this);
    form.AddWidget(tabsAnaliza);

    // 5: prevention.
    form.Page("tsProfilaktyka", QStringLiteral("Profilaktyka"));
    form.Group("gbProfilaktyka", {}, 1);
    form.Add(cbBadaniaLekarskie,
             {.name = "cbBadaniaLekarskie",
              .column = "BADANIA_LEKARSKIE",
              .caption = QStringLiteral("Badania lekarskie:"),
              .kind = FieldKind::Choice,
              .choice = &badania});
    form.Add(cbSzkolInstrukt,
             {.name = "cbSzkolInstrukt",
              .column = "SZKOL_INSTRUKT",
              .caption = QStringLiteral("Szkolenie wstępne:"),
              .kind = FieldKind::Choice,
              .choice = &takNie});
    form.Add(cbPodlegaSzOk,
             {.name = "cbPodlegaSzOk",
              .column = "PODLEGA_SZ_OK",
              .caption = QStringLiteral("Podlega szkoleniu okresowemu"),
              .kind = FieldKind::Check});
    form.Add(cbSzkolOkresowe,
             {.name = "cbSzkolOkresowe",
              .column = "SZKOL_OKRESOWE",
              .caption = QStringLiteral("Szkolenie okresowe:"),
              .kind = FieldKind::Choice,
              .choice = &takNie});
    form.Add(cbSzkolDorazne,
             {.name = "cbSzkolDorazne",
              .column = "SZKOL_DORAZNE",
              .caption = QStringLiteral("Szkolenie doskonalące:"),
              .kind = FieldKind::Choice,
              .choice = &takNie});
    form.Stretch();

    // 6: the action plan.
    form.Page("tsPlan", QStringLiteral("Plan działań zmniejszających ryzyko"));
    form.Group("gbPlan", {}, 1, {.stretch = 1});
    tabsDzialania = new TSubRecordTabs("pnlDzialania", QStringLiteral("Plan działań zmniejszających ryzyko"));
    tabsDzialania->SetForeignKeyName(QStringLiteral("ID_ZAW_RYZYKO"));
    btnWybierzZagrozenie = new QPushButton(QStringLiteral("Wybierz zagrożenie"), tabsDzialania);
    btnWybierzZagrozenie->setObjectName(QStringLiteral("btnWybierzZagrozenie"));
    pmZagrozenia = new QMenu(btnWybierzZagrozenie);
    pmZagrozenia->setObjectName(QStringLiteral("pmZagrozenia"));
    btnWybierzZagrozenie->setMenu(pmZagrozenia);
    btnUsunDzialanie = new QPushButton(QStringLiteral("Usuń wybraną pozycję"), tabsDzialania);
    btnUsunDzialanie->setObjectName(QStringLiteral("btnUsunDzialanie"));
    tabsDzialania->Buttons()->addWidget(btnWybierzZagrozenie);
    tabsDzialania->Buttons()->addWidget(btnUsunDzialanie);
    tabsDzialania->Buttons()->addStretch();
    form.AddWidget(tabsDzialania);

    // 7: the general information in two parts.
    form.Page("tsInformacje", QStringLiteral("Informacje ogólne"));
    form.Group("gbInformacje", {}, 1, {.stretch = 1});
    pcInformacje = new QTabWidget;
    pcInformacje->setObjectName(QStringLiteral("pcInformacje"));
    form.AddWidget(pcInformacje);
    struct Text
    {
        const char *name;
        const char *column;
        const char *caption;
    };
    const Text texts[] = {
        {"reWstep1", "WSTEP_1", "Cel opracowania:"},
        {"reWstep2", "WSTEP_2", "Zakres opracowania:"},
        {"reWstep3", "WSTEP_3", "Podstawy prawne:"},
        {"reWstep4", "WSTEP_4", "Terminologia:"},
        {"reWstep5", "WSTEP_5", "Opis postępowania przy ocenie ryzyka zawodowego:"},
        {"reWstep6", "WSTEP_6", "Metoda oceny ryzyka zawodowego, według której dokonano przedmiotowej oceny:"},
        {"reWnioski", "WNIOSKI", "Wnioski:"},
    };
    QWidget *parts[2] = {new QWidget, new QWidget};
    parts[0]->setObjectName(QStringLiteral("tsCzescI"));
    parts[1]->setObjectName(QStringLiteral("tsCzescII"));
    pcInformacje->addTab(parts[0], QStringLiteral("Część I"));
    pcInformacje->addTab(parts[1], QStringLiteral("Część II"));
    for (int part = 0; part < 2; ++part) {
        FormBuilder builder(this, parts[part]);
        for (int i = part * 4; i < (part == 0 ? 4 : 7); ++i) {
            auto *edit = builder.Add<QTextEdit>({.name = texts[i].name,
                                                 .column = texts[i].column,
                                                 .caption = QString::fromUtf8(texts[i].caption),
                                                 .kind = FieldKind::RichText,
                                                 .captionAbove = true});
            if (i < 6)
                reWstep[i] = edit;
            else
                reWnioski = edit;
        }
    }
    SetPageNavigation();

    // The parts of the save, in their order.
    m_copyLinks = new CopyLinks(this);
    AddSavePart(tabsCzynniki);
    AddSavePart(tabsZespol);
    AddSavePart(tabsPracownicy);
    AddSavePart(tabsDzialania);
    AddSavePart(tabsAnaliza);
    AddSavePart(m_copyLinks);

    connect(btnDodajCzlonka, &QPushButton::clicked, this, [this] { RunGuarded([this] { AddMember(); }); });
    connect(btnUsunCzlonka, &QPushButton::clicked, tabsZespol, &TSubRecordTabs::RemoveSelected);
    connect(btnDodajPracownika, &QPushButton::clicked, this, [this] { RunGuarded([this] { AddWorker(); }); });
    connect(btnUsunPracownika, &QPushButton::clicked, tabsPracownicy, &TSubRecordTabs::RemoveSelected);
    connect(btnUsunDzialanie, &QPushButton::clicked, tabsDzialania, &TSubRecordTabs::RemoveSelected);
    for (TSubRecordTabs *tabs : {tabsZespol, tabsPracownicy, tabsDzialania})
        connect(tabs, &TSubRecordTabs::Changed, this, &TfrmRyzykoZawodoweOcenaEdit::updateButtons);
    connect(tabsCzynniki, &TRyzykoPomiarTabs::FactorsRemoved, tabsAnaliza, &TRyzykoAnalizaTabs::RemoveMadeFrom);
    connect(pmZagrozenia, &QMenu::aboutToShow, this, &TfrmRyzykoZawodoweOcenaEdit::buildHazardMenu);
    connect(cbMetoda, &QComboBox::currentIndexChanged, this, &TfrmRyzykoZawodoweOcenaEdit::methodChosen);
    connect(cbPodlegaSzOk, &QCheckBox::toggled, this, &TfrmRyzykoZawodoweOcenaEdit::applyPeriodicTraining);
    connect(reWstep[5], &QTextEdit::textChanged, this, [this] {
        if (!m_filling && !IsLoading())
            m_wstep6Edited = true;
    });
    connect(pickStanowisko, &TPicker::Changed, this, &TfrmRyzykoZawodoweOcenaEdit::positionChosen);
    connect(PageControl(), &QTabWidget::currentChanged, this, &TfrmRyzykoZawodoweOcenaEdit::pageChanged);
    connect(btnZapiszKopie, &QPushButton::clicked, this, [this] {
        RunGuarded([this] {
            if (SaveAsCopy())
                done(QDialog::Accepted);
        });
    });
    connect(btnDrukuj, &QPushButton::clicked, this, [this] { RunGuarded([this] { Print(); }); });
    connect(btnListyKontrolne, &QPushButton::clicked, this,
            [this] { Desktop::open(this, HelpPageUrl(QStringLiteral("ListyKontrolne"))); });
    applyPeriodicTraining();
    applyMethod();
    updateButtons();
}

int TfrmRyzykoZawodoweOcenaEdit::Method() const
{
    const QVariant code = Binding::save(cbMetoda);
    return code.isValid() && !code.isNull() ? code.toInt() : NoMethod;
}

// --- loading

void TfrmRyzykoZawodoweOcenaEdit::NewRecord()
{
    m_filling = true;
    QSqlQuery q = execSql(Database(),
                          QStringLiteral("SELECT ID, RYZYKO_WSTEP1, RYZYKO_WSTEP2, RYZYKO_WSTEP3, "
                                         "RYZYKO_WSTEP4, RYZYKO_WSTEP5, RYZYKO_WSTEP6RISK "
                                         "FROM CONSTANTY WHERE ID = 1"));
    if (q.next())
        for (int i = 0; i < 6; ++i)
            setRichText(reWstep[i], q.value(i + 1));
    m_filling = false;
    m_wstep6Edited = false;
}

void TfrmRyzykoZawodoweOcenaEdit::LoadData()
{
    TfrmBaseEditWindow::LoadData();
    m_filling = true;
    applyPeriodicTraining();
    const int key = IndexID();
    tabsCzynniki->Load(key);
    tabsZespol->Clear();
    tabsPracownicy->Clear();
    tabsDzialania->Clear();
    if (key > 0) {
        QSqlQuery team = execSql(
            Database(),
            QStringLiteral(
                "SELECT ID_ZAW_RYZYKO_ZESPOL, CZLONEK FROM ZAW_RYZYKO_ZESPOL WHERE ID_ZAW_RYZYKO = :ID_ZAW_RYZYKO "
                "ORDER BY ID_ZAW_RYZYKO_ZESPOL"),
            {{"ID_ZAW_RYZYKO", key}});
        while (team.next()) {
            QWidget *page = tabsZespol->NewPage();
            auto *member = new TfrmRyzykoZespolEdit(Database(), UserID(), page);
            tabsZespol->Embed(member, page, key, team.value(0).toInt());
            tabsZespol->AddTab(page, {member}, team.value(1).toString());
        }
        QSqlQuery workers =
            execSql(Database(),
                    QStringLiteral("SELECT ID_ZAW_RYZYKO_WORKER, NAZWISKO, IMIE FROM ZAW_RYZYKO_WORKER "
                                   "WHERE ID_ZAW_RYZYKO = :ID_ZAW_RYZYKO ORDER BY ID_ZAW_RYZYKO_WORKER"),
                    {{"ID_ZAW_RYZYKO", key}});
        while (workers.next()) {
            QWidget *page = tabsPracownicy->NewPage();
            auto *worker = new TfrmRyzykoPracownikEdit(Database(), UserID(), m_entityID, page);
            tabsPracownicy->Embed(worker, page, key, workers.value(0).toInt());
            tabsPracownicy->AddTab(page, {worker},
                                   workers.value(1).toString() + QLatin1Char(' ') + workers.value(2).toString());
        }
        QSqlQuery actions =
            execSql(Database(),
                    QStringLiteral("SELECT ID_ZAW_RYZYKO_DZIALANIE, CZYNNIK FROM ZAW_RYZYKO_DZIALANIE "
                                   "WHERE ID_ZAW_RYZYKO = :ID_ZAW_RYZYKO ORDER BY ID_ZAW_RYZYKO_DZIALANIE"),
                    {{"ID_ZAW_RYZYKO", key}});
        while (actions.next()) {
            QWidget *page = tabsDzialania->NewPage();
            auto *action = new TfrmRyzykoDzialaniaEdit(Database(), UserID(), page);
            tabsDzialania->Embed(action, page, key, actions.value(0).toInt());
            tabsDzialania->AddTab(page, {action}, actions.value(1).toString());
        }
    }
    tabsAnaliza->Load(key);
    for (TSubRecordTabs *tabs :
         {static_cast<TSubRecordTabs *>(tabsCzynniki), tabsZespol, tabsPracownicy, tabsDzialania})
        tabs->SelectFirst();
    PageControl()->setCurrentIndex(0);
    if (pickStanowisko->Value().isValid())
        RefreshPosition();
    applyMethod();
    m_filling = false;
    m_wstep6Edited = false;
    updateButtons();
}

void TfrmRyzykoZawodoweOcenaEdit::updateButtons()
{
    btnUsunCzlonka->setEnabled(tabsZespol->SelectedRecord() >= 0);
    btnUsunPracownika->setEnabled(tabsPracownicy->HasRecords());
    btnUsunDzialanie->setEnabled(tabsDzialania->HasRecords());
}

// --- method

void TfrmRyzykoZawodoweOcenaEdit::applyMethod()
{
    const int method = Method();
    tabsAnaliza->SetMethod(method == NoMethod ? RiskScore : method);
    PageControl()->setTabVisible(PageControl()->indexOf(tsCzynniki), method == PN18002);
}

void TfrmRyzykoZawodoweOcenaEdit::setMethodDescription(const QVariant &text)
{
    m_filling = true;
    setRichText(reWstep[5], text);
    m_filling = false;
    m_wstep6Edited = false;
}

void TfrmRyzykoZawodoweOcenaEdit::methodChosen()
{
    if (IsLoading() || m_filling)
        return;
    applyMethod();
    const int method = Method();
    if (method == NoMethod)
        return;
    if (!reWstep[5]->document()->isEmpty() && m_wstep6Edited
        && !messages().question(this, QStringLiteral("Zmiana metody szacowania ryzyka zawodowego"),
                                QStringLiteral("Czy zmienić opis metody szacowania ryzyka zawodowego na domyślny?")))
        return;
    RunGuarded([this, method] {
        QSqlQuery q = execSql(Database(),
                              QStringLiteral("SELECT ID, RYZYKO_WSTEP6RISK, RYZYKO_WSTEP6PNN, "
                                             "RYZYKO_WSTEP6PHA, RYZYKO_WSTEP6ASYS FROM CONSTANTY WHERE ID = 1"));
        if (q.next())
            setMethodDescription(q.value(QLatin1String(methodDefaults[method])));
    });
}

void TfrmRyzykoZawodoweOcenaEdit::applyPeriodicTraining()
{
    const bool subject = cbPodlegaSzOk->isChecked();
    cbSzkolOkresowe->setEnabled(subject);
    if (QLabel *label = Binding::labelFor(cbSzkolOkresowe))
        label->setEnabled(subject);
}

// --- position

void TfrmRyzykoZawodoweOcenaEdit::positionChosen()
{
    if (IsLoading() || m_filling || !pickStanowisko->Value().isValid())
        return;
    memLokalizacja->clear();
    for (QSpinBox *spin : {seZatrudnionych, seKobiet, seMezczyzn, seMlodocianych, seNiepelnosprawnych})
        spin->setValue(0);
    memOpisWarunkow->clear();
    RunGuarded([this] { RefreshPosition(); });
}

void TfrmRyzykoZawodoweOcenaEdit::RefreshPosition()
{
    const QVariant position = pickStanowisko->Value();
    if (!position.isValid())
        return;
    QSqlQuery q =
        execSql(Database(),
                QStringLiteral("SELECT NAZWA, LOKALIZ_OPIS, ZATRUDN_OGOLEM, ZATRUDN_KOBIET, ZADANIA, "
                               "OPIS_PROCESU_PROD, OBSLUGIWANE_MASZYNY, OPIS_WYKONYW_CZYNNOSCI, MATERIALY, "
                               "KWALIFIKACJE, ODZIEZ_ROBOCZA, SRODKI_OCHRONY, ZATRUDN_MEZCZYZN, "
                               "ZATRUDN_MLODOCIAN, ZATRUDN_NIEPELNOSPRAW, ZAGROZENIE_WYBUCHEM, PRACA_NA2OSOBY "
                               "FROM STANOWISKO WHERE ID_STANOWISKO = :ID_STANOWISKO"),
                {{"ID_STANOWISKO", position}});
    if (!q.next())
        return; // a position that no longer exists fills nothing
    auto value = [&q](const char *column) { return q.value(QLatin1String(column)); };
    if (memLokalizacja->toPlainText().isEmpty())
        memLokalizacja->setPlainText(valueText(value("LOKALIZ_OPIS")));
    const QList<QPair<QSpinBox *, const char *>> counts{{seZatrudnionych, "ZATRUDN_OGOLEM"},
                                                        {seKobiet, "ZATRUDN_KOBIET"},
                                                        {seMezczyzn, "ZATRUDN_MEZCZYZN"},
                                                        {seMlodocianych, "ZATRUDN_MLODOCIAN"},
                                                        {seNiepelnosprawnych, "ZATRUDN_NIEPELNOSPRAW"}};
    for (const auto &[spin, column] : counts)
        if (spin->value() == 0)
            spin->setValue(qBound(0, value(column).toInt(), 9999));
    if (memOpisWarunkow->toPlainText().isEmpty()) {
        const QList<QPair<const char *, const char *>> lines{
            {"Zadania: ", "ZADANIA"},
            {"Opis procesu produkcji: ", "OPIS_PROCESU_PROD"},
            {"Obsługiwane na stanowisku maszyny, urządzenia: ", "OBSLUGIWANE_MASZYNY"},
            {"Opis wykonywanych czynności: ", "OPIS_WYKONYW_CZYNNOSCI"},
            {"Stosowane materiały i surowce: ", "MATERIALY"},
            {"Wymagane kwalifikacje i uprawnienia: ", "KWALIFIKACJE"},
            {"Odzież robocza należna na stanowisku: ", "ODZIEZ_ROBOCZA"},
            {"Środki ochrony osobistej należne na stanowisku: ", "SRODKI_OCHRONY"},
            {"Położenie w strefie zagrożenia wybuchem: ", "ZAGROZENIE_WYBUCHEM"},
            {"Prace wykonywane przez minimum dwie osoby: ", "PRACA_NA2OSOBY"},
        };
        QStringList text;
        for (const auto &[caption, column] : lines)
            text << QString::fromUtf8(caption) + valueText(value(column));
        memOpisWarunkow->setPlainText(text.join(QLatin1Char('\n')));
    }
}

// --- sub-records

TfrmRyzykoZespolEdit *TfrmRyzykoZawodoweOcenaEdit::AddMember()
{
    QWidget *page = tabsZespol->NewPage();
    auto *member = new TfrmRyzykoZespolEdit(Database(), UserID(), page);
    tabsZespol->Embed(member, page, IndexID(), 0);
    tabsZespol->AddTab(page, {member}, QStringLiteral("Nowy członek zespołu"));
    tabsZespol->pcTabs->setCurrentWidget(page);
    return member;
}

TfrmRyzykoPracownikEdit *TfrmRyzykoZawodoweOcenaEdit::AddWorker()
{
    QWidget *page = tabsPracownicy->NewPage();
    auto *worker = new TfrmRyzykoPracownikEdit(Database(), UserID(), m_entityID, page);
    tabsPracownicy->Embed(worker, page, IndexID(), 0);
    tabsPracownicy->AddTab(page, {worker}, QStringLiteral("Nowy pracownik"));
    tabsPracownicy->pcTabs->setCurrentWidget(page);
    return worker;
}

TfrmRyzykoDzialaniaEdit *TfrmRyzykoZawodoweOcenaEdit::AddAction(const QString &hazard)
{
    QWidget *page = tabsDzialania->NewPage();
    auto *action = new TfrmRyzykoDzialaniaEdit(Database(), UserID(), page);
    tabsDzialania->Embed(action, page, IndexID(), 0);
    action->edCzynnik->setText(hazard);
    tabsDzialania->AddTab(page, {action}, hazard);
    tabsDzialania->pcTabs->setCurrentWidget(page);
    return action;
}

QStringList TfrmRyzykoZawodoweOcenaEdit::OfferedHazards() const
{
    QStringList carried;
    for (const TSubRecordTabs::Tab &tab : tabsDzialania->Tabs()) {
        if (tab.removed)
            continue;
        const QString caption = tabsDzialania->pcTabs->tabText(tabsDzialania->pcTabs->indexOf(tab.page));
        const int separator = caption.indexOf(QStringLiteral(" - "));
        carried << (separator >= 0 ? caption.mid(separator + 3) : QString());
    }
    QStringList offered;
    for (const QString &hazard : tabsAnaliza->HazardNames())
        if (!hazard.isEmpty() && !carried.contains(hazard) && !offered.contains(hazard))
            offered << hazard;
    return offered;
}

void TfrmRyzykoZawodoweOcenaEdit::buildHazardMenu()
{
    pmZagrozenia->clear();
    for (const QString &hazard : OfferedHazards()) {
        QAction *item = pmZagrozenia->addAction(QString(hazard).replace(QLatin1Char('&'), QStringLiteral("&&")));
        item->setToolTip(hazard);
        connect(item, &QAction::triggered, this, [this, hazard] { RunGuarded([this, hazard] { AddAction(hazard); }); });
    }
}

// --- saving, copying, printing

void TfrmRyzykoZawodoweOcenaEdit::pageChanged()
{
    if (PageControl()->currentWidget() != tsAnaliza || Method() != PN18002 || m_synchronising || IsLoading())
        return;
    SynchroniseMeasurements();
}

void TfrmRyzykoZawodoweOcenaEdit::SynchroniseMeasurements()
{
    m_synchronising = true;
    if (SaveData())
        RunGuarded([this] {
            const SyncReport report = tabsAnaliza->Synchronise(IndexID());
            if (!report.inError.isEmpty())
                messages().warning(this,
                                   QStringLiteral("Błąd wprowadzonych danych pomiarowych: %1.\n"
                                                  "Ryzyka tych czynników nie oszacowano.")
                                       .arg(report.inError.join(QStringLiteral(", "))));
        });
    m_synchronising = false;
}

bool TfrmRyzykoZawodoweOcenaEdit::SaveAsCopy()
{
    // What is undone when the copy fails: the keys of the assessment and of every row.
    const int source = IndexID();
    QList<QPair<TfrmBaseEditWindow *, int>> keys;
    for (TSubRecordTabs *tabs :
         {static_cast<TSubRecordTabs *>(tabsCzynniki), tabsZespol, tabsPracownicy, tabsDzialania})
        for (TfrmBaseEditWindow *window : tabs->Windows(true))
            keys.append({window, window->IndexID()});
    for (TfrmRyzykoAnalizaEdit *window : tabsAnaliza->AllHazards())
        keys.append({window, window->IndexID()});

    m_copyLinks->Prepare();
    SetIndexID(0);
    for (const auto &[window, key] : std::as_const(keys))
        window->SetIndexID(0);
    const bool saved = SaveData();
    m_copyLinks->Finish();
    if (saved)
        return true;
    SetIndexID(source);
    for (const auto &[window, key] : std::as_const(keys))
        window->SetIndexID(key);
    return false;
}

void TfrmRyzykoZawodoweOcenaEdit::Print()
{
    if (!SaveData())
        return;
    const bool preview = SettingsStore::boolean(Settings::PrintPreview);
    const int dialogMode = SettingsStore::integer(Settings::ShowPrntDialog);
    if (!PrintLibrary::print(Database(), TemplateName, IndexID(), dialogMode, preview))
        messages().warning(this,
                           QStringLiteral("Ocena została zapisana, ale nie można jej wydrukować: biblioteka "
                                          "wydruków nie jest dostępna."),
                           QStringLiteral("Informacja"));
}

} // namespace Ochronix
