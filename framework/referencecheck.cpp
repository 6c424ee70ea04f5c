#include "referencecheck.h"
#include "registernames.h"
#include "tableinfo.h"

#include "core/connection.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace Ochronix {

namespace {

struct ForeignKey
{
    QString child;
    QString column;
    QString referenced; // the column of the parent the key points to
    QString rule;
};

QList<ForeignKey> foreignKeysTo(const Connection &connection, const QString &table)
{
    QSqlQuery q = execSql(
        connection,
        QStringLiteral("SELECT TRIM(D.RDB$RELATION_NAME), TRIM(DS.RDB$FIELD_NAME), TRIM(MS.RDB$FIELD_NAME), "
                       "TRIM(R.RDB$DELETE_RULE) "
                       "FROM RDB$RELATION_CONSTRAINTS M "
                       "JOIN RDB$REF_CONSTRAINTS R ON R.RDB$CONST_NAME_UQ = M.RDB$CONSTRAINT_NAME "
                       "JOIN RDB$RELATION_CONSTRAINTS D ON D.RDB$CONSTRAINT_NAME = R.RDB$CONSTRAINT_NAME "
                       "JOIN RDB$INDEX_SEGMENTS DS ON DS.RDB$INDEX_NAME = D.RDB$INDEX_NAME "
                       "JOIN RDB$INDEX_SEGMENTS MS ON MS.RDB$INDEX_NAME = M.RDB$INDEX_NAME AND MS.RDB$FIELD_POSITION = "
                       "DS.RDB$FIELD_POSITION "
                       "WHERE M.RDB$RELATION_NAME = :RELATION AND M.RDB$CONSTRAINT_TYPE IN ('PRIMARY KEY', 'UNIQUE') "
                       "ORDER BY 1, 2"),
        {{"RELATION", table.toUpper()}});
    QList<ForeignKey> keys;
    while (q.next())
        keys.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()});
    return keys;
}

struct Refusal
{
    QString table;
    QString column;
    QStringList conditions; // each selects rows that refer to the deleted row
};

// Rows of `table` selected by `condition` (a WHERE text with the parameter :KEY) are to be
// deleted; notes the tables whose rows refuse it, following the rows that would go with them.
void collect(const Connection &connection, const QString &table, const QString &condition, QSet<QString> &path,
             QList<Refusal> &result)
{
    constexpr int deepest = 6;
    if (path.contains(table) || path.size() >= deepest)
        return;
    path.insert(table);
    for (const ForeignKey &fk : foreignKeysTo(connection, table)) {
        checkIdentifier(fk.child);
        checkIdentifier(fk.column);
        checkIdentifier(fk.referenced);
        const QString childCondition = fk.column + QStringLiteral(" IN (SELECT ") + fk.referenced
            + QStringLiteral(" FROM ") + table + QStringLiteral(" WHERE ") + condition + QLatin1Char(')');
        if (fk.rule == QLatin1String("CASCADE")) {
            collect(connection, fk.child, childCondition, path, result);
        } else if (fk.rule != QLatin1String("SET NULL") && fk.rule != QLatin1String("SET DEFAULT")) {
            auto it = std::find_if(result.begin(), result.end(), [&](const Refusal &r) { return r.table == fk.child; });
            if (it == result.end())
                result.append({fk.child, fk.column, {childCondition}});
            else
                it->conditions << childCondition;
        }
    }
    path.remove(table); // another path may reach the table again
}

const QHash<QString, QString> &descriptions()
{
    static const QHash<QString, QString> names{
        {QStringLiteral("BADANIA_PROFILAKTYCZNE"), QStringLiteral("badania profilaktyczne pracowników")},
        {QStringLiteral("BADANIA_SPEC_WYKONANE"), QStringLiteral("wykonane badania specjalistyczne")},
        {QStringLiteral("BADANIE_SKIEROWANIE"), QStringLiteral("skierowania na badania lekarskie")},
        {QStringLiteral("BHP_NALEZNE_SRODKI"), QStringLiteral("należne pracownikom środki BHP")},
        {QStringLiteral("BHP_RODZAJ"), QStringLiteral("rodzaje środków BHP")},
        {QStringLiteral("BHP_SRODKI_STANOW"), QStringLiteral("środki BHP wymagane na stanowiskach")},
        {QStringLiteral("BHP_SZKOLENIA"), QStringLiteral("szkolenia BHP")},
        {QStringLiteral("BHP_SZKOLENIA_TEMATYKA"), QStringLiteral("tematy szkoleń BHP")},
        {QStringLiteral("BHP_WYDANE_SRODKI"), QStringLiteral("wydane środki BHP")},
        {QStringLiteral("INFORMACJE_CZYNN_BIOLOG"), QStringLiteral("informacje o czynnikach biologicznych")},
        {QStringLiteral("INFORMACJE_CZYNN_RAKOTW"), QStringLiteral("informacje o czynnikach rakotwórczych")},
        {QStringLiteral("INFORMACJE_CZYNN_STANOW"),
         QStringLiteral("stanowiska w informacjach o czynnikach rakotwórczych")},
        {QStringLiteral("INFORMACJE_CZYNN_SUBST"),
         QStringLiteral("substancje w informacjach o czynnikach rakotwórczych")},
        {QStringLiteral("PODMIOT_GOSPODARCZY"), QStringLiteral("zakłady (podmioty gospodarcze)")},
        {QStringLiteral("PRACOWNIK"), QStringLiteral("pracownicy")},
        {QStringLiteral("REJESTR_CZYNNIKOW"), QStringLiteral("rejestry czynników szkodliwych")},
        {QStringLiteral("REJESTR_CZYNNIKOW_WYNIK"), QStringLiteral("wyniki badań i pomiarów czynników szkodliwych")},
        {QStringLiteral("REJESTR_CZYNN_CHEMICZ"), QStringLiteral("karty pomiarów czynników chemicznych")},
        {QStringLiteral("REJESTR_CZYNN_FIZYCZ"), QStringLiteral("karty pomiarów czynników fizycznych")},
        {QStringLiteral("REJESTR_CZYNN_PYLOW"), QStringLiteral("karty pomiarów pyłów")},
        {QStringLiteral("STANOWISKO"), QStringLiteral("stanowiska pracy")},
        {QStringLiteral("SZKOLENIA_KWALIF_STANOW"),
         QStringLiteral("szkolenia specjalistyczne wymagane na stanowiskach")},
        {QStringLiteral("WYDATEK_ENERG"), QStringLiteral("oceny wydatku energetycznego")},
        {QStringLiteral("WYDZIAL"), QStringLiteral("wydziały")},
        {QStringLiteral("WYPADKI_CHOROBY"), QStringLiteral("choroby zawodowe")},
        {QStringLiteral("WYPADKI_CH_POSZK"), QStringLiteral("osoby w sprawach chorób zawodowych")},
        {QStringLiteral("WYPADKI_CH_ZAWIADOM"), QStringLiteral("zawiadomienia o chorobach zawodowych")},
        {QStringLiteral("WYPADKI_CH_ZGLOSZ"), QStringLiteral("zgłoszenia chorób zawodowych")},
        {QStringLiteral("WYPADKI_NIEPRACOWN"), QStringLiteral("wypadki niepracownicze")},
        {QStringLiteral("WYPADKI_NP_KARTA"), QStringLiteral("karty wypadków niepracowniczych")},
        {QStringLiteral("WYPADKI_NP_POSZK"), QStringLiteral("poszkodowani w wypadkach niepracowniczych")},
        {QStringLiteral("WYPADKI_PP_POSZKOD"), QStringLiteral("poszkodowani w wypadkach przy pracy")},
        {QStringLiteral("WYPADKI_PP_ZUS"), QStringLiteral("zgłoszenia wypadków do ZUS")},
        {QStringLiteral("WYPADKI_PRZY_PRACY"), QStringLiteral("wypadki przy pracy")},
        {QStringLiteral("WYPADKI_WD_POSZKOD"), QStringLiteral("poszkodowani w wypadkach w drodze")},
        {QStringLiteral("WYPADKI_W_DRODZE"), QStringLiteral("wypadki w drodze do pracy i z pracy")},
        {QStringLiteral("ZAW_RYZYKO"), QStringLiteral("oceny ryzyka zawodowego")},
    };
    return names;
}

} // namespace

QList<ReferringRows> referringRows(const Connection &connection, const QString &table, const QString &keyColumn,
                                   const QVariant &key)
{
    checkIdentifier(table);
    checkIdentifier(keyColumn);
    QSet<QString> path;
    QList<Refusal> refusals;
    collect(connection, table.toUpper(), keyColumn + QStringLiteral(" = :KEY"), path, refusals);
    QList<ReferringRows> result;
    for (const Refusal &r : std::as_const(refusals)) {
        // A row that refers through several columns or paths is counted once.
        QSqlQuery q = execSql(connection,
                              QStringLiteral("SELECT COUNT(*) FROM ") + r.table + QStringLiteral(" WHERE (")
                                  + r.conditions.join(QStringLiteral(") OR (")) + QLatin1Char(')'),
                              {{"KEY", key}});
        const int rows = q.next() ? q.value(0).toInt() : 0;
        if (rows > 0)
            result.append({r.table, r.column, rows});
    }
    return result;
}

QString tableDescription(const QString &table)
{
    const QString registerName = RegisterNames::inSentence(table);
    if (!registerName.isEmpty())
        return registerName;
    return descriptions().value(table.toUpper(), table);
}

QString deleteRefusalMessage(const QList<ReferringRows> &rows)
{
    QStringList parts;
    for (const ReferringRows &r : rows)
        parts << QStringLiteral("%1 (%2)").arg(tableDescription(r.table)).arg(r.rows);
    return QStringLiteral("Nie można usunąć wybranej pozycji, ponieważ nadal odwołują się do niej: %1.\r\n"
                          "Najpierw usuń te dane albo powiąż je z inną pozycją.")
        .arg(parts.join(QStringLiteral(", ")));
}

} // namespace Ochronix
