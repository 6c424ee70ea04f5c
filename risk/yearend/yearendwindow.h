#pragma once
// TYearEndWindow: the frame of the read-only year-end summaries. A panel for the chosen
// period above a grid of figures; every figure keeps the employees behind it, which a double
// click lists (TfrmZestawienieOsoby). "Drukuj" previews the summary's template fed with the
// figures on the screen, "Eksport do arkusza" writes the same report as an XLSX workbook
// through the print library's export; "Zamknij" closes.
//
// A derived window adds its choice of the period to ChoicePanel(), fills the grid through
// SetHeaders/SetCell when the figures are computed, and names its template and the query
// that feeds it (the figures written in as SQL literals, core/sqlliteral.h).

#include "risk/yearend/yearendfigures.h"

#include "framework/frmbasewindow.h"

#include <QHash>

class QHBoxLayout;
class QPushButton;
class QTableWidget;

namespace Ochronix {

class TfrmZestawienieOsoby;

class TYearEndWindow : public TfrmBaseWindow
{
    Q_OBJECT
public:
    TYearEndWindow(Connection &database, int userID, int entityID, QWidget *parent = nullptr);
    ~TYearEndWindow() override;

    int EntityID() const { return m_entityID; }

    /// The employees behind a figure (none for a caption or an empty cell).
    Risk::YearEndPersons PersonsAt(int row, int column) const;
    /// The list of the employees behind a figure, captioned with the row and column; null for a
    /// cell without a figure. The caller owns it.
    TfrmZestawienieOsoby *CreatePersonsWindow(int row, int column);
    /// Shows that list modally (double click on a figure).
    void OpenPersons(int row, int column);

    /// The template and the query of the printout and the export.
    virtual QString TemplateName() const = 0;
    virtual QString PrintQuery() const = 0;
    /// Writes the report as an XLSX workbook; an empty text when written, else why not.
    QString ExportTo(const QString &path) const;

    QTableWidget *grdDane = nullptr;
    QPushButton *btnDrukuj = nullptr;
    QPushButton *btnEksport = nullptr;
    QPushButton *btnZamknij = nullptr;

protected:
    QHBoxLayout *ChoicePanel() const { return m_choice; }
    /// Empties the grid and gives it its column and row captions.
    void SetHeaders(const QStringList &columns, const QStringList &rows);
    /// A figure: its text, the employees behind it and a tool tip.
    void SetCell(int row, int column, const QString &text, const Risk::YearEndPersons &persons,
                 const QString &toolTip = {});
    /// A figure that is a count of its employees.
    void SetCount(int row, int column, const Risk::YearEndPersons &persons, const QString &toolTip = {});
    /// The suggested file name of the export, without extension.
    virtual QString ExportFileName() const = 0;

private:
    void btnDrukujClick();
    void btnEksportClick();

    int m_entityID;
    QHBoxLayout *m_choice = nullptr;
    QHash<std::pair<int, int>, Risk::YearEndPersons> m_persons;
};

/// The employees behind one figure: "Lp.", "Nazwisko", "Imię", "Stanowisko".
class TfrmZestawienieOsoby : public TfrmBaseWindow
{
    Q_OBJECT
public:
    TfrmZestawienieOsoby(Connection &database, int userID, const QString &caption, const Risk::YearEndPersons &persons,
                         QWidget *parent = nullptr);

    QTableWidget *grdOsoby = nullptr;
};

} // namespace Ochronix
