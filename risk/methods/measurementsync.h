#pragma once
// The measured harmful factors of an assessment as hazards: one hazard analysis
// (ZAW_RYZYKO_ANALIZA) per measured factor (ZAW_RYZYKO_POMIAR), kept up to date with the
// factor's name, its estimate text (POMIAR) and its level (RYZYKO). The user's own entries in the
// analysis (protective measures, reduced risk, ...) are never touched.
//
// An analysis belongs to its factor by the link ID_ZAW_RYZYKO_POMIAR, so two factors of the same
// name each keep their own analysis. Only the rows of a copied assessment, whose analyses were
// copied without their links, are matched by name (the first analysis of the factor's name that
// no earlier factor of the run took) and linked again.
//
// Everything is read and computed first, then all inserts and updates are written in one
// transaction: a failure leaves the analyses as they were. A factor whose numbers give no limit
// still gets its analysis, with the text "Błąd wprowadzonych danych pomiarowych" and no level;
// the report names it, so that the window can tell the user.

#include "risk/methods/measuredlevel.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Ochronix {
class Connection;
}

namespace Ochronix::Risk {

/// One stored measured factor.
struct MeasuredFactor
{
    int key = 0; ///< ID_ZAW_RYZYKO_POMIAR
    QString name; ///< RODZAJ_CZYNNIKA
    QString type; ///< TYP_CZYNNIKA
    QString multiple; ///< CZAS_EKSPOZYCJI, as typed
    QString result; ///< WYNIK_BADANIA, as typed
};

/// The risk of a measured factor: an "Inne" factor by its chosen level (no text), every other
/// one by RyzykoAnalizaPN.
MeasuredRisk measuredRisk(const MeasuredFactor &factor);

/// The measured factors of an assessment in the order they were saved (the order of their tabs;
/// within a dust pair total dust first). Throws DatabaseError.
QList<MeasuredFactor> measuredFactors(const Connection &connection, int assessment);

/// The names of the factors whose numbers give no limit, in their order (for the message shown
/// when such an assessment is saved).
QStringList factorsInError(const QList<MeasuredFactor> &factors);

enum class AnalysisMatch {
    ByLink, ///< the analysis linked to the factor (every ordinary run)
    ByName, ///< the analysis of the factor's name (an assessment just copied)
};

struct SyncReport
{
    int inserted = 0;
    int updated = 0;
    /// Factors written without a level because their numbers give no limit.
    QStringList inError;
};

/// Brings the analyses of an assessment's measured factors up to date. Throws DatabaseError,
/// having written nothing.
SyncReport synchroniseMeasurements(Connection &connection, int assessment, AnalysisMatch match = AnalysisMatch::ByLink);

} // namespace Ochronix::Risk
