#include "frmbaseregisterwindow.h"

#include "core/connection.h"
#include "core/sqlliteral.h"

#include <QAction>

namespace Ochronix {

namespace {
const QString entityParam = QStringLiteral("ID_PODMIOT_GOSPODARCZY");
}

TfrmBaseRegisterWindow::TfrmBaseRegisterWindow(Connection &database, int userID, int entityID, TModeType mode,
                                               QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
    , m_entityID(entityID)
{
    actSearch = actRefresh;
    actSearch->setText(QStringLiteral("Wyszukaj"));
    actSearch->setToolTip(QStringLiteral("Wyszukaj według warunków"));
    actSearch->setStatusTip(actSearch->toolTip());
    SqlQueryWydrukBool = true;
    SetListParam(entityParam, m_entityID);
}

void TfrmBaseRegisterWindow::SetRegisterQuery(const QString &select, const QString &fromWhere)
{
    m_select = select;
    m_fromWhere = fromWhere;
    SetListQuery(select + fromWhere);
}

void TfrmBaseRegisterWindow::SetPrintQuery(const QString &select, const QString &orderBy)
{
    m_printSelect = select;
    m_printOrder = orderBy;
}

QString TfrmBaseRegisterWindow::PrintQuery() const
{
    const QString select = m_printSelect.isEmpty() ? m_select : m_printSelect;
    return inlineParameters(select + m_fromWhere + SearchedConditions(), ListParams()) + m_printOrder;
}

void TfrmBaseRegisterWindow::BuildReportQuery()
{
    SqlQueryWydrukText = PrintQuery();
}

} // namespace Ochronix
