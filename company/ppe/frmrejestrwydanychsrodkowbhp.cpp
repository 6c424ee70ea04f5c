#include "company/ppe/frmrejestrwydanychsrodkowbhp.h"

#include "framework/fields.h"

#include <QAction>
#include <QLineEdit>

#include <tuple>

namespace Ochronix {

TfrmRejestrWydanychSrodkowBHP::TfrmRejestrWydanychSrodkowBHP(Connection &database, int userID, int entityID,
                                                             TModeType mode, QWidget *parent)
    : TfrmBaseRegisterWindow(database, userID, entityID, mode, parent)
{
    setObjectName(QStringLiteral("frmRejestrWydanychSrodkowBHP"));
    setWindowTitle(QStringLiteral("Rejestr wydanych środków BHP"));
    const QString select = QStringLiteral(
        "select bns.ID_BHP_WYDANE_SRODKI, bns.ID_PRACOWNIK, bns.ID_BHP_RODZAJ, p.IMIE, p.NAZWISKO, p.PESEL, "
        "bhg.ID_BHP_GRUPA, br.NAZWA, br.ILOSC, br.JEDNOSTKA_ILOSC, br.OKRES_UZYWANIA, br.JEDNOSTKA_OKRES, "
        "bns.DATA_WYDANIA, bhg.NAZWA as GRUPA_NAZWA ");
    // Without a business entity the register lists the issues of every entity.
    const QString entity = entityID > 0 ? QStringLiteral("and p.ID_PODMIOT_GOSPODARCZY = :ID_PODMIOT_GOSPODARCZY ")
                                        : QStringLiteral("and 0 = :ID_PODMIOT_GOSPODARCZY ");
    SetRegisterQuery(select,
                     QStringLiteral("from BHP_WYDANE_SRODKI as bns "
                                    "left outer join PRACOWNIK as p on bns.ID_PRACOWNIK = p.ID_PRACOWNIK "
                                    "left outer join BHP_RODZAJ as br on br.ID_BHP_RODZAJ = bns.ID_BHP_RODZAJ "
                                    "left outer join BHP_GRUPA as bhg on bhg.ID_BHP_GRUPA = br.ID_BHP_GRUPA "
                                    "where bns.ID_PRACOWNIK > 0 ")
                         + entity);
    // The printout names the employer of each row.
    SetPrintQuery(select
                      + QStringLiteral(", (SELECT pg.NAZWA FROM PODMIOT_GOSPODARCZY pg "
                                       "WHERE pg.ID_PODMIOT_GOSPODARCZY = p.ID_PODMIOT_GOSPODARCZY) AS PODMIOT "),
                  QStringLiteral("order by p.NAZWISKO, p.IMIE, bns.DATA_WYDANIA "));
    SetListOrder(QStringLiteral("order by bns.DATA_WYDANIA desc, p.NAZWISKO, p.IMIE"));
    std::tie(dtDataOd, dtDataDo) =
        AddDateRange(QStringLiteral("Data wydania:"), QStringLiteral("bns.DATA_WYDANIA"), QStringLiteral("DATA_OD"),
                     QStringLiteral("DATA_DO"), "dtDataOd", "dtDataDo");
    edImie = AddNameFilter(QStringLiteral("Imię:"), QStringLiteral("p.IMIE"), QStringLiteral("IMIE"), NameMatch::Prefix,
                           "edImie");
    edNazwisko = AddNameFilter(QStringLiteral("Nazwisko:"), QStringLiteral("p.NAZWISKO"), QStringLiteral("NAZWISKO"),
                               NameMatch::Prefix, "edNazwisko");
    edGrupa = AddNameFilter(QStringLiteral("Grupa:"), QStringLiteral("bhg.NAZWA"), QStringLiteral("GRUPA_NAZWA"),
                            NameMatch::Contains, "edGrupa");
    edNazwa = AddNameFilter(QStringLiteral("Nazwa:"), QStringLiteral("br.NAZWA"), QStringLiteral("NAZWA"),
                            NameMatch::Contains, "edNazwa");
    AddColumn(QStringLiteral("IMIE"), QStringLiteral("Imię"));
    AddColumn(QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"));
    AddColumn(QStringLiteral("PESEL"), QStringLiteral("Pesel"));
    AddColumn(QStringLiteral("GRUPA_NAZWA"), QStringLiteral("Grupa"));
    AddColumn(QStringLiteral("NAZWA"), QStringLiteral("Nazwa"));
    AddColumn(QStringLiteral("ILOSC"), QStringLiteral("Ilość"));
    AddColumn(QStringLiteral("JEDNOSTKA_ILOSC"), QStringLiteral("j.m."));
    AddColumn(QStringLiteral("DATA_WYDANIA"), QStringLiteral("Data wydania"));
    SetColumnFormat(QStringLiteral("ILOSC"), ColumnFormat::Number);
    SetColumnFormat(QStringLiteral("DATA_WYDANIA"), ColumnFormat::Date);
    actSearch->setToolTip(QStringLiteral("Wyszukaj"));

    // Read only: the issues are recorded with each employee.
    for (QAction *action : {actAdd, actEdit, actDelete}) {
        action->setVisible(false);
        action->setEnabled(false);
    }
    actDelete->setProperty("tag", 1);
}

} // namespace Ochronix
