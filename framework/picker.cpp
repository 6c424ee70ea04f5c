#include "picker.h"
#include "choosers.h"
#include "columnbinding.h"
#include "formats.h"
#include "frmbasewindow.h"
#include "frmdefaultdictionary.h"

#include "core/connection.h"
#include "core/messageservice.h"
#include "framework/application.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QStyle>
#include <QVBoxLayout>

#include <memory>

namespace Ochronix {

namespace {
QPushButton *pickerButton(QWidget *parent, const QString &name, const QString &caption, const QString &hint)
{
    auto *button = new QPushButton(caption, parent);
    // A button without a caption shows the clearing picture instead (the hint says what it does).
    if (caption.isEmpty())
        button->setIcon(parent->style()->standardIcon(QStyle::SP_LineEditClearButton));
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setAutoDefault(false);
    return button;
}

// The parameter of the lookup that takes the key: the first ":NAME" of its text.
QString keyParameter(const QString &lookup)
{
    static const QRegularExpression param(QStringLiteral(":([A-Za-z_][A-Za-z0-9_]*)"));
    const QRegularExpressionMatch m = param.match(lookup);
    return m.hasMatch() ? m.captured(1) : QString();
}
} // namespace

TPicker::TPicker(const PickerSpec &spec, const QString &name, const QString &column, TfrmBaseWindow *owner,
                 QWidget *parent)
    : QWidget(parent)
    , m_spec(spec)
    , m_owner(owner)
{
    setObjectName(QStringLiteral("pk") + name);
    m_value = new QLineEdit(this);
    m_value->setObjectName(spec.valueIsText || spec.dictionary ? name : QStringLiteral("edId") + name);
    m_value->setReadOnly(true);
    if (!column.isEmpty())
        Binding::bind(m_value, column);
    const bool textValue = spec.valueIsText || bool(spec.dictionary);
    if (!textValue)
        m_value->hide();
    if (spec.typed)
        m_value->setReadOnly(false);
    for (int i = 0; i < spec.shown.size(); ++i) {
        auto *field = new QLineEdit(this);
        field->setObjectName(spec.shown[i].name.isEmpty() ? QStringLiteral("ed%1%2").arg(name).arg(i + 1)
                                                          : spec.shown[i].name);
        field->setReadOnly(!spec.typed);
        if (!spec.shownColumns.value(i).isEmpty())
            Binding::bind(field, spec.shownColumns.value(i));
        m_shown << field;
    }
    if (spec.typed) {
        connect(m_value, &QLineEdit::textEdited, this, &TPicker::Changed);
        for (QLineEdit *field : std::as_const(m_shown))
            connect(field, &QLineEdit::textEdited, this, &TPicker::Changed);
    }
    m_choose = pickerButton(this, QStringLiteral("btnWybierz") + name, spec.chooseCaption, spec.chooseHint);
    if (spec.clearButton)
        m_clear = pickerButton(this, QStringLiteral("btnWyczysc") + name, spec.clearCaption, spec.clearHint);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(m_choose);
    if (m_clear)
        buttons->addWidget(m_clear);
    if (spec.gridColumns > 0) {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        buttons->addStretch();
        layout->addLayout(buttons);
        auto *grid = new QGridLayout;
        for (int i = 0; i < m_shown.size(); ++i) {
            const int row = i / spec.gridColumns;
            const int col = (i % spec.gridColumns) * 2;
            auto *label = new QLabel(spec.shown[i].caption, this);
            label->setBuddy(m_shown[i]);
            grid->addWidget(label, row, col);
            grid->addWidget(m_shown[i], row, col + 1);
            grid->setColumnStretch(col + 1, 1);
        }
        layout->addLayout(grid);
        if (textValue)
            layout->addWidget(m_value);
    } else {
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        if (textValue)
            layout->addWidget(m_value, 1);
        for (int i = 0; i < m_shown.size(); ++i) {
            if (!spec.shown[i].caption.isEmpty()) {
                auto *label = new QLabel(spec.shown[i].caption, this);
                label->setBuddy(m_shown[i]);
                layout->addWidget(label);
            }
            layout->addWidget(m_shown[i], i == m_shown.size() - 1 ? 2 : 1);
        }
        layout->addLayout(buttons);
    }
    if (!textValue)
        layout()->addWidget(m_value);

    connect(m_choose, &QPushButton::clicked, this, [this] {
        try {
            Choose();
        } catch (const std::exception &e) {
            Application::showUnhandled(e);
        }
    });
    if (m_clear)
        connect(m_clear, &QPushButton::clicked, this, &TPicker::Clear);
}

QVariant TPicker::Value() const
{
    const QString text = m_value->text().trimmed();
    if (text.isEmpty())
        return {};
    if (m_spec.valueIsText || m_spec.dictionary)
        return m_value->text();
    bool ok = false;
    const int key = text.toInt(&ok);
    return ok ? QVariant(key) : QVariant();
}

void TPicker::SetValue(const QVariant &value)
{
    m_value->setText(value.isValid() && !value.isNull() ? Format::valueText(value) : QString());
    Refresh();
    Q_EMIT Changed();
}

void TPicker::fill(const QList<QVariant> &values)
{
    for (int i = 0; i < m_shown.size(); ++i) {
        m_shown[i]->setText(i < values.size() ? Format::valueText(values[i]) : QString());
        m_shown[i]->setCursorPosition(0);
    }
}

void TPicker::Refresh()
{
    // Shown fields bound to columns hold what was stored beside the value.
    if (!m_spec.shownColumns.isEmpty())
        return;
    const QVariant key = Value();
    if (m_spec.dictionary && m_spec.dictionaryText) {
        fill({m_spec.dictionaryText(m_value->text())});
        return;
    }
    if (!key.isValid() || m_spec.lookup.isEmpty() || m_spec.valueIsText || m_spec.dictionary) {
        if (!m_spec.dictionary || !key.isValid())
            fill({});
        return;
    }
    NamedParams params{{keyParameter(m_spec.lookup), key}};
    if (m_spec.lookupParams)
        params << m_spec.lookupParams();
    QSqlQuery q = execSqlNamed(m_owner->Database(), m_spec.lookup, params);
    QList<QVariant> values;
    if (q.next())
        for (int i = 0; i < q.record().count(); ++i)
            values << q.value(i);
    fill(values);
}

void TPicker::Clear()
{
    m_value->clear();
    fill({});
    Q_EMIT Changed();
}

bool TPicker::Choose()
{
    if (m_spec.dictionary) {
        std::unique_ptr<TfrmDefaultDictionary> dictionary(m_spec.dictionary(*m_owner));
        if (!dictionary)
            return false;
        dictionary->SetCurrent(m_value->text(), m_shown.isEmpty() ? QString() : m_shown[0]->text());
        if (dictionary->exec() != QDialog::Accepted || dictionary->Code().isEmpty())
            return false;
        m_value->setText(dictionary->Code());
        fill({dictionary->Value()});
        Q_EMIT Changed();
        return true;
    }
    if (!m_spec.chooser)
        return false;
    std::unique_ptr<TfrmBaseGridWindow> list(m_spec.chooser(*m_owner));
    if (!list)
        return false;
    const QVariant current = Value();
    if (current.isValid()) {
        list->SetSelectedFieldName(m_spec.valueColumn);
        list->SetSelectedFieldValue(current.toString());
    }
    list->exec();
    if (!list->IsSelection() || list->RowCount() == 0)
        return false;
    const QVariant chosen =
        m_spec.valueColumn.isEmpty() ? list->CurrentValue(0) : list->CurrentValue(m_spec.valueColumn);
    QList<QVariant> fromRow;
    for (const QString &column : std::as_const(m_spec.fromChosenRow))
        fromRow << list->CurrentValue(column);
    list.reset();

    m_value->setText(Format::valueText(chosen));
    m_value->setCursorPosition(0);
    if (m_spec.fromChosenRow.isEmpty())
        Refresh();
    else
        fill(fromRow);
    Q_EMIT Changed();
    return true;
}

PickerSpec::DictionaryChooser PickerSpec::RegisteredDictionary(const QString &name)
{
    return [name](TfrmBaseWindow &owner) -> TfrmDefaultDictionary * {
        TfrmDefaultDictionary *dictionary = Choosers::createDictionary(name, owner.Database(), owner.UserID(), &owner);
        if (!dictionary)
            messages().warning(&owner, QStringLiteral("Ten słownik nie jest dostępny."));
        return dictionary;
    };
}

namespace {
void collectPickers(const QObject *parent, QList<TPicker *> &out)
{
    for (QObject *child : parent->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || qobject_cast<QDialog *>(w))
            continue;
        if (auto *picker = qobject_cast<TPicker *>(w))
            out.append(picker);
        collectPickers(w, out);
    }
}
} // namespace

QList<TPicker *> TPicker::InWindow(const QWidget *window)
{
    QList<TPicker *> result;
    collectPickers(window, result);
    return result;
}

} // namespace Ochronix
