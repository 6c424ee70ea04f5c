#include "framework/editortabs.h"

#include "core/connection.h"
#include "framework/columnbinding.h"
#include "framework/tableinfo.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Ochronix {

bool requiredFilled(const TfrmBaseEditWindow &window)
{
    for (QWidget *required : Binding::requiredControls(&window))
        if (Binding::isEmpty(required))
            return false;
    return true;
}

TEditorTabs::TEditorTabs(TfrmBaseWindow *owner, EditorTabsSpec spec, QWidget *parent)
    : QWidget(parent)
    , m_owner(owner)
    , m_spec(std::move(spec))
{
    checkIdentifier(m_spec.table);
    checkIdentifier(m_spec.key);
    checkIdentifier(m_spec.foreignKey);
    for (const QString &column : std::as_const(m_spec.captionColumns))
        checkIdentifier(column);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *buttons = new QHBoxLayout;
    btnDodaj = new QPushButton(m_spec.addCaption, this);
    btnDodaj->setObjectName(QStringLiteral("btnDodaj"));
    btnUsun = new QPushButton(m_spec.removeCaption, this);
    btnUsun->setObjectName(QStringLiteral("btnUsun"));
    buttons->addWidget(btnDodaj);
    buttons->addWidget(btnUsun);
    buttons->addStretch();
    layout->addLayout(buttons);
    pcTabs = new QTabWidget(this);
    pcTabs->setObjectName(m_spec.tabsName);
    layout->addWidget(pcTabs, 1);
    connect(btnDodaj, &QPushButton::clicked, this, [this] { Add(); });
    connect(btnUsun, &QPushButton::clicked, this, &TEditorTabs::RemoveSelected);
    connect(pcTabs, &QTabWidget::currentChanged, this, [this](int index) {
        updateButtons();
        if (m_companionTabs && index >= 0 && index < m_companionTabs->count())
            m_companionTabs->setCurrentIndex(index);
    });
    updateButtons();
}

void TEditorTabs::SetCompanion(QTabWidget *tabs, EditorTabsSpec::Factory create, const QString &newCaption)
{
    m_companionTabs = tabs;
    m_createCompanion = std::move(create);
    m_companionNewCaption = newCaption;
}

QString TEditorTabs::captionOf(int number, const QStringList &names) const
{
    return QStringLiteral("%1 - %2").arg(number).arg(names.join(QLatin1Char(' ')).trimmed());
}

void TEditorTabs::Load(int parentKey)
{
    m_parent = parentKey;
    pcTabs->clear();
    if (m_companionTabs)
        m_companionTabs->clear();
    for (const Tab &tab : std::as_const(m_tabs)) {
        tab.page->deleteLater();
        if (tab.companionPage)
            tab.companionPage->deleteLater();
    }
    m_tabs.clear();
    if (parentKey != 0) {
        QSqlQuery q = execSqlNamed(
            m_owner->Database(),
            QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4=:%4 ORDER BY %1")
                .arg(m_spec.key, m_spec.captionColumns.join(QStringLiteral(", ")), m_spec.table, m_spec.foreignKey),
            {{m_spec.foreignKey, parentKey}});
        while (q.next()) {
            QStringList names;
            for (int i = 1; i <= m_spec.captionColumns.size(); ++i)
                names << q.value(i).toString();
            addTab(q.value(0).toInt(), captionOf(int(m_tabs.size()) + 1, names));
        }
    }
    if (pcTabs->count() > 0)
        pcTabs->setCurrentIndex(0);
    updateButtons();
    Q_EMIT CountChanged(Count());
}

TfrmBaseEditWindow *TEditorTabs::addTab(int key, const QString &caption)
{
    Tab tab;
    tab.page = new QWidget;
    tab.window = m_spec.create(tab.page);
    tab.window->EmbedIn(tab.page);
    tab.window->SetPartCaption(m_spec.partCaption + QStringLiteral(" ") + caption);
    tab.window->Bind(m_parent == 0 ? QVariant() : QVariant(m_parent), key);
    if (m_companionTabs) {
        tab.companionPage = new QWidget;
        tab.companion = m_createCompanion(tab.companionPage);
        tab.companion->EmbedIn(tab.companionPage);
        tab.companion->SetPartCaption(tab.companion->windowTitle() + QStringLiteral(" ") + caption);
        tab.companion->BindToParent(key == 0 ? QVariant() : QVariant(key));
        m_companionTabs->addTab(tab.companionPage,
                                key == 0 ? QStringLiteral("%1 - %2").arg(m_tabs.size() + 1).arg(m_companionNewCaption)
                                         : caption);
    }
    m_tabs.append(tab);
    pcTabs->addTab(tab.page, caption);
    // The tab follows the row's names as they are typed.
    QList<QLineEdit *> fields;
    for (const QString &name : std::as_const(m_spec.captionFields))
        if (auto *field = tab.window->findChild<QLineEdit *>(name))
            fields << field;
    const auto recaption = [this, page = tab.page, companionPage = tab.companionPage, fields] {
        QStringList names;
        bool empty = true;
        for (QLineEdit *field : fields) {
            names << field->text();
            empty = empty && field->text().isEmpty();
        }
        const int index = pcTabs->indexOf(page);
        if (index < 0 || empty)
            return;
        pcTabs->setTabText(index, captionOf(index + 1, names));
        if (m_companionTabs && m_companionTabs->indexOf(companionPage) >= 0)
            m_companionTabs->setTabText(m_companionTabs->indexOf(companionPage), captionOf(index + 1, names));
    };
    for (QLineEdit *field : std::as_const(fields))
        connect(field, &QLineEdit::textEdited, this, recaption);
    return tab.window;
}

TfrmBaseEditWindow *TEditorTabs::Add()
{
    TfrmBaseEditWindow *window = addTab(0, QStringLiteral("%1 - %2").arg(m_tabs.size() + 1).arg(m_spec.newCaption));
    pcTabs->setCurrentIndex(pcTabs->count() - 1);
    updateButtons();
    Q_EMIT CountChanged(Count());
    return window;
}

void TEditorTabs::RemoveSelected()
{
    QWidget *page = pcTabs->currentWidget();
    if (!page)
        return;
    for (Tab &tab : m_tabs)
        if (tab.page == page) {
            tab.removed = true;
            if (m_companionTabs && tab.companionPage)
                m_companionTabs->removeTab(m_companionTabs->indexOf(tab.companionPage));
        }
    pcTabs->removeTab(pcTabs->currentIndex());
    updateButtons();
    Q_EMIT CountChanged(Count());
}

QList<TfrmBaseEditWindow *> TEditorTabs::Editors() const
{
    QList<TfrmBaseEditWindow *> windows;
    for (const Tab &tab : m_tabs)
        if (!tab.removed)
            windows << tab.window;
    return windows;
}

TfrmBaseEditWindow *TEditorTabs::Companion(const TfrmBaseEditWindow *editor) const
{
    for (const Tab &tab : m_tabs)
        if (tab.window == editor)
            return tab.companion;
    return nullptr;
}

bool TEditorTabs::AllComplete() const
{
    for (const TfrmBaseEditWindow *window : Editors())
        if (!requiredFilled(*window))
            return false;
    return true;
}

void TEditorTabs::updateButtons()
{
    btnUsun->setEnabled(pcTabs->currentIndex() >= 0);
}

bool TEditorTabs::ValidateForSave()
{
    for (const Tab &tab : std::as_const(m_tabs)) {
        if (tab.removed)
            continue;
        if (!tab.window->ValidateForSave() || (tab.companion && !tab.companion->ValidateForSave()))
            return false;
    }
    return true;
}

void TEditorTabs::SavePart(const QVariant &parentKey)
{
    m_deletedBySave.clear();
    for (const Tab &tab : std::as_const(m_tabs)) {
        if (!tab.removed) {
            tab.window->SavePart(parentKey);
            if (tab.companion)
                tab.companion->SavePart(tab.window->IndexID());
        } else if (tab.window->IndexID() != 0) {
            const int key = tab.window->IndexID();
            if (tab.companion)
                execSqlNamed(m_owner->Database(),
                             QStringLiteral("DELETE FROM %1 WHERE %2=:%2")
                                 .arg(tab.companion->TableName(), tab.companion->ForeignKeyName()),
                             {{tab.companion->ForeignKeyName(), key}});
            execSqlNamed(m_owner->Database(),
                         QStringLiteral("DELETE FROM %1 WHERE %2=:%2").arg(m_spec.table, m_spec.key),
                         {{m_spec.key, key}});
            m_deletedBySave << key;
        }
    }
}

void TEditorTabs::SaveRolledBack()
{
    for (const Tab &tab : std::as_const(m_tabs))
        if (!tab.removed) {
            tab.window->SaveRolledBack();
            if (tab.companion)
                tab.companion->SaveRolledBack();
        }
    m_deletedBySave.clear();
}

void TEditorTabs::SaveCommitted()
{
    for (int i = int(m_tabs.size()) - 1; i >= 0; --i) {
        const Tab &tab = m_tabs[i];
        if (!tab.removed) {
            tab.window->SaveCommitted();
            if (tab.companion)
                tab.companion->SaveCommitted();
        } else if (m_deletedBySave.contains(tab.window->IndexID())) {
            tab.window->SetIndexID(0); // its row is gone; the hidden tab still counts
        }
    }
    m_deletedBySave.clear();
}

} // namespace Ochronix
