#include "frmbaseprintmanager.h"
#include "printlibrary.h"

#include "core/settingsstore.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSqlQuery>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace Ochronix {

TfrmBasePrintManager::TfrmBasePrintManager(Connection &database, int userID, QWidget *parent)
    : TfrmBaseWindow(database, userID, parent)
{
    cbPodglad = new QCheckBox(QStringLiteral("Przed wydrukiem pokaż podgląd wydruku"), this);
    cbPodglad->setObjectName(QStringLiteral("cbPodglad"));
    cbPodglad->setChecked(SettingsStore::boolean(Settings::PrintPreview));
    auto button = [this](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    btnZaznaczWszystkie = button("btnZaznaczWszystkie", QStringLiteral("Zaznacz wszystkie"));
    btnOdznaczWszystkie = button("btnOdznaczWszystkie", QStringLiteral("Odznacz wszystkie"));
    btnDrukujZaznaczone = button("btnDrukujZaznaczone", QStringLiteral("Drukuj zaznaczone"));
    btnZamknij = button("btnZamknij", QStringLiteral("Zamknij"));

    auto *top = new QHBoxLayout;
    top->addWidget(cbPodglad);
    top->addStretch();
    top->addWidget(btnZaznaczWszystkie);
    top->addWidget(btnOdznaczWszystkie);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("sbItems"));
    scroll->setWidgetResizable(true);
    m_itemsPanel = new QWidget(scroll);
    m_itemsPanel->setObjectName(QStringLiteral("pnlItems"));
    m_itemsLayout = new QVBoxLayout(m_itemsPanel);
    m_itemsLayout->addStretch();
    scroll->setWidget(m_itemsPanel);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btnDrukujZaznaczone);
    bottom->addWidget(btnZamknij);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(scroll, 1);
    layout->addLayout(bottom);

    connect(btnZaznaczWszystkie, &QPushButton::clicked, this, &TfrmBasePrintManager::CheckAll);
    connect(btnOdznaczWszystkie, &QPushButton::clicked, this, &TfrmBasePrintManager::UncheckAll);
    connect(btnDrukujZaznaczone, &QPushButton::clicked, this, [this] { RunGuarded([this] { PrintChecked(); }); });
    connect(btnZamknij, &QPushButton::clicked, this, &QDialog::accept);
    resize(560, 520);
    updateButtons();
}

int TfrmBasePrintManager::AddItem(const PrintItem &item)
{
    const int index = int(m_items.size());
    auto *line = new QWidget(m_itemsPanel);
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    auto *box = new QCheckBox(item.caption, line);
    box->setObjectName(QStringLiteral("cbItem%1").arg(index + 1));
    box->setToolTip(item.hint);
    box->setProperty("key", item.key);
    row->addWidget(box, 1);
    QPushButton *now = nullptr;
    if (item.printNow) {
        now = new QPushButton(QStringLiteral("Drukuj teraz"), line);
        now->setObjectName(QStringLiteral("btnDrukujTeraz%1").arg(index + 1));
        now->setAutoDefault(false);
        now->setProperty("key", item.key);
        row->addWidget(now);
        connect(now, &QPushButton::clicked, this,
                [this, index] { RunGuarded([this, index] { PrintItemNow(index); }); });
    }
    m_itemsLayout->insertWidget(m_itemsLayout->count() - 1, line);
    m_items.append(item);
    m_boxes.append(box);
    m_printButtons.append(now);
    SetItemEnabled(index, item.enabled);
    updateButtons();
    return index;
}

QLabel *TfrmBasePrintManager::AddHeading(const QString &text)
{
    auto *label = new QLabel(text, m_itemsPanel);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    m_itemsLayout->insertWidget(m_itemsLayout->count() - 1, label);
    return label;
}

int TfrmBasePrintManager::AddItemsFromQuery(const QString &sql, const NamedParams &params, const QString &templateFile,
                                            const std::function<QString(const QSqlRecord &)> &caption,
                                            const std::function<QString(const QSqlRecord &)> &hint, bool printNow)
{
    QSqlQuery q = execSqlNamed(Database(), sql, params);
    int added = 0;
    while (q.next()) {
        const QSqlRecord record = q.record();
        AddItem({.caption = caption(record),
                 .templateFile = templateFile,
                 .key = record.value(0).toInt(),
                 .hint = hint ? hint(record) : QString(),
                 .enabled = true,
                 .printNow = printNow});
        ++added;
    }
    return added;
}

bool TfrmBasePrintManager::RowExists(const QString &sql, const NamedParams &params) const
{
    QSqlQuery q = execSqlNamed(Database(), sql, params);
    return q.next();
}

void TfrmBasePrintManager::SetItemEnabled(int index, bool enabled)
{
    if (index < 0 || index >= m_items.size())
        return;
    m_items[index].enabled = enabled;
    m_boxes[index]->setEnabled(enabled);
    if (m_printButtons[index])
        m_printButtons[index]->setEnabled(enabled);
}

void TfrmBasePrintManager::SetItemRank(int index, int rank)
{
    if (index >= 0 && index < m_items.size())
        m_items[index].printRank = rank;
}

bool TfrmBasePrintManager::IsChecked(int index) const
{
    return index >= 0 && index < m_boxes.size() && m_boxes[index]->isChecked();
}

void TfrmBasePrintManager::CheckAll()
{
    for (int i = 0; i < m_boxes.size(); ++i)
        if (m_items[i].enabled)
            m_boxes[i]->setChecked(true);
}

void TfrmBasePrintManager::UncheckAll()
{
    for (QCheckBox *box : std::as_const(m_boxes))
        box->setChecked(false);
}

bool TfrmBasePrintManager::Preview() const
{
    return cbPodglad->isChecked();
}

void TfrmBasePrintManager::PrintTemplate(const QString &templateFile, int key)
{
    PrintLibrary::print(Database(), templateFile, key, SettingsStore::integer(Settings::ShowPrntDialog), Preview());
}

void TfrmBasePrintManager::PrintItemNow(int index)
{
    if (index < 0 || index >= m_items.size() || !m_items[index].enabled)
        return;
    PrintTemplate(m_items[index].templateFile, m_items[index].key);
}

void TfrmBasePrintManager::SetSelectionPrintout(const QString &templateFile, int key)
{
    m_selectionTemplate = templateFile;
    m_selectionKey = key;
}

void TfrmBasePrintManager::PrintChecked()
{
    BeforePrintChecked();
    if (!m_selectionTemplate.isEmpty()) {
        PrintTemplate(m_selectionTemplate, m_selectionKey);
        return;
    }
    QList<int> order(m_items.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return m_items[a].printRank < m_items[b].printRank; });
    for (int i : std::as_const(order))
        if (m_items[i].enabled && m_boxes[i]->isChecked())
            PrintTemplate(m_items[i].templateFile, m_items[i].key);
}

void TfrmBasePrintManager::updateButtons()
{
    btnDrukujZaznaczone->setEnabled(!m_items.isEmpty());
}

} // namespace Ochronix
