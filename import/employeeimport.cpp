#include "employeeimport.h"

#include "core/connection.h"
#include "core/entitylock.h"
#include "core/settingsnames.h"
#include "core/settingsstore.h"
#include "import/mdbreader.h"

#include <QHash>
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

// A text column of PRACOWNIK the import fills, with the field's name for the user.
struct StoredText
{
    const char *column;
    const char *field;
    QString value;
};

// The texts of a person as they go into PRACOWNIK (the correspondence address's commune and
// telephone are not kept).
QList<StoredText> storedTexts(const InsuredPerson &p)
{
    const PayrollAddress &z = p.zameldowania;
    const PayrollAddress &k = p.korespondencji;
    return {
        {"IMIE", "imię", p.imie},
        {"NAZWISKO", "nazwisko", p.nazwisko},
        {"PESEL", "PESEL", p.pesel},
        {"NIP", "NIP", p.nip},
        {"MIEJSCOWOSC_ZAMELD", "miejscowość (adres zameldowania)", z.miejscowosc},
        {"ULICA_ZAMELD", "ulica (adres zameldowania)", z.ulica},
        {"KOD_POCZTOWY_ZAMELD", "kod pocztowy (adres zameldowania)", z.kodPocztowy},
        {"NUMER_DOMU_ZAMELD", "numer domu (adres zameldowania)", z.numerDomu},
        {"NUMER_MIESZK_ZAMELD", "numer lokalu (adres zameldowania)", z.numerLokalu},
        {"GMINA_ZAMELD", "gmina (adres zameldowania)", z.gmina},
        {"TELEFON_ZAMELD", "telefon (adres zameldowania)", z.telefon},
        {"MIEJSCOWOSC_KORESP", "miejscowość (adres do korespondencji)", k.miejscowosc},
        {"ULICA_KORESP", "ulica (adres do korespondencji)", k.ulica},
        {"KOD_POCZTOWY_KORESP", "kod pocztowy (adres do korespondencji)", k.kodPocztowy},
        {"NUMER_DOMU_KORESP", "numer domu (adres do korespondencji)", k.numerDomu},
        {"NUMER_MIESZK_KORESP", "numer lokalu (adres do korespondencji)", k.numerLokalu},
    };
}

// The declared lengths of the table's character columns.
QHash<QString, int> textLengths(const Connection &connection, const QString &table)
{
    QSqlQuery q = execSql(connection,
                          QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$CHARACTER_LENGTH "
                                         "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = "
                                         "RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = :RELATION AND "
                                         "F.RDB$CHARACTER_LENGTH IS NOT NULL"),
                          {{"RELATION", table}});
    QHash<QString, int> lengths;
    while (q.next())
        lengths.insert(q.value(0).toString(), q.value(1).toInt());
    return lengths;
}

// The declared length of each of the person's texts, in the order of storedTexts (0: no limit).
QList<int> textLimits(const QHash<QString, int> &lengths)
{
    QList<int> limits;
    for (const StoredText &t : storedTexts(InsuredPerson()))
        limits << lengths.value(QLatin1String(t.column), 0);
    return limits;
}

// What of the person does not fit the employee table; empty when all fits.
QString lengthProblem(const QList<StoredText> &texts, const QList<int> &limits)
{
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const StoredText &t = texts[i];
        if (limits[i] > 0 && t.value.size() > limits[i])
            return QStringLiteral("Pole „%1” („%2”) jest dłuższe niż %3 znaków, które mieści baza danych Ochronix.")
                .arg(QString::fromUtf8(t.field), t.value)
                .arg(limits[i]);
    }
    return {};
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

        // Every person is checked before anything is written; those unfit are listed, not written.
        const QList<int> limits = textLimits(textLengths(connection, QStringLiteral("PRACOWNIK")));
        QList<const InsuredPerson *> fit;
        fit.reserve(selection.persons.size());
        for (const InsuredPerson &p : selection.persons) {
            QString problem = dataProblem(p);
            if (problem.isEmpty())
                problem = lengthProblem(storedTexts(p), limits);
            if (problem.isEmpty())
                fit << &p;
            else
                counts.refused << personLabel(p) + QStringLiteral(": ") + problem;
        }

        QSqlQuery insert(connection.database());
        if (!insert.prepare(InsertSql))
            throw DatabaseError(sqlError(insert));
        int done = int(selection.persons.size() - fit.size()); // the refused ones are done
        for (const InsuredPerson *p : std::as_const(fit)) {
            if (progress)
                progress(done++);
            if (!duplicates.accept(p->pesel)) {
                ++counts.existing;
                continue;
            }
            insert.bindValue(QStringLiteral(":ID_PODMIOT_GOSPODARCZY"), entityId);
            insert.bindValue(QStringLiteral(":DATA_URODZENIA"), date(p->dataUrodzenia));
            for (const StoredText &t : storedTexts(*p))
                insert.bindValue(u':' + QLatin1String(t.column), text(t.value));
            // A statement the database refuses leaves nothing behind and the transaction goes on:
            // the person is listed with the database's reason, the others are written.
            if (!insert.exec()) {
                counts.refused << personLabel(*p)
                        + QStringLiteral(": baza danych Ochronix nie przyjęła danych (%1)").arg(sqlError(insert));
                continue;
            }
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
