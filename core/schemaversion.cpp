#include "schemaversion.h"
#include "connection.h"
#include "messageservice.h"

namespace Ochronix {

QString readDatabaseVersion(const Connection &connection)
{
    QSqlQuery q = execSql(connection, QStringLiteral("SELECT PARAM_VALUE FROM PARAMETERS WHERE PARAM_NAME=:PARAM_NAME"),
                          {{"PARAM_NAME", QStringLiteral("DATABASE_VERSION")}});
    return q.next() ? q.value(0).toString() : QString();
}

bool confirmDatabaseVersion(QWidget *parent, const QString &version)
{
    if (version == QLatin1String(ExpectedDatabaseVersion))
        return true;
    const QString text =
        QStringLiteral("Bieżąca wersja programu przystosowana jest do pracy z bazą danych w wersji %1. "
                       "Wersja obecnej bazy danych: %2\nPraca z niewłaściwą bazą danych może generować błędy. \n"
                       "Czy przerwać działanie programu?")
            .arg(QLatin1String(ExpectedDatabaseVersion), version);
    return !messages().question(parent, QStringLiteral("Sprawdzanie wersji bazy danych"), text);
}

namespace {
// The history of changes (HISTORIA_ZMIAN and its triggers) came after many databases were made.
QString missingHistory(const Connection &connection)
{
    QSqlQuery q =
        execSql(connection, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :NAME"),
                {{"NAME", QStringLiteral("HISTORIA_ZMIAN")}});
    if (q.next() && q.value(0).toInt() > 0)
        return {};
    return QStringLiteral("Baza danych nie zapisuje historii zmian (utworzono ją przed jej wprowadzeniem): "
                          "polecenie „Historia zmian” nie pokaże, kto i kiedy zmienił rekord. Administrator "
                          "uzupełnia bazę poleceniem: ochronix-initdb <baza danych> --upgrade");
}
} // namespace

QString missingSafeguards(const Connection &connection)
{
    const QString history = missingHistory(connection);
    auto withHistory = [&history](const QString &text) {
        if (history.isEmpty())
            return text;
        return text.isEmpty() ? history : text + QStringLiteral("\n\n") + history;
    };
    QSqlQuery guard = execSql(connection,
                              QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$RELATION_NAME = 'PRACOWNIK' "
                                             "AND RDB$INDEX_NAME = :NAME AND RDB$UNIQUE_FLAG = 1 "
                                             "AND COALESCE(RDB$INDEX_INACTIVE, 0) = 0"),
                              {{"NAME", QStringLiteral("UQ_PRACOWNIK_PESEL")}});
    if (guard.next() && guard.value(0).toInt() > 0)
        return withHistory({});
    QString text = QStringLiteral("Baza danych nie chroni przed zapisaniem dwóch pracowników o tym samym numerze "
                                  "PESEL w jednym zakładzie (utworzono ją przed wprowadzeniem tego zabezpieczenia). "
                                  "Import pracowników wykonywany jednocześnie na dwóch stanowiskach może w niej "
                                  "powtórzyć pracowników.");
    QSqlQuery q = execSql(connection,
                          QStringLiteral("SELECT PG.NAZWA_SKROCONA, P.PESEL, COUNT(*) FROM PRACOWNIK P "
                                         "JOIN PODMIOT_GOSPODARCZY PG ON PG.ID_PODMIOT_GOSPODARCZY = "
                                         "P.ID_PODMIOT_GOSPODARCZY "
                                         "WHERE P.PESEL IS NOT NULL AND TRIM(P.PESEL) <> '' "
                                         "GROUP BY PG.NAZWA_SKROCONA, P.PESEL HAVING COUNT(*) > 1 "
                                         "ORDER BY PG.NAZWA_SKROCONA, P.PESEL"));
    constexpr int Shown = 20;
    QStringList lines;
    int more = 0;
    while (q.next()) {
        if (lines.size() < Shown)
            lines << QStringLiteral("%1: PESEL %2 (%3 razy)")
                         .arg(q.value(0).toString().trimmed(), q.value(1).toString().trimmed())
                         .arg(q.value(2).toInt());
        else
            ++more;
    }
    if (!lines.isEmpty()) {
        text += QStringLiteral("\n\nPracownicy zapisani więcej niż raz w jednym zakładzie:\n") + lines.join(u'\n');
        if (more > 0)
            text += QStringLiteral("\n... i jeszcze %1.").arg(more);
        text += QStringLiteral("\n\nUsuń powtórzonych pracowników w oknie „Pracownicy”.");
    }
    text += QStringLiteral("\n\nNowa baza danych utworzona programem ochronix-initdb ma to zabezpieczenie.");
    return withHistory(text);
}

void warnAboutMissingSafeguards(QWidget *parent, const Connection &connection)
{
    const QString text = missingSafeguards(connection);
    if (!text.isEmpty())
        messages().warning(parent, text, QStringLiteral("Sprawdzanie wersji bazy danych"));
}

QString programVersion()
{
    return QStringLiteral(OCHRONIX_VERSION);
}

} // namespace Ochronix
