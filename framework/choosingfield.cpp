#include "choosingfield.h"
#include "formats.h"
#include "frmbasegridwindow.h"

#include "framework/application.h"
#include "core/connection.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSqlRecord>

#include <memory>

namespace Ochronix {

ChoosingField::ChoosingField(QLineEdit *idField, const QList<QLineEdit *> &shownFields, QWidget *owner)
    : QObject(owner)
    , m_idField(idField)
    , m_shown(shownFields)
    , m_owner(owner)
{
    m_idField->setReadOnly(true);
    for (QLineEdit *field : std::as_const(m_shown))
        field->setReadOnly(true);
}

void ChoosingField::SetButtons(QAbstractButton *choose, QAbstractButton *clear)
{
    if (choose)
        connect(choose, &QAbstractButton::clicked, this, [this] {
            try {
                Choose();
            } catch (const std::exception &e) {
                Application::showUnhandled(e);
            }
        });
    if (clear)
        connect(clear, &QAbstractButton::clicked, this, &ChoosingField::Clear);
}

QVariant ChoosingField::Key() const
{
    bool ok = false;
    const int key = m_idField->text().trimmed().toInt(&ok);
    return ok ? QVariant(key) : QVariant();
}

void ChoosingField::SetKey(const QVariant &key)
{
    m_idField->setText(key.isNull() || !key.isValid() ? QString() : key.toString());
    Refresh();
    Q_EMIT Changed();
}

void ChoosingField::fill(const QList<QVariant> &values)
{
    for (int i = 0; i < m_shown.size(); ++i)
        m_shown[i]->setText(i < values.size() ? Format::valueText(values[i]) : QString());
}

void ChoosingField::Refresh()
{
    const QVariant key = Key();
    fill(key.isValid() && m_lookup ? m_lookup(key) : QList<QVariant>());
}

void ChoosingField::Clear()
{
    m_idField->clear();
    fill({});
    Q_EMIT Changed();
}

bool ChoosingField::Choose()
{
    if (!m_chooser)
        return false;
    std::unique_ptr<TfrmBaseGridWindow> list(m_chooser(m_owner));
    if (!list)
        return false;
    const QVariant current = Key();
    if (current.isValid())
        list->SetSelectedFieldValue(current.toString());
    list->exec();
    if (!list->IsSelection())
        return false;
    const QVariant chosen = list->CurrentValue(0);
    QList<QVariant> fromRow;
    for (const QString &column : std::as_const(m_rowColumns))
        fromRow << list->CurrentValue(column);
    list.reset();

    Clear();
    m_idField->setText(chosen.toString());
    if (m_rowColumns.isEmpty()) {
        Refresh();
    } else {
        for (int i = 0; i < m_shown.size() && i < fromRow.size(); ++i)
            if (!fromRow[i].isNull() && fromRow[i].isValid())
                m_shown[i]->setText(Format::valueText(fromRow[i]));
    }
    Q_EMIT Changed();
    return true;
}

ChoosingField::Lookup ChoosingField::QueryLookup(Connection &connection, const QString &sql,
                                                 const QByteArray &parameter)
{
    return [&connection, sql, parameter](const QVariant &key) {
        QList<QVariant> values;
        QSqlQuery q = execSql(connection, sql, {{parameter.constData(), key}});
        if (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                values << q.value(i);
        return values;
    };
}

} // namespace Ochronix
