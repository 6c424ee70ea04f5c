#include "risk/analysis/ryzykoanalizatabs.h"

#include "risk/analysis/frmryzykoanalizaedit.h"
#include "risk/methods/tabcaption.h"

#include "core/connection.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace Ochronix {

TRyzykoAnalizaTabs::TRyzykoAnalizaTabs(TfrmBaseWindow *owner, QWidget *parent)
    : QWidget(parent)
    , m_owner(owner)
{
    setObjectName(QStringLiteral("pnlAnaliza"));
    btnDodajZagrozenie = new QPushButton(QStringLiteral("Dodaj zagrożenie"), this);
    btnDodajZagrozenie->setObjectName(QStringLiteral("btnDodajZagrozenie"));
    btnUsunZagrozenie = new QPushButton(QStringLiteral("Usuń wybrane zagrożenie"), this);
    btnUsunZagrozenie->setObjectName(QStringLiteral("btnUsunZagrozenie"));
    pcZagrozenia = new QTabWidget(this);
    pcZagrozenia->setObjectName(QStringLiteral("pcZagrozenia"));
    pcZagrozenia->setUsesScrollButtons(true);
    connect(btnDodajZagrozenie, &QPushButton::clicked, this, [this] { AddHazard(); });
    connect(btnUsunZagrozenie, &QPushButton::clicked, this, &TRyzykoAnalizaTabs::RemoveSelected);
    connect(pcZagrozenia, &QTabWidget::currentChanged, this, [this](int index) {
        if (index >= 0 && index < m_tabs.size())
            windowOf(m_tabs[index]);
    });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnDodajZagrozenie);
    buttons->addWidget(btnUsunZagrozenie);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(buttons);
    layout->addWidget(pcZagrozenia, 1);
    updateButtons();
}

void TRyzykoAnalizaTabs::SetMethod(int method)
{
    m_method = method;
    for (const Tab &tab : std::as_const(m_tabs))
        if (tab.window)
            tab.window->SetMethod(method);
}

void TRyzykoAnalizaTabs::clear()
{
    while (pcZagrozenia->count() > 0) {
        QWidget *page = pcZagrozenia->widget(0);
        pcZagrozenia->removeTab(0);
        delete page;
    }
    m_tabs.clear();
}

void TRyzykoAnalizaTabs::Load(int assessment)
{
    m_assessment = assessment;
    QList<QPair<int, QString>> rows;
    QSqlQuery q = execSql(m_owner->Database(),
                          QStringLiteral("SELECT ID_ZAW_RYZYKO_ANALIZA, CZYNNIK FROM ZAW_RYZYKO_ANALIZA "
                                         "WHERE ID_ZAW_RYZYKO = :ID_ZAW_RYZYKO"),
                          {{"ID_ZAW_RYZYKO", assessment}});
    while (q.next())
        rows.append({q.value(0).toInt(), q.value(1).toString()});
    clear();
    for (const auto &[key, name] : std::as_const(rows))
        addTab(assessment, key, name, Risk::tabNamePart(name));
    if (pcZagrozenia->count() > 0) {
        pcZagrozenia->setCurrentIndex(0);
        windowOf(m_tabs[0]);
    }
    updateButtons();
}

TRyzykoAnalizaTabs::Tab &TRyzykoAnalizaTabs::addTab(int assessment, int key, const QString &name,
                                                    const QString &namePart)
{
    m_assessment = assessment;
    auto *page = new QWidget(pcZagrozenia);
    auto *fill = new QVBoxLayout(page);
    fill->setContentsMargins(0, 0, 0, 0);
    m_tabs.append({page, nullptr, key, name});
    pcZagrozenia->addTab(page, Risk::tabCaption(pcZagrozenia->count() + 1, namePart));
    return m_tabs.last();
}

TfrmRyzykoAnalizaEdit *TRyzykoAnalizaTabs::windowOf(Tab &tab)
{
    if (tab.window)
        return tab.window;
    auto *window = new TfrmRyzykoAnalizaEdit(m_owner->Database(), m_owner->UserID(), tab.page);
    window->SetForeignKeyName(QStringLiteral("ID_ZAW_RYZYKO"));
    window->SetForeignKeyValue(m_assessment);
    if (tab.key > 0)
        window->SetIndexID(tab.key);
    window->SetMethod(m_method);
    // Shown borderless in its tab, without its own buttons.
    window->setWindowFlags(Qt::Widget);
    for (QWidget *button : std::initializer_list<QWidget *>{window->btnOK, window->btnCancel})
        button->hide();
    tab.page->layout()->addWidget(window);
    window->show();
    window->ForceSetBaseInfo();
    window->ForceLoadData();
    tab.window = window;
    return window;
}

int TRyzykoAnalizaTabs::keyOf(const Tab &tab) const
{
    return tab.window ? tab.window->IndexID() : tab.key;
}

TfrmRyzykoAnalizaEdit *TRyzykoAnalizaTabs::AddHazard()
{
    Tab &tab = addTab(m_assessment, 0, {}, QStringLiteral("Nowe zagrożenie"));
    TfrmRyzykoAnalizaEdit *window = windowOf(tab);
    pcZagrozenia->setCurrentIndex(pcZagrozenia->count() - 1);
    updateButtons();
    return window;
}

void TRyzykoAnalizaTabs::RemoveSelected()
{
    const int index = pcZagrozenia->currentIndex();
    if (index < 0 || index >= m_tabs.size() || m_tabs[index].removed)
        return;
    m_tabs[index].removed = true;
    pcZagrozenia->setTabVisible(index, false);
    for (int i = 0; i < m_tabs.size(); ++i)
        if (!m_tabs[i].removed) {
            pcZagrozenia->setCurrentIndex(i);
            break;
        }
    updateButtons();
}

void TRyzykoAnalizaTabs::updateButtons()
{
    bool any = false;
    for (const Tab &tab : std::as_const(m_tabs))
        any = any || !tab.removed;
    btnUsunZagrozenie->setEnabled(any);
}

QList<TfrmRyzykoAnalizaEdit *> TRyzykoAnalizaTabs::Hazards()
{
    QList<TfrmRyzykoAnalizaEdit *> windows;
    for (Tab &tab : m_tabs)
        if (!tab.removed)
            windows << windowOf(tab);
    return windows;
}

QStringList TRyzykoAnalizaTabs::HazardNames() const
{
    QStringList names;
    for (const Tab &tab : m_tabs)
        if (!tab.removed)
            names << (tab.window ? tab.window->edCzynnik->text() : tab.name);
    return names;
}

void TRyzykoAnalizaTabs::Save(int assessment)
{
    m_assessment = assessment;
    m_saved.clear();
    for (const Tab &tab : std::as_const(m_tabs)) {
        if (tab.removed) {
            if (keyOf(tab) > 0)
                execSql(
                    m_owner->Database(),
                    QStringLiteral("DELETE FROM ZAW_RYZYKO_ANALIZA WHERE ID_ZAW_RYZYKO_ANALIZA=:ID_ZAW_RYZYKO_ANALIZA"),
                    {{"ID_ZAW_RYZYKO_ANALIZA", keyOf(tab)}});
            continue;
        }
        if (!tab.window)
            continue; // never shown: the row stays as it is stored
        m_saved << tab.window;
        tab.window->SavePart(assessment);
    }
}

QString TRyzykoAnalizaTabs::PartCaption() const
{
    return QStringLiteral("Analiza ryzyka zawodowego");
}

void TRyzykoAnalizaTabs::SavePart(const QVariant &parentKey)
{
    Save(parentKey.toInt());
}

void TRyzykoAnalizaTabs::SaveRolledBack()
{
    for (TfrmRyzykoAnalizaEdit *window : std::as_const(m_saved))
        window->SaveRolledBack();
    m_saved.clear();
}

void TRyzykoAnalizaTabs::SaveCommitted()
{
    m_saved.clear();
    for (Tab &tab : m_tabs)
        if (tab.removed) { // its row is gone
            tab.key = 0;
            if (tab.window)
                tab.window->SetIndexID(0);
        }
}

void TRyzykoAnalizaTabs::RemoveMadeFrom(const QList<int> &factorKeys)
{
    for (const int factor : factorKeys) {
        QSqlQuery q = execSql(m_owner->Database(),
                              QStringLiteral("SELECT ID_ZAW_RYZYKO_ANALIZA FROM ZAW_RYZYKO_ANALIZA "
                                             "WHERE ID_ZAW_RYZYKO_POMIAR = :ID_ZAW_RYZYKO_POMIAR"),
                              {{"ID_ZAW_RYZYKO_POMIAR", factor}});
        while (q.next())
            for (int i = 0; i < m_tabs.size(); ++i)
                if (!m_tabs[i].removed && keyOf(m_tabs[i]) == q.value(0).toInt()) {
                    m_tabs[i].removed = true;
                    pcZagrozenia->setTabVisible(i, false);
                }
    }
    updateButtons();
}

void TRyzykoAnalizaTabs::ForgetKeys()
{
    for (TfrmRyzykoAnalizaEdit *window : AllHazards())
        window->SetIndexID(0);
}

QList<TfrmRyzykoAnalizaEdit *> TRyzykoAnalizaTabs::AllHazards()
{
    QList<TfrmRyzykoAnalizaEdit *> windows;
    for (Tab &tab : m_tabs)
        windows << windowOf(tab);
    return windows;
}

Risk::SyncReport TRyzykoAnalizaTabs::Synchronise(int assessment, Risk::AnalysisMatch match)
{
    const Risk::SyncReport report = Risk::synchroniseMeasurements(m_owner->Database(), assessment, match);
    Load(assessment);
    return report;
}

} // namespace Ochronix
