#pragma once
// The data of the template open in the designer: its datasets with their fields (read from the
// database through each dataset's query, never writing), its variables and the functions of
// expressions. A field dragged onto a band becomes a text bound to it.

#include "druk/designer/designerdocument.h"

#include <QTreeWidget>

#include <optional>

namespace Ochronix::Druk {

class DesignerDataTree : public QTreeWidget
{
    Q_OBJECT
public:
    DesignerDataTree(DesignerDocument &document, std::optional<DatabaseSettings> database, QWidget *parent = nullptr);

    /// Builds the tree again; the fields of datasets are read again when `reread`.
    void refresh(bool reread = false);

    /// The dataset of the current item (-1 when none).
    int currentDataset() const;

protected:
    QMimeData *mimeData(const QList<QTreeWidgetItem *> &items) const override;
    QStringList mimeTypes() const override;

private:
    QStringList columnsOf(const DatasetDef &dataset, QString *error);

    DesignerDocument &m_document;
    std::optional<DatabaseSettings> m_database;
    QHash<QString, QStringList> m_columns; ///< by dataset name and query
};

} // namespace Ochronix::Druk
