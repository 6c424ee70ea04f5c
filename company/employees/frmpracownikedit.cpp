#include "company/employees/frmpracownikedit.h"
#include "company/employees/frmtytulubepieczenia.h"
#include "company/employees/frmwyksztalcenie.h"
#include "company/employees/frmzawod.h"
#include "company/structure/frmstanowisko.h"
#include "company/structure/frmwydzial.h"
#include "company/entities/voivodeships.h"

#include "core/connection.h"
#include "core/messageservice.h"
#include "framework/choosingfield.h"
#include "framework/columnbinding.h"
#include "framework/fields.h"
#include "framework/formats.h"
#include "framework/frmbasegridwindow.h"
#include "framework/identifiers.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Ochronix {

namespace {

const char *const insuranceTables[3] = {"UBEZP_PODM_PODST", "UBEZP_PRAWO", "UBEZP_STOPIEN"};

QLineEdit *textField(QWidget *parent, const char *name, const char *column, KeyFilter filter = KeyFilter::None)
{
    auto *field = Binding::create<QLineEdit>(parent, name, column);
    if (filter != KeyFilter::None)
        attachKeyFilter(field, filter);
    return field;
}

QLineEdit *postCodeField(QWidget *parent, const char *name, const char *column)
{
    QLineEdit *field = textField(parent, name, column, KeyFilter::PostCode);
    TfrmBaseWindow::AttachPostCodeCompletion(field);
    return field;
}

QComboBox *editableList(QWidget *parent, const char *name, const char *column, const QStringList &entries)
{
    auto *combo = Binding::create<QComboBox>(parent, name, column);
    combo->setEditable(true);
    combo->addItems(entries);
    combo->setCurrentIndex(-1); // nothing chosen: the column stays empty
    return combo;
}

QLineEdit *shownField(QWidget *parent, const char *name)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setReadOnly(true);
    return field;
}

QLineEdit *idField(QWidget *parent, const char *name, const char *column)
{
    QLineEdit *field = textField(parent, name, column);
    field->setReadOnly(true);
    field->hide();
    return field;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

QGroupBox *group(QWidget *parent, const char *name, const QString &caption)
{
    auto *box = new QGroupBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// A row of a form holding several widgets side by side.
QWidget *row(QWidget *parent, std::initializer_list<QWidget *> widgets)
{
    auto *holder = new QWidget(parent);
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *w : widgets) {
        w->setParent(holder);
        layout->addWidget(w, qobject_cast<QPushButton *>(w) ? 0 : 1);
    }
    return holder;
}

bool isEmptyDate(const DateEdit *field)
{
    return field->text().trimmed().isEmpty();
}

} // namespace

TfrmPracownikEdit::TfrmPracownikEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmPracownikEdit"));
    setWindowTitle(QStringLiteral("Pracownik - edycja"));
    SetTableName(QStringLiteral("PRACOWNIK"));

    pcMain = PageControl();
    QWidget *pages[4] = {AddPage("tsOgolne", QStringLiteral("Ogólne")), AddPage("tsAdresy", QStringLiteral("Adresy")),
                         AddPage("tsZatrudnienie", QStringLiteral("Zatrudnienie")),
                         AddPage("tsInne", QStringLiteral("Inne"))};
    buildGeneralTab(pages[0]);
    buildAddressTab(pages[1]);
    buildEmploymentTab(pages[2]);
    buildOtherTab(pages[3]);
    pcMain->setCurrentIndex(0);
    createChoosingFields();

    AddExtraField(QStringLiteral("PLEC"));
    AddExtraField(QStringLiteral("ZGODNOSC_Z_DOKUMENTEM"));

    connect(btnJakWyzej, &QPushButton::clicked, this, &TfrmPracownikEdit::btnJakWyzejClick);
    connect(btnWybierzTytul, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnWybierzTytulClick(); }); });
    connect(btnWyczyscTytul, &QPushButton::clicked, this, &TfrmPracownikEdit::btnWyczyscTytulClick);
    connect(cbRodzajDokumentu, &QComboBox::currentIndexChanged, this, [this] { documentKindChanged(!IsLoading()); });
    // Dates in the wrong order raise a hint on the other date field; they never block saving.
    connect(dtDataZatrudnienia, &QLineEdit::textChanged, this, [this] {
        datesChanged(dtDataRozwiazania,
                     QStringLiteral("Data rozwiązania stosunku pracy jest wcześniejsza niż data zatrudnienia.    "));
    });
    connect(dtDataRozwiazania, &QLineEdit::textChanged, this, [this] {
        datesChanged(dtDataZatrudnienia,
                     QStringLiteral("Data zatrudnienia jest późniejsza niż data rozwiązania stosunku pracy.    "));
    });
    connect(edPesel, &QLineEdit::editingFinished, this, [this] { RunGuarded([this] { edPeselExit(); }); });
    documentKindChanged(false);
}

void TfrmPracownikEdit::buildGeneralTab(QWidget *page)
{
    edImie = textField(page, "edImie", "IMIE", KeyFilter::CharsOnly);
    edImie2 = textField(page, "edImie2", "IMIE_2", KeyFilter::CharsOnly);
    edNazwisko = textField(page, "edNazwisko", "NAZWISKO", KeyFilter::CharsOnly);
    edNazwiskoRodowe = textField(page, "edNazwiskoRodowe", "NAZWISKO_RODOWE", KeyFilter::CharsOnly);
    edImieOjca = textField(page, "edImieOjca", "IMIE_OJCA", KeyFilter::CharsOnly);
    edImieMatki = textField(page, "edImieMatki", "IMIE_MATKI", KeyFilter::CharsOnly);
    edNazwiskoRodoweMatki = textField(page, "edNazwiskoRodoweMatki", "NAZWISKO_RODOWE_MATKI", KeyFilter::CharsOnly);
    auto *names = new QFormLayout;
    names->addRow(QStringLiteral("Imię pierwsze:"), edImie);
    names->addRow(QStringLiteral("Imię drugie:"), edImie2);
    names->addRow(QStringLiteral("Nazwisko:"), edNazwisko);
    names->addRow(QStringLiteral("Nazwisko rodowe:"), edNazwiskoRodowe);
    names->addRow(QStringLiteral("Imię ojca:"), edImieOjca);
    names->addRow(QStringLiteral("Imię matki:"), edImieMatki);
    names->addRow(QStringLiteral("Nazwisko rodowe matki:"), edNazwiskoRodoweMatki);

    QGroupBox *born = group(page, "gbUrodzony", QStringLiteral("Urodzony"));
    dtDataUrodzenia = Binding::create<DateEdit>(born, "dtDataUrodzenia", "DATA_URODZENIA");
    edMiejsceUrodzenia = textField(born, "edMiejsceUrodzenia", "MIEJSCE_URODZENIA", KeyFilter::CharsOnly);
    cbWojewodztwoUrodzenia = editableList(born, "cbWojewodztwoUrodzenia", "WOJEWODZTWO_URODZENIA", voivodeships());
    auto *bornForm = new QFormLayout(born);
    bornForm->addRow(QStringLiteral("Data urodzenia:"), dtDataUrodzenia);
    bornForm->addRow(QStringLiteral("Miejscowość:"), edMiejsceUrodzenia);
    bornForm->addRow(QStringLiteral("Województwo:"), cbWojewodztwoUrodzenia);

    cbStanCywilny = editableList(page, "cbStanCywilny", "STAN_CYWILNY",
                                 {QStringLiteral("kawaler"), QStringLiteral("panna"), QStringLiteral("żonaty"),
                                  QStringLiteral("mężatka"), QStringLiteral("rozwiedziony"),
                                  QStringLiteral("rozwiedziona"), QStringLiteral("wdowiec"), QStringLiteral("wdowa")});
    edDowodOsobisty = textField(page, "edDowodOsobisty", "DOWOD_OSOBISTY");
    edMiejsceWydania = textField(page, "edMiejsceWydania", "MIEJSCE_WYDANIA", KeyFilter::CharsOnly);
    edOsobaWydajaca = textField(page, "edOsobaWydajaca", "OSOBA_WYDAJACA", KeyFilter::CharsOnly);
    edPesel = textField(page, "edPesel", "PESEL", KeyFilter::NumericREGONPESEL);
    edNip = textField(page, "edNip", "NIP", KeyFilter::NumericNIP);
    edNip->setMaxLength(10);
    edObywatelstwo = textField(page, "edObywatelstwo", "OBYWATELSTWO", KeyFilter::CharsOnly);
    cbPlec = new QComboBox(page);
    cbPlec->setObjectName(QStringLiteral("cbPlec"));
    cbPlec->addItems({QStringLiteral("-"), QStringLiteral("mężczyzna"), QStringLiteral("kobieta")});
    cbPlec->setCurrentIndex(0);
    edPaszport = textField(page, "edPaszport", "PASZPORT");
    attachIdentifierCheck(edPesel, IdentifierKind::Pesel);
    attachIdentifierCheck(edNip, IdentifierKind::Nip);
    auto *identity = new QFormLayout;
    identity->addRow(QStringLiteral("Stan cywilny:"), cbStanCywilny);
    identity->addRow(QStringLiteral("Dowód osobisty:"), edDowodOsobisty);
    identity->addRow(QStringLiteral("Wydany w:"), edMiejsceWydania);
    identity->addRow(QStringLiteral("Osoba wydająca:"), edOsobaWydajaca);
    identity->addRow(QStringLiteral("PESEL:"), edPesel);
    identity->addRow(QStringLiteral("NIP:"), edNip);
    identity->addRow(QStringLiteral("Obywatelstwo:"), edObywatelstwo);
    identity->addRow(QStringLiteral("Płeć:"), cbPlec);
    identity->addRow(QStringLiteral("Paszport:"), edPaszport);

    gbZgodnosc = group(page, "gbZgodnosc", QStringLiteral("Dane zgodne z dokumentem:"));
    cbRodzajDokumentu = new QComboBox(gbZgodnosc);
    cbRodzajDokumentu->setObjectName(QStringLiteral("cbRodzajDokumentu"));
    cbRodzajDokumentu->addItems({QStringLiteral("Brak"), QStringLiteral("Dowód osobisty"), QStringLiteral("Paszport")});
    cbRodzajDokumentu->setCurrentIndex(0);
    edNumerDokumentu = textField(gbZgodnosc, "edNumerDokumentu", "ZGODNOSC_Z_NUMEREM_DOKUMENTU");
    edOpisDokumentu = textField(gbZgodnosc, "edOpisDokumentu", "ZGODNOSC_Z_DOKUMENTEM_OPIS");
    auto *document = new QFormLayout(gbZgodnosc);
    document->addRow(QStringLiteral("Rodzaj dokumentu:"), cbRodzajDokumentu);
    document->addRow(QStringLiteral("Numer dokumentu:"), edNumerDokumentu);
    document->addRow(QStringLiteral("Opis dokumentu:"), edOpisDokumentu);
    gbZgodnosc->hide();

    auto *grid = new QGridLayout(page);
    grid->addLayout(names, 0, 0);
    grid->addWidget(born, 1, 0);
    grid->addLayout(identity, 0, 1, 2, 1);
    grid->addWidget(gbZgodnosc, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
}

void TfrmPracownikEdit::buildAddressTab(QWidget *page)
{
    // The five lines every address of the tab has, bound to the columns with the address's suffix.
    struct Address
    {
        QLineEdit *town, *street, *postCode, *house, *flat;
    };
    auto address = [](QGroupBox *box, QFormLayout *form, const QByteArray &name, const QByteArray &column) {
        auto field = [&](const char *field, const char *columnPrefix, KeyFilter filter = KeyFilter::None) {
            return textField(box, (field + name).constData(), (columnPrefix + column).constData(), filter);
        };
        const Address a{
            field("edMiejscowosc", "MIEJSCOWOSC_", KeyFilter::CharsOnly),
            field("edUlica", "ULICA_", KeyFilter::NameStreetChars),
            postCodeField(box, ("edKodPocztowy" + name).constData(), ("KOD_POCZTOWY_" + column).constData()),
            field("edNumerDomu", "NUMER_DOMU_"), field("edNumerMieszk", "NUMER_MIESZK_")};
        form->addRow(QStringLiteral("Miejscowość:"), a.town);
        form->addRow(QStringLiteral("Ulica:"), a.street);
        form->addRow(QStringLiteral("Kod pocztowy:"), a.postCode);
        form->addRow(QStringLiteral("Numer domu:"), a.house);
        form->addRow(QStringLiteral("Numer mieszkania:"), a.flat);
        return a;
    };

    QGroupBox *registered = group(page, "gbAdresZameldowania", QStringLiteral("Adres zameldowania:"));
    auto *r = new QFormLayout(registered);
    const Address zameld = address(registered, r, "Zameld", "ZAMELD");
    edMiejscowoscZameld = zameld.town;
    edUlicaZameld = zameld.street;
    edKodPocztowyZameld = zameld.postCode;
    edNumerDomuZameld = zameld.house;
    edNumerMieszkZameld = zameld.flat;
    edGminaZameld = textField(registered, "edGminaZameld", "GMINA_ZAMELD", KeyFilter::CharsOnly);
    edPowiatZameld = textField(registered, "edPowiatZameld", "POWIAT_ZAMELD", KeyFilter::CharsOnly);
    cbWojewodztwoZameld = editableList(registered, "cbWojewodztwoZameld", "WOJEWODZTWO_ZAMELD", voivodeships());
    edTelefonZameld = textField(registered, "edTelefonZameld", "TELEFON_ZAMELD", KeyFilter::NumericOnly);
    r->addRow(QStringLiteral("Gmina:"), edGminaZameld);
    r->addRow(QStringLiteral("Powiat:"), edPowiatZameld);
    r->addRow(QStringLiteral("Województwo:"), cbWojewodztwoZameld);
    r->addRow(QStringLiteral("Telefon:"), edTelefonZameld);

    QGroupBox *correspondence = group(page, "gbAdresKoresp", QStringLiteral("Adres do korespondencji:"));
    auto *c = new QFormLayout(correspondence);
    btnJakWyzej = button(correspondence, "btnJakWyzej", QStringLiteral("Jak wyżej"));
    c->addRow(QString(), btnJakWyzej);
    const Address koresp = address(correspondence, c, "Koresp", "KORESP");
    edMiejscowoscKoresp = koresp.town;
    edUlicaKoresp = koresp.street;
    edKodPocztowyKoresp = koresp.postCode;
    edNumerDomuKoresp = koresp.house;
    edNumerMieszkKoresp = koresp.flat;

    QGroupBox *accident = group(page, "gbWypadek", QStringLiteral("W razie wypadku powiadomić:"));
    auto *a = new QFormLayout(accident);
    edNazwiskoWypadek = textField(accident, "edNazwiskoWypadek", "NAZWISKO_WYPADEK", KeyFilter::CharsOnly);
    edImieWypadek = textField(accident, "edImieWypadek", "IMIE_WYPADEK", KeyFilter::CharsOnly);
    a->addRow(QStringLiteral("Nazwisko:"), edNazwiskoWypadek);
    a->addRow(QStringLiteral("Imię:"), edImieWypadek);
    const Address wypadek = address(accident, a, "Wypadek", "WYPADEK");
    edMiejscowoscWypadek = wypadek.town;
    edUlicaWypadek = wypadek.street;
    edKodPocztowyWypadek = wypadek.postCode;
    edNumerDomuWypadek = wypadek.house;
    edNumerMieszkWypadek = wypadek.flat;
    edTelefonWypadek = textField(accident, "edTelefonWypadek", "TELEFON_WYPADEK", KeyFilter::NumericOnly);
    a->addRow(QStringLiteral("Telefon:"), edTelefonWypadek);

    auto *grid = new QGridLayout(page);
    grid->addWidget(registered, 0, 0, 2, 1);
    grid->addWidget(correspondence, 0, 1);
    grid->addWidget(accident, 1, 1);
}

void TfrmPracownikEdit::buildEmploymentTab(QWidget *page)
{
    QGroupBox *position = group(page, "gbStanowisko", QString());
    edIdStanowisko = idField(position, "edIdStanowisko", "ID_STANOWISKO_PRACY");
    edStanowisko = shownField(position, "edStanowisko");
    edKomorkaOrganizacyjna = shownField(position, "edKomorkaOrganizacyjna");
    btnWybierzStanowisko = button(position, "btnWybierzStanowisko", QStringLiteral("Wybierz stanowisko pracy"));
    btnWyczyscStanowisko = button(position, "btnWyczyscStanowisko", QStringLiteral("Wyczyść"));
    auto *p = new QFormLayout(position);
    p->addRow(QStringLiteral("Id:"), edIdStanowisko);
    p->labelForField(edIdStanowisko)->hide();
    p->addRow(QStringLiteral("Stanowisko pracy:"),
              row(position, {edStanowisko, btnWybierzStanowisko, btnWyczyscStanowisko}));
    p->addRow(QStringLiteral("Komórka organizacyjna:"), edKomorkaOrganizacyjna);

    edIdWydzial = idField(position, "edIdWydzial", "ID_WYDZIAL");
    edKodWydzialu = shownField(position, "edKodWydzialu");
    edWydzial = shownField(position, "edWydzial");
    btnDodajWydzial = button(position, "btnDodajWydzial", QStringLiteral(" Dodaj wydział   "));
    btnWyczyscWydzial = button(position, "btnWyczyscWydzial", QStringLiteral("Wyczyść"));
    p->addRow(QStringLiteral("Id:"), edIdWydzial);
    p->labelForField(edIdWydzial)->hide();
    p->addRow(QStringLiteral("Kod:"), row(position, {edKodWydzialu, btnDodajWydzial, btnWyczyscWydzial}));
    p->addRow(QStringLiteral("Nazwa wydziału:"), edWydzial);
    btnWyczyscWydzial->hide();

    edIdZawodWykonywany = idField(position, "edIdZawodWykonywany", "ID_ZAWOD_WYKONYWANY");
    edKodZawoduWykonywanego = shownField(position, "edKodZawoduWykonywanego");
    edZawodWykonywany = shownField(position, "edZawodWykonywany");
    btnWybierzZawodWykonywany =
        button(position, "btnWybierzZawodWykonywany", QStringLiteral("Wybierz zawód wykonywany"));
    btnWyczyscZawodWykonywany = button(position, "btnWyczyscZawodWykonywany", QStringLiteral("Wyczyść"));
    p->addRow(QStringLiteral("Id:"), edIdZawodWykonywany);
    p->labelForField(edIdZawodWykonywany)->hide();
    p->addRow(QStringLiteral("Kod:"),
              row(position, {edKodZawoduWykonywanego, btnWybierzZawodWykonywany, btnWyczyscZawodWykonywany}));
    p->addRow(QStringLiteral("Zawód wykonywany:"), edZawodWykonywany);

    QGroupBox *contract = group(page, "gbUmowa", QString());
    dtDataZatrudnienia = Binding::create<DateEdit>(contract, "dtDataZatrudnienia", "DATA_ZATRUDNIENIA");
    edWymiarCzasuPracy = textField(contract, "edWymiarCzasuPracy", "WYMIAR_CZASU_PRACY");
    cbRodzajUmowy = editableList(
        contract, "cbRodzajUmowy", "RODZAJ_UMOWY_O_PRACE",
        {QStringLiteral("o pracę na okres próbny"), QStringLiteral("o pracę na czas określony"),
         QStringLiteral("o pracę na czas nieokreślony"), QStringLiteral("o pracę na czas wykonania określonej pracy"),
         QStringLiteral("o pracę na zastępstwo"), QStringLiteral("o pracę w celu przygotowania zawodowego"),
         QStringLiteral("cywilnoprawna (np. zlecenie)")});
    edStazPracy = textField(contract, "edStazPracy", "STAZ_PRACY", KeyFilter::NumericInteger);
    for (int i = 0; i < 3; ++i) {
        const QByteArray idName = "edIdUbezp" + QByteArray::number(i + 1);
        const QByteArray codeName = "edKodUbezp" + QByteArray::number(i + 1);
        edIdUbezp[i] = idField(contract, idName.constData(), (QByteArray("ID_") + insuranceTables[i]).constData());
        edKodUbezp[i] = shownField(contract, codeName.constData());
        edKodUbezp[i]->setMaximumWidth(60);
    }
    edTytulUbezpieczenia = shownField(contract, "edTytulUbezpieczenia");
    btnWybierzTytul = button(contract, "btnWybierzTytul", QStringLiteral("Wybierz tytuł ubezpieczenia"));
    btnWyczyscTytul = button(contract, "btnWyczyscTytul", QStringLiteral("Wyczyść"));
    dtDataRozwiazania = Binding::create<DateEdit>(contract, "dtDataRozwiazania", "DATA_ROZWIAZANIA");
    auto *c = new QFormLayout(contract);
    c->addRow(QStringLiteral("Data zatrudnienia:"), dtDataZatrudnienia);
    c->addRow(QStringLiteral("Wymiar czasu zatrudnienia:"), edWymiarCzasuPracy);
    c->addRow(QStringLiteral("Rodzaj umowy:"), cbRodzajUmowy);
    c->addRow(QStringLiteral("Staż pracy w chwili zatrudnienia (w latach):"), edStazPracy);
    QWidget *codes =
        row(contract,
            {new QLabel(QStringLiteral("Kod:")), edKodUbezp[0], new QLabel(QStringLiteral("Kod:")), edKodUbezp[1],
             new QLabel(QStringLiteral("Kod:")), edKodUbezp[2], btnWybierzTytul, btnWyczyscTytul});
    for (QLineEdit *id : edIdUbezp)
        id->setParent(codes);
    c->addRow(QString(), codes);
    c->addRow(QStringLiteral("Tytuł ubezpieczenia:"), edTytulUbezpieczenia);
    c->addRow(QStringLiteral("Data rozwiązania stosunku pracy:"), dtDataRozwiazania);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(position);
    layout->addWidget(contract);
    layout->addStretch();
}

void TfrmPracownikEdit::buildOtherTab(QWidget *page)
{
    QGroupBox *defence = group(page, "gbObrona", QStringLiteral("Powszechny obowiązek obrony:"));
    edStosunek = textField(defence, "edStosunek", "STOSUNEK");
    edStopien = textField(defence, "edStopien", "STOPIEN");
    edNumerSpecjalny = textField(defence, "edNumerSpecjalny", "NUMER_SPECJALNY");
    edPrzynaleznosc = textField(defence, "edPrzynaleznosc", "PRZYNALEZNOSC");
    edNumerKsiazeczkiWojsk = textField(defence, "edNumerKsiazeczkiWojsk", "NUMER_KSIAZECZKI_WOJSK");
    edPrzydzialMobiliz = textField(defence, "edPrzydzialMobiliz", "PRZYDZIAL_MOBILIZ");
    auto *d = new QFormLayout(defence);
    d->addRow(QStringLiteral("Stosunek:"), edStosunek);
    d->addRow(QStringLiteral("Stopień:"), edStopien);
    d->addRow(QStringLiteral("Nr specjalności:"), edNumerSpecjalny);
    d->addRow(QStringLiteral("Przynależność:"), edPrzynaleznosc);
    d->addRow(QStringLiteral("Nr książeczki:"), edNumerKsiazeczkiWojsk);
    d->addRow(QStringLiteral("Przydział mobilizacyjny:"), edPrzydzialMobiliz);

    edNazwaUrzeduSkarbowego = textField(page, "edNazwaUrzeduSkarbowego", "NAZWA_URZEDU_SKARBOWEGO");
    edNazwaBanku = textField(page, "edNazwaBanku", "NAZWA_BANKU");
    edNumerKontaBankowego = textField(page, "edNumerKontaBankowego", "NUMER_KONTA_BANKOWEGO", KeyFilter::NumericOnly);
    memDodatkoweInformacje = Binding::create<QPlainTextEdit>(page, "memDodatkoweInformacje", "DODATKOWE_INFORMACJE");
    auto *other = new QFormLayout;
    other->addRow(QStringLiteral("Nazwa urzędu skarbowego:"), edNazwaUrzeduSkarbowego);
    other->addRow(QStringLiteral("Nazwa banku:"), edNazwaBanku);
    other->addRow(QStringLiteral("Numer konta:"), edNumerKontaBankowego);
    other->addRow(new QLabel(QStringLiteral("Dodatkowe uprawnienia, umiejętności, zainteresowania:"), page));
    other->addRow(memDodatkoweInformacje);

    gbWyksztalcenie = group(page, "gbWyksztalcenie", QStringLiteral("Wykształcenie"));
    edIdWyksztalcenia = idField(gbWyksztalcenie, "edIdWyksztalcenia", "ID_WYKSZTALCENIA");
    edKodWyksztalcenia = shownField(gbWyksztalcenie, "edKodWyksztalcenia");
    edWyksztalcenie = shownField(gbWyksztalcenie, "edWyksztalcenie");
    btnWybierzWyksztalcenie =
        button(gbWyksztalcenie, "btnWybierzWyksztalcenie", QStringLiteral("Wybierz wykształcenie"));
    btnWyczyscWyksztalcenie = button(gbWyksztalcenie, "btnWyczyscWyksztalcenie", QStringLiteral("Wyczyść"));
    edSzkola = textField(gbWyksztalcenie, "edSzkola", "SZKOLA");
    edRokUkonczenia = textField(gbWyksztalcenie, "edRokUkonczenia", "ROK_UKONCZENIA", KeyFilter::NumericInteger);
    edIdZawodWyuczony = idField(gbWyksztalcenie, "edIdZawodWyuczony", "ID_ZAWOD_WYUCZONY");
    edKodZawoduWyuczonego = shownField(gbWyksztalcenie, "edKodZawoduWyuczonego");
    edZawodWyuczony = shownField(gbWyksztalcenie, "edZawodWyuczony");
    btnWybierzZawodWyuczony =
        button(gbWyksztalcenie, "btnWybierzZawodWyuczony", QStringLiteral("Wybierz zawód wyuczony"));
    btnWyczyscZawodWyuczony = button(gbWyksztalcenie, "btnWyczyscZawodWyuczony", QStringLiteral("Wyczyść"));
    edTytul = textField(gbWyksztalcenie, "edTytul", "TYTUL");
    edSpecjalnosc = textField(gbWyksztalcenie, "edSpecjalnosc", "SPECJALNOSC");
    auto *e = new QFormLayout(gbWyksztalcenie);
    e->addRow(QStringLiteral("Id:"), edIdWyksztalcenia);
    e->labelForField(edIdWyksztalcenia)->hide();
    e->addRow(QStringLiteral("Kod:"),
              row(gbWyksztalcenie, {edKodWyksztalcenia, btnWybierzWyksztalcenie, btnWyczyscWyksztalcenie}));
    e->addRow(QStringLiteral("Wykształcenie"), edWyksztalcenie);
    e->addRow(QStringLiteral("Nazwa szkoły:"), edSzkola);
    e->addRow(QStringLiteral("Rok ukończenia:"), edRokUkonczenia);
    e->addRow(QStringLiteral("Id:"), edIdZawodWyuczony);
    e->labelForField(edIdZawodWyuczony)->hide();
    e->addRow(QStringLiteral("Kod:"),
              row(gbWyksztalcenie, {edKodZawoduWyuczonego, btnWybierzZawodWyuczony, btnWyczyscZawodWyuczony}));
    e->addRow(QStringLiteral("Zawód wyuczony:"), edZawodWyuczony);
    e->addRow(QStringLiteral("Stopień / tytuł:"), edTytul);
    e->addRow(QStringLiteral("Specjalność:"), edSpecjalnosc);
    gbWyksztalcenie->hide();

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(defence);
    layout->addLayout(other);
    layout->addWidget(gbWyksztalcenie);
}

void TfrmPracownikEdit::createChoosingFields()
{
    const QString zawodLookup = QStringLiteral("SELECT KOD, NAZWA FROM ZAWOD WHERE ID_ZAWOD = :ID_ZAWOD");
    auto zawodChooser = [this](QWidget *parent) -> TfrmBaseGridWindow * {
        return new TfrmZawod(Database(), UserID(), TModeType::mtSelected, parent);
    };

    chWyksztalcenie = new ChoosingField(edIdWyksztalcenia, {edKodWyksztalcenia, edWyksztalcenie}, this);
    chWyksztalcenie->setObjectName(QStringLiteral("chWyksztalcenie"));
    chWyksztalcenie->SetLookup(ChoosingField::QueryLookup(
        Database(), QStringLiteral("SELECT KOD, NAZWA FROM WYKSZTALCENIE WHERE ID_WYKSZTALCENIE = :ID_WYKSZTALCENIE"),
        "ID_WYKSZTALCENIE"));
    chWyksztalcenie->SetChooser([this](QWidget *parent) -> TfrmBaseGridWindow * {
        return new TfrmWyksztalcenie(Database(), UserID(), TModeType::mtSelected, parent);
    });
    chWyksztalcenie->SetButtons(btnWybierzWyksztalcenie, btnWyczyscWyksztalcenie);

    chZawodWyuczony = new ChoosingField(edIdZawodWyuczony, {edKodZawoduWyuczonego, edZawodWyuczony}, this);
    chZawodWyuczony->setObjectName(QStringLiteral("chZawodWyuczony"));
    chZawodWyuczony->SetLookup(ChoosingField::QueryLookup(Database(), zawodLookup, "ID_ZAWOD"));
    chZawodWyuczony->SetChooser(zawodChooser);
    chZawodWyuczony->SetButtons(btnWybierzZawodWyuczony, btnWyczyscZawodWyuczony);

    chZawodWykonywany = new ChoosingField(edIdZawodWykonywany, {edKodZawoduWykonywanego, edZawodWykonywany}, this);
    chZawodWykonywany->setObjectName(QStringLiteral("chZawodWykonywany"));
    chZawodWykonywany->SetLookup(ChoosingField::QueryLookup(Database(), zawodLookup, "ID_ZAWOD"));
    chZawodWykonywany->SetChooser(zawodChooser);
    chZawodWykonywany->SetButtons(btnWybierzZawodWykonywany, btnWyczyscZawodWykonywany);

    chStanowisko = new ChoosingField(edIdStanowisko, {edStanowisko, edKomorkaOrganizacyjna}, this);
    chStanowisko->setObjectName(QStringLiteral("chStanowisko"));
    chStanowisko->SetLookup(ChoosingField::QueryLookup(
        Database(),
        QStringLiteral("SELECT NAZWA, KOMORKA_ORGANIZACYJNA FROM STANOWISKO WHERE ID_STANOWISKO = :ID_STANOWISKO"),
        "ID_STANOWISKO"));
    chStanowisko->SetChooser([this](QWidget *parent) -> TfrmBaseGridWindow * {
        return new TfrmStanowisko(Database(), UserID(), m_entityID, TModeType::mtSelected, parent);
    });
    chStanowisko->SetButtons(btnWybierzStanowisko, btnWyczyscStanowisko);

    // A department is shown only when it belongs to the window's entity.
    chWydzial = new ChoosingField(edIdWydzial, {edKodWydzialu, edWydzial}, this);
    chWydzial->setObjectName(QStringLiteral("chWydzial"));
    chWydzial->SetLookup([this](const QVariant &key) {
        QList<QVariant> values;
        QSqlQuery q =
            execSql(Database(),
                    QStringLiteral(
                        "SELECT ID_WYDZIAL, ID_PODMIOT_GOSPODARCZY, OPIS_WYDZIALU, NAZWA, NAZWA_SKROCONA FROM WYDZIAL "
                        "WHERE ID_WYDZIAL = :IDWYDZIAL AND ID_PODMIOT_GOSPODARCZY = :IDPODMIOTGOSPODARCZY"),
                    {{"IDWYDZIAL", key}, {"IDPODMIOTGOSPODARCZY", m_entityID}});
        if (q.next())
            values << q.value(4) << q.value(3);
        return values;
    });
    chWydzial->SetChooser([this](QWidget *parent) -> TfrmBaseGridWindow * {
        return new TfrmWydzial(Database(), UserID(), m_entityID, TModeType::mtSelected, parent);
    });
    chWydzial->SetShownFromChosenRow({QStringLiteral("NAZWA_SKROCONA"), QStringLiteral("NAZWA")});
    chWydzial->SetButtons(btnDodajWydzial, btnWyczyscWydzial);
}

void TfrmPracownikEdit::SetDefaultLinks(int departmentID, int positionID)
{
    m_defaultDepartment = departmentID;
    m_defaultPosition = positionID;
}

void TfrmPracownikEdit::NewRecord()
{
    SetForeignKeyName(QStringLiteral("ID_PODMIOT_GOSPODARCZY"));
    SetForeignKeyValue(m_entityID);
    if (m_defaultPosition != 0)
        chStanowisko->SetKey(m_defaultPosition);
    if (m_defaultDepartment != 0)
        chWydzial->SetKey(m_defaultDepartment);
}

void TfrmPracownikEdit::LoadData()
{
    TfrmBaseEditWindow::LoadData();
    if (IndexID() == 0)
        return;
    if (m_entityID == 0)
        m_entityID = singleValue(Database(), QStringLiteral("PRACOWNIK"), QStringLiteral("ID_PODMIOT_GOSPODARCZY"),
                                 QStringLiteral("ID_PRACOWNIK"), IndexID())
                         .toInt();
    chWyksztalcenie->Refresh();
    chZawodWyuczony->Refresh();
    chZawodWykonywany->Refresh();
    chStanowisko->Refresh();
    loadInsuranceTitle();
    chWydzial->Refresh();
}

void TfrmPracownikEdit::loadInsuranceTitle()
{
    edTytulUbezpieczenia->clear();
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        edKodUbezp[i]->clear();
        bool ok = false;
        const int id = edIdUbezp[i]->text().toInt(&ok);
        if (!ok)
            continue;
        const QString table = QLatin1String(insuranceTables[i]);
        QSqlQuery q =
            execSql(Database(), QStringLiteral("SELECT KOD, NAZWA FROM %1 WHERE ID_%1 = :ID").arg(table), {{"ID", id}});
        if (!q.next())
            continue;
        edKodUbezp[i]->setText(q.value(0).toString());
        if (!q.value(1).toString().isEmpty())
            names << q.value(1).toString();
    }
    edTytulUbezpieczenia->setText(names.join(QStringLiteral(" - ")));
}

void TfrmPracownikEdit::btnWybierzTytulClick()
{
    TfrmTytulUbepieczenia dialog(Database(), UserID(), this);
    dialog.SetIds(edIdUbezp[0]->text().toInt(), edIdUbezp[1]->text().toInt(), edIdUbezp[2]->text().toInt());
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString title;
    for (int i = 0; i < 3; ++i) {
        if (dialog.Id(i) <= 0)
            continue;
        edIdUbezp[i]->setText(QString::number(dialog.Id(i)));
        edKodUbezp[i]->setText(dialog.Code(i));
        const QString name = dialog.Name(i);
        if (name.isEmpty())
            continue;
        title = title.isEmpty() ? name : title + QStringLiteral(" - ") + name;
    }
    edTytulUbezpieczenia->setText(title);
}

void TfrmPracownikEdit::btnWyczyscTytulClick()
{
    for (int i = 0; i < 3; ++i) {
        edIdUbezp[i]->clear();
        edKodUbezp[i]->clear();
    }
    edTytulUbezpieczenia->clear();
}

void TfrmPracownikEdit::copyRegisteredAddress()
{
    edKodPocztowyKoresp->setText(edKodPocztowyZameld->text());
    edMiejscowoscKoresp->setText(edMiejscowoscZameld->text());
    edUlicaKoresp->setText(edUlicaZameld->text());
    edNumerDomuKoresp->setText(edNumerDomuZameld->text());
    edNumerMieszkKoresp->setText(edNumerMieszkZameld->text());
}

void TfrmPracownikEdit::btnJakWyzejClick()
{
    copyRegisteredAddress();
}

bool TfrmPracownikEdit::SaveData()
{
    if (edMiejscowoscKoresp->text().isEmpty() && edUlicaKoresp->text().isEmpty())
        copyRegisteredAddress();
    // The database refuses a PESEL twice in one entity; say so in words, naming the other one.
    const QString pesel = edPesel->text().trimmed();
    if (!pesel.isEmpty()) {
        QSqlQuery other = execSql(Database(),
                                  QStringLiteral("SELECT NAZWISKO, IMIE FROM PRACOWNIK WHERE ID_PODMIOT_GOSPODARCZY = "
                                                 ":ID_PODMIOT_GOSPODARCZY AND PESEL = :PESEL AND ID_PRACOWNIK <> :ID"),
                                  {{"ID_PODMIOT_GOSPODARCZY", m_entityID}, {"PESEL", pesel}, {"ID", IndexID()}});
        if (other.next()) {
            messages().error(this,
                             QStringLiteral("W tym zakładzie jest już pracownik o numerze PESEL %1: %2 %3.")
                                 .arg(pesel, other.value(0).toString(), other.value(1).toString()));
            return false;
        }
    }
    return TfrmBaseEditWindow::SaveData();
}

QVariant TfrmPracownikEdit::GetExtraFieldValue(const QString &column)
{
    QVariant value = TfrmBaseEditWindow::GetExtraFieldValue(column);
    if (column == QLatin1String("PLEC")) {
        if (cbPlec->currentIndex() == 1)
            value = 0;
        else if (cbPlec->currentIndex() == 2)
            value = 1;
    } else if (column == QLatin1String("ZGODNOSC_Z_DOKUMENTEM")) {
        const int kind = cbRodzajDokumentu->currentIndex();
        value = kind == 1 || kind == 2 ? kind : 0;
    }
    return value;
}

void TfrmPracownikEdit::SetExtraFieldValue(const QString &column, const QVariant &value)
{
    TfrmBaseEditWindow::SetExtraFieldValue(column, value);
    const bool null = value.isNull() || !value.isValid();
    if (column == QLatin1String("PLEC")) {
        const int code = null ? -1 : value.toInt();
        cbPlec->setCurrentIndex(code == 0 ? 1 : code == 1 ? 2 : 0);
    } else if (column == QLatin1String("ZGODNOSC_Z_DOKUMENTEM")) {
        const int code = null ? 0 : value.toInt();
        cbRodzajDokumentu->setCurrentIndex(code == 1 || code == 2 ? code : 0);
        documentKindChanged(false);
    }
}

void TfrmPracownikEdit::documentKindChanged(bool byUser)
{
    const bool document = cbRodzajDokumentu->currentIndex() == 1 || cbRodzajDokumentu->currentIndex() == 2;
    edNumerDokumentu->setEnabled(document);
    edOpisDokumentu->setEnabled(document);
    // A number loaded with the kind "Brak" (or an unknown kind) stays; only the user's own
    // choice of "Brak" empties it.
    if (!document && byUser) {
        edNumerDokumentu->clear();
        edOpisDokumentu->clear();
    }
}

void TfrmPracownikEdit::datesChanged(QWidget *hintField, const QString &hint)
{
    if (IsLoading())
        return;
    const QDate start = dtDataZatrudnienia->date();
    const QDate end = dtDataRozwiazania->date();
    if (start.isValid() && end.isValid() && end < start)
        ShowBalloonHint(hintField, hint, 5000);
}

void TfrmPracownikEdit::edPeselExit()
{
    if (IsLoading())
        return;
    const QString pesel = edPesel->text().trimmed();
    if (pesel == m_offeredPesel)
        return;
    const PeselInfo info = decodePesel(pesel);
    if (!info.birthDate.isValid())
        return;
    const bool fillDate = isEmptyDate(dtDataUrodzenia);
    const bool fillSex = cbPlec->currentIndex() == 0;
    if (!fillDate && !fillSex)
        return;
    m_offeredPesel = pesel;
    QStringList what;
    if (fillDate)
        what << QStringLiteral("datę urodzenia %1").arg(Format::dateText(info.birthDate));
    if (fillSex)
        what << QStringLiteral("płeć: %1").arg(info.female ? QStringLiteral("kobieta") : QStringLiteral("mężczyzna"));
    if (!messages().question(
            this, windowTitle(),
            QStringLiteral("Numer PESEL wskazuje %1.\nCzy wpisać %2 w puste pola?")
                .arg(what.join(QStringLiteral(" i ")), what.size() > 1 ? QStringLiteral("je") : QStringLiteral("ją"))))
        return;
    if (fillDate)
        dtDataUrodzenia->setDate(info.birthDate);
    if (fillSex)
        cbPlec->setCurrentIndex(info.female ? 2 : 1);
}

} // namespace Ochronix
