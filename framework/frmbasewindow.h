#pragma once
// TfrmBaseWindow: the base of every window of the program.
//
// A window is created with the program's one database connection and the key of the
// logged-in user. It has no transaction object of its own: its reads and single writes run
// as statements of their own on the connection, and saves that belong together run inside an
// Ochronix::Transaction guard (docs/transactions.md).
//
// What it does for every derived window:
//  - placement: restored when a top-level window is first shown and stored whenever it is
//    hidden (closed, accepted, rejected), under "FormPlacement\" + objectName(); dialog-style
//    windows (SetDialogStyle) keep their design size; MaximizeOnDefault opens maximised when
//    nothing is stored;
//  - the caption prefix PrevCaption ("Jan Kowalski - Badania");
//  - the entry highlight: the single-line fields that are not read-only and the multi-line
//    fields turn light yellow while they have the focus (EditEnter/EditExit);
//  - the wheel rule: drop-down lists, spin boxes and date/time fields take the mouse wheel only
//    while they have the focus (the wheel scrolls the form instead of changing their value);
//  - typing filters and postal-code completion, attached in code (AttachFilter,
//    AttachPostCodeCompletion) or by the dynamic properties keyFilter="EditKeyPressNumericNIP"
//    and postCode=true on a field (for .ui files); see inputfilters.h;
//  - the common look (DrawComponents) and the developer aid Ctrl+Alt+Shift+X, which shows every
//    control's object name as its tool tip and the window's object name as its caption.
//
// First showing runs FormShow() once; derived windows extend it (call the base first).

#include "framework/inputfilters.h"

#include <QColor>
#include <QDialog>
#include <QPointer>

#include <functional>

class QDialogButtonBox;
class QLineEdit;
class QPushButton;

namespace Ochronix {

class Connection;

class TfrmBaseWindow : public QDialog
{
    Q_OBJECT
public:
    /// Sets the connection and the user through SetDatabase and SetUserID (the base versions:
    /// a derived window's overrides do not run from the base's constructor).
    TfrmBaseWindow(Connection &database, int userID, QWidget *parent = nullptr);
    ~TfrmBaseWindow() override;

    Connection &Database() const { return *m_database; }
    int UserID() const { return m_userID; }
    virtual void SetDatabase(Connection &database);
    virtual void SetUserID(int userID);

    QString PrevCaption() const { return m_prevCaption; }
    void SetPrevCaption(const QString &caption) { m_prevCaption = caption; }

    bool MaximizeOnDefault() const { return m_maximizeOnDefault; }
    void SetMaximizeOnDefault(bool maximize) { m_maximizeOnDefault = maximize; }
    /// Dialog-style windows cannot be resized and keep their design size.
    bool IsDialogStyle() const { return m_dialogStyle; }
    void SetDialogStyle(bool dialogStyle);

    void RestorePlacement();
    void StorePlacement();

    /// Typing filters (inputfilters.h), by kind or by name ("EditKeyPressNumericNIP").
    static void AttachFilter(QWidget *field, KeyFilter filter) { attachKeyFilter(field, filter); }
    static bool AttachFilter(QWidget *field, const QString &name) { return attachKeyFilter(field, name); }
    /// Completes a postal code when the field is left ("12345" -> "12-345"), EditExitPostCode,
    /// and when an edit window saves it.
    static void AttachPostCodeCompletion(QLineEdit *field);
    /// A postal-code field "NN-NNN", typed with or without the dash (fields.h).
    static void AttachPostCodeField(QLineEdit *field);

    /// A balloon hint below a field that disappears after msecs; it never blocks anything.
    /// The field keeps the text in its property "balloonHint" until the next hint.
    static void ShowBalloonHint(QWidget *field, const QString &text, int msecs = 5000);

    /// The colour a field had before the entry highlight.
    QColor ColorEditBeforEnter() const { return m_colorEditBeforEnter; }

    /// Whether the first showing (FormShow) has run.
    bool WasShown() const { return m_shown; }

    void setVisible(bool visible) override;

protected:
    /// The show step, run once when the window is first shown: caption prefix, look,
    /// entry highlight and the typing filters named by properties.
    virtual void FormShow();
    /// Styles the window and its controls with the common look.
    virtual void DrawComponents();
    /// Whether the window's placement is restored and stored (top-level windows).
    virtual bool HasPlacement() const;

    void EditEnter(QWidget *field);
    void EditExit(QWidget *field);
    void EditExitPostCode(QLineEdit *field);

    void showEvent(QShowEvent *event) override;
    /// An embedded window leaves Escape and Enter to the window it sits in.
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    /// Runs a step that may fail with an error and shows the error like the general error
    /// handler does; false when it failed.
    bool RunGuarded(const std::function<void()> &step);

    /// The "OK" (default) and "Anuluj" buttons of a dialog, named btnOK and btnCancel.
    QDialogButtonBox *CreateOkCancel(QPushButton *&ok, QPushButton *&cancel);

private:
    void showDeveloperNames();
    void attachFieldBehaviour();

    Connection *m_database;
    int m_userID = 0;
    QString m_prevCaption;
    bool m_maximizeOnDefault = false;
    bool m_dialogStyle = false;
    bool m_placementRestored = false;
    bool m_shown = false;
    QColor m_colorEditBeforEnter;
    QPointer<QWidget> m_highlighted;
};

} // namespace Ochronix
