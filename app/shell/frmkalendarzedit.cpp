#include "frmkalendarzedit.h"
#include "desktopcalendar.h"

#include "core/messageservice.h"
#include "framework/fields.h"
#include "framework/formbuilder.h"
#include "framework/tableinfo.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>

namespace Ochronix {

TfrmKalendarzEdit::TfrmKalendarzEdit(Connection &database, int userID, const KalendarzEntry *entry, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
    , m_new(entry == nullptr)
{
    setObjectName(QStringLiteral("frmKalendarzEdit"));
    setWindowTitle(QStringLiteral("Kalendarz"));
    if (entry) {
        m_entry = *entry;
    } else {
        m_entry.ident = KalendarzStore::newIdent();
        m_entry.userID = userID;
        m_entry.date = QDate::currentDate();
        const QTime now = QTime::currentTime();
        m_entry.start = QTime(now.hour(), now.minute());
        m_entry.stop = m_entry.start.hour() == 23 ? QTime(23, 59) : m_entry.start.addSecs(3600);
    }

    // Not bound to columns: the entry is stored by KalendarzStore.
    FormBuilder form(this);
    form.Add(dtData, {.name = "dtData", .caption = QStringLiteral("Data"), .kind = FieldKind::Date});
    form.Add(dtCzasOd, {.name = "dtCzasOd", .caption = QStringLiteral("Czas od"), .kind = FieldKind::Time});
    form.Add(dtCzasDo, {.name = "dtCzasDo", .caption = QStringLiteral("Czas do"), .kind = FieldKind::Time});
    form.Add(memOpis, {.name = "memOpis", .caption = QStringLiteral("Opis"), .kind = FieldKind::Memo, .width = 40});
    form.Add(cbWazne, {.name = "cbWazne", .caption = QStringLiteral("Ważne"), .kind = FieldKind::Check});
    btnOK->setEnabled(true);
}

void TfrmKalendarzEdit::SetNewEntryTimes(const QDate &date, const QTime &start, const QTime &stop)
{
    m_entry.date = date;
    m_entry.start = start;
    m_entry.stop = stop;
}

void TfrmKalendarzEdit::LoadData()
{
    dtData->setDate(m_entry.date);
    dtCzasOd->setTime(m_entry.start);
    dtCzasDo->setTime(m_entry.stop);
    memOpis->setPlainText(m_entry.message);
    cbWazne->setChecked(m_entry.alarm);
    btnOK->setEnabled(true);
}

bool TfrmKalendarzEdit::SaveData()
{
    const QDate date = dtData->date();
    if (!date.isValid()) {
        messages().show(this, QStringLiteral("Błąd"), QStringLiteral("Błędna data"), MessageService::Icon::Warning);
        dtData->setFocus();
        return false;
    }
    const QTime start = dtCzasOd->time();
    const QTime stop = dtCzasDo->time();
    if (!start.isValid() || !stop.isValid() || stop <= start) {
        messages().show(this, QStringLiteral("Błąd"), QStringLiteral("Błędny zakres czasu"),
                        MessageService::Icon::Warning);
        dtCzasDo->setFocus();
        return false;
    }
    const QString text = memOpis->toPlainText();
    const int limit = TableInfo::read(Database(), QStringLiteral("KALENDARZ")).column(QStringLiteral("MESSAGE")).length;
    if (limit > 0 && text.size() > limit) {
        messages().show(this, QStringLiteral("Błąd"),
                        QStringLiteral("Opis może mieć najwyżej %1 znaków (wpisano %2).").arg(limit).arg(text.size()),
                        MessageService::Icon::Warning);
        memOpis->setFocus();
        return false;
    }

    KalendarzEntry entry = m_entry;
    entry.userID = UserID();
    entry.date = date;
    entry.start = QTime(start.hour(), start.minute());
    entry.stop = QTime(stop.hour(), stop.minute());
    entry.message = text;
    entry.alarm = cbWazne->isChecked();
    try {
        KalendarzStore::save(Database(), entry);
    } catch (const DatabaseError &e) {
        messages().error(this, QStringLiteral("Komunikat o błędzie: \r\n") + e.message());
        SaveFailed();
        return false;
    }
    m_entry = entry;
    KalendarzNotifier::instance().notifyChanged();
    return true;
}

} // namespace Ochronix
