#include "company/entities/frmpodmiotgospodarczyedit.h"
#include "company/entities/frmslownikiformy.h"
#include "company/entities/frmurzad.h"

#include "core/connection.h"
#include "framework/columnbinding.h"
#include "framework/fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace Ochronix {

namespace {
const QString kRodzajDokumentu = QStringLiteral("RODZAJ_DOKUMENTU");
const QString kFormaOrganizacyjna = QStringLiteral("FORMA_ORGANIZACYJNA");
const QString kStatusPracodawcy = QStringLiteral("STATUS_PRACODAWCY");

// A stored code selects entry 1 or 2; anything else, NULL included, entry 0.
int entryOfCode(const QVariant &value)
{
    bool ok = false;
    const int code = value.toInt(&ok);
    return ok && !value.isNull() && (code == 1 || code == 2) ? code : 0;
}

int codeOfEntry(const QComboBox *combo)
{
    const int index = combo->currentIndex();
    return index == 1 || index == 2 ? index : 0;
}

QComboBox *codedCombo(QWidget *parent, const char *name, const QStringList &entries)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->addItems(entries);
    combo->setCurrentIndex(0);
    return combo;
}
} // namespace

// --- TUrzadBlock

TUrzadBlock::TUrzadBlock(const QString &caption, const QString &linkColumn, const QString &table,
                         const QString &keyColumn, ListFactory listFactory, QWidget *parent)
    : QGroupBox(caption, parent)
    , m_table(table)
    , m_keyColumn(keyColumn)
    , m_listFactory(std::move(listFactory))
{
    auto field = [this](const char *name) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setReadOnly(true);
        return edit;
    };
    edUlica = field("edUlica");
    edKodPocztowy = field("edKodPocztowy");
    edMiejscowosc = field("edMiejscowosc");
    edNumer = field("edNumer");
    edId = field("edId");
    Binding::bind(edId, linkColumn);
    edId->hide();

    btnDodaj = new QToolButton(this);
    btnDodaj->setObjectName(QStringLiteral("btnDodaj"));
    btnDodaj->setText(QStringLiteral("Dodaj"));
    btnDodaj->setToolTip(QStringLiteral("Wybierz z listy"));
    btnUsun = new QToolButton(this);
    btnUsun->setObjectName(QStringLiteral("btnUsun"));
    btnUsun->setText(QStringLiteral("Usuń"));
    btnUsun->setToolTip(QStringLiteral("Usuń powiązanie"));
    connect(btnUsun, &QToolButton::clicked, this, &TUrzadBlock::Unlink);

    auto *grid = new QGridLayout(this);
    auto *tools = new QHBoxLayout;
    tools->addWidget(btnDodaj);
    tools->addWidget(btnUsun);
    tools->addStretch();
    grid->addLayout(tools, 0, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Ulica:"), this), 1, 0);
    grid->addWidget(edUlica, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Numer:"), this), 1, 2);
    grid->addWidget(edNumer, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Kod pocztowy:"), this), 2, 0);
    grid->addWidget(edKodPocztowy, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Miejscowość:"), this), 2, 2);
    grid->addWidget(edMiejscowosc, 2, 3);
    grid->addWidget(edId, 3, 1);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(3, 1);
}

void TUrzadBlock::LoadAddress(Connection &database)
{
    if (edId->text().isEmpty())
        return;
    bool ok = false;
    const int id = edId->text().toInt(&ok);
    if (!ok)
        return;
    checkIdentifier(m_table);
    checkIdentifier(m_keyColumn);
    const QByteArray key = m_keyColumn.toLatin1();
    QSqlQuery q = execSql(database,
                          QStringLiteral("SELECT ULICA, MIEJSCOWOSC, NUMER, KOD_POCZTOWY FROM ") + m_table
                              + QStringLiteral(" WHERE ") + m_keyColumn + QStringLiteral(" = :") + m_keyColumn,
                          {{key.constData(), id}});
    if (!q.next())
        return;
    const QList<QLineEdit *> fields{edUlica, edMiejscowosc, edNumer, edKodPocztowy};
    for (int i = 0; i < fields.size(); ++i)
        if (!q.isNull(i))
            fields[i]->setText(q.value(i).toString());
}

void TUrzadBlock::Choose(Connection &database, int userID)
{
    std::unique_ptr<TfrmUrzad> list(m_listFactory(database, userID, window()));
    list->SetSelectedFieldName(m_keyColumn);
    list->SetSelectedFieldValue(edId->text());
    list->exec();
    if (!list->IsSelection() || list->RowCount() == 0)
        return;
    const QString chosen = list->CurrentValue(0).toString();
    list.reset();
    Unlink();
    edId->setText(chosen);
    LoadAddress(database);
}

void TUrzadBlock::Unlink()
{
    for (QLineEdit *field : {edUlica, edKodPocztowy, edMiejscowosc, edNumer, edId})
        field->clear();
}

// --- TfrmPodmiotGospodarczyEdit

TfrmPodmiotGospodarczyEdit::TfrmPodmiotGospodarczyEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmPodmiotGospodarczyEdit"));
    setWindowTitle(QStringLiteral("Podmiot gospodarczy - edycja"));
    SetTableName(QStringLiteral("PODMIOT_GOSPODARCZY"));

    pcMain = PageControl();

    auto text = [](QWidget *parent, const char *name, const char *column) {
        return Binding::create<QLineEdit>(parent, name, column);
    };
    auto dateField = [](QWidget *parent, const char *name, const char *column) {
        return Binding::create<DateEdit>(parent, name, column);
    };
    auto codeField = [this](QWidget *parent, const char *name, const char *column) {
        auto *edit = Binding::create<ButtonEdit>(parent, name, column);
        connect(edit, &ButtonEdit::buttonClicked, this, [this, edit] { RunGuarded([this, edit] { PickCode(edit); }); });
        return edit;
    };

    // "Dane organizacyjne"
    QWidget *org = AddPage("tsDaneOrganizacyjne", QStringLiteral("Dane organizacyjne"));
    auto *orgLayout = new QGridLayout(org);
    auto *ident = new QFormLayout;
    edNazwa = text(org, "edNazwa", "NAZWA");
    edNazwaSkrocona = text(org, "edNazwaSkrocona", "NAZWA_SKROCONA");
    edRegon = text(org, "edRegon", "REGON");
    edRegon2 = text(org, "edRegon2", "REGON2");
    edNip = text(org, "edNip", "NIP");
    edNusp = text(org, "edNusp", "NUSP");
    auto *regonRow = new QHBoxLayout;
    regonRow->addWidget(edRegon);
    regonRow->addWidget(edRegon2);
    edRegon2->hide();
    ident->addRow(QStringLiteral("Nazwa zakładu:"), edNazwa);
    ident->addRow(QStringLiteral("Nazwa skrócona:"), edNazwaSkrocona);
    ident->addRow(QStringLiteral("REGON:"), regonRow);
    ident->addRow(QStringLiteral("NIP:"), edNip);
    ident->addRow(QStringLiteral("Numer NUSP:"), edNusp);
    ident->setRowVisible(edNusp, false);
    AttachFilter(edRegon, KeyFilter::NumericREGONPESEL);
    AttachFilter(edRegon2, KeyFilter::NumericREGONPESEL);
    AttachFilter(edNip, KeyFilter::NumericNIP);
    edNip->setMaxLength(10);

    auto *person = new QFormLayout;
    edImie = text(org, "edImie", "IMIE");
    edImie2 = text(org, "edImie2", "IMIE2");
    edNazwisko = text(org, "edNazwisko", "NAZWISKO");
    edPesel = text(org, "edPesel", "PESEL");
    dtDataUrodzenia = dateField(org, "dtDataUrodzenia", "DATA_URODZENIA");
    edMiejsceUrodzenia = text(org, "edMiejsceUrodzenia", "MIEJSCE_URODZENIA");
    edObywatelstwo = text(org, "edObywatelstwo", "OBYWATELSTWO");
    cbRodzajDokumentu =
        codedCombo(org, "cbRodzajDokumentu",
                   {QStringLiteral("Brak"), QStringLiteral("Dowód osobisty"), QStringLiteral("Paszport")});
    edNumerDokumentu = text(org, "edNumerDokumentu", "NUMER_DOKUMENTU");
    AttachFilter(edPesel, KeyFilter::NumericREGONPESEL);
    person->addRow(QStringLiteral("Imię:"), edImie);
    person->addRow(QStringLiteral("Drugie Imię:"), edImie2);
    person->addRow(QStringLiteral("Nazwisko:"), edNazwisko);
    person->addRow(QStringLiteral("PESEL:"), edPesel);
    person->addRow(QStringLiteral("Data urodzenia:"), dtDataUrodzenia);
    person->addRow(QStringLiteral("Miejsce urodzenia:"), edMiejsceUrodzenia);
    person->addRow(QStringLiteral("Obywatelstwo:"), edObywatelstwo);
    person->addRow(QStringLiteral("Rodzaj dokumentu:"), cbRodzajDokumentu);
    person->addRow(QStringLiteral("Numer dokumentu:"), edNumerDokumentu);
    connect(cbRodzajDokumentu, &QComboBox::currentIndexChanged, this, [this] {
        if (!IsLoading())
            documentKindChanged(true);
    });

    auto *gbFormaPrawna = new QGroupBox(QStringLiteral("Forma prawna"), org);
    gbFormaPrawna->setObjectName(QStringLiteral("gbFormaPrawna"));
    auto *legal = new QFormLayout(gbFormaPrawna);
    edFormaPrawna = codeField(gbFormaPrawna, "edFormaPrawna", "FORMA_PRAWNA");
    edFormaPrawnaSzczegolowa = codeField(gbFormaPrawna, "edFormaPrawnaSzczegolowa", "FORMA_PRAWNA_SZCZEGOLOWA");
    legal->addRow(QStringLiteral("Podstawowa:"), edFormaPrawna);
    legal->addRow(QStringLiteral("Szczegółowa:"), edFormaPrawnaSzczegolowa);

    auto *classification = new QFormLayout;
    edLokalizacja = text(org, "edLokalizacja", "LOKALIZACJA");
    edFormaWlasnosci = codeField(org, "edFormaWlasnosci", "FORMA_WLASNOSCI");
    edSzczebelOrganizacji = text(org, "edSzczebelOrganizacji", "SZCZEBEL_ORGANIZACJI");
    cbFormaOrganizacyjna = codedCombo(
        org, "cbFormaOrganizacyjna",
        {QStringLiteral("Brak"), QStringLiteral("Podmiot jednozakładowy"), QStringLiteral("Podmiot wielozakładowy")});
    cbStatusPracodawcy = codedCombo(org, "cbStatusPracodawcy",
                                    {QStringLiteral("Brak"), QStringLiteral("Jednostka gospodarki uspołecznionej"),
                                     QStringLiteral("Jednostka gospodarki nieuspołecznionej")});
    classification->addRow(QStringLiteral("Lokalizacja:"), edLokalizacja);
    classification->setRowVisible(edLokalizacja, false);
    classification->addRow(QStringLiteral("Forma własności:"), edFormaWlasnosci);
    classification->addRow(QStringLiteral("Szczebel organizacyjny:"), edSzczebelOrganizacji);
    classification->addRow(QStringLiteral("Forma organizacyjna:"), cbFormaOrganizacyjna);
    classification->addRow(QStringLiteral("Status pracodawcy:"), cbStatusPracodawcy);
    classification->setRowVisible(cbStatusPracodawcy, false);

    auto *gbDzialalnosc = new QGroupBox(QStringLiteral("Rodzaj działalności EKD/PKD:"), org);
    gbDzialalnosc->setObjectName(QStringLiteral("gbDzialalnosc"));
    auto *activity = new QGridLayout(gbDzialalnosc);
    edEkd1 = text(gbDzialalnosc, "edEkd1", "EKD_1");
    edPkd1 = text(gbDzialalnosc, "edPkd1", "PKD_1");
    edEkd2 = text(gbDzialalnosc, "edEkd2", "EKD_2");
    edPkd2 = text(gbDzialalnosc, "edPkd2", "PKD_2");
    edEkd3 = text(gbDzialalnosc, "edEkd3", "EKD_3");
    edPkd3 = text(gbDzialalnosc, "edPkd3", "PKD_3");
    const QList<std::tuple<QString, QLineEdit *, QLineEdit *, bool>> activityRows{
        {QStringLiteral("Podstawowa:"), edEkd1, edPkd1, true},
        {QStringLiteral("Drugorzędna:"), edEkd2, edPkd2, false},
        {QStringLiteral("Trzeciorzędna:"), edEkd3, edPkd3, false},
    };
    int activityRow = 0;
    for (const auto &[caption, ekd, pkd, shown] : activityRows) {
        auto *label = new QLabel(caption, gbDzialalnosc);
        activity->addWidget(label, activityRow, 0);
        activity->addWidget(ekd, activityRow, 1);
        activity->addWidget(pkd, activityRow, 2);
        label->setVisible(shown);
        ekd->setVisible(shown);
        pkd->setVisible(shown);
        ++activityRow;
    }

    auto *zus = new QFormLayout;
    cbSposobRozliczeniaZus = Binding::create<QComboBox>(org, "cbSposobRozliczeniaZus", "SPOSOB_ROZLICZENIA_ZUS");
    cbSposobRozliczeniaZus->setEditable(true);
    cbSposobRozliczeniaZus->addItems({QStringLiteral("imienny"), QStringLiteral("bezimienny")});
    cbSposobRozliczeniaZus->setCurrentIndex(-1);
    edKontoZus = text(org, "edKontoZus", "KONTO_ZUS");
    cbStatusPracyChronionej =
        Binding::create<QCheckBox>(org, "cbStatusPracyChronionej", "STATUS_PRACY_CHRONIONEJ",
                                   QStringLiteral("Zakład posiada status zakładu pracy chronionej"));
    dtDataOtrzStatPracyChr = dateField(org, "dtDataOtrzStatPracyChr", "DATA_OTRZ_STAT_PRACY_CHR");
    edLiczbaPracujacych = text(org, "edLiczbaPracujacych", "LICZBA_PRACUJACYCH");
    AttachFilter(edLiczbaPracujacych, KeyFilter::NumericInteger);
    zus->addRow(QStringLiteral("Sposób rozliczenia ZUS:"), cbSposobRozliczeniaZus);
    zus->setRowVisible(cbSposobRozliczeniaZus, false);
    zus->addRow(QStringLiteral("Konto ZUS:"), edKontoZus);
    zus->setRowVisible(edKontoZus, false);
    zus->addRow(cbStatusPracyChronionej);
    zus->addRow(QStringLiteral("Data otrzymania statusu:"), dtDataOtrzStatPracyChr);
    zus->addRow(QStringLiteral("Liczba pracujących (bez przeliczenia na pełen etat):"), edLiczbaPracujacych);

    orgLayout->addLayout(ident, 0, 0);
    orgLayout->addLayout(person, 1, 0, 3, 1);
    orgLayout->addWidget(gbFormaPrawna, 0, 1);
    orgLayout->addLayout(classification, 1, 1);
    orgLayout->addWidget(gbDzialalnosc, 2, 1);
    orgLayout->addLayout(zus, 3, 1);
    orgLayout->setRowStretch(4, 1);

    // "Adres"
    QWidget *address = AddPage("tsAdres", QStringLiteral("Adres"));
    auto *addressForm = new QFormLayout(address);
    edUlica = text(address, "edUlica", "ULICA");
    edKodPocztowy = text(address, "edKodPocztowy", "KOD_POCZTOWY");
    edMiejscowosc = text(address, "edMiejscowosc", "MIEJSCOWOSC");
    edNumer = text(address, "edNumer", "NUMER");
    edGmina = text(address, "edGmina", "GMINA");
    edPowiat = text(address, "edPowiat", "POWIAT");
    cbWojewodztwo = Binding::create<QComboBox>(address, "cbWojewodztwo", "WOJEWODZTWO");
    cbWojewodztwo->setEditable(true);
    cbWojewodztwo->addItems({QStringLiteral("dolnośląskie"), QStringLiteral("kujawsko-pomorskie"),
                             QStringLiteral("lubelskie"), QStringLiteral("lubuskie"), QStringLiteral("łódzkie"),
                             QStringLiteral("małopolskie"), QStringLiteral("mazowieckie"), QStringLiteral("opolskie"),
                             QStringLiteral("podkarpackie"), QStringLiteral("podlaskie"), QStringLiteral("pomorskie"),
                             QStringLiteral("śląskie"), QStringLiteral("świętokrzyskie"),
                             QStringLiteral("warmińsko-mazurskie"), QStringLiteral("wielkopolskie"),
                             QStringLiteral("zachodniopomorskie")});
    cbWojewodztwo->setCurrentIndex(-1);
    edTelefon = text(address, "edTelefon", "TELEFON");
    edFax = text(address, "edFax", "FAX");
    AttachFilter(edKodPocztowy, KeyFilter::PostCode);
    AttachPostCodeCompletion(edKodPocztowy);
    AttachFilter(edTelefon, KeyFilter::NumericOnly);
    AttachFilter(edFax, KeyFilter::NumericOnly);
    addressForm->addRow(QStringLiteral("Ulica:"), edUlica);
    addressForm->addRow(QStringLiteral("Kod pocztowy:"), edKodPocztowy);
    addressForm->addRow(QStringLiteral("Miejscowość:"), edMiejscowosc);
    addressForm->addRow(QStringLiteral("Numer:"), edNumer);
    addressForm->addRow(QStringLiteral("Gmina:"), edGmina);
    addressForm->addRow(QStringLiteral("Powiat:"), edPowiat);
    addressForm->addRow(QStringLiteral("Województwo:"), cbWojewodztwo);
    addressForm->addRow(QStringLiteral("Telefon:"), edTelefon);
    addressForm->addRow(QStringLiteral("Fax:"), edFax);

    // "Ważne adresy"
    QWidget *authorities = AddPage("tsWazneAdresy", QStringLiteral("Ważne adresy"));
    auto *authoritiesLayout = new QVBoxLayout(authorities);
    auto block = [&](const char *name, const QString &caption, const char *linkColumn, const char *table,
                     const char *keyColumn, TUrzadBlock::ListFactory factory) {
        auto *b = new TUrzadBlock(caption, QLatin1String(linkColumn), QLatin1String(table), QLatin1String(keyColumn),
                                  std::move(factory), authorities);
        b->setObjectName(QLatin1String(name));
        connect(b->btnDodaj, &QToolButton::clicked, this,
                [this, b] { RunGuarded([this, b] { b->Choose(Database(), UserID()); }); });
        authoritiesLayout->addWidget(b);
        return b;
    };
    gbSadPracy = block("gbSadPracy", QStringLiteral("Sąd Pracy"), "ID_SAD_PRACY", "SAD_PRACY", "ID_SAD_PRACY",
                       [](Connection &db, int user, QWidget *parent) -> TfrmUrzad * {
                           return new TfrmSadPracy(db, user, TModeType::mtSelected, parent);
                       });
    gbProkuraturaRejonowa = block("gbProkuraturaRejonowa", QStringLiteral("Prokuratura Rejonowa"),
                                  "ID_PROKURATURA_REJONOWA", "PROKURATURA_REJONOWA", "ID_PROKURATURA_REJONOWA",
                                  [](Connection &db, int user, QWidget *parent) -> TfrmUrzad * {
                                      return new TfrmProkuraturaRejonowa(db, user, TModeType::mtSelected, parent);
                                  });
    gbPanstwowaInspekcjaPracy =
        block("gbPanstwowaInspekcjaPracy", QStringLiteral("Państwowa Inspekcja Pracy"), "ID_PANSTW_INSP_PRACY",
              "PANSTW_INSPEKCJA_PRACY", "ID_PANSTW_INSPEKCJA_PRACY",
              [](Connection &db, int user, QWidget *parent) -> TfrmUrzad * {
                  return new TfrmPanstwowaInspekcjaPracy(db, user, TModeType::mtSelected, parent);
              });
    gbZUS = block("gbZUS", QStringLiteral("Zakład Ubezpieczeń Społecznych"), "ID_ZUS", "ZAKLAD_UBEZP_SPOLECZNYCH",
                  "ID_ZAKLAD_UBEZP_SPOLECZNYCH", [](Connection &db, int user, QWidget *parent) -> TfrmUrzad * {
                      return new TfrmZUS(db, user, TModeType::mtSelected, parent);
                  });
    gbUrzadStatystyczny = block("gbUrzadStatystyczny", QStringLiteral("Urząd Statystyczny"), "ID_URZAD_STATYSTYCZNY",
                                "URZAD_STATYSTYCZNY", "ID_URZAD_STATYSTYCZNY",
                                [](Connection &db, int user, QWidget *parent) -> TfrmUrzad * {
                                    return new TfrmFormUrzadStatystyczny(db, user, TModeType::mtSelected, parent);
                                });
    authoritiesLayout->addStretch();

    AddExtraField(kRodzajDokumentu);
    AddExtraField(kFormaOrganizacyjna);
    AddExtraField(kStatusPracodawcy);
    documentKindChanged(false);
    resize(900, 640);
}

QList<TUrzadBlock *> TfrmPodmiotGospodarczyEdit::UrzadBlocks() const
{
    return {gbSadPracy, gbProkuraturaRejonowa, gbPanstwowaInspekcjaPracy, gbZUS, gbUrzadStatystyczny};
}

void TfrmPodmiotGospodarczyEdit::documentKindChanged(bool byUser)
{
    const bool hasNumber = cbRodzajDokumentu->currentIndex() == 1 || cbRodzajDokumentu->currentIndex() == 2;
    edNumerDokumentu->setEnabled(hasNumber);
    if (!hasNumber && byUser)
        edNumerDokumentu->clear();
}

void TfrmPodmiotGospodarczyEdit::NewRecord()
{
    documentKindChanged(false);
}

void TfrmPodmiotGospodarczyEdit::LoadData()
{
    TfrmBaseEditWindow::LoadData();
    for (TUrzadBlock *b : UrzadBlocks())
        b->LoadAddress(Database());
}

QVariant TfrmPodmiotGospodarczyEdit::GetExtraFieldValue(const QString &column)
{
    QVariant value = TfrmBaseEditWindow::GetExtraFieldValue(column);
    if (column == kRodzajDokumentu)
        value = codeOfEntry(cbRodzajDokumentu);
    else if (column == kFormaOrganizacyjna)
        value = codeOfEntry(cbFormaOrganizacyjna);
    else if (column == kStatusPracodawcy)
        value = codeOfEntry(cbStatusPracodawcy);
    return value;
}

void TfrmPodmiotGospodarczyEdit::SetExtraFieldValue(const QString &column, const QVariant &value)
{
    TfrmBaseEditWindow::SetExtraFieldValue(column, value);
    if (column == kRodzajDokumentu) {
        cbRodzajDokumentu->setCurrentIndex(entryOfCode(value));
        documentKindChanged(false);
    } else if (column == kFormaOrganizacyjna) {
        cbFormaOrganizacyjna->setCurrentIndex(entryOfCode(value));
    } else if (column == kStatusPracodawcy) {
        cbStatusPracodawcy->setCurrentIndex(entryOfCode(value));
    }
}

void TfrmPodmiotGospodarczyEdit::PickCode(ButtonEdit *field)
{
    std::unique_ptr<TfrmDefaultDictionary> dictionary;
    if (field == edFormaPrawna)
        dictionary = std::make_unique<TfrmSlownikFormaPrawnaPodstawowa>(Database(), UserID(), this);
    else if (field == edFormaPrawnaSzczegolowa)
        dictionary = std::make_unique<TfrmSlownikFormaPrawnaSzczegolowa>(Database(), UserID(), this);
    else if (field == edFormaWlasnosci)
        dictionary = std::make_unique<TfrmSlownikFormaWlasnosci>(Database(), UserID(), this);
    else
        return;
    dictionary->SetCode(field->text());
    if (dictionary->exec() == QDialog::Accepted && !dictionary->Code().isEmpty())
        field->setText(dictionary->Code());
}

} // namespace Ochronix
