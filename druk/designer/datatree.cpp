#include "datatree.h"

#include "druk/designer/pageview.h"
#include "druk/engine/functions.h"
#include "druk/engine/reporterror.h"

#include <QMimeData>

namespace Ochronix::Druk {

namespace {

enum Role { DatasetRole = Qt::UserRole, FieldRole, IndexRole };

} // namespace

DesignerDataTree::DesignerDataTree(DesignerDocument &document, std::optional<DatabaseSettings> database,
                                   QWidget *parent)
    : QTreeWidget(parent)
    , m_document(document)
    , m_database(std::move(database))
{
    setObjectName(QStringLiteral("DesignerDataTree"));
    setHeaderLabel(QStringLiteral("Dane"));
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    connect(&m_document, &DesignerDocument::changed, this, [this] { refresh(); });
    refresh();
}

QStringList DesignerDataTree::columnsOf(const DatasetDef &dataset, QString *error)
{
    const QString key = dataset.name + QLatin1Char('\n') + dataset.sql;
    if (const auto it = m_columns.constFind(key); it != m_columns.constEnd())
        return *it;
    if (!m_database) {
        *error = QStringLiteral("(brak połączenia z bazą danych)");
        return {};
    }
    try {
        const QStringList columns = DesignerDocument::describedColumns(*m_database, dataset);
        m_columns.insert(key, columns);
        return columns;
    } catch (const ReportError &e) {
        *error = e.message();
    }
    return {};
}

void DesignerDataTree::refresh(bool reread)
{
    if (reread)
        m_columns.clear();
    clear();
    const ReportTemplate &report = m_document.report();
    auto datasets = new QTreeWidgetItem(this, {QStringLiteral("Zbiory danych")});
    for (int i = 0; i < report.datasets.size(); ++i) {
        const DatasetDef &def = report.datasets[i];
        auto item = new QTreeWidgetItem(datasets, {def.name});
        item->setData(0, IndexRole, i);
        QString error;
        const QStringList columns = columnsOf(def, &error);
        for (const QString &column : columns) {
            auto field = new QTreeWidgetItem(item, {column});
            field->setData(0, DatasetRole, def.name);
            field->setData(0, FieldRole, column);
            field->setFlags(field->flags() | Qt::ItemIsDragEnabled);
        }
        if (!error.isEmpty()) {
            auto fault = new QTreeWidgetItem(item, {error.section(QLatin1Char('\n'), 0, 0)});
            fault->setToolTip(0, error);
            fault->setForeground(0, QColor(0xc0, 0, 0));
        }
    }
    auto variables = new QTreeWidgetItem(this, {QStringLiteral("Zmienne")});
    for (const Variable &v : report.variables) {
        auto item = new QTreeWidgetItem(variables, {v.name});
        item->setToolTip(0, v.expression);
    }
    for (const char *system : {"Page", "TotalPages", "Line", "Date", "Time"})
        new QTreeWidgetItem(variables, {QString::fromLatin1(system)});
    auto functions = new QTreeWidgetItem(this, {QStringLiteral("Funkcje")});
    QStringList names = builtInFunctionNames();
    names << QStringLiteral("IIF") << QStringLiteral("SUM") << QStringLiteral("AVG") << QStringLiteral("MIN")
          << QStringLiteral("MAX") << QStringLiteral("COUNT");
    names.sort();
    for (const QString &name : std::as_const(names)) {
        auto item = new QTreeWidgetItem(functions, {name});
        if (name == QLatin1String("KWOTASLOWNIE"))
            item->setToolTip(0, QStringLiteral("Kwota słownie"));
    }
    datasets->setExpanded(true);
    for (int i = 0; i < datasets->childCount(); ++i)
        datasets->child(i)->setExpanded(true);
}

int DesignerDataTree::currentDataset() const
{
    for (const QTreeWidgetItem *item = currentItem(); item; item = item->parent())
        if (item->data(0, IndexRole).isValid())
            return item->data(0, IndexRole).toInt();
    return -1;
}

QStringList DesignerDataTree::mimeTypes() const
{
    return {QLatin1String(FieldMimeType)};
}

QMimeData *DesignerDataTree::mimeData(const QList<QTreeWidgetItem *> &items) const
{
    if (items.isEmpty() || !items.first()->data(0, FieldRole).isValid())
        return nullptr;
    auto data = new QMimeData;
    const QTreeWidgetItem *item = items.first();
    data->setData(
        QLatin1String(FieldMimeType),
        (item->data(0, DatasetRole).toString() + QLatin1Char('\n') + item->data(0, FieldRole).toString()).toUtf8());
    data->setText(
        DesignerDocument::fieldExpression(item->data(0, DatasetRole).toString(), item->data(0, FieldRole).toString()));
    return data;
}

} // namespace Ochronix::Druk
