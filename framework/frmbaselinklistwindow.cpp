#include "frmbaselinklistwindow.h"
#include "recordlistmodel.h"
#include "tableinfo.h"

#include "core/connection.h"

#include <QLabel>
#include <QListWidget>
#include <QSplitter>
#include <QSqlRecord>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>

namespace Ochronix {

// --- TfrmBaseLinkListWindow

TfrmBaseLinkListWindow::TfrmBaseLinkListWindow(Connection &database, int userID, TModeType mode, QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
{ }

void TfrmBaseLinkListWindow::SetLink(const QString &table, const QString &parentColumn, const QVariant &parentKey,
                                     const QString &itemColumn, PickerSpec::Chooser chooser)
{
    checkIdentifier(table);
    checkIdentifier(parentColumn);
    checkIdentifier(itemColumn);
    m_table = table;
    m_parentColumn = parentColumn;
    m_parentKey = parentKey;
    m_itemColumn = itemColumn;
    m_chooser = std::move(chooser);
}

NamedParams TfrmBaseLinkListWindow::LinkValues(TfrmBaseGridWindow &, bool)
{
    return {};
}

void TfrmBaseLinkListWindow::PrepareChooser(TfrmBaseGridWindow &, bool) { }

int TfrmBaseLinkListWindow::LinkItem(const QVariant &item, const NamedParams &values)
{
    const TableInfo info = TableInfo::read(Database(), m_table);
    const QString key = QStringLiteral("ID_") + m_table;
    Transaction transaction(Database());
    const int id = Database().nextKey(m_table);
    QStringList names{key, m_parentColumn, m_itemColumn};
    NamedParams params{{key, id}, {m_parentColumn, m_parentKey}, {m_itemColumn, item}};
    for (const auto &[name, value] : values) {
        checkIdentifier(name);
        names << name;
        params.append({name, info.parameter(name, value)});
    }
    QStringList placeholders;
    for (const QString &n : std::as_const(names))
        placeholders << QLatin1Char(':') + n;
    execSqlNamed(Database(),
                 QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(m_table, names.join(QLatin1Char(',')), placeholders.join(QLatin1Char(','))),
                 params);
    transaction.commit();
    return id;
}

void TfrmBaseLinkListWindow::RelinkItem(int linkKey, const QVariant &item, const NamedParams &values)
{
    const TableInfo info = TableInfo::read(Database(), m_table);
    const QString key = QStringLiteral("ID_") + m_table;
    QStringList sets{m_itemColumn + QStringLiteral("=:") + m_itemColumn};
    NamedParams params{{m_itemColumn, item}, {key, linkKey}};
    for (const auto &[name, value] : values) {
        checkIdentifier(name);
        sets << name + QStringLiteral("=:") + name;
        params.append({name, info.parameter(name, value)});
    }
    execSqlNamed(Database(),
                 QStringLiteral("UPDATE %1 SET %2 WHERE %3=:%3").arg(m_table, sets.join(QLatin1Char(',')), key),
                 params);
}

bool TfrmBaseLinkListWindow::chooseAndLink(bool adding)
{
    if (!m_chooser || (!adding && RowCount() == 0))
        return false;
    std::unique_ptr<TfrmBaseGridWindow> chooser(m_chooser(*this));
    if (!chooser)
        return false;
    const int linkKey = adding ? 0 : CurrentKey();
    if (!adding) {
        chooser->SetSelectedFieldValue(CurrentValue(m_itemColumn).toString());
        chooser->SetSelectedFieldName(QString());
    }
    PrepareChooser(*chooser, adding);
    chooser->exec();
    if (!chooser->IsSelection() || chooser->RowCount() == 0)
        return false;
    const QVariant item = chooser->CurrentValue(0);
    const NamedParams values = LinkValues(*chooser, adding);
    chooser.reset();
    const int key = adding ? LinkItem(item, values) : (RelinkItem(linkKey, item, values), linkKey);
    RefreshData();
    Locate(Model()->fieldName(0), key);
    return true;
}

void TfrmBaseLinkListWindow::actAddExecute()
{
    chooseAndLink(true);
}

void TfrmBaseLinkListWindow::actEditExecute()
{
    chooseAndLink(false);
}

// --- TfrmBaseCategoryListWindow

TfrmBaseCategoryListWindow::TfrmBaseCategoryListWindow(Connection &database, int userID, TModeType mode,
                                                       QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
{
    auto *panel = new QWidget(this);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    lblKategorie = new QLabel(panel);
    lblKategorie->setObjectName(QStringLiteral("lblKategorie"));
    lbKategorie = new QListWidget(panel);
    lbKategorie->setObjectName(QStringLiteral("lbKategorie"));
    lblKategorie->setBuddy(lbKategorie);
    column->addWidget(lblKategorie);
    column->addWidget(lbKategorie);

    spKategorie = new QSplitter(Qt::Vertical, this);
    spKategorie->setObjectName(QStringLiteral("spKategorie"));
    const int index = Body()->indexOf(grid);
    spKategorie->addWidget(panel);
    spKategorie->addWidget(grid); // takes the grid out of the body
    spKategorie->setStretchFactor(0, 1);
    spKategorie->setStretchFactor(1, 2);
    Body()->insertWidget(index, spKategorie, 1);
    connect(lbKategorie, &QListWidget::currentRowChanged, this, [this] {
        if (!m_filling)
            categoryChosen();
    });
}

void TfrmBaseCategoryListWindow::SetCategoryQuery(const QString &sql, const QString &caption)
{
    m_categoryQuery = sql;
    lblKategorie->setText(caption);
}

void TfrmBaseCategoryListWindow::FormShow()
{
    if (lbKategorie->count() == 0)
        RunGuarded([this] { ReloadCategories(); });
    if (!CurrentCategory().isValid() && !m_categoryParam.isEmpty())
        SetListParam(m_categoryParam, QVariant());
    TfrmBaseGridWindow::FormShow();
}

void TfrmBaseCategoryListWindow::ReloadCategories()
{
    const QVariant current = CurrentCategory();
    m_filling = true;
    lbKategorie->clear();
    QSqlQuery q = execSql(Database(), m_categoryQuery);
    m_categoryParam = q.record().fieldName(0);
    while (q.next()) {
        auto *item = new QListWidgetItem(q.value(1).toString(), lbKategorie);
        item->setData(Qt::UserRole, q.value(0));
    }
    m_filling = false;
    SelectCategory(current);
}

void TfrmBaseCategoryListWindow::SelectCategory(const QVariant &key)
{
    m_filling = true;
    int row = -1;
    for (int i = 0; i < lbKategorie->count() && key.isValid(); ++i)
        if (lbKategorie->item(i)->data(Qt::UserRole) == key)
            row = i;
    lbKategorie->setCurrentRow(row);
    m_filling = false;
    categoryChosen();
}

QVariant TfrmBaseCategoryListWindow::CurrentCategory() const
{
    const QListWidgetItem *item = lbKategorie->currentItem();
    return item ? item->data(Qt::UserRole) : QVariant();
}

QString TfrmBaseCategoryListWindow::CurrentCategoryName() const
{
    const QListWidgetItem *item = lbKategorie->currentItem();
    return item ? item->text() : QString();
}

void TfrmBaseCategoryListWindow::categoryChosen()
{
    if (m_categoryParam.isEmpty())
        return;
    SetListParam(m_categoryParam, CurrentCategory());
    if (IsOpen())
        RefreshData();
    Q_EMIT CategoryChanged(CurrentCategory());
}

} // namespace Ochronix
