#pragma once
// The common part of the two document edit windows.

#include "framework/frmbaseeditwindow.h"
#include "framework/picker.h"

namespace Ochronix {

class DateEdit;
class TPicker;

/// A document of one subject (employee or position): the subject is chosen from its list, and a
/// subject that has a document already is refused with a message; a document is never saved
/// without its subject.
class TfrmDokumentEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    struct Subject
    {
        QString table; ///< PRACOWNIK_DOKUMENT or STANOWISKO_DOKUMENT
        QString column; ///< ID_PRACOWNIK or ID_STANOWISKO
        QString duplicateMessage;
    };
    TfrmDokumentEdit(const Subject &subject, const PickerSpec &picker, Connection &database, int userID,
                     QWidget *parent);

    TPicker *Podmiot = nullptr;
    DateEdit *dtData = nullptr;

protected:
    void NewRecord() override;
    void LoadData() override;

private:
    /// Whether another document of the table belongs to the subject.
    bool hasOtherDocument(const QVariant &subject);
    void subjectChanged();

    Subject m_subject;
    PickerSpec m_picker;
    QByteArray m_columnName;
    QVariant m_accepted; ///< the subject the window last accepted
    bool m_checking = false;
};

} // namespace Ochronix
