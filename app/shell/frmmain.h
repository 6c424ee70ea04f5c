#pragma once
// The main window: the start sequence runs when it is created (startUp), closing it
// stores its placement.

#include <QMainWindow>

class QLabel;

namespace Ochronix {

class Connection;

class TfrmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TfrmMain(Connection &connection, QWidget *parent = nullptr);

    /// Runs the start sequence; false when the program must end.
    bool startUp();

    QLabel *lblProgramVersion = nullptr;
    QLabel *lblDatabaseVersion = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Connection &m_connection;
};

} // namespace Ochronix
