#pragma once
// TfrmNowaBaza: the first start of an installed program. Its folder cannot be written, so when
// the local database named in the settings does not exist the user is offered a new one in his
// own data folder (~/.local/share/Kalmora/Ochronix/Ochronix.fdb), empty or with demonstration
// data, with the password of the account "admin" he chooses; its path goes into the settings.

#include "framework/frmbaseconfigurationwindow.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace Ochronix {

class TfrmNowaBaza : public TfrmBaseConfigurationWindow
{
    Q_OBJECT
public:
    TfrmNowaBaza(Connection &database, const QString &missingPath, QWidget *parent = nullptr);

    /// Whether the settings name a local database file that does not exist.
    static bool databaseMissing();
    /// Where a new database of this user goes.
    static QString userDatabasePath();

    QLabel *lblPolozenie = nullptr;
    QRadioButton *rbPusta = nullptr;
    QRadioButton *rbDemo = nullptr;
    QLineEdit *edHaslo = nullptr;
    QLineEdit *edHaslo2 = nullptr;

public Q_SLOTS:
    void btnOKClick() override;

protected:
    bool HasPlacement() const override { return false; }
};

} // namespace Ochronix
