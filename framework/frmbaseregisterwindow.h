#pragma once
// TfrmBaseRegisterWindow: a list window of one business entity with a search panel, the base of
// the statutory registers (inspections, vaccinations, examinations, ...).
//
// The derived window declares its query in two parts and its search fields:
//
//     SetRegisterQuery("select * from REJESTR_PRZEGLAD_GASNIC ",
//                      "where ID_PODMIOT_GOSPODARCZY = :ID_PODMIOT_GOSPODARCZY ");
//     AddDateRange("Data przeglądów:", "DATA_POMIARU", "DATA_POMIARU_OD", "DATA_POMIARU_DO", ...);
//     AddNameFilter("Nazwisko", "p.NAZWISKO", "NAZWISKO", NameMatch::Prefix, "edNazwisko");
//
// Every run of the list query (opening, "Wyszukaj", refreshing after an edit) appends, for each
// date field that holds a complete date, "and (COLUMN >= :PARAM) " (or <=), and for each name
// field that is not empty "AND (UPPER(COLUMN) like :PARAM || '%') " (Prefix) or
// "AND (UPPER(COLUMN) like '%'|| :PARAM || '%') " (Contains) with the typed text in upper case;
// the entity key goes in as :ID_PODMIOT_GOSPODARCZY. An empty or unfinished date is left out.
//
// The refresh action is called "Wyszukaj". Printouts are fed by a query text (SqlQueryWydrukBool):
// the print select list (SetPrintQuery) with the from/where part and the conditions of the search
// the list shows, each value written as an SQL literal (sqlLiteral, core/sqlliteral.h), then the print
// order. So the paper lists exactly the rows on the screen.

#include "framework/frmbasegridwindow.h"

#include <QPair>

#include <functional>

class QGridLayout;
class QLineEdit;

namespace Ochronix {

class DateEdit;

class TfrmBaseRegisterWindow : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    enum class NameMatch { Prefix, Contains };

    TfrmBaseRegisterWindow(Connection &database, int userID, int entityID, TModeType mode = TModeType::mtNormal,
                           QWidget *parent = nullptr);

    int EntityID() const { return m_entityID; }

    /// The list query: the select list and the from/where part naming :ID_PODMIOT_GOSPODARCZY;
    /// the search conditions follow them.
    void SetRegisterQuery(const QString &select, const QString &fromWhere);
    /// The select list and the order of the printouts' query (the from/where part and the
    /// conditions are the list's).
    void SetPrintQuery(const QString &select, const QString &orderBy);

    /// A row of the search panel: caption, "Od:" and "do:" date fields on a column.
    QPair<DateEdit *, DateEdit *> AddDateRange(const QString &caption, const QString &column, const QString &fromParam,
                                               const QString &toParam, const char *fromName, const char *toName);
    /// A name field of the search panel on a column.
    QLineEdit *AddNameFilter(const QString &caption, const QString &column, const QString &param, NameMatch match,
                             const char *objectName);

    /// Builds the list query from the search panel as it is now.
    void BuildListQuery() override;
    /// SqlQueryWydrukText := PrintQuery().
    void BuildReportQuery() override;
    /// The printouts' query for the rows the list shows (the last search).
    QString PrintQuery() const;

    /// The refresh action, captioned "Wyszukaj".
    QAction *actSearch = nullptr;

private:
    struct Condition
    {
        QString text; // with the placeholder :param
        QString param;
        std::function<QVariant()> value; // an invalid QVariant: the condition is left out
    };

    QGridLayout *panel();

    int m_entityID;
    QString m_select;
    QString m_fromWhere;
    QString m_printSelect;
    QString m_printOrder;
    QList<Condition> m_conditions;
    QString m_searchedConditions; // the conditions of the last run of the list query
    QGridLayout *m_panel = nullptr;
    int m_dateRows = 0;
    int m_nameRows = 0;
};

} // namespace Ochronix
