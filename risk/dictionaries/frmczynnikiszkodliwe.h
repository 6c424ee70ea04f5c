#pragma once
// "Czynniki szkodliwe": the catalogue of harmful factors of the hazard cards (REJESTR_CZYNN_SZKOD)
// with up to three limit values each. Only rows with their mark ID_REJESTR_CZYNN_SZKOD_U are
// listed (the supplied ones, and those added here, which the database marks). "Rodzaj" narrows
// the list to one kind ("P" dust, "C" chemical, "F" physical) and is the kind of a factor added
// while it is set; "Nazwa czynnika:" finds the factors whose name begins with the text (any
// letter case), on "Wyszukaj" or Enter, and stays in force when the list is refreshed.

#include "framework/frmbasegridwindow.h"

class QLineEdit;

namespace Ochronix {

class TfrmCzynnikiSzkodliwe : public TfrmBaseGridWindow
{
    Q_OBJECT
    Q_PROPERTY(QString Rodzaj READ Rodzaj WRITE SetRodzaj)
public:
    TfrmCzynnikiSzkodliwe(Connection &database, int userID, TModeType mode = TModeType::mtNormal,
                          QWidget *parent = nullptr);

    QString Rodzaj() const { return m_rodzaj; }
    void SetRodzaj(const QString &kind) { m_rodzaj = kind; }

    /// Every run of the list query applies the kind and "Nazwa czynnika:".
    void BuildListQuery() override;

    QLineEdit *edNazwa = nullptr;
    QAction *actSearch = nullptr;

protected:
    TfrmBaseEditWindow *CreateEditWindow() override;

private:
    QString m_rodzaj;
};

} // namespace Ochronix
