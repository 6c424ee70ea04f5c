#include "frmbaseregisterwindow.h"
#include "fields.h"

#include "core/connection.h"
#include "core/sqlliteral.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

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
}

void TfrmBaseRegisterWindow::SetRegisterQuery(const QString &select, const QString &fromWhere)
{
    m_select = select;
    m_fromWhere = fromWhere;
    BuildListQuery();
}

void TfrmBaseRegisterWindow::SetPrintQuery(const QString &select, const QString &orderBy)
{
    m_printSelect = select;
    m_printOrder = orderBy;
}

QGridLayout *TfrmBaseRegisterWindow::panel()
{
    if (!m_panel) {
        auto *box = new QWidget(this);
        box->setObjectName(QStringLiteral("pnlSearch"));
        m_panel = new QGridLayout(box);
        m_panel->setContentsMargins(0, 0, 0, 0);
        m_panel->setColumnMinimumWidth(5, 12);
        FilterBar()->addWidget(box);
        FilterBar()->addStretch(1);
    }
    return m_panel;
}

QPair<DateEdit *, DateEdit *> TfrmBaseRegisterWindow::AddDateRange(const QString &caption, const QString &column,
                                                                   const QString &fromParam, const QString &toParam,
                                                                   const char *fromName, const char *toName)
{
    QGridLayout *grid = panel();
    auto *from = new DateEdit(this);
    from->setObjectName(QLatin1String(fromName));
    auto *to = new DateEdit(this);
    to->setObjectName(QLatin1String(toName));
    auto *fromLabel = new QLabel(QStringLiteral("Od:"), this);
    fromLabel->setBuddy(from);
    auto *toLabel = new QLabel(QStringLiteral("do:"), this);
    toLabel->setBuddy(to);
    const int row = m_dateRows++;
    grid->addWidget(new QLabel(caption, this), row, 0);
    grid->addWidget(fromLabel, row, 1);
    grid->addWidget(from, row, 2);
    grid->addWidget(toLabel, row, 3);
    grid->addWidget(to, row, 4);
    connect(from, &QLineEdit::returnPressed, actSearch, &QAction::trigger);
    connect(to, &QLineEdit::returnPressed, actSearch, &QAction::trigger);

    auto dateOf = [](DateEdit *field) {
        return [field]() -> QVariant {
            const QDate date = field->date();
            return date.isValid() ? QVariant(date) : QVariant();
        };
    };
    m_conditions.append({QStringLiteral("and (%1 >= :%2) ").arg(column, fromParam), fromParam, dateOf(from)});
    m_conditions.append({QStringLiteral("and (%1 <= :%2) ").arg(column, toParam), toParam, dateOf(to)});
    return {from, to};
}

QLineEdit *TfrmBaseRegisterWindow::AddNameFilter(const QString &caption, const QString &column, const QString &param,
                                                 NameMatch match, const char *objectName)
{
    QGridLayout *grid = panel();
    auto *field = new QLineEdit(this);
    field->setObjectName(QLatin1String(objectName));
    auto *label = new QLabel(caption, this);
    label->setBuddy(field);
    const int row = m_nameRows++;
    grid->addWidget(label, row, 6);
    grid->addWidget(field, row, 7);
    connect(field, &QLineEdit::returnPressed, actSearch, &QAction::trigger);

    const QString text = match == NameMatch::Prefix ? QStringLiteral("AND (UPPER(%1) like :%2 || '%') ")
                                                    : QStringLiteral("AND (UPPER(%1) like '%'|| :%2 || '%') ");
    m_conditions.append({text.arg(column, param), param, [field]() -> QVariant {
                             const QString typed = field->text().trimmed();
                             return typed.isEmpty() ? QVariant() : QVariant(typed.toUpper());
                         }});
    return field;
}

void TfrmBaseRegisterWindow::BuildListQuery()
{
    ClearListParams();
    SetListParam(entityParam, m_entityID);
    QString conditions;
    for (const Condition &condition : std::as_const(m_conditions)) {
        const QVariant value = condition.value();
        if (!value.isValid())
            continue;
        conditions += condition.text;
        SetListParam(condition.param, value);
    }
    m_searchedConditions = conditions;
    SetListQuery(m_select + m_fromWhere + conditions);
}

QString TfrmBaseRegisterWindow::PrintQuery() const
{
    const QString select = m_printSelect.isEmpty() ? m_select : m_printSelect;
    return inlineParameters(select + m_fromWhere + m_searchedConditions, ListParams()) + m_printOrder;
}

void TfrmBaseRegisterWindow::BuildReportQuery()
{
    SqlQueryWydrukText = PrintQuery();
}

} // namespace Ochronix
