#pragma once
// "Baza danych": the connection parameters kept in the settings store.

#include "framework/frmbaseconfigurationwindow.h"

class QLineEdit;

namespace Ochronix {

class Connection;

class TfrmDatabase : public TfrmBaseConfigurationWindow
{
    Q_OBJECT
public:
    explicit TfrmDatabase(Connection &connection, QWidget *parent = nullptr);

    QLineEdit *edDBServer = nullptr;
    QLineEdit *edDBServerPath = nullptr;
    QLineEdit *edUserName = nullptr;
    QLineEdit *edPassword = nullptr;

public Q_SLOTS:
    void btnOKClick() override;
    void btnBrowseClick();
};

} // namespace Ochronix
