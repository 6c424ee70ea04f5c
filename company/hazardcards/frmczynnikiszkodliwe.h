#pragma once
// "Czynniki szkodliwe": the catalogue of harmful factors the measurement cards of a position
// choose from (REJESTR_CZYNN_SZKOD). Only factors with their mark ID_REJESTR_CZYNN_SZKOD_U are
// listed; the database gives the mark to a factor added here, so it is listed like the supplied
// ones. The list may be narrowed to one kind of factor (SetRodzaj: "P" dust, "C" chemical, "F"
// physical); a factor added while it is narrowed receives that kind. "Wyszukaj" finds the
// factors whose name begins with "Nazwa czynnika:" (any letter case); a refresh keeps both.

#include "framework/frmbaseeditwindow.h"
#include "framework/frmbasegridwindow.h"
#include "framework/picker.h"

class QLineEdit;

namespace Ochronix {

class TfrmCzynnikiSzkodliwe : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmCzynnikiSzkodliwe(Connection &database, int userID, TModeType mode = TModeType::mtNormal,
                          QWidget *parent = nullptr);

    QString Rodzaj() const { return m_rodzaj; }
    void SetRodzaj(const QString &kind) { m_rodzaj = kind; }

    /// A measured factor of the given kind: its name shown.
    static PickerSpec Picker(const QString &kind, const QString &nameCaption, const QString &chooseCaption,
                             const QString &chooseHint);

    QLineEdit *edNazwaCzynnika = nullptr;
    QAction *actWyszukaj = nullptr;

protected:
    TfrmBaseEditWindow *CreateEditWindow() override;

private:
    QString m_rodzaj;
};

class TfrmCzynnikiSzkodliweEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmCzynnikiSzkodliweEdit(Connection &database, int userID, QWidget *parent = nullptr);

    /// The kind a new factor is stored with.
    void SetRodzaj(const QString &kind);

    QLineEdit *edRodzaj = nullptr;
    QLineEdit *edNormatyw[3] = {};

protected:
    void LoadData() override;
};

} // namespace Ochronix
