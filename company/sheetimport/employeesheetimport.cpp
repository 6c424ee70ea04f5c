#include "company/sheetimport/employeesheetimport.h"

#include "core/connection.h"
#include "core/entitylock.h"
#include "framework/formats.h"
#include "framework/inputfilters.h"
#include "framework/tableinfo.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <cmath>

namespace Ochronix::SheetImport {

namespace {

enum class Kind { Text, Date, Pesel, Nip, TitleCode, PostCode };

struct AttributeInfo
{
    const char *caption;
    const char *column; ///< the PRACOWNIK column it goes to; nullptr for the looked-up ones
    Kind kind;
    /// The column of a dictionary a looked-up value is added to when it is new there.
    const char *dictionaryTable = nullptr;
    const char *dictionaryColumn = nullptr;
};

// In the order of Attribute.
const AttributeInfo attributeInfo[AttributeCount] = {
    {"Nazwisko", "NAZWISKO", Kind::Text},
    {"Imię pierwsze", "IMIE", Kind::Text},
    {"Imię drugie", "IMIE_2", Kind::Text},
    {"Nazwisko rodowe", "NAZWISKO_RODOWE", Kind::Text},
    {"Imię ojca", "IMIE_OJCA", Kind::Text},
    {"Imię matki", "IMIE_MATKI", Kind::Text},
    {"Nazwisko rodowe matki", "NAZWISKO_RODOWE_MATKI", Kind::Text},
    {"Data urodzenia", "DATA_URODZENIA", Kind::Date},
    {"Miejsce urodzenia", "MIEJSCE_URODZENIA", Kind::Text},
    {"Numer dowodu", "DOWOD_OSOBISTY", Kind::Text},
    {"Wydany przez", "OSOBA_WYDAJACA", Kind::Text},
    {"PESEL", "PESEL", Kind::Pesel},
    {"NIP", "NIP", Kind::Nip},
    {"Obywatelstwo", "OBYWATELSTWO", Kind::Text},
    {"Zawód wyuczony", nullptr, Kind::Text, "ZAWOD", "NAZWA"},
    {"Kod zawodu", nullptr, Kind::Text, "ZAWOD", "KOD"},
    {"Adres zameldowania: województwo", "WOJEWODZTWO_ZAMELD", Kind::Text},
    {"Kod pocztowy", "KOD_POCZTOWY_ZAMELD", Kind::PostCode},
    {"Miejscowość", "MIEJSCOWOSC_ZAMELD", Kind::Text},
    {"Ulica", "ULICA_ZAMELD", Kind::Text},
    {"Numer domu", "NUMER_DOMU_ZAMELD", Kind::Text},
    {"Numer mieszkania", "NUMER_MIESZK_ZAMELD", Kind::Text},
    {"Zawód wykonywany", nullptr, Kind::Text, "ZAWOD", "NAZWA"},
    {"Kod zawodu", nullptr, Kind::Text, "ZAWOD", "KOD"},
    {"Stanowisko pracy", nullptr, Kind::Text, "STANOWISKO", "NAZWA"},
    {"Komórka organizacyjna", "KOMORKA_ORGANIZACYJNA", Kind::Text, "STANOWISKO", "KOMORKA_ORGANIZACYJNA"},
    {"Data zatrudnienia", "DATA_ZATRUDNIENIA", Kind::Date},
    {"Kod tytułu ubezpieczenia", nullptr, Kind::TitleCode},
    {"Tytuł ubezpieczenia", nullptr, Kind::Text},
    {"Dodatkowe informacje", "DODATKOWE_INFORMACJE", Kind::Text},
};

const AttributeInfo &info(Attribute a)
{
    return attributeInfo[int(a)];
}

QString digitsOf(const QString &text)
{
    QString digits;
    for (QChar c : text)
        if (c.isDigit())
            digits += c;
    return digits;
}

// A cell as text: whole numbers without decimals, other numbers with the decimal comma.
QString cellText(const QVariant &cell)
{
    if (!cell.isValid() || cell.isNull())
        return {};
    if (cell.typeId() == QMetaType::Double) {
        const double v = cell.toDouble();
        if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15)
            return QString::number(qint64(v));
        return Format::numberText(v);
    }
    return Format::valueText(cell).trimmed();
}

QDate cellDate(const QVariant &cell)
{
    switch (cell.typeId()) {
    case QMetaType::QDate:
        return cell.toDate();
    case QMetaType::QDateTime:
        return cell.toDateTime().date();
    case QMetaType::Double: {
        // A day number of the spreadsheet (1900 date system) in a cell not formatted as a date.
        const double serial = cell.toDouble();
        if (serial >= 1 && serial < 2958466)
            return QDate(1899, 12, 30).addDays(qint64(serial));
        return {};
    }
    default:
        return Format::parseDate(cell.toString());
    }
}

QString leftPadded(const QString &digits, int width, int shortest)
{
    return digits.size() >= shortest && digits.size() < width
        ? QString(width - digits.size(), QLatin1Char('0')) + digits
        : digits;
}

QVariant mapped(Kind kind, const QVariant &cell)
{
    if (kind == Kind::Date) {
        const QDate date = cellDate(cell);
        if (date.isValid())
            return date;
        const QString text = cellText(cell);
        return text.isEmpty() ? QVariant() : QVariant(text); // shown as typed; stored as no date
    }
    QString text = cellText(cell);
    switch (kind) {
    case Kind::Pesel:
        text = leftPadded(digitsOf(text), 11, 9);
        break;
    case Kind::Nip:
        text = digitsOf(text);
        break;
    case Kind::TitleCode:
        text = leftPadded(digitsOf(text), 6, 4);
        break;
    case Kind::PostCode: {
        const QString digits = digitsOf(text);
        if (digits.size() == 4 && text == digits) // a number that lost its leading zero
            text = QLatin1Char('0') + digits;
        text = completePostCode(text);
        break;
    }
    case Kind::Text:
    case Kind::Date:
        break;
    }
    return text.isEmpty() ? QVariant() : QVariant(text);
}

QString upperKey(const QString &text)
{
    return text.trimmed().toUpper();
}

// An insurance title's name as compared: letter case, runs of blanks and a closing full stop
// do not matter.
QString titleNameKey(const QString &text)
{
    QString key = text.simplified().toLower();
    while (key.endsWith(QLatin1Char('.')) || key.endsWith(QLatin1Char(';')))
        key.chop(1);
    return key;
}

// The employee an entity already has when a row gives no PESEL: the same surname, first name
// and birth date (none counts as the same).
QString personKey(const QVariant &surname, const QVariant &firstName, const QVariant &birthDate)
{
    const QDate date = birthDate.typeId() == QMetaType::QDate ? birthDate.toDate() : QDate();
    return upperKey(surname.toString()) + QLatin1Char('\n') + upperKey(firstName.toString()) + QLatin1Char('\n')
        + date.toString(Qt::ISODate);
}

QVariant nullText()
{
    return QVariant(QMetaType::fromType<QString>());
}
QVariant nullInt()
{
    return QVariant(QMetaType::fromType<int>());
}
QVariant nullDate()
{
    return QVariant(QMetaType::fromType<QDate>());
}

QString databaseText(const QSqlQuery &q)
{
    const QString text = q.lastError().databaseText().trimmed();
    return text.isEmpty() ? q.lastError().text().trimmed() : text;
}

// The dictionaries the import looks names and codes up in, and adds to.
class Dictionaries
{
public:
    Dictionaries(Connection &connection, int entityId)
        : m_connection(connection)
        , m_entityId(entityId)
    {
        QSqlQuery q =
            execSql(connection,
                    QStringLiteral("SELECT ID_STANOWISKO, NAZWA FROM STANOWISKO WHERE ID_PODMIOT_GOSPODARCZY = :ID"),
                    {{"ID", entityId}});
        while (q.next())
            if (!q.value(1).toString().trimmed().isEmpty() && !m_positions.contains(upperKey(q.value(1).toString())))
                m_positions.insert(upperKey(q.value(1).toString()), q.value(0).toInt());
        q = execSql(
            connection,
            QStringLiteral("SELECT ID_ZAWOD, KOD, NAZWA FROM ZAWOD WHERE ID_ZAWOD_U IS NOT NULL ORDER BY ID_ZAWOD"));
        while (q.next()) {
            const QString code = q.value(1).toString().trimmed();
            const QString name = upperKey(q.value(2).toString());
            if (!code.isEmpty() && !m_professionCodes.contains(code))
                m_professionCodes.insert(code, q.value(0).toInt());
            if (!name.isEmpty() && !m_professionNames.contains(name))
                m_professionNames.insert(name, q.value(0).toInt());
        }
        loadCodes(QStringLiteral("UBEZP_PODM_PODST"), m_titleBase);
        q = execSql(connection, QStringLiteral("SELECT ID_UBEZP_PODM_PODST, NAZWA FROM UBEZP_PODM_PODST"));
        while (q.next()) {
            const QString name = titleNameKey(q.value(1).toString());
            if (!name.isEmpty() && !m_titleNames.contains(name))
                m_titleNames.insert(name, q.value(0).toInt());
        }
        loadCodes(QStringLiteral("UBEZP_PRAWO"), m_titleRight);
        loadCodes(QStringLiteral("UBEZP_STOPIEN"), m_titleDegree);
    }

    /// The position of the entity with the name, added when missing; NULL for no name.
    QVariant position(const QString &name, const QString &unit, Counts &counts)
    {
        if (name.trimmed().isEmpty())
            return nullInt();
        const QString key = upperKey(name);
        if (!m_positions.contains(key)) {
            const int id = m_connection.nextKey(QStringLiteral("STANOWISKO"));
            execSql(m_connection,
                    QStringLiteral(
                        "INSERT INTO STANOWISKO (ID_STANOWISKO, ID_PODMIOT_GOSPODARCZY, NAZWA, KOMORKA_ORGANIZACYJNA) "
                        "VALUES (:ID, :PODMIOT, :NAZWA, :KOMORKA)"),
                    {{"ID", id},
                     {"PODMIOT", m_entityId},
                     {"NAZWA", name.trimmed()},
                     {"KOMORKA", unit.isEmpty() ? nullText() : QVariant(unit)}});
            m_positions.insert(key, id);
            ++counts.newPositions;
        }
        return m_positions.value(key);
    }

    /// The profession with the code (or else the name), added when the name is not known.
    QVariant profession(const QString &name, const QString &code, Counts &counts, bool &unknownCode)
    {
        if (!code.isEmpty() && m_professionCodes.contains(code))
            return m_professionCodes.value(code);
        const QString key = upperKey(name);
        if (key.isEmpty()) {
            unknownCode = unknownCode || !code.isEmpty();
            return nullInt();
        }
        if (!m_professionNames.contains(key)) {
            const int id = m_connection.nextKey(QStringLiteral("ZAWOD"));
            // The database marks the new row (ID_ZAWOD_U), so that the lists offer it.
            execSql(m_connection, QStringLiteral("INSERT INTO ZAWOD (ID_ZAWOD, KOD, NAZWA) VALUES (:ID, :KOD, :NAZWA)"),
                    {{"ID", id}, {"KOD", code.isEmpty() ? nullText() : QVariant(code)}, {"NAZWA", name.trimmed()}});
            m_professionNames.insert(key, id);
            if (!code.isEmpty())
                m_professionCodes.insert(code, id);
            ++counts.newProfessions;
        }
        return m_professionNames.value(key);
    }

    /// The three parts of an insurance-title code ("011000": basic subject with extension,
    /// right to a pension, degree of disability).
    void title(const QString &code, QVariant ids[3], bool &unknownCode) const
    {
        ids[0] = ids[1] = ids[2] = nullInt();
        if (code.isEmpty())
            return;
        if (code.size() != 6) {
            unknownCode = true;
            return;
        }
        const QHash<QString, int> *tables[3] = {&m_titleBase, &m_titleRight, &m_titleDegree};
        const QString parts[3] = {code.left(4), code.mid(4, 1), code.mid(5, 1)};
        for (int i = 0; i < 3; ++i) {
            if (tables[i]->contains(parts[i]))
                ids[i] = tables[i]->value(parts[i]);
            else
                unknownCode = true;
        }
    }

    /// The insurance title named in words (the basic subject of the title code's first four
    /// characters; the other two parts stay empty). A text that begins with the code is read
    /// as the code. False when the name is not in the dictionary.
    bool titleByName(const QString &name, QVariant ids[3], bool &unknownCode) const
    {
        ids[0] = ids[1] = ids[2] = nullInt();
        static const QRegularExpression leadingCode(QStringLiteral("^(\\d{6}|\\d{4})(\\D|$)"));
        if (const QRegularExpressionMatch m = leadingCode.match(name.trimmed()); m.hasMatch()) {
            const QString code = m.captured(1);
            if (code.size() == 6) {
                title(code, ids, unknownCode);
                return !ids[0].isNull();
            }
            if (m_titleBase.contains(code)) {
                ids[0] = m_titleBase.value(code);
                return true;
            }
            return false;
        }
        const QString key = titleNameKey(name);
        if (!m_titleNames.contains(key))
            return false;
        ids[0] = m_titleNames.value(key);
        return true;
    }

private:
    void loadCodes(const QString &table, QHash<QString, int> &codes)
    {
        QSqlQuery q = execSql(m_connection, QStringLiteral("SELECT ID_%1, KOD FROM %1").arg(table));
        while (q.next())
            if (!codes.contains(q.value(1).toString().trimmed()))
                codes.insert(q.value(1).toString().trimmed(), q.value(0).toInt());
    }

    Connection &m_connection;
    int m_entityId;
    QHash<QString, int> m_positions;
    QHash<QString, int> m_professionCodes;
    QHash<QString, int> m_professionNames;
    QHash<QString, int> m_titleBase, m_titleRight, m_titleDegree;
    QHash<QString, int> m_titleNames;
};

const QStringList insertColumns = {QStringLiteral("ID_PODMIOT_GOSPODARCZY"),
                                   QStringLiteral("NAZWISKO"),
                                   QStringLiteral("IMIE"),
                                   QStringLiteral("IMIE_2"),
                                   QStringLiteral("NAZWISKO_RODOWE"),
                                   QStringLiteral("IMIE_OJCA"),
                                   QStringLiteral("IMIE_MATKI"),
                                   QStringLiteral("NAZWISKO_RODOWE_MATKI"),
                                   QStringLiteral("DATA_URODZENIA"),
                                   QStringLiteral("MIEJSCE_URODZENIA"),
                                   QStringLiteral("DOWOD_OSOBISTY"),
                                   QStringLiteral("OSOBA_WYDAJACA"),
                                   QStringLiteral("PESEL"),
                                   QStringLiteral("NIP"),
                                   QStringLiteral("OBYWATELSTWO"),
                                   QStringLiteral("WOJEWODZTWO_ZAMELD"),
                                   QStringLiteral("KOD_POCZTOWY_ZAMELD"),
                                   QStringLiteral("MIEJSCOWOSC_ZAMELD"),
                                   QStringLiteral("ULICA_ZAMELD"),
                                   QStringLiteral("NUMER_DOMU_ZAMELD"),
                                   QStringLiteral("NUMER_MIESZK_ZAMELD"),
                                   QStringLiteral("KOD_POCZTOWY_KORESP"),
                                   QStringLiteral("MIEJSCOWOSC_KORESP"),
                                   QStringLiteral("ULICA_KORESP"),
                                   QStringLiteral("NUMER_DOMU_KORESP"),
                                   QStringLiteral("NUMER_MIESZK_KORESP"),
                                   QStringLiteral("KOMORKA_ORGANIZACYJNA"),
                                   QStringLiteral("DATA_ZATRUDNIENIA"),
                                   QStringLiteral("DODATKOWE_INFORMACJE"),
                                   QStringLiteral("ID_ZAWOD_WYUCZONY"),
                                   QStringLiteral("ID_ZAWOD_WYKONYWANY"),
                                   QStringLiteral("ID_STANOWISKO_PRACY"),
                                   QStringLiteral("ID_UBEZP_PODM_PODST"),
                                   QStringLiteral("ID_UBEZP_PRAWO"),
                                   QStringLiteral("ID_UBEZP_STOPIEN")};

} // namespace

QString caption(Attribute attribute)
{
    return QString::fromUtf8(info(attribute).caption);
}

Mapping::Mapping()
{
    for (int i = 0; i < AttributeCount; ++i) {
        included[i] = true;
        column[i] = i + 1;
    }
}

QString Preview::text(int row, int column) const
{
    return Format::valueText(rows.at(row).at(column));
}

QVariant Preview::value(int row, Attribute attribute) const
{
    const int column = int(attributes.indexOf(attribute));
    return column < 0 ? QVariant() : rows.at(row).at(column);
}

Preview buildPreview(const SheetRows &sheet, const Mapping &mapping, bool skipFirstRow)
{
    Preview preview;
    for (int i = 0; i < AttributeCount; ++i)
        if (mapping.included[i] || Attribute(i) == Attribute::Nazwisko) {
            preview.attributes << Attribute(i);
            preview.captions << caption(Attribute(i));
        }
    preview.rows.reserve(sheet.size());
    for (int r = skipFirstRow ? 1 : 0; r < sheet.size(); ++r) {
        const QList<QVariant> &cells = sheet.at(r);
        QList<QVariant> row;
        row.reserve(preview.attributes.size());
        bool empty = true;
        for (Attribute a : std::as_const(preview.attributes)) {
            const int column = mapping.column[int(a)] - 1;
            const QVariant value =
                column >= 0 && column < cells.size() ? mapped(info(a).kind, cells.at(column)) : QVariant();
            empty = empty && !value.isValid();
            row << value;
        }
        if (empty) {
            ++preview.emptyRows;
            continue;
        }
        preview.rows << row;
        preview.sheetRows << r + 1;
    }
    return preview;
}

Counts importEmployees(Connection &connection, int entityId, const Preview &preview,
                       const std::function<void(int done)> &progress)
{
    Counts counts;
    const TableInfo table = TableInfo::read(connection, QStringLiteral("PRACOWNIK"));
    const QHash<QString, TableInfo> dictionaries = {
        {QStringLiteral("STANOWISKO"), TableInfo::read(connection, QStringLiteral("STANOWISKO"))},
        {QStringLiteral("ZAWOD"), TableInfo::read(connection, QStringLiteral("ZAWOD"))}};
    // Whether a text fits a character column.
    const auto fitsColumn = [](const TableInfo &t, const char *column, const QString &text) {
        const ColumnInfo &ci = t.column(QLatin1String(column));
        return ci.type != ColumnInfo::Type::Text || ci.length <= 0 || text.size() <= ci.length;
    };

    // The entity stays locked until the import is committed: an import into it from another
    // workstation waits and then finds these employees and positions.
    const bool found = runWithEntityLocked(connection, entityId, [&] {
        counts = Counts();
        counts.emptyRows = preview.emptyRows;
        QSet<QString> known;
        {
            QSqlQuery q = execSql(
                connection,
                QStringLiteral("SELECT PESEL FROM PRACOWNIK WHERE ID_PODMIOT_GOSPODARCZY = :ID AND PESEL IS NOT NULL"),
                {{"ID", entityId}});
            while (q.next())
                known.insert(q.value(0).toString().trimmed());
        }
        QSet<QString> knownPersons; // of the entity
        {
            QSqlQuery q = execSql(connection,
                                  QStringLiteral("SELECT NAZWISKO, IMIE, DATA_URODZENIA FROM PRACOWNIK "
                                                 "WHERE ID_PODMIOT_GOSPODARCZY = :ID"),
                                  {{"ID", entityId}});
            while (q.next())
                knownPersons.insert(personKey(q.value(0), q.value(1), q.value(2)));
        }
        QSet<QString> seen;
        QSet<QString> seenPersons; // of the rows added
        Dictionaries lookups(connection, entityId);

        QStringList params;
        for (const QString &c : insertColumns)
            params << QLatin1Char(':') + c;
        QSqlQuery insert(connection.database());
        if (!insert.prepare(QStringLiteral("INSERT INTO PRACOWNIK (%1) VALUES (%2)")
                                .arg(insertColumns.join(QLatin1Char(',')), params.join(QLatin1Char(',')))))
            throw DatabaseError(databaseText(insert));

        for (int r = 0; r < preview.rows.size(); ++r) {
            if (progress)
                progress(r);
            auto text = [&](Attribute a) { return preview.value(r, a).toString().trimmed(); };
            const int sheetRow = preview.sheetRows.at(r);
            if (text(Attribute::Nazwisko).isEmpty()) {
                ++counts.withoutSurname;
                continue;
            }
            const QString pesel = text(Attribute::Pesel);
            if (!pesel.isEmpty() && known.contains(pesel)) {
                ++counts.existing;
                continue;
            }
            if (!pesel.isEmpty() && seen.contains(pesel)) {
                ++counts.repeated;
                continue;
            }
            const QString person = personKey(preview.value(r, Attribute::Nazwisko), preview.value(r, Attribute::Imie),
                                             preview.value(r, Attribute::DataUrodzenia));
            if (pesel.isEmpty() && knownPersons.contains(person)) {
                ++counts.existingWithoutPesel;
                continue;
            }
            if (pesel.isEmpty() && seenPersons.contains(person)) {
                ++counts.repeatedWithoutPesel;
                continue;
            }

            // The values of the columns filled straight from the sheet.
            QHash<QString, QVariant> values;
            QStringList tooLong; // the captions of the values that do not fit
            bool unreadableDate = false;
            for (Attribute a : std::as_const(preview.attributes)) {
                const AttributeInfo &ai = info(a);
                if (!ai.column)
                    continue;
                const QString column = QLatin1String(ai.column);
                const QVariant v = preview.value(r, a);
                if (ai.kind == Kind::Date) {
                    values.insert(column, v.typeId() == QMetaType::QDate ? v : nullDate());
                    unreadableDate = unreadableDate || (v.isValid() && v.typeId() != QMetaType::QDate);
                    continue;
                }
                const QString s = v.toString().trimmed();
                if (!fitsColumn(table, ai.column, s))
                    tooLong << caption(a);
                values.insert(column, s.isEmpty() ? nullText() : QVariant(s));
            }
            // Names added to the positions or the professions are checked as well: the row is
            // skipped rather than the whole import failing on it.
            for (Attribute a : std::as_const(preview.attributes)) {
                const AttributeInfo &ai = info(a);
                if (ai.dictionaryTable
                    && !fitsColumn(*dictionaries.constFind(QLatin1String(ai.dictionaryTable)), ai.dictionaryColumn,
                                   text(a))
                    && !tooLong.contains(caption(a)))
                    tooLong << caption(a);
            }
            if (!tooLong.isEmpty()) {
                ++counts.tooLong;
                counts.tooLongRows << sheetRow;
                for (const QString &field : std::as_const(tooLong))
                    if (!counts.tooLongFields.contains(field))
                        counts.tooLongFields << field;
                continue;
            }
            if (!pesel.isEmpty())
                seen.insert(pesel);
            seenPersons.insert(person);
            if (unreadableDate)
                ++counts.unreadableDates;

            try {
                bool unknownCode = false;
                const QVariant position =
                    lookups.position(text(Attribute::Stanowisko), text(Attribute::KomorkaOrganizacyjna), counts);
                const QVariant learned = lookups.profession(text(Attribute::ZawodWyuczony),
                                                            text(Attribute::KodZawoduWyuczonego), counts, unknownCode);
                const QVariant performed = lookups.profession(
                    text(Attribute::ZawodWykonywany), text(Attribute::KodZawoduWykonywanego), counts, unknownCode);
                QVariant title[3];
                const QString titleCode = text(Attribute::KodTytuluUbezpieczenia);
                const QString titleName = text(Attribute::TytulUbezpieczenia);
                if (!titleCode.isEmpty() || titleName.isEmpty())
                    lookups.title(titleCode, title, unknownCode);
                else if (!lookups.titleByName(titleName, title, unknownCode))
                    ++counts.unmatchedTitles;
                if (unknownCode)
                    ++counts.unknownCodes;

                insert.bindValue(QStringLiteral(":ID_PODMIOT_GOSPODARCZY"), entityId);
                for (const QString &column : insertColumns) {
                    if (values.contains(column))
                        insert.bindValue(QLatin1Char(':') + column, values.value(column));
                    else if (column.startsWith(QLatin1String("DATA_")))
                        insert.bindValue(QLatin1Char(':') + column, nullDate());
                    else if (!column.startsWith(QLatin1String("ID_")))
                        insert.bindValue(QLatin1Char(':') + column, nullText());
                }
                // The employee window's save rule: no correspondence town and street, the
                // registered address is the correspondence address.
                for (const char *part : {"KOD_POCZTOWY_", "MIEJSCOWOSC_", "ULICA_", "NUMER_DOMU_", "NUMER_MIESZK_"})
                    insert.bindValue(QLatin1Char(':') + QLatin1String(part) + QStringLiteral("KORESP"),
                                     values.value(QLatin1String(part) + QStringLiteral("ZAMELD"), nullText()));
                const QVariant notes = values.value(QStringLiteral("DODATKOWE_INFORMACJE"));
                insert.bindValue(QStringLiteral(":DODATKOWE_INFORMACJE"),
                                 notes.isNull() ? QVariant(QMetaType::fromType<QByteArray>())
                                                : QVariant(blobFromText(notes.toString())));
                insert.bindValue(QStringLiteral(":ID_ZAWOD_WYUCZONY"), learned);
                insert.bindValue(QStringLiteral(":ID_ZAWOD_WYKONYWANY"), performed);
                insert.bindValue(QStringLiteral(":ID_STANOWISKO_PRACY"), position);
                insert.bindValue(QStringLiteral(":ID_UBEZP_PODM_PODST"), title[0]);
                insert.bindValue(QStringLiteral(":ID_UBEZP_PRAWO"), title[1]);
                insert.bindValue(QStringLiteral(":ID_UBEZP_STOPIEN"), title[2]);
                if (!insert.exec())
                    throw DatabaseError(databaseText(insert));
            } catch (const DatabaseError &e) {
                throw DatabaseError(QStringLiteral("Wiersz %1 arkusza: %2").arg(sheetRow).arg(e.message()));
            }
            ++counts.added;
        }
        insert.finish();
    });
    if (!found)
        throw DatabaseError(QStringLiteral("W bazie danych nie ma zakładu o kluczu %1.").arg(entityId));
    return counts;
}

QStringList summary(const Counts &counts)
{
    QStringList lines;
    lines << QStringLiteral("Dodano pracowników: %1").arg(counts.added);
    lines << QStringLiteral("Pominięto wierszy: %1").arg(counts.skipped());
    if (counts.existing > 0)
        lines << QStringLiteral(" - PESEL jest już zapisany w zakładzie: %1").arg(counts.existing);
    if (counts.repeated > 0)
        lines << QStringLiteral(" - PESEL powtórzony we wcześniejszym wierszu arkusza: %1").arg(counts.repeated);
    if (counts.existingWithoutPesel > 0)
        lines << QStringLiteral(" - bez numeru PESEL, a w zakładzie jest już pracownik o tym samym nazwisku, imieniu "
                                "i dacie urodzenia: %1")
                     .arg(counts.existingWithoutPesel);
    if (counts.repeatedWithoutPesel > 0)
        lines << QStringLiteral(" - bez numeru PESEL, to samo nazwisko, imię i data urodzenia co we wcześniejszym "
                                "wierszu arkusza: %1")
                     .arg(counts.repeatedWithoutPesel);
    if (counts.withoutSurname > 0)
        lines << QStringLiteral(" - brak nazwiska: %1").arg(counts.withoutSurname);
    if (counts.tooLong > 0) {
        QStringList rows;
        for (int r : counts.tooLongRows.mid(0, 20))
            rows << QString::number(r);
        if (counts.tooLongRows.size() > 20)
            rows << QStringLiteral("...");
        lines << QStringLiteral(" - wartość dłuższa niż pozwala kolumna: %1 (wiersze %2; pola: %3)")
                     .arg(counts.tooLong)
                     .arg(rows.join(QStringLiteral(", ")), counts.tooLongFields.join(QStringLiteral(", ")));
    }
    if (counts.emptyRows > 0)
        lines << QStringLiteral("Puste wiersze (pominięte): %1").arg(counts.emptyRows);
    if (counts.newPositions > 0)
        lines << QStringLiteral("Dodano stanowisk pracy: %1").arg(counts.newPositions);
    if (counts.newProfessions > 0)
        lines << QStringLiteral("Dodano zawodów do słownika: %1").arg(counts.newProfessions);
    if (counts.unreadableDates > 0)
        lines << QStringLiteral("Wiersze z datą, której nie można odczytać (pole zostało puste): %1")
                     .arg(counts.unreadableDates);
    if (counts.unknownCodes > 0)
        lines << QStringLiteral("Wiersze z nieznanym kodem zawodu lub tytułu ubezpieczenia (pole zostało puste): %1")
                     .arg(counts.unknownCodes);
    if (counts.unmatchedTitles > 0)
        lines << QStringLiteral("Wiersze z tytułem ubezpieczenia, którego nie ma w słowniku (pole zostało puste): %1")
                     .arg(counts.unmatchedTitles);
    return lines;
}

} // namespace Ochronix::SheetImport
