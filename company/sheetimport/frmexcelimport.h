#pragma once
// "Pracownicy - import z arkusza kalkulacyjnego": employees read from a sheet of a spreadsheet
// file (Excel 97-2003 .xls, Excel .xlsx or .csv; company/spreadsheet.h) into the employees of
// the window's business entity.
//
// The user chooses the file ("Połącz" opens it and lists its sheets), the sheet, and for each of
// the thirty attributes whether it is imported and in which column of the sheet it stands (the
// sheet is read without a header row; "Pomiń pierwszy wiersz" leaves out a row of column
// titles). The grid previews the mapped rows; nothing the user types is run as a query.
// "Importuj dane pracowników" adds the previewed rows in one transaction
// (company/employeesheetimport.h) and reports how many were added and skipped and why.
// The window closes with Accepted when something was imported, so that the list refreshes.

#include "company/sheetimport/employeesheetimport.h"
#include "framework/frmbasewindow.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;

namespace Ochronix {

class ButtonEdit;
class Workbook;

class TfrmExcelImport : public TfrmBaseWindow
{
    Q_OBJECT
public:
    TfrmExcelImport(Connection &database, int userID, int entityID, QWidget *parent = nullptr);
    ~TfrmExcelImport() override;

    int EntityID() const { return m_entityID; }
    /// The mapping the check boxes and column fields describe.
    SheetImport::Mapping CurrentMapping() const;
    const SheetImport::Preview &CurrentPreview() const { return m_preview; }
    /// The counts of the last import.
    const SheetImport::Counts &LastCounts() const { return m_counts; }

    /// Opens the workbook named by the path field, lists its sheets and previews the chosen one.
    void btnPolaczClick();
    /// Adds the previewed rows to the entity's employees.
    void btnImportujClick();
    void btnZamknijClick();
    void btnPlikClick();

    ButtonEdit *edPlik = nullptr;
    QComboBox *cbArkusz = nullptr;
    QCheckBox *cbPominNaglowek = nullptr;
    QCheckBox *cbAtrybut[SheetImport::AttributeCount] = {};
    QSpinBox *seKolumna[SheetImport::AttributeCount] = {};
    QPushButton *btnPolacz = nullptr;
    QTableView *gridPodglad = nullptr;
    QLabel *lblWierszy = nullptr;
    QPushButton *btnImportuj = nullptr;
    QPushButton *btnZamknij = nullptr;

protected:
    void reject() override;

private:
    void readSheet();
    void updatePreview();

    int m_entityID;
    std::unique_ptr<Workbook> m_workbook;
    QString m_workbookPath;
    SheetRows m_sheet;
    SheetImport::Preview m_preview;
    SheetImport::Counts m_counts;
    class PreviewModel;
    PreviewModel *m_model = nullptr;
    bool m_imported = false;
    bool m_switching = false;
};

} // namespace Ochronix
