#include "training/registers/frmrejestrszkolenbhp.h"

#include "training/documents/trainingkinds.h"

#include "framework/fields.h"

#include <QAction>
#include <QLineEdit>

#include <tuple>

namespace Ochronix {

namespace {
const QString participantsOfEntity =
    QStringLiteral("from BHP_SZKOLENIA_UCZESTN as bsu "
                   "left outer join BHP_SZKOLENIA as bs on bsu.ID_BHP_SZKOLENIA = bs.ID_BHP_SZKOLENIA "
                   "where bs.ID_PODMIOT_GOSPODARCZY = :ID_PODMIOT_GOSPODARCZY ");
// The participant's key first: the list keeps its row when it searches again.
const QString participantColumns =
    QStringLiteral("select bsu.ID_BHP_SZKOLENIA_UCZESTN, bs.ID_PODMIOT_GOSPODARCZY, bsu.NAZWISKO, bsu.IMIE, "
                   "bsu.DATA_URODZENIA, bsu.MIEJSCE_URODZENIA, bsu.NR_SWIADECTWA, bs.DATA_SZKOLENIA_OD, "
                   "bs.DATA_SZKOLENIA_DO, bsu.DATA_NAST_SZKOLENIA, bs.RODZAJ_SZKOLENIA, bsu.STANOWISKO, "
                   "(select pg.NAZWA from PODMIOT_GOSPODARCZY pg "
                   "where pg.ID_PODMIOT_GOSPODARCZY = bs.ID_PODMIOT_GOSPODARCZY) as PODMIOT ");
} // namespace

TfrmRejestrUczestnikowSzkolen::TfrmRejestrUczestnikowSzkolen(Connection &database, int userID, int entityID,
                                                             TModeType mode, QWidget *parent, NameMatch nameMatch)
    : TfrmBaseRegisterWindow(database, userID, entityID, mode, parent)
{
    std::tie(dtZakresOd, dtZakresDo) = AddDateRange(
        QStringLiteral("Zakres szkolenia:"), QStringLiteral("bs.DATA_SZKOLENIA_OD"), QStringLiteral("P_DATE_OD"),
        QStringLiteral("P_DATE_DO"), "dtZakresOd", "dtZakresDo", QStringLiteral("bs.DATA_SZKOLENIA_DO"));
    edImie =
        AddNameFilter(QStringLiteral("Imię:"), QStringLiteral("bsu.IMIE"), QStringLiteral("IMIE"), nameMatch, "edImie");
    edNazwisko = AddNameFilter(QStringLiteral("Nazwisko"), QStringLiteral("bsu.NAZWISKO"), QStringLiteral("NAZWISKO"),
                               nameMatch, "edNazwisko");
    for (const char *field : {"DATA_URODZENIA", "DATA_SZKOLENIA_OD", "DATA_SZKOLENIA_DO", "DATA_NAST_SZKOLENIA"})
        SetColumnFormat(QLatin1String(field), ColumnFormat::Date);
    for (QAction *action : {actAdd, actEdit, actDelete}) {
        action->setVisible(false);
        action->setEnabled(false);
    }
    actDelete->setProperty("tag", 1);
}

TfrmRejestrSzkolenBHP::TfrmRejestrSzkolenBHP(Connection &database, int userID, int entityID, TModeType mode,
                                             QWidget *parent)
    : TfrmRejestrUczestnikowSzkolen(database, userID, entityID, mode, parent, NameMatch::Prefix)
{
    setObjectName(QStringLiteral("frmRejestrSzkolenBHP"));
    setWindowTitle(QStringLiteral("Rejestr szkoleń w dziedzinie BHP"));
    SetRegisterQuery(participantColumns, participantsOfEntity);
    // The list in the order of its printout, so that paper and screen agree.
    const QString order = QStringLiteral("order by bsu.DATA_NAST_SZKOLENIA asc, bsu.NAZWISKO, bsu.IMIE ");
    SetListOrder(order);
    SetPrintQuery({}, order);
    AddColumn(QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"));
    AddColumn(QStringLiteral("IMIE"), QStringLiteral("Imię"));
    AddColumn(QStringLiteral("DATA_URODZENIA"), QStringLiteral("Data urodzenia"));
    AddColumn(QStringLiteral("STANOWISKO"), QStringLiteral("Stanowisko"));
    AddColumn(QStringLiteral("RODZAJ_SZKOLENIA"), QStringLiteral("Rodzaj szkolenia"));
    AddColumn(QStringLiteral("NR_SWIADECTWA"), QStringLiteral("Nr świadectwa"));
    AddColumn(QStringLiteral("DATA_SZKOLENIA_OD"), QStringLiteral("Data szkolenia od"));
    AddColumn(QStringLiteral("DATA_SZKOLENIA_DO"), QStringLiteral("Data szkolenia do"));
    AddColumn(QStringLiteral("DATA_NAST_SZKOLENIA"), QStringLiteral("Data następnego szkolenia"));
}

TfrmRejestrSzkoleniaBHPOkresowe::TfrmRejestrSzkoleniaBHPOkresowe(Connection &database, int userID, int entityID,
                                                                 TModeType mode, QWidget *parent)
    : TfrmRejestrUczestnikowSzkolen(database, userID, entityID, mode, parent, NameMatch::Contains)
{
    setObjectName(QStringLiteral("frmRejestrSzkoleniaBHPOkresowe"));
    setWindowTitle(QStringLiteral("Rejestr wydanych zaświadczeń ze szkoleń okresowych"));
    SetRegisterQuery(participantColumns,
                     participantsOfEntity + QStringLiteral(" and ")
                         + Training::notInitialTrainingCondition(QStringLiteral("bs.RODZAJ_SZKOLENIA"))
                         + QLatin1Char(' '));
    for (const auto &[name, value] : Training::initialTrainingParams())
        SetListParam(name, value);
    const QString order = QStringLiteral("order by bs.DATA_SZKOLENIA_OD asc, bsu.NAZWISKO, bsu.IMIE ");
    SetListOrder(order);
    SetPrintQuery({}, order);
    AddColumn(QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"));
    AddColumn(QStringLiteral("IMIE"), QStringLiteral("Imię"));
    AddColumn(QStringLiteral("DATA_URODZENIA"), QStringLiteral("Data urodzenia"));
    AddColumn(QStringLiteral("MIEJSCE_URODZENIA"), QStringLiteral("Miejsce urodzenia"));
    AddColumn(QStringLiteral("RODZAJ_SZKOLENIA"), QStringLiteral("Rodzaj szkolenia"));
    AddColumn(QStringLiteral("NR_SWIADECTWA"), QStringLiteral("Nr świadectwa"));
    AddColumn(QStringLiteral("DATA_SZKOLENIA_OD"), QStringLiteral("Data szkolenia od"));
    AddColumn(QStringLiteral("DATA_SZKOLENIA_DO"), QStringLiteral("Data szkolenia do"));
    AddColumn(QStringLiteral("DATA_NAST_SZKOLENIA"), QStringLiteral("Data następnego szkolenia"));
}

} // namespace Ochronix
