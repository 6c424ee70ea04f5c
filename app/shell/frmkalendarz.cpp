#include "frmkalendarz.h"
#include "desktopcalendar.h"
#include "frmkalendarzedit.h"
#include "kalendarzviews.h"

#include "core/messageservice.h"
#include "app/shell/environment.h"
#include "framework/fields.h"
#include "framework/moduleregistry.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace Ochronix {

TfrmKalendarz::TfrmKalendarz(Connection &database, int userID, int entityID, QWidget *parent)
    : TfrmBaseMDIWindow(database, userID, entityID, parent)
{
    setObjectName(QStringLiteral("frmKalendarz"));
    setWindowTitle(QStringLiteral("Kalendarz"));
    SetMaximizeOnDefault(true);
    m_entries = new KalendarzEntries(this);

    auto action = [this](const char *name, const QString &caption, const QKeySequence &shortcut) {
        auto *a = new QAction(caption, this);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(shortcut);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        return a;
    };
    actDodaj = action("actDodaj", QStringLiteral("&Dodaj"), QKeySequence(Qt::Key_Insert));
    actPopraw = action("actPopraw", QStringLiteral("&Popraw"), QKeySequence(Qt::CTRL | Qt::Key_E));
    actUsun = action("actUsun", QStringLiteral("&Usuń"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    connect(actDodaj, &QAction::triggered, this, [this] { RunGuarded([this] { actDodajExecute(); }); });
    connect(actPopraw, &QAction::triggered, this, [this] { RunGuarded([this] { actPoprawExecute(); }); });
    connect(actUsun, &QAction::triggered, this, [this] { RunGuarded([this] { actUsunExecute(); }); });

    auto button = [this](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    btnDodaj = button("btnDodaj", actDodaj->text());
    btnPopraw = button("btnPopraw", actPopraw->text());
    btnUsun = button("btnUsun", actUsun->text());
    btnTerminy = button("btnTerminy", QStringLiteral("Terminy badań i szkoleń"));
    btnZakoncz = button("btnZakoncz", QStringLiteral("Zakończ"));
    connect(btnDodaj, &QPushButton::clicked, actDodaj, &QAction::trigger);
    connect(btnPopraw, &QPushButton::clicked, actPopraw, &QAction::trigger);
    connect(btnUsun, &QPushButton::clicked, actUsun, &QAction::trigger);
    connect(btnTerminy, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnTerminyClick(); }); });
    connect(btnZakoncz, &QPushButton::clicked, this, &QWidget::close);

    // The planner pages.
    pcPlanner = new QTabWidget(this);
    pcPlanner->setObjectName(QStringLiteral("pcPlanner"));
    dvDzien = new TDayView(m_entries);
    sbDzien = new QScrollArea;
    sbDzien->setObjectName(QStringLiteral("sbDzien"));
    sbDzien->setWidgetResizable(true);
    sbDzien->setWidget(dvDzien);
    tsDzien = new QWidget;
    tsDzien->setObjectName(QStringLiteral("tsDzien"));
    auto *dayPage = new QVBoxLayout(tsDzien);
    dayPage->setContentsMargins(0, 0, 0, 0);
    auto *dayButtons = new QHBoxLayout;
    dayButtons->addWidget(btnDodaj);
    dayButtons->addWidget(btnPopraw);
    dayButtons->addWidget(btnUsun);
    dayButtons->addStretch();
    dayPage->addLayout(dayButtons);
    dayPage->addWidget(sbDzien, 1);
    wvTydzien = new TWeekView(m_entries);
    tsTydzien = wvTydzien;
    mvMiesiac = new TMonthView(m_entries);
    tsMiesiac = mvMiesiac;
    pcPlanner->addTab(tsDzien, QStringLiteral("Podgląd dzienny"));
    pcPlanner->addTab(tsTydzien, QStringLiteral("Podgląd tygodniowy"));
    pcPlanner->addTab(tsMiesiac, QStringLiteral("Podgląd miesięczny"));

    pmDzien = new QMenu(this);
    pmDzien->setObjectName(QStringLiteral("pmDzien"));
    pmDzien->addAction(actDodaj);
    pmDzien->addAction(actPopraw);
    pmDzien->addAction(actUsun);
    connect(dvDzien, &TPlannerView::contextMenuAt, this, [this](const QPoint &pos) { pmDzien->popup(pos); });

    for (TPlannerView *view : {static_cast<TPlannerView *>(dvDzien), static_cast<TPlannerView *>(wvTydzien),
                               static_cast<TPlannerView *>(mvMiesiac)}) {
        connect(view, &TPlannerView::selectionChanged, this, &TfrmKalendarz::updateActions);
        connect(view, &TPlannerView::entryActivated, this, [this] { RunGuarded([this] { actPoprawExecute(); }); });
    }
    connect(dvDzien, &TPlannerView::dayActivated, this, [this] { RunGuarded([this] { actDodajExecute(); }); });
    // A double-click on a day of the week or month view opens that day.
    for (TPlannerView *view : {static_cast<TPlannerView *>(wvTydzien), static_cast<TPlannerView *>(mvMiesiac)})
        connect(view, &TPlannerView::dayActivated, this, [this](const QDate &day) {
            RunGuarded([this, day] {
                SetDate(day);
                pcPlanner->setCurrentWidget(tsDzien);
            });
        });
    connect(pcPlanner, &QTabWidget::currentChanged, this, &TfrmKalendarz::pageChanged);

    // The side panel " Filtr".
    auto *filter = new QGroupBox(QStringLiteral(" Filtr"), this);
    filter->setObjectName(QStringLiteral("gbFiltr"));
    auto *filterLayout = new QVBoxLayout(filter);
    auto *lblDzien = new QLabel(QStringLiteral("Dzień"), filter);
    lblDzien->setObjectName(QStringLiteral("lblDzien"));
    dtDzien = new DateEdit(filter);
    dtDzien->setObjectName(QStringLiteral("dtDzien"));
    lblDzien->setBuddy(dtDzien);
    filterLayout->addWidget(lblDzien);
    filterLayout->addWidget(dtDzien);
    filterLayout->addStretch();
    filterLayout->addWidget(btnTerminy);
    filterLayout->addWidget(btnZakoncz);
    filter->setFixedWidth(200);
    connect(dtDzien, &QLineEdit::textChanged, this, [this] {
        const QDate date = dtDzien->date();
        if (date.isValid() && date != dvDzien->Date())
            RunGuarded([this, date] { SetDate(date); });
    });

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(pcPlanner, 1);
    layout->addWidget(filter);

    const QDate today = QDate::currentDate();
    dtDzien->setDate(today);
    for (TPlannerView *view : {static_cast<TPlannerView *>(dvDzien), static_cast<TPlannerView *>(wvTydzien),
                               static_cast<TPlannerView *>(mvMiesiac)})
        view->SetDate(today);
    pageChanged();
}

void TfrmKalendarz::FormShow()
{
    TfrmBaseMDIWindow::FormShow();
    loadRange();
    sbDzien->verticalScrollBar()->setValue(dvDzien->HourTop(7) - 26);
}

QDate TfrmKalendarz::Date() const
{
    return dvDzien->Date();
}

void TfrmKalendarz::SetDate(const QDate &date)
{
    if (!date.isValid())
        return;
    if (dtDzien->date() != date)
        dtDzien->setDate(date);
    dvDzien->SetDate(date);
    wvTydzien->SetDate(date);
    mvMiesiac->SetDate(date);
    loadRange();
    updateActions();
}

void TfrmKalendarz::loadRange()
{
    QDate begin = dvDzien->Range().first;
    QDate end = dvDzien->Range().second;
    for (const TPlannerView *view : {static_cast<TPlannerView *>(wvTydzien), static_cast<TPlannerView *>(mvMiesiac)}) {
        begin = qMin(begin, view->Range().first);
        end = qMax(end, view->Range().second);
    }
    if (m_entries->covers(begin, end))
        return;
    m_entries->merge(KalendarzStore::load(Database(), UserID(), begin, end));
    m_entries->markLoaded(begin, end);
}

TPlannerView *TfrmKalendarz::CurrentView() const
{
    if (pcPlanner->currentWidget() == tsTydzien)
        return wvTydzien;
    if (pcPlanner->currentWidget() == tsMiesiac)
        return mvMiesiac;
    return dvDzien;
}

void TfrmKalendarz::pageChanged()
{
    const bool dayPage = pcPlanner->currentWidget() == tsDzien;
    btnDodaj->setVisible(dayPage);
    btnPopraw->setVisible(dayPage);
    btnUsun->setVisible(dayPage);
    updateActions();
}

void TfrmKalendarz::updateActions()
{
    const bool entry = !CurrentView()->SelectedEntry().isEmpty();
    actPopraw->setEnabled(entry);
    actUsun->setEnabled(entry);
    btnPopraw->setEnabled(entry);
    btnUsun->setEnabled(entry);
}

KalendarzEntry TfrmKalendarz::NewEntryDefaults() const
{
    KalendarzEntry entry;
    entry.userID = UserID();
    if (CurrentView() == dvDzien && dvDzien->FirstSelectedHour() >= 0) {
        entry.start = QTime(dvDzien->FirstSelectedHour(), 0);
        const int last = dvDzien->LastSelectedHour();
        entry.stop = last >= 23 ? QTime(23, 59) : QTime(last + 1, 0);
    } else {
        const QTime now = QTime::currentTime();
        entry.start = QTime(now.hour(), now.minute());
        entry.stop = entry.start.hour() == 23 ? QTime(23, 59) : entry.start.addSecs(3600);
    }
    if (CurrentView() == dvDzien)
        entry.date = dvDzien->Date();
    else if (CurrentView()->SelectedDay().isValid())
        entry.date = CurrentView()->SelectedDay();
    else
        entry.date = dtDzien->date().isValid() ? dtDzien->date() : dvDzien->Date();
    return entry;
}

bool TfrmKalendarz::editEntry(const KalendarzEntry *entry)
{
    auto dialog = std::make_unique<TfrmKalendarzEdit>(Database(), UserID(), entry, this);
    if (!entry) {
        const KalendarzEntry defaults = NewEntryDefaults();
        dialog->SetNewEntryTimes(defaults.date, defaults.start, defaults.stop);
    }
    const QString ident = dialog->Entry().ident;
    const bool saved = Environment::execModal(*dialog) == QDialog::Accepted;
    dialog.reset();
    if (saved) {
        RefreshEntry(ident);
        CurrentView()->SelectEntry(ident);
    }
    return saved;
}

void TfrmKalendarz::actDodajExecute()
{
    editEntry(nullptr);
}

void TfrmKalendarz::actPoprawExecute()
{
    const QString ident = CurrentView()->SelectedEntry();
    const KalendarzEntry *shown = m_entries->find(ident);
    if (!shown)
        return;
    const KalendarzEntry entry = *shown;
    editEntry(&entry);
}

void TfrmKalendarz::actUsunExecute()
{
    const QString ident = CurrentView()->SelectedEntry();
    if (ident.isEmpty() || !m_entries->find(ident))
        return;
    if (!messages().question(this, QStringLiteral("Usuwanie"), QStringLiteral("Usunąć pozycję ?")))
        return;
    m_entries->remove(ident);
    try {
        KalendarzStore::remove(Database(), ident);
    } catch (const DatabaseError &e) {
        messages().error(this, QStringLiteral("Nie można usunąć pozycji.\r\nKomunikat o błędzie: \r\n") + e.message());
    }
    RefreshEntry(ident);
    KalendarzNotifier::instance().notifyChanged();
}

void TfrmKalendarz::RefreshEntry(const QString &ident)
{
    if (const std::optional<KalendarzEntry> stored = KalendarzStore::read(Database(), ident))
        m_entries->put(*stored);
    else
        m_entries->remove(ident);
    updateActions();
}

void TfrmKalendarz::btnTerminyClick()
{
    ModuleRegistry::instance().open(QStringLiteral("frmTerminarz"));
}

} // namespace Ochronix
