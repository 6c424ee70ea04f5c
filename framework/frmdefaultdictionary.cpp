#include "frmdefaultdictionary.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace Ochronix {

namespace {
// Adds the lines below parent (the tree's top when null); true when any line has a note.
bool addLines(QTreeWidgetItem *parent, QTreeWidget *tree, const QList<DictionaryLine> &lines)
{
    bool notes = false;
    for (const DictionaryLine &line : lines) {
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
        item->setText(0, line.text);
        if (!line.note.isEmpty()) {
            item->setText(1, line.note);
            item->setToolTip(0, line.note);
            item->setToolTip(1, line.note);
            notes = true;
        }
        notes = addLines(item, tree, line.children) || notes;
    }
    return notes;
}
} // namespace

TfrmDefaultDictionary::TfrmDefaultDictionary(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    SetDialogStyle(false);
    edCode = new QLineEdit(Contents());
    edCode->setObjectName(QStringLiteral("edCode"));
    edCode->setReadOnly(true);
    edCode->setAlignment(Qt::AlignRight);
    edCode->setMaximumWidth(120);
    edValue = new QLineEdit(Contents());
    edValue->setObjectName(QStringLiteral("edValue"));
    edValue->setReadOnly(true);
    tvLines = new QTreeWidget(Contents());
    tvLines->setObjectName(QStringLiteral("tvLines"));
    tvLines->setHeaderHidden(true);
    tvLines->setColumnCount(1);
    tvLines->setWordWrap(true);
    tvLines->header()->setStretchLastSection(true);
    connect(tvLines, &QTreeWidget::currentItemChanged, this, &TfrmDefaultDictionary::lineSelected);
    connect(tvLines, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        if (!IsHeading(item))
            btnOKClick();
    });

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Kod:"), edCode);
    form->addRow(QStringLiteral("Wartość:"), edValue);
    auto *layout = new QVBoxLayout(Contents());
    layout->addLayout(form);
    layout->addWidget(tvLines, 1);
    resize(640, 480);
}

void TfrmDefaultDictionary::SetDictionary(const QString &name, const QString &caption, int codeLength,
                                          int descriptionStart, const QList<DictionaryLine> &lines)
{
    setObjectName(name);
    setWindowTitle(caption);
    m_codeLength = codeLength;
    m_descriptionStart = descriptionStart;
    tvLines->clear();
    const bool notes = addLines(nullptr, tvLines, lines);
    tvLines->setColumnCount(notes ? 2 : 1);
    if (notes) {
        tvLines->header()->setStretchLastSection(false);
        tvLines->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        tvLines->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    }
    tvLines->expandAll();
    lineSelected();
}

QList<DictionaryLine> TfrmDefaultDictionary::LinesFromText(const QStringList &lines)
{
    QList<DictionaryLine> result;
    // The path of the line before: parents of the next deeper line.
    QList<QList<DictionaryLine> *> levels{&result};
    for (const QString &raw : lines) {
        if (raw.trimmed().isEmpty())
            continue;
        int depth = 0;
        while (depth < raw.size() && raw.at(depth) == QLatin1Char('\t'))
            ++depth;
        depth = qMin(depth, int(levels.size()) - 1);
        while (levels.size() > depth + 1)
            levels.removeLast();
        QList<DictionaryLine> *siblings = levels.last();
        siblings->append({raw.mid(depth), {}});
        levels.append(&siblings->last().children);
    }
    return result;
}

bool TfrmDefaultDictionary::IsHeading(const QTreeWidgetItem *item) const
{
    return item && item->childCount() > 0;
}

QString TfrmDefaultDictionary::CodeOf(const QString &line) const
{
    return line.left(m_codeLength);
}

QString TfrmDefaultDictionary::ValueOf(const QString &line) const
{
    return line.mid(m_descriptionStart - 1);
}

void TfrmDefaultDictionary::lineSelected()
{
    const QTreeWidgetItem *item = tvLines->currentItem();
    if (item && !IsHeading(item)) {
        edCode->setText(CodeOf(item->text(0)));
        edValue->setText(ValueOf(item->text(0)));
        edValue->setCursorPosition(0);
    }
    btnOK->setEnabled(!edCode->text().isEmpty());
}

void TfrmDefaultDictionary::SetCurrent(const QString &code, const QString &value)
{
    edCode->setText(code);
    edValue->setText(value);
    edValue->setCursorPosition(0);
    SetCode(code);
    btnOK->setEnabled(!edCode->text().isEmpty());
}

void TfrmDefaultDictionary::SetCode(const QString &code)
{
    if (code.isEmpty())
        return;
    edCode->setText(code);
    btnOK->setEnabled(true);
    for (QTreeWidgetItemIterator it(tvLines); *it; ++it)
        if (!IsHeading(*it) && CodeOf((*it)->text(0)) == code) {
            tvLines->setCurrentItem(*it);
            tvLines->scrollToItem(*it);
            return;
        }
}

QString TfrmDefaultDictionary::Code() const
{
    return edCode->text();
}

QString TfrmDefaultDictionary::Value() const
{
    return edValue->text();
}

bool TfrmDefaultDictionary::Accept()
{
    return !edCode->text().isEmpty();
}

} // namespace Ochronix
