#pragma once
// The window of OchronixImport: choose the payroll program's database file, connect, pick the
// payer and the business entity, import.

#include "core/connection.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace Ochronix {

class PlatnikDatabase;

class TfrmImport : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmImport(QWidget *parent = nullptr);
    ~TfrmImport() override;

    /// The key kept with each entry of the lists.
    static constexpr int KeyRole = Qt::UserRole;

public Q_SLOTS:
    void btnSciezkaClick();
    void btnPolaczClick();
    void btnImportClick();

private:
    /// Shows the failure of an operation; true when fn ran without one.
    template<typename Fn>
    bool guarded(Fn &&fn);

    QLineEdit *edSciezka;
    QToolButton *btnSciezka;
    QLineEdit *edHaslo;
    QPushButton *btnPolacz;
    QComboBox *cbPlatnik;
    QComboBox *cbZaklad;
    QPushButton *btnImport;

    Connection m_connection;
    std::unique_ptr<PlatnikDatabase> m_platnik;
};

} // namespace Ochronix
