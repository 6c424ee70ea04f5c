#pragma once
// TfrmChoroby, "Wykaz chorób zawodowych": the official list of occupational diseases (CHOROBY)
// for choosing a disease; only the diseases themselves are listed (ID_CHOROBY_U set, the
// headings of groups are not). It adds no rows and has no edit window. The rows supplied with
// the database (URZEDOWA) cannot be deleted: "Usuń" says so; rows added to the table later can.

#include "framework/frmbasegridwindow.h"
#include "framework/picker.h"

namespace Ochronix {

class TfrmChoroby : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmChoroby(Connection &database, int userID, TModeType mode = TModeType::mtSelected, QWidget *parent = nullptr);

    /// A disease as a key (ID_CHOROBY) with its name and its position in the list shown.
    static PickerSpec Picker(const QString &nameCaption, const QString &chooseCaption, const QString &clearCaption);

protected:
    void actDeleteExecute() override;
};

} // namespace Ochronix
