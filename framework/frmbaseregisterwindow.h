#pragma once
// TfrmBaseRegisterWindow: a list window of one business entity with a search panel, the base of
// the statutory registers (inspections, vaccinations, examinations, ...).
//
// The derived window declares its query in two parts and its filter rows (the grid base's
// AddDateRange and AddNameFilter):
//
//     SetRegisterQuery("select * from REJESTR_PRZEGLAD_GASNIC ",
//                      "where ID_PODMIOT_GOSPODARCZY = :ID_PODMIOT_GOSPODARCZY ");
//     AddDateRange("Data przeglądów:", "DATA_POMIARU", "DATA_POMIARU_OD", "DATA_POMIARU_DO", ...);
//     AddNameFilter("Nazwisko", "p.NAZWISKO", "NAZWISKO", NameMatch::Prefix, "edNazwisko");
//
// Every run of the list query (opening, "Wyszukaj", refreshing after an edit) appends the
// conditions of the filter fields that hold something; the entity key goes in as
// :ID_PODMIOT_GOSPODARCZY. An empty or unfinished date is left out.
//
// The refresh action is called "Wyszukaj". Printouts are fed by a query text (SqlQueryWydrukBool):
// the print select list (SetPrintQuery) with the from/where part and the conditions of the search
// the list shows, each value written as an SQL literal (sqlLiteral, core/sqlliteral.h), then the print
// order. So the paper lists exactly the rows on the screen.

#include "framework/frmbasegridwindow.h"

namespace Ochronix {

class TfrmBaseRegisterWindow : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmBaseRegisterWindow(Connection &database, int userID, int entityID, TModeType mode = TModeType::mtNormal,
                           QWidget *parent = nullptr);

    int EntityID() const { return m_entityID; }

    /// The list query: the select list and the from/where part naming :ID_PODMIOT_GOSPODARCZY;
    /// the search conditions follow them.
    void SetRegisterQuery(const QString &select, const QString &fromWhere);
    /// The select list and the order of the printouts' query (the from/where part and the
    /// conditions are the list's).
    void SetPrintQuery(const QString &select, const QString &orderBy);

    /// SqlQueryWydrukText := PrintQuery().
    void BuildReportQuery() override;
    /// The printouts' query for the rows the list shows (the last search).
    QString PrintQuery() const;

    /// The refresh action, captioned "Wyszukaj".
    QAction *actSearch = nullptr;

private:
    int m_entityID;
    QString m_select;
    QString m_fromWhere;
    QString m_printSelect;
    QString m_printOrder;
};

} // namespace Ochronix
