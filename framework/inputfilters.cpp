#include "inputfilters.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace Ochronix {

namespace {

struct FilterName
{
    KeyFilter filter;
    const char *name;
};

constexpr FilterName filterNames[] = {
    {KeyFilter::NumericOnly, "NumericOnly"},
    {KeyFilter::NumericInteger, "NumericInteger"},
    {KeyFilter::NumericNIP, "NumericNIP"},
    {KeyFilter::NumericREGONPESEL, "NumericREGONPESEL"},
    {KeyFilter::NumericFloat, "NumericFloat"},
    {KeyFilter::NumericTime, "NumericTime"},
    {KeyFilter::CharsOnly, "CharsOnly"},
    {KeyFilter::NameStreetChars, "NameStreetChars"},
    {KeyFilter::CharsAll, "CharsAll"},
    {KeyFilter::PostCode, "PostCode"},
    {KeyFilter::NumericOnlyPostCode, "NumericOnlyPostCode"},
    {KeyFilter::DecimalColumn, "DecimalColumn"},
};

constexpr char16_t backspace = u'\b';
constexpr char16_t enter = u'\r';

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isLetter(QChar c)
{
    static const QString polish = QStringLiteral("ÓóĄąĆćĘęŁłŃńŚśŹźŻż");
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        || polish.contains(c);
}

bool oneOf(QChar c, const char16_t *set)
{
    for (; *set; ++set)
        if (c == QChar(*set))
            return true;
    return false;
}

// One filter object per field and role (typing filter, decimal-column filter).
class KeyFilterObject : public QObject
{
public:
    KeyFilterObject(QWidget *field, KeyFilter filter, const QString &role)
        : QObject(field)
        , m_filter(filter)
    {
        setObjectName(role);
        field->installEventFilter(this);
    }

    KeyFilter filter() const { return m_filter; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        auto *lineEdit = qobject_cast<QLineEdit *>(watched);
        // An editable drop-down hands its keys to its line edit itself, past the line edit's
        // event filters: its filter sits on the drop-down.
        if (auto *combo = qobject_cast<QComboBox *>(watched))
            lineEdit = combo->lineEdit();
        const int key = keyEvent->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape || key == Qt::Key_Delete)
            return false;
        QChar c;
        if (key == Qt::Key_Backspace)
            c = QChar(backspace);
        else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (lineEdit)
                return false; // types nothing into a single-line field; the window's default button takes it
            c = QChar(enter);
        } else {
            const QString text = keyEvent->text();
            if (text.isEmpty())
                return false; // a key that types nothing
            c = text.at(0);
            const Qt::KeyboardModifiers mods = keyEvent->modifiers();
            if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier))
                c = QChar(0x01); // Ctrl+letter: a control character, whatever text the platform gives
        }
        if (m_filter == KeyFilter::CharsAll)
            return false;
        if (!keyFilterAccepts(m_filter, c))
            return true;
        if (m_filter == KeyFilter::PostCode && lineEdit)
            return c != QChar(backspace) && !lineEdit->hasSelectedText() && lineEdit->text().size() >= 5;
        if (m_filter == KeyFilter::NumericOnlyPostCode && lineEdit)
            return postCodeDash(lineEdit, c);
        return false;
    }

private:
    // The automatic dash of EditKeyPressNumericOnlyPostCode; true swallows the character.
    static bool postCodeDash(QLineEdit *edit, QChar c)
    {
        if (edit->hasSelectedText())
            return false; // the character replaces the selection
        QString text = edit->text();
        const QChar dash = QLatin1Char('-');
        if (c == dash && (text.size() < 2 || text.contains(dash)))
            return true;
        if (text.size() >= 2 && !text.contains(dash) && c != QChar(backspace) && c != dash) {
            const int caret = edit->cursorPosition();
            QString withDash = text;
            withDash.insert(2, dash);
            if (withDash.indexOf(dash) == 2) {
                edit->setText(withDash);
                edit->setCursorPosition(text.size() < 3 ? withDash.size() : caret + 1);
                text = withDash;
            }
        }
        if (text.size() >= 6 && c != QChar(backspace) && c != QChar(enter))
            return true;
        return false;
    }

    KeyFilter m_filter;
};

const QString typingRole = QStringLiteral("ochronixTypingFilter");
const QString decimalRole = QStringLiteral("ochronixDecimalFilter");

KeyFilterObject *findFilter(const QWidget *field, const QString &role)
{
    return field->findChild<KeyFilterObject *>(role, Qt::FindDirectChildrenOnly);
}

} // namespace

KeyFilter keyFilterByName(const QString &name)
{
    QString n = name.trimmed();
    if (n.startsWith(QLatin1String("EditKeyPress")))
        n = n.mid(12);
    for (const FilterName &f : filterNames)
        if (n == QLatin1String(f.name))
            return f.filter;
    return KeyFilter::None;
}

QString keyFilterName(KeyFilter filter)
{
    for (const FilterName &f : filterNames)
        if (f.filter == filter)
            return QStringLiteral("EditKeyPress") + QLatin1String(f.name);
    return {};
}

void attachKeyFilter(QWidget *field, KeyFilter filter)
{
    const QString &role = filter == KeyFilter::DecimalColumn ? decimalRole : typingRole;
    if (KeyFilterObject *old = findFilter(field, role)) {
        if (old->filter() == filter)
            return;
        field->removeEventFilter(old);
        delete old;
    }
    if (filter != KeyFilter::None)
        new KeyFilterObject(field, filter, role);
}

bool attachKeyFilter(QWidget *field, const QString &name)
{
    const KeyFilter filter = keyFilterByName(name);
    if (filter == KeyFilter::None)
        return false;
    attachKeyFilter(field, filter);
    return true;
}

KeyFilter attachedKeyFilter(const QWidget *field)
{
    const KeyFilterObject *f = findFilter(field, typingRole);
    return f ? f->filter() : KeyFilter::None;
}

bool keyFilterAccepts(KeyFilter filter, QChar c)
{
    const bool digit = isDigit(c);
    switch (filter) {
    case KeyFilter::None:
    case KeyFilter::CharsAll:
        return true;
    case KeyFilter::NumericOnly:
        return digit || oneOf(c, u"\b\r ()+,-");
    case KeyFilter::NumericInteger:
    case KeyFilter::NumericNIP:
    case KeyFilter::NumericREGONPESEL:
        return digit || oneOf(c, u"\b\r");
    case KeyFilter::NumericFloat:
        return digit || oneOf(c, u"\b\r ,");
    case KeyFilter::NumericTime:
        return digit || oneOf(c, u"\b .:");
    case KeyFilter::CharsOnly:
        return isLetter(c) || oneOf(c, u"\b -.");
    case KeyFilter::NameStreetChars:
        return digit || isLetter(c) || oneOf(c, u"\b -.");
    case KeyFilter::PostCode:
        return digit || oneOf(c, u"\b-");
    case KeyFilter::NumericOnlyPostCode:
        return digit || oneOf(c, u"\b\r ,-");
    case KeyFilter::DecimalColumn:
        return digit || oneOf(c, u"\b,.");
    }
    return false;
}

QString completePostCode(const QString &text)
{
    if (text.size() < 3 || text.contains(QLatin1Char('-')))
        return text;
    QString code = text;
    code.remove(QLatin1Char(' '));
    code.insert(qMin(2, int(code.size())), QLatin1Char('-'));
    return code;
}

} // namespace Ochronix
