#pragma once
// A part of an edit window's save: an embedded edit window, an editable detail grid. The
// window saves its own row and every part in one transaction:
//
//     1. every part checks what it holds (ValidateForSave shows its own message; false stops);
//     2. the window's row is written, then each part with the row's key (SavePart throws);
//     3. commit, then SaveCommitted for each part; on any failure the transaction is rolled
//        back, the window's new key returns to "new" and each part's SaveRolledBack puts back
//        what the failed attempt changed (keys drawn for new rows), so nothing typed is lost
//        and saving again works; the message names the part that failed (PartCaption).

#include <QString>
#include <QVariant>

namespace Ochronix {

class TSavePart
{
public:
    virtual ~TSavePart() = default;

    /// The name the failure message gives the part ("Uczestnicy", "Wykład 2").
    virtual QString PartCaption() const = 0;
    /// Checks the part before anything is written; shows its own message when false.
    virtual bool ValidateForSave() { return true; }
    /// Writes the part under the parent row's key, inside the parent's transaction; throws
    /// DatabaseError on failure.
    virtual void SavePart(const QVariant &parentKey) = 0;
    /// The transaction was rolled back: undo what SavePart changed in the part's state.
    virtual void SaveRolledBack() { }
    /// The transaction was committed.
    virtual void SaveCommitted() { }
};

} // namespace Ochronix
