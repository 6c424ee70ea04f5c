#include "training/documents/wykladytabs.h"

#include "core/connection.h"
#include "training/documents/frmdokumentyszkoleniowewykladyedit.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Ochronix {

TWykladyTabs::TWykladyTabs(TfrmBaseWindow *owner, QWidget *parent)
    : QWidget(parent)
    , m_owner(owner)
{
    setObjectName(QStringLiteral("pnlWyklady"));
    btnDodajWyklad = new QPushButton(QStringLiteral("Dodaj kolejny wykład"), this);
    btnDodajWyklad->setObjectName(QStringLiteral("btnDodajWyklad"));
    btnUsunWyklad = new QPushButton(QStringLiteral("Usuń wybrany wykład"), this);
    btnUsunWyklad->setObjectName(QStringLiteral("btnUsunWyklad"));
    pcWyklady = new QTabWidget(this);
    pcWyklady->setObjectName(QStringLiteral("pcWyklady"));
    pcWyklady->setUsesScrollButtons(true);
    connect(btnDodajWyklad, &QPushButton::clicked, this, [this] { AddLecture(); });
    connect(btnUsunWyklad, &QPushButton::clicked, this, &TWykladyTabs::RemoveSelected);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnDodajWyklad);
    buttons->addWidget(btnUsunWyklad);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(buttons);
    layout->addWidget(pcWyklady, 1);
    updateButtons();
}

void TWykladyTabs::clear()
{
    while (pcWyklady->count() > 0) {
        QWidget *page = pcWyklady->widget(0);
        pcWyklady->removeTab(0);
        delete page;
    }
    m_tabs.clear();
}

void TWykladyTabs::Load(int training)
{
    m_training = training;
    QList<int> keys;
    if (training > 0) {
        QSqlQuery q =
            execSql(m_owner->Database(),
                    QStringLiteral("SELECT ID_BHP_SZKOLENIA_WYKLAD FROM BHP_SZKOLENIA_WYKLAD "
                                   "WHERE ID_BHP_SZKOLENIA=:ID_BHP_SZKOLENIA ORDER BY ID_BHP_SZKOLENIA_WYKLAD"),
                    {{"ID_BHP_SZKOLENIA", training}});
        while (q.next())
            keys << q.value(0).toInt();
    }
    clear();
    for (int key : std::as_const(keys))
        addTab(training, key, QStringLiteral("%1 - wykład").arg(pcWyklady->count() + 1));
    if (pcWyklady->count() > 0)
        pcWyklady->setCurrentIndex(0);
    updateButtons();
}

TfrmDokumentySzkolenioweWykladyEdit *TWykladyTabs::addTab(int training, int key, const QString &caption)
{
    auto *page = new QWidget(pcWyklady);
    auto *window = new TfrmDokumentySzkolenioweWykladyEdit(m_owner->Database(), m_owner->UserID(), page);
    pcWyklady->addTab(page, caption);
    window->EmbedIn(page);
    window->Bind(training > 0 ? QVariant(training) : QVariant(), key);
    m_tabs.append({window});
    return window;
}

TfrmDokumentySzkolenioweWykladyEdit *TWykladyTabs::AddLecture()
{
    TfrmDokumentySzkolenioweWykladyEdit *window =
        addTab(m_training, 0, QStringLiteral("%1 - Nowy wykład").arg(pcWyklady->count() + 1));
    pcWyklady->setCurrentIndex(pcWyklady->count() - 1);
    updateButtons();
    return window;
}

void TWykladyTabs::RemoveSelected()
{
    const int index = pcWyklady->currentIndex();
    if (index < 0 || index >= m_tabs.size() || m_tabs[index].removed)
        return;
    m_tabs[index].removed = true;
    pcWyklady->setTabVisible(index, false);
    for (int i = 0; i < m_tabs.size(); ++i)
        if (!m_tabs[i].removed) {
            pcWyklady->setCurrentIndex(i);
            break;
        }
    updateButtons();
}

void TWykladyTabs::updateButtons()
{
    btnUsunWyklad->setEnabled(!Lectures().isEmpty());
}

QList<TfrmDokumentySzkolenioweWykladyEdit *> TWykladyTabs::Lectures() const
{
    QList<TfrmDokumentySzkolenioweWykladyEdit *> windows;
    for (const Tab &tab : m_tabs)
        if (!tab.removed)
            windows << tab.window;
    return windows;
}

QString TWykladyTabs::PartCaption() const
{
    return QStringLiteral("Wykłady");
}

bool TWykladyTabs::ValidateForSave()
{
    for (int i = 0; i < m_tabs.size(); ++i)
        if (!m_tabs[i].removed && !m_tabs[i].window->ValidateForSave()) {
            pcWyklady->setCurrentIndex(i);
            return false;
        }
    return true;
}

void TWykladyTabs::SavePart(const QVariant &parentKey)
{
    m_training = parentKey.toInt();
    for (Tab &tab : m_tabs) {
        if (!tab.removed || tab.deleted)
            continue;
        if (tab.window->IndexID() > 0)
            execSql(m_owner->Database(),
                    QStringLiteral(
                        "DELETE FROM BHP_SZKOLENIA_WYKLAD WHERE ID_BHP_SZKOLENIA_WYKLAD=:ID_BHP_SZKOLENIA_WYKLAD"),
                    {{"ID_BHP_SZKOLENIA_WYKLAD", tab.window->IndexID()}});
        tab.deleted = true;
    }
    for (const Tab &tab : std::as_const(m_tabs))
        if (!tab.removed)
            tab.window->SavePart(parentKey);
}

void TWykladyTabs::SaveRolledBack()
{
    for (Tab &tab : m_tabs) {
        tab.deleted = false;
        if (!tab.removed)
            tab.window->SaveRolledBack();
    }
}

void TWykladyTabs::SaveCommitted()
{
    for (const Tab &tab : std::as_const(m_tabs))
        if (!tab.removed)
            tab.window->SaveCommitted();
}

} // namespace Ochronix
