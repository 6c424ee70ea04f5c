#include "company/ppe/frmpracownikbhpwydanesrodkiprint.h"

#include <QCheckBox>
#include <QDate>

namespace Ochronix {

TfrmPracownikBHPWydaneSrodkiPrint::TfrmPracownikBHPWydaneSrodkiPrint(Connection &database, int userID, int documentID,
                                                                     QWidget *parent)
    : TfrmBasePrintManager(database, userID, parent)
    , m_documentID(documentID)
{
    setObjectName(QStringLiteral("frmPracownikBHPWydaneSrodkiPrint"));
    setWindowTitle(QStringLiteral("Wydane środki BHP - menedżer wydruku"));
    SetSelectionPrintout(QString::fromUtf8(TemplateFile), documentID);
    QSqlQuery q = execSql(Database(),
                          QStringLiteral("SELECT ws.ID_BHP_WYDANE_SRODKI, ws.PRINT, ws.DATA_WYDANIA, br.NAZWA "
                                         "FROM BHP_WYDANE_SRODKI ws "
                                         "JOIN PRACOWNIK_DOKUMENT pd ON pd.ID_PRACOWNIK = ws.ID_PRACOWNIK "
                                         "LEFT JOIN BHP_RODZAJ br ON br.ID_BHP_RODZAJ = ws.ID_BHP_RODZAJ "
                                         "WHERE pd.ID_PRACOWNIK_DOKUMENT = :ID_PRACOWNIK_DOKUMENT "
                                         "ORDER BY ws.DATA_WYDANIA, br.NAZWA, ws.ID_BHP_WYDANE_SRODKI"),
                          {{"ID_PRACOWNIK_DOKUMENT", documentID}});
    while (q.next()) {
        const QDate issued = q.value(QStringLiteral("DATA_WYDANIA")).toDate();
        const int index = AddItem({.caption = q.value(QStringLiteral("NAZWA")).toString() + QLatin1Char(' ')
                                       + (issued.isValid() ? issued.toString(QStringLiteral("dd.MM.yyyy")) : QString()),
                                   .templateFile = QString::fromUtf8(TemplateFile),
                                   .key = q.value(QStringLiteral("ID_BHP_WYDANE_SRODKI")).toInt(),
                                   .printNow = false});
        ItemBox(index)->setChecked(q.value(QStringLiteral("PRINT")).toInt() == 1);
    }
}

int TfrmPracownikBHPWydaneSrodkiPrint::EmployeeDocument(Connection &database, int employeeID)
{
    const QVariant found =
        singleValue(database, QStringLiteral("PRACOWNIK_DOKUMENT"), QStringLiteral("ID_PRACOWNIK_DOKUMENT"),
                    QStringLiteral("ID_PRACOWNIK"), employeeID);
    if (found.isValid() && !found.isNull())
        return found.toInt();
    Transaction transaction(database);
    const int id = database.nextKey(QStringLiteral("PRACOWNIK_DOKUMENT"));
    execSql(
        database,
        QStringLiteral("INSERT INTO PRACOWNIK_DOKUMENT (ID_PRACOWNIK_DOKUMENT, ID_PRACOWNIK) VALUES (:ID, :EMPLOYEE)"),
        {{"ID", id}, {"EMPLOYEE", employeeID}});
    transaction.commit();
    return id;
}

void TfrmPracownikBHPWydaneSrodkiPrint::BeforePrintChecked()
{
    Transaction transaction(Database());
    for (int i = 0; i < ItemCount(); ++i)
        execSql(Database(),
                QStringLiteral("UPDATE BHP_WYDANE_SRODKI set PRINT = :PRINT "
                               "WHERE ID_BHP_WYDANE_SRODKI = :ID_BHP_WYDANE_SRODKI"),
                {{"PRINT", IsChecked(i) ? 1 : 0}, {"ID_BHP_WYDANE_SRODKI", Item(i).key}});
    transaction.commit();
}

} // namespace Ochronix
