#include "risk/methods/measurementsync.h"

#include "core/connection.h"

#include <QSet>

namespace Ochronix::Risk {

namespace {

struct StoredAnalysis
{
    int key = 0;
    QVariant link; // ID_ZAW_RYZYKO_POMIAR
    QString name; // CZYNNIK
    bool taken = false;
};

// What one factor's run writes: an update of `analysis`, or an insert when it is 0.
struct Write
{
    const MeasuredFactor *factor;
    MeasuredRisk risk;
    int analysis = 0;
};

QList<StoredAnalysis> analysesOf(const Connection &connection, int assessment)
{
    QList<StoredAnalysis> rows;
    QSqlQuery q = execSql(connection,
                          QStringLiteral("SELECT ID_ZAW_RYZYKO_ANALIZA, ID_ZAW_RYZYKO_POMIAR, CZYNNIK "
                                         "FROM ZAW_RYZYKO_ANALIZA WHERE ID_ZAW_RYZYKO = :ID_ZAW_RYZYKO "
                                         "ORDER BY ID_ZAW_RYZYKO_ANALIZA"),
                          {{"ID_ZAW_RYZYKO", assessment}});
    while (q.next())
        rows.append({q.value(0).toInt(), q.value(1), q.value(2).toString()});
    return rows;
}

// The analysis a factor's run updates (0: none, a new one is inserted). By name, only analyses
// not linked to another measured factor of the assessment qualify: a copied analysis carries no
// link, or still the source assessment's.
int matchAnalysis(QList<StoredAnalysis> &analyses, const MeasuredFactor &factor, AnalysisMatch match,
                  const QSet<int> &factorKeys)
{
    for (StoredAnalysis &a : analyses) {
        if (a.taken)
            continue;
        const bool linked = !a.link.isNull() && a.link.isValid();
        const bool matches = match == AnalysisMatch::ByLink
            ? linked && a.link.toInt() == factor.key
            : a.name == factor.name && (!linked || !factorKeys.contains(a.link.toInt()));
        if (matches) {
            a.taken = true;
            return a.key;
        }
    }
    return 0;
}

QVariant levelValue(const MeasuredRisk &risk)
{
    return risk.level ? QVariant(*risk.level) : QVariant();
}

} // namespace

MeasuredRisk measuredRisk(const MeasuredFactor &factor)
{
    if (factorKind(factor.type) == FactorKind::Other)
        return {otherFactorLevel(factor.result), {}, true};
    return RyzykoAnalizaPN(factor.multiple, factor.result, factor.type);
}

QList<MeasuredFactor> measuredFactors(const Connection &connection, int assessment)
{
    QList<MeasuredFactor> factors;
    QSqlQuery q = execSql(connection,
                          QStringLiteral("SELECT ID_ZAW_RYZYKO_POMIAR, RODZAJ_CZYNNIKA, TYP_CZYNNIKA, "
                                         "CZAS_EKSPOZYCJI, WYNIK_BADANIA FROM ZAW_RYZYKO_POMIAR "
                                         "WHERE ID_ZAW_RYZYKO = :ID_ZAW_RYZYKO ORDER BY ID_ZAW_RYZYKO_POMIAR"),
                          {{"ID_ZAW_RYZYKO", assessment}});
    while (q.next())
        factors.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                        q.value(4).toString()});
    return factors;
}

QStringList factorsInError(const QList<MeasuredFactor> &factors)
{
    QStringList names;
    for (const MeasuredFactor &factor : factors)
        if (!measuredRisk(factor).valid)
            names << factor.name;
    return names;
}

SyncReport synchroniseMeasurements(Connection &connection, int assessment, AnalysisMatch match)
{
    // Everything read and computed first...
    const QList<MeasuredFactor> factors = measuredFactors(connection, assessment);
    QList<StoredAnalysis> analyses = analysesOf(connection, assessment);
    QSet<int> factorKeys;
    for (const MeasuredFactor &factor : factors)
        factorKeys.insert(factor.key);

    QList<Write> writes;
    SyncReport report;
    for (const MeasuredFactor &factor : factors) {
        Write write{&factor, measuredRisk(factor), matchAnalysis(analyses, factor, match, factorKeys)};
        if (!write.risk.valid)
            report.inError << factor.name;
        writes.append(write);
    }

    // ...then written together.
    Transaction transaction(connection);
    for (const Write &write : writes) {
        const QVariant name = write.factor->name;
        const QVariant text = blobFromText(write.risk.text());
        if (write.analysis == 0) {
            execSql(connection,
                    QStringLiteral("INSERT INTO ZAW_RYZYKO_ANALIZA (ID_ZAW_RYZYKO_ANALIZA, ID_ZAW_RYZYKO, CZYNNIK, "
                                   "POMIAR, ID_ZAW_RYZYKO_POMIAR, RYZYKO) "
                                   "VALUES (GEN_ID(GEN_ID_ZAW_RYZYKO_ANALIZA, 1), :idRyzyko, :Czynnik, :POMIAR, "
                                   ":ID_ZAW_RYZYKO_POMIAR, :Ryzyko)"),
                    {{"idRyzyko", assessment},
                     {"Czynnik", name},
                     {"POMIAR", text},
                     {"ID_ZAW_RYZYKO_POMIAR", write.factor->key},
                     {"Ryzyko", levelValue(write.risk)}});
            ++report.inserted;
        } else {
            execSql(connection,
                    QStringLiteral("UPDATE ZAW_RYZYKO_ANALIZA SET CZYNNIK=:Czynnik, POMIAR=:POMIAR, "
                                   "ID_ZAW_RYZYKO_POMIAR=:ID_ZAW_RYZYKO_POMIAR, RYZYKO=:Ryzyko "
                                   "WHERE ID_ZAW_RYZYKO_ANALIZA=:IdRyzykoAnaliza"),
                    {{"Czynnik", name},
                     {"POMIAR", text},
                     {"ID_ZAW_RYZYKO_POMIAR", write.factor->key},
                     {"Ryzyko", levelValue(write.risk)},
                     {"IdRyzykoAnaliza", write.analysis}});
            ++report.updated;
        }
    }
    transaction.commit();
    return report;
}

} // namespace Ochronix::Risk
