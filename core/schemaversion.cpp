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

QString programVersion()
{
    return QStringLiteral(OCHRONIX_VERSION);
}

} // namespace Ochronix
