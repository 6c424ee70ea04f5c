#pragma once
// TfrmKalendarz, "Kalendarz": the user's calendar, a module child window of the main window.
//
// Three pages - "Podgląd dzienny" (one-hour steps, one column "Wszyscy"), "Podgląd tygodniowy"
// and "Podgląd miesięczny" - show the user's entries; the filter " Filtr" with the date "Dzień"
// (today when opened) moves all three to its date. Whenever the views need days that were not
// read yet, the entries of those days are read and added, each entry once.
//
// "&Dodaj" (Insert), "&Popraw" (Ctrl+E) and "&Usuń" (Ctrl+Delete) sit on the day view and in
// its context menu (the shortcuts work on every page, for the entry selected there);
// "Terminy badań i szkoleń" opens the deadline overview, "Zakończ" closes the window.
// After every save or delete the view shows the entry as it is stored: a refused save or
// delete shows the database's message and changes nothing.

#include "kalendarzstore.h"

#include "framework/frmbasemdiwindow.h"

class QAction;
class QMenu;
class QPushButton;
class QScrollArea;
class QTabWidget;

namespace Ochronix {

class DateEdit;
class KalendarzEntries;
class TDayView;
class TMonthView;
class TPlannerView;
class TWeekView;

class TfrmKalendarz : public TfrmBaseMDIWindow
{
    Q_OBJECT
public:
    TfrmKalendarz(Connection &database, int userID, int entityID, QWidget *parent = nullptr);

    KalendarzEntries *Entries() const { return m_entries; }
    /// The "Dzień" filter: moves the three views to the date and reads what they need.
    void SetDate(const QDate &date);
    QDate Date() const;
    /// The view of the active page.
    TPlannerView *CurrentView() const;

    /// The day and times a new entry gets: the selected hour cells of the day view (now to
    /// now + 1 hour without a selection); the day view's day, or the day selected in the week
    /// or month view when that page is active, or else the "Dzień" date.
    KalendarzEntry NewEntryDefaults() const;

    void actDodajExecute();
    void actPoprawExecute();
    void actUsunExecute();
    void btnTerminyClick();
    /// Shows an entry as it is stored (or drops it from the views when it is not stored).
    void RefreshEntry(const QString &ident);

    QTabWidget *pcPlanner = nullptr;
    QWidget *tsDzien = nullptr;
    QWidget *tsTydzien = nullptr;
    QWidget *tsMiesiac = nullptr;
    QScrollArea *sbDzien = nullptr;
    TDayView *dvDzien = nullptr;
    TWeekView *wvTydzien = nullptr;
    TMonthView *mvMiesiac = nullptr;
    DateEdit *dtDzien = nullptr;
    QPushButton *btnDodaj = nullptr;
    QPushButton *btnPopraw = nullptr;
    QPushButton *btnUsun = nullptr;
    QPushButton *btnTerminy = nullptr;
    QPushButton *btnZakoncz = nullptr;
    QAction *actDodaj = nullptr;
    QAction *actPopraw = nullptr;
    QAction *actUsun = nullptr;
    QMenu *pmDzien = nullptr;

protected:
    void FormShow() override;

private:
    void loadRange();
    void pageChanged();
    void updateActions();
    /// Opens the entry dialog; true when it was saved.
    bool editEntry(const KalendarzEntry *entry);

    KalendarzEntries *m_entries = nullptr;
};

} // namespace Ochronix
