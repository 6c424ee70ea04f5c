#pragma once
// A dataset of the template: its name, query and parameters, and a test that runs the query
// in a read-only transaction that is rolled back and shows the columns it gives.

#include "druk/designer/designerdocument.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTableWidget;

namespace Ochronix::Druk {

class DesignerDatasetDialog : public QDialog
{
    Q_OBJECT
public:
    DesignerDatasetDialog(const DatasetDef &dataset, std::optional<DatabaseSettings> database,
                          QWidget *parent = nullptr);

    DatasetDef dataset() const;
    /// Runs the query and shows its columns or the fault; true when it ran.
    bool test();

private:
    void accept() override;

    DatasetDef m_original;
    std::optional<DatabaseSettings> m_database;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_sqlVariable = nullptr;
    QPlainTextEdit *m_sql = nullptr;
    QTableWidget *m_params = nullptr;
    QListWidget *m_columns = nullptr;
    QLabel *m_result = nullptr;
};

} // namespace Ochronix::Druk
