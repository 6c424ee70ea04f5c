#pragma once
// TfrmTerminarzDokumentacjaPracownicza, "Terminarz badań i szkoleń pracowniczych": the list of
// the entity's deadlines of one category, or of all of them, within a number of days; embedded
// in the deadline overview (mode mtFrame).
//
// Tool row: the category ("Badanie profilaktyczne" when opened), "  Termin realizacji: ", the
// days and "Pokaż". Showing the window takes the days from "TerminarzDni" and shows the list
// once; from then on choosing a category shows it again. Destroying the window stores the days
// in "TerminarzDni". Add, edit, delete and refresh are hidden.
//
// A failing query shows "Niepowodzenie wykonania zapytania. ..." with the database's message
// and the query; the list stays as it was. The report menu prints the listed query (the
// templates registered for frmTerminarzDokumentacjaPracownicza, fed with the query text with
// its values written in); "Eksport do kalendarza (.ics)" writes the listed deadlines and the
// user's calendar entries of the same days to an iCalendar file.

#include "framework/frmbasegridwindow.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace Ochronix {

class TfrmTerminarzDokumentacjaPracownicza : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmTerminarzDokumentacjaPracownicza(Connection &database, int userID, int entityID, TModeType mode,
                                         QWidget *parent = nullptr);
    ~TfrmTerminarzDokumentacjaPracownicza() override;

    int EntityID() const { return m_entityID; }

    /// "Pokaż": the chosen category's query for the entity, the days ahead and today minus
    /// "KalendarzBefore"; the list shows its rows.
    void Pokaz();
    /// Writes the listed deadlines and the user's calendar entries of the listed days to an
    /// iCalendar file; false (message shown) when the file cannot be written.
    bool ExportIcs(const QString &fileName);
    /// Asks for a file name and exports.
    void actEksportExecute();

    QComboBox *cbRodzaj = nullptr;
    QLabel *lblTermin = nullptr;
    QSpinBox *edDni = nullptr;
    QLabel *lblDni = nullptr;
    QPushButton *btnPokaz = nullptr;
    QAction *actEksport = nullptr;

protected:
    void FormShow() override;
    void runListQuery() override;

private:
    void setQuery(const QString &sql, const NamedParams &params);

    int m_entityID;
    QString m_shownQuery; ///< the query whose rows are listed
    NamedParams m_shownParams;
    NamedParams m_params; ///< the parameters of the list query
};

} // namespace Ochronix
