#include "codedchoice.h"
#include "columnbinding.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QRadioButton>

namespace Ochronix {

namespace {
bool isNull(const QVariant &v)
{
    return !v.isValid() || v.isNull();
}

bool sameCode(const QVariant &code, const QVariant &value)
{
    if (isNull(code) || isNull(value))
        return false;
    bool okCode = false;
    bool okValue = false;
    const qlonglong a = code.toLongLong(&okCode);
    const qlonglong b = value.toLongLong(&okValue);
    if (okCode && okValue)
        return a == b;
    return code.toString() == value.toString();
}
} // namespace

int CodedChoice::indexOf(const QVariant &value) const
{
    for (int i = 0; i < items.size(); ++i) {
        if (isNull(value) ? isNull(items[i].code) : sameCode(items[i].code, value))
            return i;
    }
    const int other = fallbackIndex();
    return other >= 0 && other < items.size() ? other : -1;
}

QVariant CodedChoice::codeAt(int index) const
{
    return index >= 0 && index < items.size() ? items[index].code : QVariant();
}

CodedChoice CodedChoice::ThreeWay(const QString &first)
{
    return {{{first, {}}, {QStringLiteral("Tak"), 1}, {QStringLiteral("Nie"), 0}}};
}

void Coded::fill(QComboBox *combo, const CodedChoice &choice)
{
    combo->clear();
    combo->setEditable(false);
    for (const CodedItem &item : choice.items)
        Binding::addCodedItem(combo, item.text, isNull(item.code) ? Binding::NoneCode : item.code.toInt());
    combo->setProperty("codedFallback", choice.fallbackIndex());
    combo->setProperty("codedDefault", choice.defaultItem);
    combo->setCurrentIndex(choice.defaultItem);
}

CodedRadioGroup::CodedRadioGroup(const QString &caption, const CodedChoice &choice, int buttonColumns, QWidget *parent)
    : QGroupBox(caption, parent)
    , m_choice(choice)
    , m_group(new QButtonGroup(this))
{
    auto *layout = new QGridLayout(this);
    const int columns = buttonColumns > 0 ? buttonColumns : int(choice.items.size());
    for (int i = 0; i < choice.items.size(); ++i) {
        auto *button = new QRadioButton(choice.items[i].text, this);
        m_group->addButton(button, i);
        layout->addWidget(button, i / qMax(1, columns), i % qMax(1, columns));
    }
    connect(m_group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            Q_EMIT Changed();
    });
    SetCurrentIndex(choice.defaultItem);
}

int CodedRadioGroup::CurrentIndex() const
{
    return m_group->checkedId();
}

void CodedRadioGroup::SetCurrentIndex(int index)
{
    if (QAbstractButton *button = m_group->button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group never unchecks its last checked button by itself.
    const bool had = m_group->checkedButton() != nullptr;
    m_group->setExclusive(false);
    for (QAbstractButton *button : m_group->buttons())
        button->setChecked(false);
    m_group->setExclusive(true);
    if (had)
        Q_EMIT Changed();
}

QVariant CodedRadioGroup::Code() const
{
    return m_choice.codeAt(CurrentIndex());
}

void CodedRadioGroup::SetCode(const QVariant &value)
{
    SetCurrentIndex(m_choice.indexOf(value));
}

QAbstractButton *CodedRadioGroup::Button(int index) const
{
    return m_group->button(index);
}

} // namespace Ochronix
