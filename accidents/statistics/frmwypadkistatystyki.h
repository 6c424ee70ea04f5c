#pragma once
// TfrmWypadkiStatystyki ("Statystyka wypadkowa"): the yearly accident statistics of the entity
// (accidentstatistics.h), a list embedded in the accidents window. "Generuj" computes them again
// for the accident dates between "Zakres" "Od:" and "do:"; rows are not added, edited or
// deleted. Its printouts get the lines the list shows, as a query text of their values, so the
// paper shows the figures of the screen.

#include "accidents/statistics/accidentstatistics.h"

#include "framework/frmbasegridwindow.h"

namespace Ochronix {

class TfrmWypadkiStatystyki : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmWypadkiStatystyki(Connection &database, int userID, int entityID, TModeType mode = TModeType::mtFrame,
                          QWidget *parent = nullptr);

    /// The lines last computed.
    const QList<AccidentStatistics::Year> &Years() const { return m_years; }
    /// The printouts' query: the lines shown, their values written in.
    QString PrintQuery() const;
    void BuildReportQuery() override;

    DateEdit *dtZakresOd = nullptr;
    DateEdit *dtZakresDo = nullptr;

protected:
    void runListQuery() override;

private:
    int m_entityID;
    QList<AccidentStatistics::Year> m_years;
};

} // namespace Ochronix
