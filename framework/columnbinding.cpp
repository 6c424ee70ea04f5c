#include "columnbinding.h"
#include "codedchoice.h"
#include "fields.h"
#include "inputfilters.h"
#include "formats.h"
#include "tableinfo.h"

#include "core/connection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>

namespace Ochronix::Binding {

namespace {

enum class Kind {
    RichText,
    Spin,
    DoubleSpin,
    Date,
    QtDate,
    Text,
    Combo,
    FixedCombo,
    Memo,
    Check,
    Radio,
    UserProperty,
    None
};

Kind kindOf(const QWidget *w)
{
    if (qobject_cast<const CodedRadioGroup *>(w))
        return Kind::Radio;
    if (qobject_cast<const QTextEdit *>(w))
        return Kind::RichText;
    if (qobject_cast<const QSpinBox *>(w))
        return Kind::Spin;
    if (qobject_cast<const QDoubleSpinBox *>(w))
        return Kind::DoubleSpin;
    if (qobject_cast<const DateEdit *>(w))
        return Kind::Date;
    if (qobject_cast<const QDateTimeEdit *>(w))
        return Kind::QtDate;
    if (qobject_cast<const QLineEdit *>(w))
        return Kind::Text;
    if (auto *combo = qobject_cast<const QComboBox *>(w))
        return combo->isEditable() ? Kind::Combo : Kind::FixedCombo;
    if (qobject_cast<const QPlainTextEdit *>(w))
        return Kind::Memo;
    if (qobject_cast<const QCheckBox *>(w))
        return Kind::Check;
    if (w->metaObject()->userProperty().isValid())
        return Kind::UserProperty;
    return Kind::None;
}

bool isNullValue(const QVariant &v)
{
    return !v.isValid() || v.isNull();
}

// A QDateEdit with a special value text shows its minimum date as "no date".
bool dateEditEmpty(const QDateTimeEdit *edit)
{
    return !edit->specialValueText().isEmpty() && edit->date() == edit->minimumDate();
}

void collect(const QObject *parent, QList<QWidget *> &out, const char *property)
{
    for (QObject *child : parent->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || qobject_cast<QDialog *>(w))
            continue;
        const QVariant v = w->property(property);
        if (v.isValid() && (v.typeId() == QMetaType::Bool ? v.toBool() : !v.toString().isEmpty()))
            out.append(w);
        collect(w, out, property);
    }
}

} // namespace

QString columnOf(const QWidget *control)
{
    return control->property("column").toString();
}

void bind(QWidget *control, const QString &column, bool required)
{
    control->setProperty("column", column);
    if (required)
        setRequired(control, true);
}

bool isRequired(const QWidget *control)
{
    return control->property("required").toBool();
}

void setRequired(QWidget *control, bool required)
{
    control->setProperty("required", required);
}

QList<QWidget *> boundControls(const QWidget *window)
{
    QList<QWidget *> result;
    collect(window, result, "column");
    return result;
}

QList<QWidget *> requiredControls(const QWidget *window)
{
    QList<QWidget *> result;
    collect(window, result, "required");
    return result;
}

void addCodedItem(QComboBox *combo, const QString &text, int code)
{
    combo->addItem(text, code);
}

bool hasCodes(const QComboBox *combo)
{
    for (int i = 0; i < combo->count(); ++i) {
        const QVariant data = combo->itemData(i);
        if (data.isValid() && data.canConvert<int>())
            return true;
    }
    return false;
}

namespace {
int findCode(const QComboBox *combo, qlonglong code)
{
    for (int i = 0; i < combo->count(); ++i) {
        const QVariant data = combo->itemData(i);
        bool ok = false;
        if (data.isValid() && data.toLongLong(&ok) == code && ok)
            return i;
    }
    return -1;
}
} // namespace

void load(QWidget *control, const QVariant &value, const ColumnInfo &column)
{
    const bool null = isNullValue(value);
    const QString text = column.type == ColumnInfo::Type::TextBlob ? blobText(value) : Format::valueText(value);
    switch (kindOf(control)) {
    case Kind::RichText: {
        auto *edit = static_cast<QTextEdit *>(control);
        if (column.isBlob() && Qt::mightBeRichText(text))
            edit->setHtml(text);
        else
            edit->setPlainText(text);
        break;
    }
    case Kind::Spin:
        static_cast<QSpinBox *>(control)->setValue(value.toInt());
        break;
    case Kind::DoubleSpin:
        static_cast<QDoubleSpinBox *>(control)->setValue(value.toDouble());
        break;
    case Kind::Date:
        static_cast<DateEdit *>(control)->setText(
            value.typeId() == QMetaType::QDateTime ? Format::dateText(value.toDate()) : text);
        break;
    case Kind::QtDate: {
        auto *edit = static_cast<QDateTimeEdit *>(control);
        edit->setDate(null ? edit->minimumDate() : value.toDate());
        break;
    }
    case Kind::Text: {
        auto *edit = static_cast<QLineEdit *>(control);
        if (text.size() > edit->maxLength())
            edit->setMaxLength(int(text.size())); // a stored value is never cut
        edit->setText(text);
        break;
    }
    case Kind::Combo: {
        auto *combo = static_cast<QComboBox *>(control);
        if (combo->lineEdit() && text.size() > combo->lineEdit()->maxLength())
            combo->lineEdit()->setMaxLength(int(text.size()));
        combo->setEditText(text);
        break;
    }
    case Kind::Radio:
        static_cast<CodedRadioGroup *>(control)->SetCode(value);
        break;
    case Kind::FixedCombo: {
        auto *combo = static_cast<QComboBox *>(control);
        combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        if (combo->count() == 0)
            break;
        const bool coded = hasCodes(combo);
        const QVariant fallback = combo->property("codedFallback");
        if (null) {
            if (coded && findCode(combo, NoneCode) >= 0)
                combo->setCurrentIndex(findCode(combo, NoneCode));
            else if (fallback.isValid())
                combo->setCurrentIndex(fallback.toInt());
            break;
        }
        int index = -1;
        if (coded) {
            bool ok = false;
            const qlonglong code = value.toLongLong(&ok);
            index = ok ? findCode(combo, code) : -1;
        } else {
            index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        }
        if (index >= 0)
            combo->setCurrentIndex(index);
        else if (fallback.isValid())
            combo->setCurrentIndex(fallback.toInt());
        break;
    }
    case Kind::Memo:
        control->setProperty("settingText", true); // a stored text is never cut
        static_cast<QPlainTextEdit *>(control)->setPlainText(text);
        control->setProperty("settingText", false);
        break;
    case Kind::Check:
        if (!null)
            static_cast<QCheckBox *>(control)->setChecked(value.typeId() == QMetaType::Bool ? value.toBool()
                                                                                            : value.toLongLong() != 0);
        break;
    case Kind::UserProperty:
        control->metaObject()->userProperty().write(control, value);
        break;
    case Kind::None:
        break;
    }
}

QVariant save(const QWidget *control)
{
    switch (kindOf(control)) {
    case Kind::Spin:
        return static_cast<const QSpinBox *>(control)->value();
    case Kind::DoubleSpin:
        return static_cast<const QDoubleSpinBox *>(control)->value();
    case Kind::FixedCombo: {
        auto *combo = static_cast<const QComboBox *>(control);
        const int index = combo->currentIndex();
        if (index < 0)
            return {};
        if (hasCodes(combo)) {
            const QVariant code = combo->itemData(index);
            if (!code.isValid() || code.toLongLong() == NoneCode)
                return {};
            return code.toLongLong();
        }
        return combo->itemText(index);
    }
    case Kind::Date: {
        const QDate date = static_cast<const DateEdit *>(control)->date();
        return date.isValid() ? QVariant(date) : QVariant();
    }
    case Kind::QtDate: {
        auto *edit = static_cast<const QDateTimeEdit *>(control);
        return dateEditEmpty(edit) ? QVariant() : QVariant(edit->date());
    }
    case Kind::RichText: {
        auto *edit = static_cast<const QTextEdit *>(control);
        return edit->document()->isEmpty() ? QString(QLatin1String("")) : edit->toHtml();
    }
    case Kind::Text: {
        QString text = static_cast<const QLineEdit *>(control)->text();
        if (control->property("postCode").toBool())
            text = completePostCode(text);
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    case Kind::Radio:
        return static_cast<const CodedRadioGroup *>(control)->Code();
    case Kind::Combo: {
        const QString text = static_cast<const QComboBox *>(control)->currentText();
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    case Kind::Check:
        return static_cast<const QCheckBox *>(control)->isChecked() ? -1 : 0;
    case Kind::Memo: {
        QString text = static_cast<const QPlainTextEdit *>(control)->toPlainText();
        if (text.isNull())
            text = QString(QLatin1String("")); // an empty memo is an empty text, not NULL
        return text;
    }
    case Kind::UserProperty:
        return control->metaObject()->userProperty().read(control);
    case Kind::None:
        break;
    }
    return {};
}

bool isEmpty(const QWidget *control)
{
    switch (kindOf(control)) {
    case Kind::Text:
        return static_cast<const QLineEdit *>(control)->text().isEmpty();
    case Kind::Date:
        return static_cast<const DateEdit *>(control)->isBlank();
    case Kind::Radio:
        return static_cast<const CodedRadioGroup *>(control)->CurrentIndex() < 0;
    case Kind::Combo:
        return static_cast<const QComboBox *>(control)->currentText().isEmpty();
    case Kind::FixedCombo:
        return static_cast<const QComboBox *>(control)->currentIndex() < 0;
    case Kind::Memo:
        return static_cast<const QPlainTextEdit *>(control)->toPlainText().isEmpty();
    case Kind::RichText:
        return static_cast<const QTextEdit *>(control)->document()->isEmpty();
    case Kind::QtDate:
        return dateEditEmpty(static_cast<const QDateTimeEdit *>(control));
    case Kind::UserProperty:
        return isNullValue(save(control)) || save(control).toString().isEmpty();
    case Kind::Spin:
    case Kind::DoubleSpin:
    case Kind::Check:
    case Kind::None:
        break;
    }
    return false;
}

bool connectChange(QWidget *control, QObject *context, const std::function<void()> &handler)
{
    switch (kindOf(control)) {
    case Kind::Text:
    case Kind::Date:
        QObject::connect(static_cast<QLineEdit *>(control), &QLineEdit::textChanged, context, handler);
        return true;
    case Kind::Combo:
        QObject::connect(static_cast<QComboBox *>(control), &QComboBox::editTextChanged, context, handler);
        return true;
    case Kind::FixedCombo:
        QObject::connect(static_cast<QComboBox *>(control), &QComboBox::currentIndexChanged, context, handler);
        return true;
    case Kind::Memo:
        QObject::connect(static_cast<QPlainTextEdit *>(control), &QPlainTextEdit::textChanged, context, handler);
        return true;
    case Kind::RichText:
        QObject::connect(static_cast<QTextEdit *>(control), &QTextEdit::textChanged, context, handler);
        return true;
    case Kind::Spin:
        QObject::connect(static_cast<QSpinBox *>(control), &QSpinBox::valueChanged, context, handler);
        return true;
    case Kind::DoubleSpin:
        QObject::connect(static_cast<QDoubleSpinBox *>(control), &QDoubleSpinBox::valueChanged, context, handler);
        return true;
    case Kind::QtDate:
        QObject::connect(static_cast<QDateTimeEdit *>(control), &QDateTimeEdit::dateChanged, context, handler);
        return true;
    case Kind::Radio:
        QObject::connect(static_cast<CodedRadioGroup *>(control), &CodedRadioGroup::Changed, context, handler);
        return true;
    case Kind::UserProperty: // custom widgets report no change to the binding
    case Kind::Check:
    case Kind::None:
        break;
    }
    return false;
}

void clear(QWidget *control)
{
    switch (kindOf(control)) {
    case Kind::RichText:
        static_cast<QTextEdit *>(control)->clear();
        break;
    case Kind::Spin: {
        auto *spin = static_cast<QSpinBox *>(control);
        spin->setValue(qBound(spin->minimum(), 0, spin->maximum()));
        break;
    }
    case Kind::DoubleSpin: {
        auto *spin = static_cast<QDoubleSpinBox *>(control);
        spin->setValue(qBound(spin->minimum(), 0.0, spin->maximum()));
        break;
    }
    case Kind::QtDate: {
        auto *edit = static_cast<QDateTimeEdit *>(control);
        edit->setDate(edit->minimumDate());
        break;
    }
    case Kind::Date:
    case Kind::Text:
        static_cast<QLineEdit *>(control)->clear();
        break;
    case Kind::Combo:
        static_cast<QComboBox *>(control)->setCurrentIndex(-1);
        static_cast<QComboBox *>(control)->setEditText(QString());
        break;
    case Kind::FixedCombo: {
        const QVariant initial = control->property("codedDefault");
        static_cast<QComboBox *>(control)->setCurrentIndex(initial.isValid() ? initial.toInt() : -1);
        break;
    }
    case Kind::Memo:
        static_cast<QPlainTextEdit *>(control)->clear();
        break;
    case Kind::Check:
        static_cast<QCheckBox *>(control)->setChecked(false);
        break;
    case Kind::Radio: {
        auto *group = static_cast<CodedRadioGroup *>(control);
        group->SetCurrentIndex(group->Choice().defaultItem);
        break;
    }
    case Kind::UserProperty:
        control->metaObject()->userProperty().write(control, QVariant());
        break;
    case Kind::None:
        break;
    }
}

bool takesTypedText(const QWidget *control)
{
    const Kind kind = kindOf(control);
    return kind == Kind::Text || kind == Kind::Combo;
}

QLabel *labelFor(QWidget *control)
{
    QWidget *window = control->window();
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->buddy() == control)
            return label;
    if (QWidget *parent = control->parentWidget())
        if (auto *form = qobject_cast<QFormLayout *>(parent->layout()))
            return qobject_cast<QLabel *>(form->labelForField(control));
    return nullptr;
}

} // namespace Ochronix::Binding
