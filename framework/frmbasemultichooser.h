#pragma once
// TfrmBaseMultiChooser: a window to choose several rows of a list at once (the participants of a
// training from the employees). The upper grid is a list window's grid of candidates (its own
// query, filter rows and quick search); the lower grid holds the chosen rows. "Dodaj" (or a
// double click on a candidate) adds the current candidate unless it is chosen already, "Dodaj
// wszystko" every listed candidate not chosen yet, "Usuń" (or a double click on a chosen row)
// takes the current chosen row out, "Usuń wszystko" empties the chosen list; "OK" closes with
// Accepted, "Anuluj" without. The list's add, edit, delete and print commands are hidden and
// its refresh is captioned "Wyszukaj".
//
//     TfrmUczestnicyWybierz chooser(db, userID, entityID, this);
//     if (chooser.exec() == QDialog::Accepted)
//         for (const QVariant &key : chooser.ChosenKeys()) ...

#include "framework/frmbasegridwindow.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace Ochronix {

class TfrmBaseMultiChooser : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmBaseMultiChooser(Connection &database, int userID, QWidget *parent = nullptr);

    /// The columns the chosen list shows: fields of the candidates' query and captions (the
    /// list's declared columns unless set).
    void SetChosenColumns(const QList<QPair<QString, QString>> &columns);
    void SetChosenCaption(const QString &caption);

    /// The keys (first column) of the chosen rows, in the order they were chosen.
    QList<QVariant> ChosenKeys() const;
    int ChosenCount() const { return int(m_chosen.size()); }
    /// A field of a chosen row as the candidates' query gave it.
    QVariant ChosenValue(int row, const QString &field) const;

    void ChooseCurrent();
    void ChooseAll();
    void RemoveCurrent();
    void RemoveAll();

    QLabel *lblWybrane = nullptr;
    QTableWidget *gridChosen = nullptr;
    QPushButton *btnDodaj = nullptr;
    QPushButton *btnDodajWszystko = nullptr;
    QPushButton *btnUsun = nullptr;
    QPushButton *btnUsunWszystko = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;

protected:
    void gridDblClick() override;

private:
    bool isChosen(const QVariant &key) const;
    void addRow(int row);
    void showChosen();
    QList<QPair<QString, QString>> chosenColumns() const;

    QList<QPair<QString, QString>> m_chosenColumns;
    QList<QHash<QString, QVariant>> m_chosen;
};

} // namespace Ochronix
