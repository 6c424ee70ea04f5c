#include "risk/assessment/ryzykopomiartabs.h"

#include "risk/measurements/frmryzykopomiaredit.h"
#include "risk/methods/measuredlevel.h"
#include "risk/methods/measurementsync.h"
#include "risk/methods/tabcaption.h"

#include "core/connection.h"
#include "core/messageservice.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

namespace Ochronix {

using namespace Risk;

namespace {

struct FactorItem
{
    QString menu; // the sub-menu ("Fizyczny") or empty
    QString caption;
    QString type;
    QString label;
};

const QList<FactorItem> &factorItems()
{
    static const QList<FactorItem> items{
        {{}, QStringLiteral("Chemiczny"), FactorType::Chemical, QStringLiteral("czynnik chemiczny")},
        {QStringLiteral("Fizyczny"), QStringLiteral("Hałas"), FactorType::Noise,
         QStringLiteral("czynnik fizyczny - hałas")},
        {QStringLiteral("Fizyczny"), QStringLiteral("Drgania"), FactorType::Vibration,
         QStringLiteral("czynnik fizyczny - drgania")},
        {{}, QStringLiteral("Pyły"), FactorType::TotalDust, QStringLiteral("Nowy czynnik pył")},
        {{}, QStringLiteral("Inne"), FactorType::Other, QStringLiteral("czynnik inny")},
    };
    return items;
}

// Height of the total-dust window above the respirable one.
constexpr int totalDustHeight = 135;

} // namespace

TRyzykoPomiarTabs::TRyzykoPomiarTabs(TfrmBaseWindow *owner, QWidget *parent)
    : TSubRecordTabs("pnlCzynniki", QStringLiteral("Czynniki szkodliwe"), parent)
    , m_owner(owner)
{
    SetForeignKeyName(QStringLiteral("ID_ZAW_RYZYKO"));
    btnDodajCzynnik = new QPushButton(QStringLiteral("Dodaj czynnik"), this);
    btnDodajCzynnik->setObjectName(QStringLiteral("btnDodajCzynnik"));
    pmDodajCzynnik = new QMenu(btnDodajCzynnik);
    pmDodajCzynnik->setObjectName(QStringLiteral("pmDodajCzynnik"));
    QMenu *physical = nullptr;
    for (const FactorItem &item : factorItems()) {
        QMenu *menu = pmDodajCzynnik;
        if (!item.menu.isEmpty()) {
            if (!physical)
                physical = pmDodajCzynnik->addMenu(item.menu);
            menu = physical;
        }
        const QString type = item.type;
        connect(menu->addAction(item.caption), &QAction::triggered, this, [this, type] {
            try {
                AddFactor(type);
            } catch (const DatabaseError &e) {
                messages().error(this, e.message());
            }
        });
    }
    btnDodajCzynnik->setMenu(pmDodajCzynnik);
    btnUsunCzynnik = new QPushButton(QStringLiteral("Usuń wybrany czynnik"), this);
    btnUsunCzynnik->setObjectName(QStringLiteral("btnUsunCzynnik"));
    connect(btnUsunCzynnik, &QPushButton::clicked, this, &TRyzykoPomiarTabs::RemoveFactor);
    Buttons()->addWidget(btnDodajCzynnik);
    Buttons()->addWidget(btnUsunCzynnik);
    Buttons()->addStretch();
    connect(this, &TSubRecordTabs::Changed, this, &TRyzykoPomiarTabs::updateButtons);
    updateButtons();
}

QString TRyzykoPomiarTabs::TypeLabel(const QString &type)
{
    const FactorKind kind = factorKind(type);
    for (const FactorItem &item : factorItems())
        if (factorKind(item.type) == kind)
            return item.label;
    return {};
}

TfrmRyzykoPomiarEdit *TRyzykoPomiarTabs::makeWindow(QWidget *page, int key, const QString &type)
{
    auto *window = new TfrmRyzykoPomiarEdit(m_owner->Database(), m_owner->UserID(), page);
    window->SetFactorType(type);
    Embed(window, page, m_assessment, key);
    return window;
}

void TRyzykoPomiarTabs::Load(int assessment)
{
    m_assessment = assessment;
    Clear();
    const QList<MeasuredFactor> factors = measuredFactors(m_owner->Database(), assessment);
    QList<bool> taken(factors.size(), false);
    for (int i = 0; i < factors.size(); ++i) {
        const MeasuredFactor &factor = factors[i];
        const FactorKind kind = factorKind(factor.type);
        if (kind == FactorKind::Unknown || kind == FactorKind::RespirableDust)
            continue;
        QWidget *page = NewPage();
        QList<TfrmBaseEditWindow *> windows{makeWindow(page, factor.key, factor.type)};
        if (kind == FactorKind::TotalDust) {
            windows[0]->setFixedHeight(totalDustHeight);
            const QString respirable = FactorType::RespirableDust + dustStampOf(factor.type);
            int pair = 0;
            for (int j = 0; j < factors.size() && pair == 0; ++j)
                if (!taken[j] && factors[j].type == respirable) {
                    taken[j] = true;
                    pair = factors[j].key;
                }
            windows << makeWindow(page, pair, respirable);
        }
        AddTab(page, windows, tabNamePart(factor.name));
    }
    SelectFirst();
}

QList<TfrmRyzykoPomiarEdit *> TRyzykoPomiarTabs::AddFactor(const QString &type)
{
    QWidget *page = NewPage();
    QList<TfrmRyzykoPomiarEdit *> windows{makeWindow(page, 0, type)};
    if (factorKind(type) == FactorKind::TotalDust) {
        windows[0]->setFixedHeight(totalDustHeight);
        windows << makeWindow(page, 0, FactorType::RespirableDust);
    }
    const int index = AddTab(page, {windows.begin(), windows.end()}, TypeLabel(type));
    pcTabs->setCurrentWidget(Tabs()[index].page);
    return windows;
}

void TRyzykoPomiarTabs::RemoveFactor()
{
    const int index = SelectedRecord();
    if (index < 0)
        return;
    QList<int> keys;
    for (TfrmBaseEditWindow *window : Tabs()[index].windows)
        if (window->IndexID() > 0)
            keys << window->IndexID();
    Remove(index);
    if (!keys.isEmpty())
        Q_EMIT FactorsRemoved(keys);
}

QList<TfrmRyzykoPomiarEdit *> TRyzykoPomiarTabs::Factors(bool withRemoved) const
{
    QList<TfrmRyzykoPomiarEdit *> factors;
    for (TfrmBaseEditWindow *window : Windows(withRemoved))
        factors << static_cast<TfrmRyzykoPomiarEdit *>(window);
    return factors;
}

void TRyzykoPomiarTabs::DeleteRow(TfrmBaseEditWindow *window)
{
    // The analyses made from the factor go with it.
    execSql(window->Database(),
            QStringLiteral("DELETE FROM ZAW_RYZYKO_ANALIZA WHERE ID_ZAW_RYZYKO_POMIAR = :ID_ZAW_RYZYKO_POMIAR"),
            {{"ID_ZAW_RYZYKO_POMIAR", window->IndexID()}});
    TSubRecordTabs::DeleteRow(window);
}

QString TRyzykoPomiarTabs::newStamp()
{
    // Two pairs stamped within one millisecond would pair wrongly: stamps never repeat.
    QDateTime when = QDateTime::currentDateTime();
    QString stamp = dustPairingStamp(when);
    while (stamp <= m_lastStamp) {
        when = when.addMSecs(1);
        stamp = dustPairingStamp(when);
    }
    m_lastStamp = stamp;
    return stamp;
}

void TRyzykoPomiarTabs::BeforeSaveTab(const Tab &tab)
{
    if (tab.windows.size() != 2)
        return;
    auto *total = static_cast<TfrmRyzykoPomiarEdit *>(tab.windows[0]);
    auto *respirable = static_cast<TfrmRyzykoPomiarEdit *>(tab.windows[1]);
    QString stamp = dustStampOf(total->FactorType());
    if (stamp.isEmpty()) {
        stamp = newStamp();
        total->SetFactorType(FactorType::TotalDust + stamp);
    }
    respirable->SetFactorType(FactorType::RespirableDust + stamp);
    respirable->SetFactorName(total->FactorName());
}

void TRyzykoPomiarTabs::updateButtons()
{
    btnUsunCzynnik->setEnabled(HasRecords());
}

} // namespace Ochronix
