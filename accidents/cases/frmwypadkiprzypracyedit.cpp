#include "accidents/cases/frmwypadkiprzypracyedit.h"
#include "accidents/cases/casepages.h"
#include "accidents/cases/caserules.h"
#include "accidents/cases/frmwypadkiprzypracypowypadkedit.h"
#include "accidents/cases/injuredpersons.h"

#include "framework/columnbinding.h"
#include "framework/fields.h"
#include "framework/formbuilder.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace Ochronix {

TfrmWypadkiPrzyPracyEdit::TfrmWypadkiPrzyPracyEdit(Connection &database, int userID, int entityID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
    , FPodmiotGospodarczyId(entityID)
{
    setObjectName(QStringLiteral("frmWypadkiPrzyPracyEdit"));
    setWindowTitle(QStringLiteral("Wypadki przy pracy - edycja"));
    SetTableName(QStringLiteral("WYPADKI_PRZY_PRACY"));
    SetForeignKeyName(QStringLiteral("ID_PODMIOT_GOSPODARCZY"));
    SetForeignKeyValue(entityID);
    FormBuilder form(this);

    // --- 1. Zgłoszenie wypadku
    form.Page("tsZgloszenieWypadku", QStringLiteral("Zgłoszenie wypadku"));
    form.Group("gbWypadek", {}, 2);
    form.Add({{.name = "edNrAktDochodzenia",
               .column = "NR_AKT_DOCHODZENIA",
               .caption = QStringLiteral("Nr akt. dochodzenia:")},
              {.name = "dtpDataZajscia",
               .column = "DATA_ZAJSCIA",
               .caption = QStringLiteral("Data zajścia wypadku:"),
               .kind = FieldKind::Date},
              {.name = "edGodzinaWypadku",
               .column = "GODZINA_WYPADKU",
               .caption = QStringLiteral("Godzina wypadku:"),
               .filter = KeyFilter::NumericTime},
              {.name = "dtpDataZgloszeniaPip",
               .column = "DATA_ZGLOSZENIA_PIP",
               .caption = QStringLiteral("Data zgłoszenia do PIP i prokuratury:"),
               .kind = FieldKind::Date},
              {.name = "cbRodzajWypadku2",
               .column = "RODZAJ_WYPADKU_2",
               .caption = QStringLiteral("Ciężkość wypadku:"),
               .kind = FieldKind::FixedList,
               .items = CaseRules::Severities()},
              {.name = "cbRodzajWypadku",
               .column = "RODZAJ_WYPADKU",
               .caption = QStringLiteral("Rodzaj wypadku:"),
               .kind = FieldKind::FixedList,
               .items = {QString(), QStringLiteral("Indywidualny"), QStringLiteral("Zbiorowy")}},
              {.name = "seLiczbaPoszkodowanych",
               .column = "LICZBA_POSZKODOWANYCH",
               .caption = QStringLiteral("Liczba poszkodowanych:"),
               .kind = FieldKind::Spin},
              {.name = "memMiejsceZajscia",
               .column = "MIEJSCE_ZAJSCIA",
               .caption = QStringLiteral("Miejsce zajścia wypadku:"),
               .kind = FieldKind::Memo,
               .span = 2,
               .captionAbove = true},
              {.name = "memOpis",
               .column = "OPIS",
               .caption = QStringLiteral("Krótki opis wypadku, w tym ubranie poszkodowanego i warunki na stanowisku "
                                         "pracy:"),
               .kind = FieldKind::Memo,
               .span = 2,
               .captionAbove = true},
              {.name = "edZglosil",
               .column = "ZGLOSIL",
               .caption = QStringLiteral("Osoba zgłaszająca:"),
               .filter = KeyFilter::CharsOnly},
              {.name = "dtpDataZgloszenia",
               .column = "DATA_ZAGLOSZENIA",
               .caption = QStringLiteral("Data zgłoszenia:"),
               .kind = FieldKind::Date},
              {.name = "cbSposobZgloszenia",
               .column = "SPOSOB_ZGLOSZENIA",
               .caption = QStringLiteral("Sposób zgłoszenia:"),
               .kind = FieldKind::List,
               .items = CaseRules::ReportWays()}});
    cbRodzajWypadku2 = qobject_cast<QComboBox *>(form.Field("cbRodzajWypadku2"));
    cbRodzajWypadku = qobject_cast<QComboBox *>(form.Field("cbRodzajWypadku"));
    cbRodzajWypadku->setEnabled(false);
    seLiczbaPoszkodowanych = qobject_cast<QSpinBox *>(form.Field("seLiczbaPoszkodowanych"));
    seLiczbaPoszkodowanych->setRange(1, 100);
    dtpDataZgloszeniaPip = qobject_cast<DateEdit *>(form.Field("dtpDataZgloszeniaPip"));
    form.Group("gbPoszkodowani", QStringLiteral("Poszkodowani"), 1, {.stretch = 1});
    QWidget *pnlPoszkodowani = CasePages::Host(form, "pnlPoszkodowaniHost");
    form.Group("gbZgloszenieBhp", {});
    frmZgloszenie = new TZgloszenieBhpEdit(database, userID);
    frmZgloszenie->EmbedIn(CasePages::Host(form, "pnlZgloszenieBhp"));

    // --- 2. Zespół powypadkowy
    form.Page("tsZespol", QStringLiteral("Zespół powypadkowy"));
    form.Group("gbZespol", {}, 1, {.stretch = 1});
    zespol = new TZespolPowypadkowy(this);
    form.AddWidget(zespol);

    // --- 3. Wyjaśnienia poszkodowanych
    form.Page("tsWyjasnienia", QStringLiteral("Wyjaśnienia poszkodowanych"));
    form.Group("gbWyjasnienia", {}, 1, {.stretch = 1});
    pgCtrlWyjasnieniaPoszk = CasePages::Tabs(form, "pgCtrlWyjasnieniaPoszk");

    // --- 4. Informacje od świadków
    form.Page("tsSwiadkowie", QStringLiteral("Informacje od świadków"));
    form.Group("gbSwiadkowie", {}, 1, {.stretch = 1});
    swiadkowie = TSwiadkowieTabs::OfWorkAccident(this, entityID);
    form.AddWidget(swiadkowie);

    // --- 5. Protokół z oględzin miejsca wypadku
    form.Page("tsOgledziny", QStringLiteral("Protokół z oględzin miejsca wypadku"));
    form.Group("gbOgledziny", {}, 1, {.stretch = 2});
    frmOgledziny = new TOgledzinyEdit(database, userID);
    frmOgledziny->EmbedIn(CasePages::Host(form, "pnlOgledziny"));
    form.Group("gbZdjecia", QStringLiteral("Zdjęcia i szkice miejsca wypadku"), 1, {.stretch = 1});
    zdjecia = new TZdjecia(this);
    form.AddWidget(zdjecia);

    // --- 6. Protokół powypadkowy
    form.Page("tsProtokol", QStringLiteral("Protokół powypadkowy"));
    form.Group("gbProtokoly", {}, 1, {.stretch = 1});
    pgCtrlProtokoly = CasePages::Tabs(form, "pgCtrlProtokoly");

    // --- 7. Polecenie powypadkowe
    form.Page("tsPolecenie", QStringLiteral("Polecenie powypadkowe"));
    form.Group("gbPolecenie", {}, 1, {.stretch = 1});
    FframeProtokol = new TfrmWypadkiPrzyPracyPowypadkEdit(database, userID, entityID);
    FframeProtokol->EmbedIn(CasePages::Host(form, "pnlPolecenie"));

    // --- 8. Statystyczna karta wypadku: the office's advice first, the cards behind "formularz".
    form.Page("tsKarta", QStringLiteral("Statystyczna karta wypadku"));
    form.Group("gbKarta", {}, 1, {.stretch = 1});
    stKarty = new QStackedWidget;
    stKarty->setObjectName(QStringLiteral("stKarty"));
    auto *info = new QWidget;
    auto *infoLayout = new QVBoxLayout(info);
    auto *lblInfo1 = new QLabel(QStringLiteral("Statystyczną kartę przekazuje się w formie\n"
                                               "elektronicznej na portal sprawozdawczy\n"
                                               "Głównego Urzędu Statystycznego (GUS)"));
    auto *lblInfo2 = new QLabel(QStringLiteral("Pracodawca zatrudniający nie więcej niż 5 pracowników może przekazać "
                                               "oryginał\nstatystycznej karty sporządzany w formie papierowej do "
                                               "Urzędu Statystycznego\nw Gdańsku po przesłaniu uzasadnionej informacji "
                                               "o wyborze tej formy"));
    auto *btnFormularz = new QPushButton(QStringLiteral("formularz"));
    btnFormularz->setObjectName(QStringLiteral("btnFormularz"));
    auto *btnLinkGus = new QPushButton(QStringLiteral("link do GUS"));
    btnLinkGus->setObjectName(QStringLiteral("btnLinkGus"));
    infoLayout->addWidget(lblInfo1);
    infoLayout->addWidget(lblInfo2);
    auto *infoButtons = new QHBoxLayout;
    infoButtons->addWidget(btnFormularz);
    infoButtons->addWidget(btnLinkGus);
    infoButtons->addStretch();
    infoLayout->addLayout(infoButtons);
    infoLayout->addStretch();
    stKarty->addWidget(info);
    pcStatKart = new QTabWidget;
    pcStatKart->setObjectName(QStringLiteral("pcStatKart"));
    stKarty->addWidget(pcStatKart);
    form.AddWidget(stKarty);
    connect(btnFormularz, &QPushButton::clicked, this, [this] { stKarty->setCurrentWidget(pcStatKart); });
    connect(btnLinkGus, &QPushButton::clicked, this, [] {
        // The address of the statistics office's reporting portal is part of the settings.
        const QString address =
            QSettings().value(QStringLiteral("PortalGUS"), QStringLiteral("https://raport.stat.gov.pl")).toString();
        QDesktopServices::openUrl(QUrl(address));
    });

    // --- 9. Zgłoszenie do ZUS
    form.Page("tsZus", QStringLiteral("Zgłoszenie do ZUS"));
    form.Group("gbZus", {}, 1, {.stretch = 1});
    pcZgloZUS = CasePages::Tabs(form, "pcZgloZUS");

    poszkodowani = new TPoszkodowani(this, entityID, {pgCtrlWyjasnieniaPoszk, pgCtrlProtokoly, pcStatKart, pcZgloZUS},
                                     pnlPoszkodowani);
    auto *fill = new QVBoxLayout(pnlPoszkodowani);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(poszkodowani);

    SetPageNavigation();
    connect(PageControl(), &QTabWidget::currentChanged, this, [this](int) {
        stKarty->setCurrentIndex(0); // entering the card page shows the advice first
    });

    // The parts of the save, in the order they are written.
    AddSavePart(frmZgloszenie);
    AddSavePart(poszkodowani);
    AddSavePart(zespol);
    AddSavePart(swiadkowie);
    AddSavePart(frmOgledziny);
    AddSavePart(zdjecia);
    AddSavePart(FframeProtokol);

    connect(seLiczbaPoszkodowanych, &QSpinBox::valueChanged, this, &TfrmWypadkiPrzyPracyEdit::numberChanged);
    connect(cbRodzajWypadku2, &QComboBox::currentTextChanged, this, [this](const QString &severity) {
        poszkodowani->SetDefaultSeverity(severity);
        ApplySeverityRule();
    });
    connect(poszkodowani, &TPoszkodowani::Changed, this, &TfrmWypadkiPrzyPracyEdit::ApplySeverityRule);
}

void TfrmWypadkiPrzyPracyEdit::numberChanged(int n)
{
    const int removed = poszkodowani->SetCount(n);
    if (removed > 0 && !IsLoading())
        ShowBalloonHint(poszkodowani, CaseRules::RemovedPersonsHint(removed));
    ApplySeverityRule();
}

void TfrmWypadkiPrzyPracyEdit::ApplySeverityRule()
{
    const int n = seLiczbaPoszkodowanych->value();
    const bool open = CaseRules::NotifiesInspectorate(n, cbRodzajWypadku2->currentText(), poszkodowani->Severities());
    dtpDataZgloszeniaPip->setEnabled(open);
    if (QLabel *label = Binding::labelFor(dtpDataZgloszeniaPip))
        label->setEnabled(open);
    cbRodzajWypadku->setCurrentText(CaseRules::AccidentKind(n));
}

void TfrmWypadkiPrzyPracyEdit::NewRecord()
{
    seLiczbaPoszkodowanych->setValue(1);
}

void TfrmWypadkiPrzyPracyEdit::LoadData()
{
    TfrmBaseEditWindow::LoadData();
    if (IndexID() == 0) {
        poszkodowani->SetCount(seLiczbaPoszkodowanych->value());
        frmZgloszenie->Bind(QVariant(), 0);
        frmOgledziny->Bind(QVariant(), 0);
        FframeProtokol->Bind(QVariant(), 0);
        zespol->Load(0);
        swiadkowie->Load(0);
        zdjecia->Load(0);
    } else {
        poszkodowani->SetCount(seLiczbaPoszkodowanych->value());
        const int loaded = poszkodowani->Load(IndexID());
        if (loaded > seLiczbaPoszkodowanych->value()) {
            const QSignalBlocker block(seLiczbaPoszkodowanych);
            seLiczbaPoszkodowanych->setValue(loaded);
            ShowBalloonHint(seLiczbaPoszkodowanych, QStringLiteral("Zwiększono liczbę poszkodowanych."));
        }
        frmZgloszenie->BindToParent(IndexID());
        frmOgledziny->BindToParent(IndexID());
        FframeProtokol->BindToParent(IndexID());
        zespol->Load(IndexID());
        swiadkowie->Load(IndexID());
        zdjecia->Load(IndexID());
    }
    poszkodowani->SetDefaultSeverity(cbRodzajWypadku2->currentText());
    ApplySeverityRule();
    if (PageControl()->count() > 0)
        PageControl()->setCurrentIndex(0);
}

} // namespace Ochronix
