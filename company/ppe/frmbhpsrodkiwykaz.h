#pragma once
// The catalogue of work clothing and protective equipment: categories (BHP_GRUPA, "Rodzaj:")
// above the items of the chosen category (BHP_RODZAJ). The lists of the items required on a
// position, due to an employee and issued to them choose their items here; the issued items
// also take the date of issue from the panel "Data wydania:".

#include "framework/frmbaseeditwindow.h"
#include "framework/frmbaselinklistwindow.h"

class QLineEdit;

namespace Ochronix {

class DateEdit;

class TfrmBHPSrodkiWykaz : public TfrmBaseCategoryListWindow
{
    Q_OBJECT
public:
    TfrmBHPSrodkiWykaz(Connection &database, int userID, TModeType mode = TModeType::mtSelected,
                       QWidget *parent = nullptr);

    /// Shows the panel "Data wydania:" with a date (an invalid date: empty).
    void ShowIssueDate(const QDate &date);
    /// The date of the panel: NULL when it is empty.
    QVariant IssueDate() const;

    /// "Dodaj rodzaj", "Edytuj rodzaj", "Usuń rodzaj" (the category list).
    void AddCategory();
    void EditCategory();
    void DeleteCategory();

    QAction *actAddGrupa = nullptr;
    QAction *actEditGrupa = nullptr;
    QAction *actDeleteGrupa = nullptr;
    QAction *actAddRodzaj = nullptr;
    QAction *actEditRodzaj = nullptr;
    QAction *actDeleteRodzaj = nullptr;
    QWidget *pnlDataWydania = nullptr;
    DateEdit *dtDataWydania = nullptr;

protected:
    void FormShow() override;
    void actAddExecute() override;
    void actEditExecute() override;

private:
    bool openCategoryEdit(int key);
};

class TfrmBHPSrodkiWykazGrupaEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmBHPSrodkiWykazGrupaEdit(Connection &database, int userID, QWidget *parent = nullptr);

    QLineEdit *edNazwa = nullptr;
};

class TfrmBHPSrodkiWykazRodzajEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmBHPSrodkiWykazRodzajEdit(Connection &database, int userID, QWidget *parent = nullptr);

    QLineEdit *edNazwa = nullptr;
    QLineEdit *edIlosc = nullptr;
    QLineEdit *edJednostkaIlosc = nullptr;
    QLineEdit *edOkresUzywania = nullptr;
    QLineEdit *edJednostkaOkres = nullptr;
};

} // namespace Ochronix
