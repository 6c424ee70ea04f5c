#include "company/ppe/frmbhpsrodkilista.h"
#include "company/ppe/frmbhpsrodkiwykaz.h"

#include "core/messageservice.h"

#include <QAction>
#include <QDate>

namespace Ochronix {

TfrmBHPSrodkiLista::TfrmBHPSrodkiLista(Connection &database, int userID, const QString &table,
                                       const QString &parentColumn, int parentKey, bool withIssueDate, TModeType mode,
                                       QWidget *parent)
    : TfrmBaseLinkListWindow(database, userID, mode, parent)
    , m_parentColumn(parentColumn)
    , m_parentKey(parentKey)
    , m_withIssueDate(withIssueDate)
{
    SetLink(table, parentColumn, parentKey, QStringLiteral("ID_BHP_RODZAJ"),
            [](TfrmBaseWindow &owner) -> TfrmBaseGridWindow * {
                return new TfrmBHPSrodkiWykaz(owner.Database(), owner.UserID(), TModeType::mtSelected, &owner);
            });
    SetListQuery(QStringLiteral("select bns.ID_%1, bns.%2, bns.ID_BHP_RODZAJ, bhg.ID_BHP_GRUPA, br.NAZWA, br.ILOSC, "
                                "br.JEDNOSTKA_ILOSC, br.OKRES_UZYWANIA, br.JEDNOSTKA_OKRES, bhg.NAZWA as GRUPA_NAZWA%3 "
                                "from %1 as bns "
                                "left outer join BHP_RODZAJ as br on br.ID_BHP_RODZAJ = bns.ID_BHP_RODZAJ "
                                "left outer join BHP_GRUPA as bhg on bhg.ID_BHP_GRUPA = br.ID_BHP_GRUPA "
                                "where bns.%2 = :%2")
                     .arg(table, parentColumn, withIssueDate ? QStringLiteral(", bns.DATA_WYDANIA") : QString()));
    SetListParam(parentColumn, parentKey);
    SetListOrder(withIssueDate ? QStringLiteral("order by bns.DATA_WYDANIA desc, bhg.NAZWA, br.NAZWA")
                               : QStringLiteral("order by bhg.NAZWA, br.NAZWA"));
    // Each value beside its own unit.
    AddColumn(QStringLiteral("GRUPA_NAZWA"), QStringLiteral("Grupa"));
    AddColumn(QStringLiteral("NAZWA"), QStringLiteral("Nazwa"));
    AddColumn(QStringLiteral("ILOSC"), QStringLiteral("Ilość"));
    AddColumn(QStringLiteral("JEDNOSTKA_ILOSC"), QStringLiteral("j.m."));
    AddColumn(QStringLiteral("OKRES_UZYWANIA"), QStringLiteral("Okres używania"));
    AddColumn(QStringLiteral("JEDNOSTKA_OKRES"), QStringLiteral("j.m."));
    SetColumnFormat(QStringLiteral("ILOSC"), ColumnFormat::Number);
    if (withIssueDate) {
        AddColumn(QStringLiteral("DATA_WYDANIA"), QStringLiteral("Data wydania"));
        SetColumnFormat(QStringLiteral("DATA_WYDANIA"), ColumnFormat::Date);
    }
}

NamedParams TfrmBHPSrodkiLista::LinkValues(TfrmBaseGridWindow &chooser, bool)
{
    if (!m_withIssueDate)
        return {};
    return {{QStringLiteral("DATA_WYDANIA"), static_cast<TfrmBHPSrodkiWykaz &>(chooser).IssueDate()}};
}

void TfrmBHPSrodkiLista::PrepareChooser(TfrmBaseGridWindow &chooser, bool adding)
{
    if (!m_withIssueDate)
        return;
    static_cast<TfrmBHPSrodkiWykaz &>(chooser).ShowIssueDate(
        adding ? QDate::currentDate() : CurrentValue(QStringLiteral("DATA_WYDANIA")).toDate());
}

QAction *TfrmBHPSrodkiLista::AddCopyCommand(const char *name, const QString &caption, const QString &hint,
                                            const QString &insertSql, const QString &pendingSql)
{
    QAction *action = CreateAction(name, caption, hint);
    InsertToolAction(action);
    action->setEnabled(false);
    m_copyCommands.append({action, insertSql, pendingSql});
    connect(action, &QAction::triggered, this, [this, action] { RunCopy(action); });
    return action;
}

bool TfrmBHPSrodkiLista::RunCopy(QAction *command)
{
    for (const CopyCommand &copy : std::as_const(m_copyCommands)) {
        if (copy.action != command)
            continue;
        try {
            Transaction transaction(Database());
            execSqlNamed(Database(), copy.insertSql, {{m_parentColumn, m_parentKey}});
            transaction.commit();
        } catch (const DatabaseError &e) {
            messages().error(this,
                             QStringLiteral("Nie udało się skopiować środków BHP; nic nie zostało "
                                            "skopiowane.\r\nKomunikat o błędzie: %1")
                                 .arg(QString::fromUtf8(e.what())));
            RunGuarded([this] { RefreshData(); });
            return false;
        }
        RunGuarded([this] { RefreshData(); });
        return true;
    }
    return false;
}

void TfrmBHPSrodkiLista::UpdateCopyCommands()
{
    for (const CopyCommand &copy : std::as_const(m_copyCommands))
        copy.action->setEnabled(execSqlNamed(Database(), copy.pendingSql, {{m_parentColumn, m_parentKey}}).next());
}

void TfrmBHPSrodkiLista::FormShow()
{
    TfrmBaseLinkListWindow::FormShow();
    UpdateCopyCommands();
}

void TfrmBHPSrodkiLista::RefreshData()
{
    TfrmBaseLinkListWindow::RefreshData();
    UpdateCopyCommands();
}

} // namespace Ochronix
