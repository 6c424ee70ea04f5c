#include "risk/assessment/subrecordtabs.h"

#include "risk/methods/tabcaption.h"

#include "core/connection.h"
#include "framework/frmbaseeditwindow.h"

#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Ochronix {

TSubRecordTabs::TSubRecordTabs(const char *objectName, const QString &partCaption, QWidget *parent)
    : QWidget(parent)
    , m_partCaption(partCaption)
{
    setObjectName(QLatin1String(objectName));
    pcTabs = new QTabWidget(this);
    pcTabs->setObjectName(QStringLiteral("pc") + QLatin1String(objectName).mid(3));
    pcTabs->setUsesScrollButtons(true);
    m_buttons = new QHBoxLayout;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(m_buttons);
    layout->addWidget(pcTabs, 1);
    connect(pcTabs, &QTabWidget::currentChanged, this, &TSubRecordTabs::Changed);
}

void TSubRecordTabs::SetFixedTab(QWidget *page, const QString &caption)
{
    m_fixed = page;
    pcTabs->insertTab(0, page, caption);
}

QWidget *TSubRecordTabs::NewPage()
{
    auto *page = new QWidget(pcTabs);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    return page;
}

void TSubRecordTabs::Embed(TfrmBaseEditWindow *window, QWidget *page, const QVariant &parentKey, int key)
{
    if (!m_foreignKeyName.isEmpty())
        window->SetForeignKeyName(m_foreignKeyName);
    window->EmbedIn(page);
    window->Bind(parentKey, key);
}

int TSubRecordTabs::AddTab(QWidget *page, const QList<TfrmBaseEditWindow *> &windows, const QString &namePart)
{
    m_tabs.append({page, windows});
    pcTabs->addTab(page, Risk::tabCaption(int(m_tabs.size()), namePart, m_separator));
    Q_EMIT Changed();
    return int(m_tabs.size()) - 1;
}

void TSubRecordTabs::Clear()
{
    for (const Tab &tab : std::as_const(m_tabs)) {
        pcTabs->removeTab(pcTabs->indexOf(tab.page));
        delete tab.page;
    }
    m_tabs.clear();
    Q_EMIT Changed();
}

int TSubRecordTabs::recordIndexOf(int tabIndex) const
{
    QWidget *page = pcTabs->widget(tabIndex);
    for (int i = 0; i < m_tabs.size(); ++i)
        if (m_tabs[i].page == page)
            return i;
    return -1;
}

int TSubRecordTabs::SelectedRecord() const
{
    const int index = recordIndexOf(pcTabs->currentIndex());
    return index >= 0 && !m_tabs[index].removed ? index : -1;
}

void TSubRecordTabs::RemoveSelected()
{
    Remove(SelectedRecord());
}

void TSubRecordTabs::Remove(int index)
{
    if (index < 0 || index >= m_tabs.size() || m_tabs[index].removed)
        return;
    m_tabs[index].removed = true;
    pcTabs->setTabVisible(pcTabs->indexOf(m_tabs[index].page), false);
    SelectFirst();
    Q_EMIT Changed();
}

void TSubRecordTabs::SelectFirst()
{
    for (int i = 0; i < pcTabs->count(); ++i)
        if (pcTabs->isTabVisible(i)) {
            pcTabs->setCurrentIndex(i);
            return;
        }
}

QList<TfrmBaseEditWindow *> TSubRecordTabs::Windows(bool withRemoved) const
{
    QList<TfrmBaseEditWindow *> windows;
    for (const Tab &tab : m_tabs)
        if (withRemoved || !tab.removed)
            windows << tab.windows;
    return windows;
}

bool TSubRecordTabs::HasRecords() const
{
    for (const Tab &tab : m_tabs)
        if (!tab.removed)
            return true;
    return false;
}

void TSubRecordTabs::ForgetKeys()
{
    for (const Tab &tab : std::as_const(m_tabs))
        for (TfrmBaseEditWindow *window : tab.windows)
            window->SetIndexID(0);
}

void TSubRecordTabs::DeleteRow(TfrmBaseEditWindow *window)
{
    const QString table = window->TableName();
    const QString key = window->PrimaryKey();
    checkIdentifier(table);
    checkIdentifier(key);
    execSqlNamed(window->Database(),
                 QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ") + key + QStringLiteral("=:") + key,
                 {{key, window->IndexID()}});
}

void TSubRecordTabs::SavePart(const QVariant &parentKey)
{
    m_saved.clear();
    for (const Tab &tab : std::as_const(m_tabs)) {
        if (tab.removed) {
            for (TfrmBaseEditWindow *window : tab.windows)
                if (window->IndexID() > 0)
                    DeleteRow(window);
            continue;
        }
        BeforeSaveTab(tab);
        for (TfrmBaseEditWindow *window : tab.windows) {
            m_saved << window;
            window->SavePart(parentKey);
        }
    }
}

void TSubRecordTabs::SaveRolledBack()
{
    for (TfrmBaseEditWindow *window : std::as_const(m_saved))
        window->SaveRolledBack();
    m_saved.clear();
}

void TSubRecordTabs::SaveCommitted()
{
    for (TfrmBaseEditWindow *window : std::as_const(m_saved))
        window->SaveCommitted();
    m_saved.clear();
    // The rows of removed tabs are gone: their windows hold new rows that are never saved.
    for (const Tab &tab : std::as_const(m_tabs))
        if (tab.removed)
            for (TfrmBaseEditWindow *window : tab.windows)
                window->SetIndexID(0);
}

} // namespace Ochronix
