#pragma once
// "Baza danych": the connection parameters kept in the settings store.

#include <QDialog>

class QLineEdit;

namespace Ochronix {

class Connection;

class TfrmDatabase : public QDialog
{
    Q_OBJECT
public:
    TfrmDatabase(Connection &connection, QWidget *parent = nullptr);

    QLineEdit *edDBServer = nullptr;
    QLineEdit *edDBServerPath = nullptr;
    QLineEdit *edUserName = nullptr;
    QLineEdit *edPassword = nullptr;

public Q_SLOTS:
    void btnOKClick();
    void btnBrowseClick();

private:
    Connection &m_connection;
};

} // namespace Ochronix
