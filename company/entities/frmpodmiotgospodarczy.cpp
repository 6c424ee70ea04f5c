#include "company/entities/frmpodmiotgospodarczy.h"
#include "company/entities/frmpodmiotgospodarczyedit.h"

#include "framework/entityevents.h"
#include "framework/fields.h"

#include <QAction>
#include <QLineEdit>

#include <tuple>

namespace Ochronix {

namespace {
const char selectList[] =
    "SELECT pg.ID_PODMIOT_GOSPODARCZY, pg.NAZWA_SKROCONA, pg.NAZWA, pg.REGON, pg.NIP, pg.NUSP, pg.IMIE, pg.IMIE2, "
    "pg.NAZWISKO, pg.DATA_URODZENIA, pg.MIEJSCE_URODZENIA, pg.PESEL, pg.OBYWATELSTWO, pg.RODZAJ_DOKUMENTU, "
    "pg.NUMER_DOKUMENTU, pg.MIEJSCOWOSC, pg.KOD_POCZTOWY, pg.ULICA, pg.NUMER, pg.GMINA, pg.POWIAT, pg.WOJEWODZTWO, "
    "pg.TELEFON, pg.FAX, pg.FORMA_PRAWNA, pg.FORMA_PRAWNA_SZCZEGOLOWA, pg.LOKALIZACJA, pg.FORMA_WLASNOSCI, "
    "pg.SZCZEBEL_ORGANIZACJI, pg.STATUS_PRACODAWCY, pg.EKD_1, pg.PKD_1, pg.EKD_2, pg.PKD_2, pg.EKD_3, pg.PKD_3, "
    "pg.FORMA_ORGANIZACYJNA, pg.KONTO_ZUS, pg.SPOSOB_ROZLICZENIA_ZUS, pg.STATUS_PRACY_CHRONIONEJ, "
    "pg.DATA_OTRZ_STAT_PRACY_CHR, pg.LICZBA_PRACUJACYCH, pg.ID_PROKURATURA_REJONOWA, pg.ID_PANSTW_INSP_PRACY, "
    "pg.ID_ZUS, pg.ID_URZAD_STATYSTYCZNY, pg.ID_SAD_PRACY, "
    "sp.MIEJSCOWOSC AS SAD_PRACY_MIEJSCOWOSC, sp.KOD_POCZTOWY AS SAD_PRACY_KOD_POCZTOWY, "
    "sp.ULICA AS SAD_PRACY_ULICA, sp.NUMER AS SAD_PRACY_NUMER, "
    "CASE RODZAJ_DOKUMENTU "
    "WHEN 1 THEN 'Dowód osobisty' "
    "WHEN 2 THEN 'Paszport' "
    "ELSE 'Brak' "
    "END as RODZAJ_DOKUMENTU_OPIS "
    "FROM PODMIOT_GOSPODARCZY pg "
    "left outer join sad_pracy sp on pg.id_sad_pracy = sp.id_sad_pracy ";
} // namespace

TfrmPodmiotGospodarczy::TfrmPodmiotGospodarczy(Connection &database, int userID, TModeType mode, QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
{
    setObjectName(QStringLiteral("frmPodmiotGospodarczy"));
    setWindowTitle(QStringLiteral("Podmiot gospodarczy"));
    SetListQuery(QString::fromUtf8(selectList));
    const QList<QPair<const char *, QString>> columns{
        {"NAZWA_SKROCONA", QStringLiteral("Nazwa skrócona")},
        {"NAZWA", QStringLiteral("Nazwa zakładu")},
        {"REGON", QStringLiteral("REGON")},
        {"NIP", QStringLiteral("NIP")},
        {"IMIE", QStringLiteral("Imię")},
        {"IMIE2", QStringLiteral("Drugie imię")},
        {"NAZWISKO", QStringLiteral("Nazwisko")},
        {"DATA_URODZENIA", QStringLiteral("Data urodzenia")},
        {"MIEJSCE_URODZENIA", QStringLiteral("Miejsce urodzenia")},
        {"PESEL", QStringLiteral("PESEL")},
        {"OBYWATELSTWO", QStringLiteral("Obywatelstwo")},
        {"RODZAJ_DOKUMENTU_OPIS", QStringLiteral("Rodzaj dokumentu")},
        {"NUMER_DOKUMENTU", QStringLiteral("Numer dokumentu")},
        {"MIEJSCOWOSC", QStringLiteral("Miejscowość")},
        {"KOD_POCZTOWY", QStringLiteral("Kod pocztowy")},
        {"ULICA", QStringLiteral("Ulica")},
        {"NUMER", QStringLiteral("Numer")},
        {"GMINA", QStringLiteral("Gmina")},
        {"POWIAT", QStringLiteral("Powiat")},
        {"WOJEWODZTWO", QStringLiteral("Województwo")},
        {"TELEFON", QStringLiteral("Telefon")},
        {"FAX", QStringLiteral("Fax")},
    };
    for (const auto &[field, caption] : columns)
        AddColumn(QLatin1String(field), caption);
    SetEditWindow<TfrmPodmiotGospodarczyEdit>(QStringLiteral("PODMIOT_GOSPODARCZY"));
    SetCheckReferencesOnDelete(true);
    actSelect->setProperty("tag", 1);
    connect(this, &TfrmBaseGridWindow::RowDeleted, this, [] { EntityEvents::notifyChanged(); });

    actSearch = CreateAction("actSearch", QStringLiteral("Wyszukaj"), QStringLiteral("Wyszukaj"));
    InsertToolAction(actSearch);
    connect(actSearch, &QAction::triggered, this, [this] {
        m_searched = true;
        RefreshData();
    });
    SetSearchAction(actSearch);
    // The list opens with every row; a search leaves out the key 0.
    AddCondition(QStringLiteral("and (pg.ID_PODMIOT_GOSPODARCZY > 0) "), {},
                 [this]() -> QVariant { return m_searched ? QVariant(true) : QVariant(); });
    edNazwaZakladu = AddNameFilter(QStringLiteral("Nazwa zakładu:"), QStringLiteral("pg.nazwa"),
                                   QStringLiteral("nazwa_zaklad"), NameMatch::Prefix, "edNazwaZakladu");
    edNazwisko = AddNameFilter(QStringLiteral("Nazwisko: "), QStringLiteral("pg.NAZWISKO"), QStringLiteral("NAZWISKO"),
                               NameMatch::Contains, "edNazwisko");
    std::tie(dtOd, dtDo) = AddDateRange(QStringLiteral("Data urodzenia:"), QStringLiteral("pg.DATA_URODZENIA"),
                                        QStringLiteral("DATA_OD"), QStringLiteral("DATA_DO"), "dtOd", "dtDo");
    SetFilterRowVisible(dtOd, false);
}

void TfrmPodmiotGospodarczy::actAddExecute()
{
    if (OpenEditWindow(0))
        EntityEvents::notifyChanged();
}

void TfrmPodmiotGospodarczy::actEditExecute()
{
    if (RowCount() > 0 && OpenEditWindow(CurrentKey()))
        EntityEvents::notifyChanged();
}

} // namespace Ochronix
