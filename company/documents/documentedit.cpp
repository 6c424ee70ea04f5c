#include "company/documents/documentedit.h"

#include "core/messageservice.h"
#include "framework/fields.h"
#include "framework/formbuilder.h"

#include <QDate>
#include <QSqlQuery>

namespace Ochronix {

TfrmDokumentEdit::TfrmDokumentEdit(const Subject &subject, const PickerSpec &picker, Connection &database, int userID,
                                   QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
    , m_subject(subject)
    , m_picker(picker)
    , m_columnName(subject.column.toLatin1())
{
    SetTableName(subject.table);
    FormBuilder form(this);
    Podmiot = form.Add<TPicker>({.name = "Podmiot",
                                 .column = m_columnName.constData(),
                                 .kind = FieldKind::Picker,
                                 .required = true,
                                 .picker = &m_picker});
    dtData = form.Add<DateEdit>({.name = "dtData",
                                 .column = "DATA",
                                 .caption = QStringLiteral("Data utworzenia:"),
                                 .kind = FieldKind::Date,
                                 .required = true});
    connect(Podmiot, &TPicker::Changed, this, &TfrmDokumentEdit::subjectChanged);
}

void TfrmDokumentEdit::NewRecord()
{
    dtData->setDate(QDate::currentDate());
}

void TfrmDokumentEdit::LoadData()
{
    TfrmBaseEditWindow::LoadData();
    m_accepted = Podmiot->Value();
    // A subject with a second document (made outside this window) is named, but kept: clearing
    // it would leave a document nobody can find.
    if (m_accepted.isValid() && hasOtherDocument(m_accepted))
        messages().warning(this, m_subject.duplicateMessage, windowTitle());
}

bool TfrmDokumentEdit::hasOtherDocument(const QVariant &subject)
{
    QSqlQuery q = execSqlNamed(Database(),
                               QStringLiteral("SELECT FIRST 1 ID_%1 FROM %1 WHERE ID_%1 <> :ID_%1 AND %2 = :%2")
                                   .arg(m_subject.table, m_subject.column),
                               {{QStringLiteral("ID_") + m_subject.table, IndexID()}, {m_subject.column, subject}});
    return q.next();
}

void TfrmDokumentEdit::subjectChanged()
{
    if (m_checking || IsLoading())
        return;
    const QVariant chosen = Podmiot->Value();
    if (chosen.isValid() && hasOtherDocument(chosen)) {
        messages().warning(this, m_subject.duplicateMessage, windowTitle());
        // The subject chosen before stays.
        m_checking = true;
        if (m_accepted.isValid())
            Podmiot->SetValue(m_accepted);
        else
            Podmiot->Clear();
        m_checking = false;
        return;
    }
    m_accepted = chosen;
}

} // namespace Ochronix
