#include "datasetdialog.h"

#include "druk/engine/reporterror.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Ochronix::Druk {

DesignerDatasetDialog::DesignerDatasetDialog(const DatasetDef &dataset, std::optional<DatabaseSettings> database,
                                             QWidget *parent)
    : QDialog(parent)
    , m_original(dataset)
    , m_database(std::move(database))
{
    setObjectName(QStringLiteral("DesignerDatasetDialog"));
    setWindowTitle(QStringLiteral("Zbiór danych"));
    auto layout = new QVBoxLayout(this);
    auto form = new QFormLayout;
    m_name = new QLineEdit(dataset.name, this);
    m_name->setObjectName(QStringLiteral("name"));
    form->addRow(QStringLiteral("Nazwa"), m_name);
    m_sql = new QPlainTextEdit(dataset.sql, this);
    m_sql->setObjectName(QStringLiteral("sql"));
    form->addRow(QStringLiteral("Zapytanie SQL"), m_sql);
    m_sqlVariable = new QLineEdit(dataset.sqlVariable, this);
    m_sqlVariable->setObjectName(QStringLiteral("sqlVariable"));
    m_sqlVariable->setToolTip(QStringLiteral("Zmienna, której niepusta wartość zastępuje zapytanie (np. SQLTekst)"));
    form->addRow(QStringLiteral("Zapytanie ze zmiennej"), m_sqlVariable);
    m_params = new QTableWidget(int(dataset.params.size()), 2, this);
    m_params->setObjectName(QStringLiteral("params"));
    m_params->setHorizontalHeaderLabels({QStringLiteral("Parametr"), QStringLiteral("Wyrażenie")});
    m_params->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < dataset.params.size(); ++r) {
        m_params->setItem(r, 0, new QTableWidgetItem(dataset.params[r].name));
        m_params->setItem(r, 1, new QTableWidgetItem(dataset.params[r].expression));
    }
    auto paramBox = new QWidget(this);
    auto paramLayout = new QVBoxLayout(paramBox);
    paramLayout->setContentsMargins(0, 0, 0, 0);
    paramLayout->addWidget(m_params);
    auto paramButtons = new QHBoxLayout;
    auto add = new QPushButton(QStringLiteral("Dodaj parametr"), paramBox);
    auto remove = new QPushButton(QStringLiteral("Usuń parametr"), paramBox);
    paramButtons->addWidget(add);
    paramButtons->addWidget(remove);
    paramButtons->addStretch();
    paramLayout->addLayout(paramButtons);
    form->addRow(QStringLiteral("Parametry"), paramBox);
    layout->addLayout(form);
    auto testButton = new QPushButton(QStringLiteral("Testuj"), this);
    testButton->setObjectName(QStringLiteral("test"));
    testButton->setToolTip(QStringLiteral("Wykonuje zapytanie bez zmieniania bazy danych i pokazuje kolumny"));
    layout->addWidget(testButton);
    m_result = new QLabel(this);
    m_result->setObjectName(QStringLiteral("result"));
    m_result->setWordWrap(true);
    layout->addWidget(m_result);
    m_columns = new QListWidget(this);
    m_columns->setObjectName(QStringLiteral("columns"));
    layout->addWidget(m_columns);
    auto buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(add, &QPushButton::clicked, this, [this] { m_params->insertRow(m_params->rowCount()); });
    connect(remove, &QPushButton::clicked, this, [this] { m_params->removeRow(m_params->currentRow()); });
    connect(testButton, &QPushButton::clicked, this, &DesignerDatasetDialog::test);
    connect(buttons, &QDialogButtonBox::accepted, this, &DesignerDatasetDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(640, 560);
}

DatasetDef DesignerDatasetDialog::dataset() const
{
    // What is unchanged keeps its link to the file, so it is written back as it was.
    DatasetDef def = m_original;
    def.name = m_name->text().trimmed();
    def.sql = m_sql->toPlainText();
    def.sqlVariable = m_sqlVariable->text().trimmed();
    QList<DatasetParam> params;
    for (int r = 0; r < m_params->rowCount(); ++r) {
        auto cell = [this, r](int c) {
            return m_params->item(r, c) ? m_params->item(r, c)->text().trimmed() : QString();
        };
        if (cell(0).isEmpty())
            continue;
        DatasetParam p;
        p.name = cell(0);
        p.expression = cell(1);
        for (const DatasetParam &old : m_original.params)
            if (old.name == p.name)
                p.source = old.source;
        params << p;
    }
    def.params = params;
    return def;
}

bool DesignerDatasetDialog::test()
{
    m_columns->clear();
    if (!m_database) {
        m_result->setText(QStringLiteral("Brak połączenia z bazą danych: zapytania nie można sprawdzić."));
        return false;
    }
    try {
        const QStringList columns = DesignerDocument::datasetColumns(*m_database, dataset());
        m_columns->addItems(columns);
        m_result->setText(QStringLiteral("Zapytanie jest poprawne; kolumny: %1.").arg(columns.size()));
        return true;
    } catch (const ReportError &e) {
        m_result->setText(e.message());
    }
    return false;
}

void DesignerDatasetDialog::accept()
{
    const DatasetDef def = dataset();
    if (def.name.isEmpty()) {
        m_result->setText(QStringLiteral("Podaj nazwę zbioru danych."));
        return;
    }
    for (const DatasetParam &p : def.params)
        if (const QString fault = DesignerDocument::checkExpression(p.expression); !fault.isEmpty()) {
            m_result->setText(QStringLiteral("Parametr „%1”: %2").arg(p.name, fault));
            return;
        }
    QDialog::accept();
}

} // namespace Ochronix::Druk
