#include "employeeimport.h"

#include "core/connection.h"
#include "core/entitylock.h"
#include "core/settingsnames.h"
#include "core/settingsstore.h"
#include "import/mdbreader.h"

#include <QSqlError>

namespace Ochronix {

namespace {

const QString InsertSql = QStringLiteral(
    "INSERT INTO PRACOWNIK (ID_PODMIOT_GOSPODARCZY, IMIE, NAZWISKO, DATA_URODZENIA, PESEL, NIP, MIEJSCOWOSC_ZAMELD, "
    "ULICA_ZAMELD, KOD_POCZTOWY_ZAMELD, NUMER_DOMU_ZAMELD, NUMER_MIESZK_ZAMELD, GMINA_ZAMELD, TELEFON_ZAMELD,\n"
    "MIEJSCOWOSC_KORESP, ULICA_KORESP, KOD_POCZTOWY_KORESP, NUMER_DOMU_KORESP, NUMER_MIESZK_KORESP)\n"
    "VALUES\n"
    "(:ID_PODMIOT_GOSPODARCZY, :IMIE, :NAZWISKO, :DATA_URODZENIA, :PESEL, :NIP, :MIEJSCOWOSC_ZAMELD, :ULICA_ZAMELD, "
    ":KOD_POCZTOWY_ZAMELD, :NUMER_DOMU_ZAMELD, :NUMER_MIESZK_ZAMELD, :GMINA_ZAMELD, :TELEFON_ZAMELD, \n"
    ":MIEJSCOWOSC_KORESP, :ULICA_KORESP, :KOD_POCZTOWY_KORESP, :NUMER_DOMU_KORESP, :NUMER_MIESZK_KORESP)");

// The payroll program's values go in as texts: an empty one (NULL or empty there) as empty text.
QVariant text(const QString &value)
{
    return value.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(value);
}

QVariant date(const QDate &value)
{
    return value.isValid() ? QVariant(value) : QVariant(QMetaType::fromType<QDate>());
}

// The five address columns both addresses of an employee have, named with the address's suffix.
void bindAddress(QSqlQuery &insert, const QString &suffix, const PayrollAddress &a)
{
    const auto bind = [&](const char *column, const QString &value) {
        insert.bindValue(u':' + QLatin1String(column) + suffix, text(value));
    };
    bind("MIEJSCOWOSC_", a.miejscowosc);
    bind("ULICA_", a.ulica);
    bind("KOD_POCZTOWY_", a.kodPocztowy);
    bind("NUMER_DOMU_", a.numerDomu);
    bind("NUMER_MIESZK_", a.numerLokalu);
}

QString sqlError(const QSqlQuery &query)
{
    const QSqlError error = query.lastError();
    const QString db = error.databaseText().trimmed();
    return db.isEmpty() ? error.text().trimmed() : db;
}

} // namespace

void configureFromProgramSettings(Connection &connection)
{
    if (SettingsStore::string(Settings::DBPath).isEmpty())
        throw ImportError(QStringLiteral("Brak ustawień połączenia z bazą danych Ochronix.\n"
                                         "Uruchom najpierw program Ochronix i ustaw parametry połączenia."));
    connection.configureFromSettings();
}

void openOchronix(Connection &connection)
{
    if (!connection.open())
        throw ImportError(QStringLiteral("Nie można połączyć się z bazą danych Ochronix (%1):\n%2")
                              .arg(connection.databaseName(), connection.lastError()));
}

QList<Entity> readEntities(const Connection &connection)
{
    QSqlQuery q = execSql(connection,
                          QStringLiteral("SELECT ID_PODMIOT_GOSPODARCZY, NAZWA_SKROCONA "
                                         "FROM PODMIOT_GOSPODARCZY ORDER BY NAZWA_SKROCONA"));
    QList<Entity> entities;
    while (q.next())
        entities.append({q.value(0).toInt(), q.value(1).toString()});
    return entities;
}

ImportCounts importEmployees(Connection &connection, int entityId, const InsuredSelection &selection,
                             const std::function<void(int done)> &progress)
{
    ImportCounts counts;
    // The entity stays locked until the import is committed: an import of the same entity from
    // another workstation waits and then finds the persons of this one.
    const bool found = runWithEntityLocked(connection, entityId, [&] {
        counts = ImportCounts();
        counts.withoutAddress = selection.withoutAddress;
        counts.withoutIdentity = selection.withoutIdentity;

        QSet<QString> present;
        QSqlQuery pesels =
            execSql(connection,
                    QStringLiteral("SELECT PESEL FROM PRACOWNIK "
                                   "WHERE ID_PODMIOT_GOSPODARCZY=:ID_PODMIOT_GOSPODARCZY AND PESEL IS NOT NULL"),
                    {{"ID_PODMIOT_GOSPODARCZY", entityId}});
        while (pesels.next())
            present.insert(pesels.value(0).toString());
        DuplicateFilter duplicates(std::move(present));

        QSqlQuery insert(connection.database());
        if (!insert.prepare(InsertSql))
            throw DatabaseError(sqlError(insert));
        int done = 0;
        for (const InsuredPerson &p : selection.persons) {
            if (progress)
                progress(done++);
            if (const QString problem = dataProblem(p); !problem.isEmpty()) {
                counts.refused << personLabel(p) + QStringLiteral(": ") + problem;
                continue;
            }
            if (!duplicates.accept(p.pesel)) {
                ++counts.existing;
                continue;
            }
            insert.bindValue(QStringLiteral(":ID_PODMIOT_GOSPODARCZY"), entityId);
            insert.bindValue(QStringLiteral(":IMIE"), text(p.imie));
            insert.bindValue(QStringLiteral(":NAZWISKO"), text(p.nazwisko));
            insert.bindValue(QStringLiteral(":DATA_URODZENIA"), date(p.dataUrodzenia));
            insert.bindValue(QStringLiteral(":PESEL"), text(p.pesel));
            insert.bindValue(QStringLiteral(":NIP"), text(p.nip));
            bindAddress(insert, QStringLiteral("ZAMELD"), p.zameldowania);
            insert.bindValue(QStringLiteral(":GMINA_ZAMELD"), text(p.zameldowania.gmina));
            insert.bindValue(QStringLiteral(":TELEFON_ZAMELD"), text(p.zameldowania.telefon));
            bindAddress(insert, QStringLiteral("KORESP"), p.korespondencji); // its commune and telephone are not kept
            if (!insert.exec())
                throw ImportError(QStringLiteral("Nie można zapisać osoby %1 %2 (PESEL %3). Import przerwano, "
                                                 "żadne dane nie zostały zapisane.\n\nKomunikat o błędzie: %4")
                                      .arg(p.imie, p.nazwisko, p.pesel, sqlError(insert)));
            ++counts.added;
        }
    });
    if (!found)
        throw ImportError(QStringLiteral("W bazie danych Ochronix nie ma zakładu o kluczu %1.").arg(entityId));
    return counts;
}

QStringList countLines(const ImportCounts &counts)
{
    QStringList lines{
        QStringLiteral("Dodano pracowników: %1").arg(counts.added),
        QStringLiteral("Pominięto, bo są już w zakładzie (ten sam PESEL): %1").arg(counts.existing),
        QStringLiteral("Pominięto z powodu braku aktualnego adresu zameldowania lub do korespondencji: %1")
            .arg(counts.withoutAddress),
    };
    if (counts.withoutIdentity > 0)
        lines << QStringLiteral("Pominięto z powodu braku aktualnych danych identyfikacyjnych: %1")
                     .arg(counts.withoutIdentity);
    if (!counts.refused.isEmpty()) {
        lines << QStringLiteral("Odrzucono z powodu błędnych danych: %1").arg(counts.refused.size());
        constexpr int Listed = 100;
        for (const QString &person : counts.refused.mid(0, Listed))
            lines << QStringLiteral(" - ") + person;
        if (counts.refused.size() > Listed)
            lines << QStringLiteral(" ... i jeszcze %1").arg(counts.refused.size() - Listed);
    }
    return lines;
}

} // namespace Ochronix
