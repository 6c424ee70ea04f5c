#pragma once
// "Badania lekarskie specjalistyczne wymagane na stanowisku": the specialist examinations a job
// position requires (BADANIA_SPEC_STANOW). They are not copied to the employees on the position.

#include "framework/frmbaseeditwindow.h"
#include "framework/frmbasegridwindow.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace Ochronix {

class TfrmStanowiskoBadanieSpec : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmStanowiskoBadanieSpec(Connection &database, int userID, int positionID, TModeType mode = TModeType::mtNormal,
                              QWidget *parent = nullptr);
};

class TfrmStanowiskoBadanieSpecEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmStanowiskoBadanieSpecEdit(Connection &database, int userID, QWidget *parent = nullptr);

    /// An editable list of the usual examinations; the text is stored.
    QComboBox *cbBadaniaSpec = nullptr;
    QLineEdit *edCzestosc = nullptr;
    QPlainTextEdit *memUwagi = nullptr;
};

} // namespace Ochronix
