#pragma once
// The authorities a business entity deals with: labour court, district prosecutor's office,
// labour inspectorate, social-insurance branch and statistical office. Each is a small address
// table (ULICA, NUMER, KOD_POCZTOWY, MIEJSCOWOSC) with a list window, also used for choosing
// the authority of an entity, and an edit window. The five pairs differ only in names and
// table, so they share TfrmUrzad and TfrmUrzadEdit.

#include "framework/frmbaseeditwindow.h"
#include "framework/frmbasegridwindow.h"
#include "framework/picker.h"

class QLineEdit;

namespace Ochronix {

/// Base of the five authority lists: every column of the table, grid columns "Miejscowość",
/// "Kod pocztowy", "Ulica", "Numer".
class TfrmUrzad : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    /// The table listed; its key is "ID_" + table.
    QString TableName() const { return m_table; }

    /// How an entity links an authority of the list List (table): "Dodaj" chooses it from the
    /// list, "Usuń" unlinks it; the address is shown in four fields.
    template<class List>
    static PickerSpec Picker(const QString &table)
    {
        checkIdentifier(table);
        return {.lookup = QStringLiteral("SELECT ULICA, NUMER, KOD_POCZTOWY, MIEJSCOWOSC FROM %1 WHERE ID_%1 = :ID_%1")
                              .arg(table),
                .chooser = PickerSpec::ListOf<List>(),
                .shown = {{QStringLiteral("Ulica:")},
                          {QStringLiteral("Numer:")},
                          {QStringLiteral("Kod pocztowy:")},
                          {QStringLiteral("Miejscowość:")}},
                .chooseCaption = QStringLiteral("Dodaj"),
                .chooseHint = QStringLiteral("Wybierz z listy"),
                .clearCaption = QStringLiteral("Usuń"),
                .clearHint = QStringLiteral("Usuń powiązanie"),
                .gridColumns = 2};
    }

protected:
    TfrmUrzad(Connection &database, int userID, TModeType mode, QWidget *parent, const QString &name,
              const QString &caption, const QString &table);

private:
    QString m_table;
};

/// Base of the five authority edit windows: "Ulica:", "Numer:", "Kod pocztowy:" (a postal-code
/// field), "Miejscowość:".
class TfrmUrzadEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    QLineEdit *edUlica = nullptr;
    QLineEdit *edNumer = nullptr;
    QLineEdit *edKodPocztowy = nullptr;
    QLineEdit *edMiejscowosc = nullptr;

protected:
    TfrmUrzadEdit(Connection &database, int userID, QWidget *parent, const QString &name, const QString &caption,
                  const QString &table);
};

class TfrmSadPracyEdit : public TfrmUrzadEdit
{
    Q_OBJECT
public:
    TfrmSadPracyEdit(Connection &database, int userID, QWidget *parent = nullptr);
};

class TfrmSadPracy : public TfrmUrzad
{
    Q_OBJECT
public:
    TfrmSadPracy(Connection &database, int userID, TModeType mode = TModeType::mtNormal, QWidget *parent = nullptr);
};

class TfrmProkuraturaRejonowaEdit : public TfrmUrzadEdit
{
    Q_OBJECT
public:
    TfrmProkuraturaRejonowaEdit(Connection &database, int userID, QWidget *parent = nullptr);
};

class TfrmProkuraturaRejonowa : public TfrmUrzad
{
    Q_OBJECT
public:
    TfrmProkuraturaRejonowa(Connection &database, int userID, TModeType mode = TModeType::mtNormal,
                            QWidget *parent = nullptr);
};

class TfrmPanstwowaInspekcjaPracyEdit : public TfrmUrzadEdit
{
    Q_OBJECT
public:
    TfrmPanstwowaInspekcjaPracyEdit(Connection &database, int userID, QWidget *parent = nullptr);
};

class TfrmPanstwowaInspekcjaPracy : public TfrmUrzad
{
    Q_OBJECT
public:
    TfrmPanstwowaInspekcjaPracy(Connection &database, int userID, TModeType mode = TModeType::mtNormal,
                                QWidget *parent = nullptr);
};

class TfrmZUSEdit : public TfrmUrzadEdit
{
    Q_OBJECT
public:
    TfrmZUSEdit(Connection &database, int userID, QWidget *parent = nullptr);
};

class TfrmZUS : public TfrmUrzad
{
    Q_OBJECT
public:
    TfrmZUS(Connection &database, int userID, TModeType mode = TModeType::mtNormal, QWidget *parent = nullptr);
};

class TfrmFormUrzadStatystycznyEdit : public TfrmUrzadEdit
{
    Q_OBJECT
public:
    TfrmFormUrzadStatystycznyEdit(Connection &database, int userID, QWidget *parent = nullptr);
};

class TfrmFormUrzadStatystyczny : public TfrmUrzad
{
    Q_OBJECT
public:
    TfrmFormUrzadStatystyczny(Connection &database, int userID, TModeType mode = TModeType::mtNormal,
                              QWidget *parent = nullptr);
};

} // namespace Ochronix
