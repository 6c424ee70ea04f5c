#include "frmbasemultichooser.h"
#include "formats.h"
#include "recordlistmodel.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace Ochronix {

TfrmBaseMultiChooser::TfrmBaseMultiChooser(Connection &database, int userID, QWidget *parent)
    : TfrmBaseGridWindow(database, userID, TModeType::mtNormal, parent)
{
    for (QAction *action : {actAdd, actEdit, actDelete}) {
        action->setVisible(false);
        action->setEnabled(false);
    }
    actDelete->setProperty("tag", 1);
    btnReports->setVisible(false);
    actRefresh->setText(QStringLiteral("Wyszukaj"));
    actRefresh->setToolTip(QStringLiteral("Wyszukaj"));

    auto button = [this](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    btnDodaj = button("btnDodaj", QStringLiteral("Dodaj"));
    btnDodajWszystko = button("btnDodajWszystko", QStringLiteral("Dodaj wszystko"));
    btnUsun = button("btnUsun", QStringLiteral("Usuń"));
    btnUsunWszystko = button("btnUsunWszystko", QStringLiteral("Usuń wszystko"));
    auto *moves = new QHBoxLayout;
    moves->addWidget(btnDodaj);
    moves->addWidget(btnDodajWszystko);
    moves->addStretch();
    moves->addWidget(btnUsun);
    moves->addWidget(btnUsunWszystko);

    lblWybrane = new QLabel(QStringLiteral("Wybrane:"), this);
    lblWybrane->setObjectName(QStringLiteral("lblWybrane"));
    gridChosen = new QTableWidget(this);
    gridChosen->setObjectName(QStringLiteral("gridChosen"));
    gridChosen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridChosen->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridChosen->setSelectionMode(QAbstractItemView::SingleSelection);
    gridChosen->verticalHeader()->hide();
    gridChosen->horizontalHeader()->setStretchLastSection(true);
    lblWybrane->setBuddy(gridChosen);

    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
    QDialogButtonBox *buttons = CreateOkCancel(ok, cancel);
    btnOK = ok;
    btnCancel = cancel;
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Candidates above, the moves, the chosen below, then the buttons.
    const int gridIndex = Body()->indexOf(grid);
    Body()->insertLayout(gridIndex + 1, moves);
    Body()->insertWidget(gridIndex + 2, lblWybrane);
    Body()->insertWidget(gridIndex + 3, gridChosen, 1);
    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(6, 4, 6, 6);
    footer->addWidget(buttons);
    Body()->addLayout(footer);

    connect(btnDodaj, &QPushButton::clicked, this, &TfrmBaseMultiChooser::ChooseCurrent);
    connect(btnDodajWszystko, &QPushButton::clicked, this, &TfrmBaseMultiChooser::ChooseAll);
    connect(btnUsun, &QPushButton::clicked, this, &TfrmBaseMultiChooser::RemoveCurrent);
    connect(btnUsunWszystko, &QPushButton::clicked, this, &TfrmBaseMultiChooser::RemoveAll);
    connect(gridChosen, &QTableWidget::cellDoubleClicked, this, [this] { RemoveCurrent(); });
    resize(760, 620);
}

void TfrmBaseMultiChooser::SetChosenColumns(const QList<QPair<QString, QString>> &columns)
{
    m_chosenColumns = columns;
    showChosen();
}

void TfrmBaseMultiChooser::SetChosenCaption(const QString &caption)
{
    lblWybrane->setText(caption);
}

QList<QPair<QString, QString>> TfrmBaseMultiChooser::chosenColumns() const
{
    if (!m_chosenColumns.isEmpty())
        return m_chosenColumns;
    QList<QPair<QString, QString>> columns;
    for (int c = 0; c < Model()->columnCount(); ++c)
        if (!grid->isColumnHidden(c))
            columns.append({Model()->fieldName(c), Model()->headerData(c, Qt::Horizontal).toString()});
    return columns;
}

bool TfrmBaseMultiChooser::isChosen(const QVariant &key) const
{
    const QString field = Model()->fieldName(0);
    for (const auto &row : m_chosen)
        if (row.value(field) == key)
            return true;
    return false;
}

void TfrmBaseMultiChooser::addRow(int row)
{
    const QVariant key = Model()->value(row, 0);
    if (!key.isValid() || isChosen(key))
        return;
    QHash<QString, QVariant> values;
    for (int c = 0; c < Model()->columnCount(); ++c)
        values.insert(Model()->fieldName(c), Model()->value(row, c));
    m_chosen.append(values);
}

void TfrmBaseMultiChooser::ChooseCurrent()
{
    if (RowCount() == 0 || CurrentRow() < 0)
        return;
    addRow(CurrentRow());
    showChosen();
}

void TfrmBaseMultiChooser::ChooseAll()
{
    for (int row = 0; row < RowCount(); ++row)
        addRow(row);
    showChosen();
}

void TfrmBaseMultiChooser::RemoveCurrent()
{
    const int row = gridChosen->currentRow();
    if (row < 0 || row >= m_chosen.size())
        return;
    m_chosen.removeAt(row);
    showChosen();
    gridChosen->setCurrentCell(qMin(row, int(m_chosen.size()) - 1), 0);
}

void TfrmBaseMultiChooser::RemoveAll()
{
    m_chosen.clear();
    showChosen();
}

void TfrmBaseMultiChooser::showChosen()
{
    const QList<QPair<QString, QString>> columns = chosenColumns();
    gridChosen->clear();
    gridChosen->setColumnCount(int(columns.size()));
    QStringList captions;
    for (const auto &column : columns)
        captions << column.second;
    gridChosen->setHorizontalHeaderLabels(captions);
    gridChosen->setRowCount(int(m_chosen.size()));
    for (int r = 0; r < m_chosen.size(); ++r)
        for (int c = 0; c < columns.size(); ++c) {
            QVariant value;
            for (auto it = m_chosen[r].cbegin(); it != m_chosen[r].cend(); ++it)
                if (it.key().compare(columns[c].first, Qt::CaseInsensitive) == 0)
                    value = it.value();
            gridChosen->setItem(r, c, new QTableWidgetItem(Format::valueText(value)));
        }
    btnUsun->setEnabled(!m_chosen.isEmpty());
    btnUsunWszystko->setEnabled(!m_chosen.isEmpty());
}

QList<QVariant> TfrmBaseMultiChooser::ChosenKeys() const
{
    QList<QVariant> keys;
    const QString field = Model()->fieldName(0);
    for (const auto &row : m_chosen)
        keys << row.value(field);
    return keys;
}

QVariant TfrmBaseMultiChooser::ChosenValue(int row, const QString &field) const
{
    if (row < 0 || row >= m_chosen.size())
        return {};
    for (auto it = m_chosen[row].cbegin(); it != m_chosen[row].cend(); ++it)
        if (it.key().compare(field, Qt::CaseInsensitive) == 0)
            return it.value();
    return {};
}

void TfrmBaseMultiChooser::gridDblClick()
{
    ChooseCurrent();
}

} // namespace Ochronix
