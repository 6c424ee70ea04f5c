#include "frmbasewindow.h"
#include "look.h"

#include "framework/application.h"
#include "framework/fields.h"
#include "framework/windowplacement.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolBar>
#include <QToolTip>

namespace Ochronix {

namespace {
const char highlightedProperty[] = "ochronixHighlight";
const char wheelProperty[] = "ochronixWheelRule";

// Drop-down lists, spin boxes and date/time fields change their value with the mouse wheel.
bool takesWheel(const QWidget *w)
{
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w);
}

// Single-line fields of the window; the editors inside spin boxes and drop-down lists are
// parts of those controls, not fields of their own.
bool isSingleLineField(const QWidget *w)
{
    auto *edit = qobject_cast<const QLineEdit *>(w);
    if (!edit)
        return false;
    const QWidget *owner = edit->parentWidget();
    return !qobject_cast<const QAbstractSpinBox *>(owner) && !qobject_cast<const QComboBox *>(owner);
}

// A text browser (a page viewer) is no field to edit.
bool isMultiLineField(const QWidget *w)
{
    return qobject_cast<const QPlainTextEdit *>(w)
        || (qobject_cast<const QTextEdit *>(w) && !qobject_cast<const QTextBrowser *>(w));
}
} // namespace

TfrmBaseWindow::TfrmBaseWindow(Connection &database, int userID, QWidget *parent)
    : QDialog(parent)
    , m_database(&database)
{
    SetDatabase(database);
    SetUserID(userID);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);
}

TfrmBaseWindow::~TfrmBaseWindow() = default;

void TfrmBaseWindow::SetDatabase(Connection &database)
{
    m_database = &database;
}

void TfrmBaseWindow::SetUserID(int userID)
{
    m_userID = userID;
}

void TfrmBaseWindow::SetDialogStyle(bool dialogStyle)
{
    m_dialogStyle = dialogStyle;
    setWindowFlag(Qt::WindowMaximizeButtonHint, !dialogStyle);
    setWindowFlag(Qt::WindowMinimizeButtonHint, !dialogStyle);
}

bool TfrmBaseWindow::HasPlacement() const
{
    return isWindow() && !objectName().isEmpty();
}

void TfrmBaseWindow::RestorePlacement()
{
    WindowPlacement::restore(this, !m_dialogStyle, m_maximizeOnDefault);
}

void TfrmBaseWindow::StorePlacement()
{
    WindowPlacement::store(this, !m_dialogStyle);
}

void TfrmBaseWindow::setVisible(bool visible)
{
    if (visible && !isVisible() && !m_placementRestored && isWindow()) {
        m_placementRestored = true;
        if (!testAttribute(Qt::WA_Resized))
            adjustSize(); // the design size
        if (m_dialogStyle)
            setFixedSize(size());
        if (HasPlacement())
            RunGuarded([this] { RestorePlacement(); });
    } else if (!visible && isVisible() && m_placementRestored && HasPlacement()) {
        RunGuarded([this] { StorePlacement(); });
    }
    QDialog::setVisible(visible);
}

void TfrmBaseWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_shown && !event->spontaneous()) {
        m_shown = true;
        RunGuarded([this] { FormShow(); });
    }
}

void TfrmBaseWindow::keyPressEvent(QKeyEvent *event)
{
    if (!isWindow()) {
        QWidget::keyPressEvent(event); // ignored: it goes on to the parent
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmBaseWindow::FormShow()
{
    const QString caption = windowTitle();
    if (!m_prevCaption.isEmpty())
        setWindowTitle(caption.isEmpty() ? m_prevCaption : m_prevCaption + QStringLiteral(" - ") + caption);
    DrawComponents();
    attachFieldBehaviour();
    if (isWindow()) {
        auto *aid = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_X), this);
        aid->setObjectName(QStringLiteral("scDeveloperAid"));
        connect(aid, &QShortcut::activated, this, &TfrmBaseWindow::showDeveloperNames);
    }
}

void TfrmBaseWindow::DrawComponents()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Look::windowColor());
    setPalette(pal);
    setAutoFillBackground(true);
    for (QToolBar *bar : findChildren<QToolBar *>())
        bar->setStyleSheet(Look::gradientStyleSheet("QToolBar"));
    const QString menuSheet = QStringLiteral("QMenu::item:selected { color: black; background: qlineargradient(x1:0, "
                                             "y1:0, x2:1, y2:0, stop:0 %1, stop:1 %2); }")
                                  .arg(Look::windowColor().name(), Look::gradientEndColor().name());
    for (QMenu *menu : findChildren<QMenu *>())
        menu->setStyleSheet(menuSheet);
    for (QTabWidget *tabs : findChildren<QTabWidget *>())
        if (tabs->count() > 0)
            tabs->setCurrentIndex(0);
    for (QFrame *frame : findChildren<QFrame *>())
        if (frame->metaObject() == &QFrame::staticMetaObject)
            frame->setFrameShape(QFrame::NoFrame);
}

void TfrmBaseWindow::attachFieldBehaviour()
{
    for (QWidget *w : findChildren<QWidget *>()) {
        const QVariant filter = w->property("keyFilter");
        if (filter.isValid())
            attachKeyFilter(w, filter.toString());
        if ((isSingleLineField(w) || isMultiLineField(w)) && !w->property(highlightedProperty).toBool()) {
            w->setProperty(highlightedProperty, true);
            w->installEventFilter(this);
        }
        // They take the wheel only while they have the focus: scrolling a form never changes a
        // value on the way, and a click (not the wheel) gives them the focus.
        if (takesWheel(w) && !w->property(wheelProperty).toBool()) {
            w->setProperty(wheelProperty, true);
            w->setFocusPolicy(Qt::StrongFocus);
            w->installEventFilter(this);
        }
    }
}

void TfrmBaseWindow::AttachPostCodeCompletion(QLineEdit *field)
{
    field->setProperty("postCode", true);
}

void TfrmBaseWindow::AttachPostCodeField(QLineEdit *field)
{
    attachPostCodeField(field);
}

bool TfrmBaseWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel && watched->property(wheelProperty).toBool()
        && !static_cast<QWidget *>(watched)->hasFocus()) {
        event->ignore(); // goes on to the parent: the form scrolls
        return true;
    }
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        auto *field = static_cast<QWidget *>(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (event->type() == QEvent::FocusIn) {
            auto *edit = qobject_cast<QLineEdit *>(field);
            if (field != m_highlighted && !(edit && edit->isReadOnly()))
                EditEnter(field);
        } else if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            auto *edit = qobject_cast<QLineEdit *>(field);
            if (edit && edit->property("postCode").toBool())
                EditExitPostCode(edit);
            else
                EditExit(field);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmBaseWindow::EditEnter(QWidget *field)
{
    if (m_highlighted && m_highlighted != field)
        EditExit(m_highlighted);
    QPalette pal = field->palette();
    m_colorEditBeforEnter = pal.color(QPalette::Base);
    pal.setColor(QPalette::Base, Look::entryHighlightColor());
    field->setPalette(pal);
    m_highlighted = field;
}

void TfrmBaseWindow::EditExit(QWidget *field)
{
    if (field != m_highlighted)
        return;
    QPalette pal = field->palette();
    pal.setColor(QPalette::Base, m_colorEditBeforEnter);
    field->setPalette(pal);
    m_highlighted = nullptr;
}

void TfrmBaseWindow::EditExitPostCode(QLineEdit *field)
{
    const QString completed = completePostCode(field->text());
    if (completed != field->text())
        field->setText(completed);
    EditExit(field);
}

void TfrmBaseWindow::ShowBalloonHint(QWidget *field, const QString &text, int msecs)
{
    field->setProperty("balloonHint", text);
    QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), text, field, QRect(), msecs);
}

void TfrmBaseWindow::showDeveloperNames()
{
    for (QWidget *w : findChildren<QWidget *>())
        w->setToolTip(w->objectName());
    setWindowTitle(objectName());
}

bool TfrmBaseWindow::RunGuarded(const std::function<void()> &step)
{
    try {
        step();
        return true;
    } catch (const std::exception &e) {
        Application::showUnhandled(e);
    }
    return false;
}

QDialogButtonBox *TfrmBaseWindow::CreateOkCancel(QPushButton *&ok, QPushButton *&cancel)
{
    auto *buttons = new QDialogButtonBox(this);
    ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    cancel = buttons->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    return buttons;
}

} // namespace Ochronix
