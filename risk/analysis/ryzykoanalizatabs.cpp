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
        addTab(assessment, key, Risk::tabNamePart(name));
    if (pcZagrozenia->count() > 0)
        pcZagrozenia->setCurrentIndex(0);
    updateButtons();
}

TfrmRyzykoAnalizaEdit *TRyzykoAnalizaTabs::addTab(int assessment, int key, const QString &namePart)
{
    auto *page = new QWidget(pcZagrozenia);
    auto *window = new TfrmRyzykoAnalizaEdit(m_owner->Database(), m_owner->UserID(), page);
    window->SetForeignKeyName(QStringLiteral("ID_ZAW_RYZYKO"));
    window->SetForeignKeyValue(assessment);
    if (key > 0)
        window->SetIndexID(key);
    window->SetMethod(m_method);
    // Shown borderless in its tab, without its own buttons, and loaded now: a tab never looked at
    // is saved as it is stored.
    window->setWindowFlags(Qt::Widget);
    for (QWidget *button : std::initializer_list<QWidget *>{window->btnOK, window->btnCancel})
        button->hide();
    auto *fill = new QVBoxLayout(page);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(window);
    window->show();
    window->ForceSetBaseInfo();
    window->ForceLoadData();
    m_tabs.append({window});
    pcZagrozenia->addTab(page, Risk::tabCaption(pcZagrozenia->count() + 1, namePart));
    return window;
}

TfrmRyzykoAnalizaEdit *TRyzykoAnalizaTabs::AddHazard()
{
    TfrmRyzykoAnalizaEdit *window = addTab(m_assessment, 0, QStringLiteral("Nowe zagrożenie"));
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
    btnUsunZagrozenie->setEnabled(!Hazards().isEmpty());
}

QList<TfrmRyzykoAnalizaEdit *> TRyzykoAnalizaTabs::Hazards() const
{
    QList<TfrmRyzykoAnalizaEdit *> windows;
    for (const Tab &tab : m_tabs)
        if (!tab.removed)
            windows << tab.window;
    return windows;
}

QStringList TRyzykoAnalizaTabs::HazardNames() const
{
    QStringList names;
    for (TfrmRyzykoAnalizaEdit *window : Hazards())
        names << window->edCzynnik->text();
    return names;
}

void TRyzykoAnalizaTabs::Save(int assessment)
{
    m_assessment = assessment;
    m_saved.clear();
    for (const Tab &tab : std::as_const(m_tabs)) {
        if (tab.removed) {
            if (tab.window->IndexID() > 0)
                execSql(
                    m_owner->Database(),
                    QStringLiteral("DELETE FROM ZAW_RYZYKO_ANALIZA WHERE ID_ZAW_RYZYKO_ANALIZA=:ID_ZAW_RYZYKO_ANALIZA"),
                    {{"ID_ZAW_RYZYKO_ANALIZA", tab.window->IndexID()}});
            continue;
        }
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
    for (const Tab &tab : std::as_const(m_tabs))
        if (tab.removed)
            tab.window->SetIndexID(0); // its row is gone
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
                if (!m_tabs[i].removed && m_tabs[i].window->IndexID() == q.value(0).toInt()) {
                    m_tabs[i].removed = true;
                    pcZagrozenia->setTabVisible(i, false);
                }
    }
    updateButtons();
}

void TRyzykoAnalizaTabs::ForgetKeys()
{
    for (const Tab &tab : std::as_const(m_tabs))
        tab.window->SetIndexID(0);
}

QList<TfrmRyzykoAnalizaEdit *> TRyzykoAnalizaTabs::AllHazards() const
{
    QList<TfrmRyzykoAnalizaEdit *> windows;
    for (const Tab &tab : m_tabs)
        windows << tab.window;
    return windows;
}

Risk::SyncReport TRyzykoAnalizaTabs::Synchronise(int assessment, Risk::AnalysisMatch match)
{
    const Risk::SyncReport report = Risk::synchroniseMeasurements(m_owner->Database(), assessment, match);
    Load(assessment);
    return report;
}

} // namespace Ochronix
