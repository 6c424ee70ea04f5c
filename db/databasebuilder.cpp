#include "databasebuilder.h"
#include "demodata.h"
#include "sqlscript.h"

#include "core/connection.h"
#include "core/passwordhash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <ibase.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Ochronix::Db {

namespace {

QString statusText(const ISC_STATUS *status)
{
    QString text;
    char buffer[512];
    const ISC_STATUS *p = status;
    while (fb_interpret(buffer, sizeof buffer, &p)) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += QString::fromLocal8Bit(buffer);
    }
    return text;
}

QByteArray quoted(const QString &text)
{
    QString t = text;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return "'" + t.toUtf8() + "'";
}

QByteArray dpb(const BuildOptions &o, int forcedWrites)
{
    QByteArray b;
    b.append(char(isc_dpb_version1));
    auto add = [&b](char tag, const QByteArray &value) {
        b.append(tag);
        b.append(char(value.size()));
        b.append(value);
    };
    add(char(isc_dpb_user_name), o.user.toUtf8());
    if (!o.password.isEmpty())
        add(char(isc_dpb_password), o.password.toUtf8());
    if (forcedWrites >= 0) {
        b.append(char(isc_dpb_force_write));
        b.append(char(1));
        b.append(char(forcedWrites));
    }
    return b;
}

void createFile(const BuildOptions &o)
{
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    QByteArray sql = "CREATE DATABASE " + quoted(o.databaseName) + " USER " + quoted(o.user);
    if (!o.password.isEmpty())
        sql += " PASSWORD " + quoted(o.password);
    sql += " PAGE_SIZE 8192 DEFAULT CHARACTER SET WIN1250";
    if (isc_dsql_execute_immediate(status, &db, &tr, 0, sql.constData(), 3, nullptr))
        throw BuildError(QStringLiteral("Nie można utworzyć bazy danych %1:\n%2")
                             .arg(o.databaseName, statusText(status))
                             .toStdString());
    isc_detach_database(status, &db);
}

// Switches synchronous writes; off while the scripts run (much faster), on for use.
void setForcedWrites(const BuildOptions &o, bool on)
{
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    const QByteArray name = o.databaseName.toUtf8();
    const QByteArray params = dpb(o, on ? 1 : 0);
    if (isc_attach_database(status, 0, name.constData(), &db, short(params.size()), params.constData()))
        throw BuildError(QStringLiteral("Nie można otworzyć bazy danych %1:\n%2")
                             .arg(o.databaseName, statusText(status))
                             .toStdString());
    isc_detach_database(status, &db);
}

bool isLocal(const QString &databaseName)
{
    // "host:path" names a server; a drive letter ("C:\...") or a plain path is local.
    const int colon = databaseName.indexOf(QLatin1Char(':'));
    return colon < 0 || (colon == 1 && databaseName.size() > 2);
}

} // namespace

QStringList scriptNames()
{
    QStringList names;
    for (const char *folder : {"schema", "data"}) {
        QDir dir(QStringLiteral(":/db/") + QLatin1String(folder));
        const QStringList files = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
        for (const QString &f : files)
            names << QLatin1String(folder) + QLatin1Char('/') + f;
    }
    return names;
}

QString scriptText(const QString &name)
{
    QFile f(QStringLiteral(":/db/") + name);
    if (!f.open(QIODevice::ReadOnly))
        throw BuildError(QStringLiteral("Brak skryptu %1").arg(name).toStdString());
    return QString::fromUtf8(f.readAll());
}

void createKeyGenerators(const Connection &connection)
{
    QSqlQuery q = execSql(
        connection,
        QStringLiteral(
            "SELECT TRIM(rc.RDB$RELATION_NAME), TRIM(MIN(seg.RDB$FIELD_NAME)) "
            "FROM RDB$RELATION_CONSTRAINTS rc "
            "JOIN RDB$INDEX_SEGMENTS seg ON seg.RDB$INDEX_NAME = rc.RDB$INDEX_NAME "
            "JOIN RDB$RELATION_FIELDS rf ON rf.RDB$RELATION_NAME = rc.RDB$RELATION_NAME AND rf.RDB$FIELD_NAME = "
            "seg.RDB$FIELD_NAME "
            "JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
            "WHERE rc.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' AND f.RDB$FIELD_TYPE IN (7, 8, 16) AND f.RDB$FIELD_SCALE = 0 "
            "GROUP BY rc.RDB$RELATION_NAME HAVING COUNT(*) = 1"));
    QList<QPair<QString, QString>> keys;
    while (q.next())
        keys.append({q.value(0).toString(), q.value(1).toString()});
    q.finish();
    for (const auto &[table, key] : keys) {
        const QString generator = QStringLiteral("GEN_ID_") + table;
        const QString trigger = QStringLiteral("BI_") + table;
        if (generator.size() > 31 || trigger.size() > 31)
            throw BuildError(
                QStringLiteral("Nazwa tabeli %1 jest za długa dla generatora kluczy").arg(table).toStdString());
        QSqlQuery exists =
            execSql(connection, QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = :N"),
                    {{"N", generator}});
        exists.next();
        if (exists.value(0).toInt() == 0)
            execSql(connection, QStringLiteral("CREATE SEQUENCE %1").arg(generator));
        exists = execSql(connection, QStringLiteral("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = :N"),
                         {{"N", trigger}});
        exists.next();
        if (exists.value(0).toInt() == 0)
            execSql(connection,
                    QStringLiteral("CREATE TRIGGER %1 FOR %2 ACTIVE BEFORE INSERT POSITION 0 AS\n"
                                   "BEGIN\n  IF (NEW.%3 IS NULL) THEN NEW.%3 = NEXT VALUE FOR %4;\nEND")
                        .arg(trigger, table, key, generator));
    }
}

QStringList historyTables()
{
    return {QStringLiteral("PRACOWNIK"),
            QStringLiteral("HISTORIA_ZATRUDNIENIA"),
            QStringLiteral("BADANIA_SPEC_WYMAGANE"),
            QStringLiteral("BADANIA_SPEC_WYKONANE"),
            QStringLiteral("BADANIA_PROFILAKTYCZNE"),
            QStringLiteral("BADANIE_SKIEROWANIE"),
            QStringLiteral("REJESTR_SZCZEPIEN"),
            QStringLiteral("BHP_WYDANE_SRODKI"),
            QStringLiteral("SZKOLENIA_BHP"),
            QStringLiteral("BHP_SZKOLENIA"),
            QStringLiteral("BHP_SZKOLENIA_UCZESTN"),
            QStringLiteral("REJESTR_SZKOLENIA_KWALIF"),
            QStringLiteral("ZAW_RYZYKO"),
            QStringLiteral("ZAW_RYZYKO_POMIAR"),
            QStringLiteral("ZAW_RYZYKO_ANALIZA"),
            QStringLiteral("WYPADKI_PRZY_PRACY"),
            QStringLiteral("WYPADKI_PP_POSZKOD"),
            QStringLiteral("WYPADKI_W_DRODZE"),
            QStringLiteral("WYPADKI_NIEPRACOWN"),
            QStringLiteral("WYPADKI_CHOROBY"),
            QStringLiteral("REJESTR_PRZEGLAD_GASNIC"),
            QStringLiteral("REJESTR_OCHRON_PRZECIW"),
            QStringLiteral("REJESTR_INSTAL_ODGROM"),
            QStringLiteral("REJESTR_CZYNN_RAKOTW"),
            QStringLiteral("REJESTR_CZYNN_BIOL"),
            QStringLiteral("REJESTR_WYP_UCZNIOW")};
}

void createHistoryTriggers(const Connection &connection)
{
    constexpr int ValueLength = 4000; // HISTORIA_ZMIAN_POLE.STARA / NOWA
    for (const QString &table : historyTables()) {
        // The one-column primary key.
        QSqlQuery key = execSql(connection,
                                QStringLiteral("SELECT TRIM(MIN(seg.RDB$FIELD_NAME)), COUNT(*) "
                                               "FROM RDB$RELATION_CONSTRAINTS rc "
                                               "JOIN RDB$INDEX_SEGMENTS seg ON seg.RDB$INDEX_NAME = rc.RDB$INDEX_NAME "
                                               "WHERE rc.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
                                               "AND rc.RDB$RELATION_NAME = :T"),
                                {{"T", table}});
        if (!key.next() || key.value(1).toInt() != 1)
            continue; // not in this database (or not keyed by one column)
        const QString keyColumn = key.value(0).toString();
        key.finish();
        QSqlQuery columns = execSql(
            connection,
            QStringLiteral("SELECT TRIM(rf.RDB$FIELD_NAME), f.RDB$FIELD_TYPE, COALESCE(f.RDB$CHARACTER_LENGTH, 0) "
                           "FROM RDB$RELATION_FIELDS rf JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                           "WHERE rf.RDB$RELATION_NAME = :T AND f.RDB$COMPUTED_BLR IS NULL "
                           "ORDER BY rf.RDB$FIELD_POSITION"),
            {{"T", table}});
        QString body;
        while (columns.next()) {
            const QString column = columns.value(0).toString();
            const int type = columns.value(1).toInt();
            if (type == 261)
                continue; // BLOB
            auto value = [&](const char *context) {
                const QString field = QStringLiteral("%1.%2").arg(QLatin1String(context), column);
                if (type == 14 || type == 37) // CHAR, VARCHAR
                    return columns.value(2).toInt() > ValueLength
                        ? QStringLiteral("SUBSTRING(%1 FROM 1 FOR %2)").arg(field).arg(ValueLength)
                        : field;
                return QStringLiteral("CAST(%1 AS VARCHAR(64))").arg(field);
            };
            body += QStringLiteral("  IF (NEW.%1 IS DISTINCT FROM OLD.%1) THEN\n"
                                   "    INSERT INTO HISTORIA_ZMIAN_POLE (ID_HISTORIA_ZMIAN, KOLUMNA, STARA, NOWA)\n"
                                   "    VALUES (:HZ_ID, '%1', %2, %3);\n")
                        .arg(column, value("OLD"), value("NEW"));
        }
        columns.finish();
        const QString trigger = QStringLiteral("HZ_") + table;
        // Run as it is, not prepared with parameters: ":HZ_ID" is the trigger's own variable.
        QSqlQuery create(connection.database());
        const QString text =
            QStringLiteral(
                "CREATE OR ALTER TRIGGER %1 FOR %2 ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 32000 AS\n"
                "DECLARE HZ_ID INTEGER;\n"
                "BEGIN\n"
                "  HZ_ID = NEXT VALUE FOR GEN_ID_HISTORIA_ZMIAN;\n"
                "  INSERT INTO HISTORIA_ZMIAN (ID_HISTORIA_ZMIAN, TABELA, KLUCZ, OPERACJA, KONTO, "
                "UZYTKOWNIK_BAZY, CZAS)\n"
                "  VALUES (:HZ_ID, '%2', CASE WHEN DELETING THEN OLD.%3 ELSE NEW.%3 END,\n"
                "    CASE WHEN INSERTING THEN 'I' WHEN UPDATING THEN 'U' ELSE 'D' END,\n"
                "    COALESCE(RDB$GET_CONTEXT('USER_SESSION', 'OCHRONIX_KONTO'), CURRENT_USER), "
                "CURRENT_USER, CURRENT_TIMESTAMP);\n"
                "%4"
                "END")
                .arg(trigger, table, keyColumn, body);
        if (!create.exec(text))
            throw DatabaseError(create.lastError().databaseText().trimmed());
    }
}

namespace {

void buildInto(const BuildOptions &o, const std::function<void(const QString &)> &progress)
{
    auto say = [&](const QString &text) {
        if (progress)
            progress(text);
    };
    createFile(o);
    bool ok = false;
    struct Cleanup
    {
        const BuildOptions &o;
        bool &ok;
        ~Cleanup()
        {
            if (!ok && isLocal(o.databaseName))
                QFile::remove(o.databaseName);
        }
    } cleanup{o, ok};

    setForcedWrites(o, false);
    {
        Connection connection(QStringLiteral("initdb-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
        connection.setDatabaseName(o.databaseName);
        connection.setParams(buildConnectionParams(o.user, o.password));
        if (!connection.open())
            throw BuildError(connection.lastError().toStdString());
        connection.setLockTimeout(0); // a new database has no other users; long statements run to the end
        auto runScript = [&](const QString &name) {
            say(name);
            const QStringList statements = splitSqlScript(scriptText(name));
            for (const QString &statement : statements) {
                try {
                    execSql(connection, statement);
                } catch (const DatabaseError &e) {
                    throw BuildError(
                        QStringLiteral("%1: %2\n%3").arg(name, e.message(), statement.left(400)).toStdString());
                }
            }
        };
        const QStringList names = scriptNames();
        for (const QString &name : names)
            if (name.startsWith(QLatin1String("schema/")))
                runScript(name);
        createKeyGenerators(connection);
        for (const QString &name : names)
            if (!name.startsWith(QLatin1String("schema/")))
                runScript(name);
        execSql(connection,
                QStringLiteral("INSERT INTO UZYTKOWNICY (LOGIN, HASLO, IMIE, NAZWISKO) "
                               "VALUES (:LOGIN, :HASLO, :IMIE, :NAZWISKO)"),
                {{"LOGIN", QStringLiteral("admin")},
                 {"HASLO", PasswordHash::hash(o.adminPassword)},
                 {"IMIE", QStringLiteral("Administrator")},
                 {"NAZWISKO", QStringLiteral("systemu")}});
        if (o.demo) {
            say(QStringLiteral("demo"));
            DemoOptions demo;
            demo.employees = o.demoEmployees;
            try {
                fillDemoData(connection, demo);
            } catch (const DatabaseError &e) {
                throw BuildError(QStringLiteral("Dane demonstracyjne: %1").arg(e.message()).toStdString());
            }
        }
        // Last, so that the rows a new database starts with are not recorded as changes.
        say(QStringLiteral("historia zmian"));
        try {
            createHistoryTriggers(connection);
        } catch (const DatabaseError &e) {
            throw BuildError(QStringLiteral("Historia zmian: %1").arg(e.message()).toStdString());
        }
        connection.close();
    }
    setForcedWrites(o, true);
    ok = true;
}

} // namespace

void buildDatabase(const BuildOptions &options, const std::function<void(const QString &)> &progress)
{
    if (options.adminPassword.isEmpty())
        throw BuildError("Brak hasła konta admin");
    const bool local = isLocal(options.databaseName);
    if (local && QFileInfo::exists(options.databaseName) && !options.force)
        throw BuildError(QStringLiteral("Plik %1 już istnieje (użyj --force, aby go zastąpić).")
                             .arg(options.databaseName)
                             .toStdString());
    // A local database is built in a file of its own beside the target and takes the target's
    // name only when it is complete: a build that stops half-way (an error, a killed process)
    // leaves the old file as it was, or no file, and never a half-built one under the name.
    BuildOptions o = options;
    if (local) {
        const QFileInfo target(options.databaseName);
        o.databaseName = target.absoluteDir().filePath(
            QStringLiteral(".%1.%2.tmp").arg(target.fileName(), QUuid::createUuid().toString(QUuid::Id128).left(12)));
    }
    buildInto(o, progress);
    if (local) {
        // rename() replaces an existing target in one step: under the name there is always
        // either the old database or the new one.
        const QByteArray from = QFile::encodeName(o.databaseName);
        const QByteArray to = QFile::encodeName(QFileInfo(options.databaseName).absoluteFilePath());
        if (::rename(from.constData(), to.constData()) != 0) {
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            QFile::remove(o.databaseName);
            throw BuildError(QStringLiteral("Nie można zapisać bazy danych jako %1: %2")
                                 .arg(options.databaseName, reason)
                                 .toStdString());
        }
    }
}

void upgradeDatabase(const BuildOptions &options, const std::function<void(const QString &)> &progress)
{
    Connection connection(QStringLiteral("initdb-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
    connection.setDatabaseName(options.databaseName);
    connection.setParams(buildConnectionParams(options.user, options.password));
    if (!connection.open())
        throw BuildError(connection.lastError().toStdString());
    try {
        QSqlQuery exists =
            execSql(connection,
                    QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'HISTORIA_ZMIAN'"));
        exists.next();
        const bool hasHistory = exists.value(0).toInt() > 0;
        exists.finish();
        if (!hasHistory) {
            const QString name = QStringLiteral("schema/090_history.sql");
            if (progress)
                progress(name);
            for (const QString &statement : splitSqlScript(scriptText(name)))
                execSql(connection, statement);
        }
        createKeyGenerators(connection);
        if (progress)
            progress(QStringLiteral("historia zmian"));
        createHistoryTriggers(connection);
    } catch (const DatabaseError &e) {
        throw BuildError(e.message().toStdString());
    }
    connection.close();
}

} // namespace Ochronix::Db
