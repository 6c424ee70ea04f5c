#include "company/registers/frmrejestrbadanpracownikow.h"

#include "framework/fields.h"

#include <QAction>
#include <QLineEdit>

#include <tuple>

namespace Ochronix {

TfrmRejestrBadanPracownikow::TfrmRejestrBadanPracownikow(Connection &database, int userID, int entityID, TModeType mode,
                                                         QWidget *parent)
    : TfrmBaseRegisterWindow(database, userID, entityID, mode, parent)
{
    setObjectName(QStringLiteral("frmRejestrBadanPracownikow"));
    setWindowTitle(QStringLiteral("Rejestr badań lekarskich pracowników"));
    // The examination's key first: the list keeps its row when it refreshes.
    const QString select =
        QStringLiteral("SELECT bp.ID_BADANIA_PROFILAKTYCZNE, p.ID_PODMIOT_GOSPODARCZY, bp.RODZAJ_BADAN, "
                       "       bp.DATA_BADANIA, "
                       "       bp.DATA_KOLEJNEGO_BADANIA, bp.PRZECIWSKAZANIA, bp.UWAGI, "
                       "       p.IMIE, p.NAZWISKO, p.PESEL ");
    SetRegisterQuery(select,
                     QStringLiteral("FROM BADANIA_PROFILAKTYCZNE bp "
                                    "LEFT JOIN PRACOWNIK p ON p.ID_PRACOWNIK = bp.ID_PRACOWNIK "
                                    "WHERE p.ID_PODMIOT_GOSPODARCZY = :ID_PODMIOT_GOSPODARCZY "));
    // The printout names the entity above its rows.
    SetPrintQuery(select
                      + QStringLiteral(", (SELECT pg.NAZWA FROM PODMIOT_GOSPODARCZY pg "
                                       "WHERE pg.ID_PODMIOT_GOSPODARCZY = p.ID_PODMIOT_GOSPODARCZY) AS PODMIOT "),
                  QStringLiteral("order by bp.DATA_KOLEJNEGO_BADANIA asc "));
    std::tie(dtBadanieOd, dtBadanieDo) = AddDateRange(
        QStringLiteral("Data badania:"), QStringLiteral("bp.DATA_BADANIA"), QStringLiteral("DATA_BADANIA_OD"),
        QStringLiteral("DATA_BADANIA_DO"), "dtBadanieOd", "dtBadanieDo");
    std::tie(dtNastepneOd, dtNastepneDo) = AddDateRange(
        QStringLiteral("Data następnego badania:"), QStringLiteral("bp.DATA_KOLEJNEGO_BADANIA"),
        QStringLiteral("DATA_BADANIA_NAST_OD"), QStringLiteral("DATA_BADANIA_NAST_DO"), "dtNastepneOd", "dtNastepneDo");
    edImie = AddNameFilter(QStringLiteral("Imię:"), QStringLiteral("p.IMIE"), QStringLiteral("IMIE"),
                           NameMatch::Contains, "edImie");
    edNazwisko = AddNameFilter(QStringLiteral("Nazwisko"), QStringLiteral("p.NAZWISKO"), QStringLiteral("NAZWISKO"),
                               NameMatch::Contains, "edNazwisko");
    AddColumn(QStringLiteral("IMIE"), QStringLiteral("Imię"));
    AddColumn(QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"));
    AddColumn(QStringLiteral("PESEL"), QStringLiteral("Pesel"));
    AddColumn(QStringLiteral("RODZAJ_BADAN"), QStringLiteral("Rodzaj badania"));
    AddColumn(QStringLiteral("DATA_BADANIA"), QStringLiteral("Data badania"));
    AddColumn(QStringLiteral("DATA_KOLEJNEGO_BADANIA"), QStringLiteral("Data następnego badania"));
    AddColumn(QStringLiteral("UWAGI"), QStringLiteral("Uwagi"));

    // Read only: the rows are kept with each employee.
    for (QAction *action : {actAdd, actEdit, actDelete}) {
        action->setVisible(false);
        action->setEnabled(false);
    }
    actDelete->setProperty("tag", 1);
}

} // namespace Ochronix
