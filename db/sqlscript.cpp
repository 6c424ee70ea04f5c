#include "sqlscript.h"

#include <QRegularExpression>

namespace Ochronix::Db {

namespace {

bool isSkipped(const QString &statement)
{
    static const QRegularExpression skip(
        QStringLiteral("^(COMMIT(\\s+WORK)?|SET\\s+(SQL\\s+DIALECT|NAMES|AUTODDL)\\b.*)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return skip.match(statement).hasMatch();
}

// The statement without its comments (literals holding "--" are not expected around them).
QString code(const QString &statement)
{
    QString s = statement;
    s.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
    s.remove(QRegularExpression(QStringLiteral("^\\s*--[^\\n]*"), QRegularExpression::MultilineOption));
    return s.trimmed();
}

} // namespace

QStringList splitSqlScript(const QString &script)
{
    static const QRegularExpression setTerm(QStringLiteral("^\\s*SET\\s+TERM\\s+(\\S+)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList result;
    QString terminator = QStringLiteral(";");
    QString current;
    const int n = script.size();
    int i = 0;
    while (i < n) {
        const QChar c = script.at(i);
        if (c == QLatin1Char('-') && i + 1 < n && script.at(i + 1) == QLatin1Char('-')) {
            const int end = script.indexOf(QLatin1Char('\n'), i);
            const int stop = end < 0 ? n : end;
            current += script.mid(i, stop - i);
            i = stop;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && script.at(i + 1) == QLatin1Char('*')) {
            const int end = script.indexOf(QStringLiteral("*/"), i + 2);
            const int stop = end < 0 ? n : end + 2;
            current += script.mid(i, stop - i);
            i = stop;
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            int j = i + 1;
            while (j < n) {
                if (script.at(j) == c) {
                    if (j + 1 < n && script.at(j + 1) == c) { // doubled quote inside the literal
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            const int stop = qMin(j + 1, n);
            current += script.mid(i, stop - i);
            i = stop;
            continue;
        }
        if (script.mid(i, terminator.size()) == terminator) {
            const QString statement = current.trimmed();
            const QString bare = code(statement);
            current.clear();
            i += terminator.size();
            const auto m = setTerm.match(bare);
            if (m.hasMatch()) {
                terminator = m.captured(1);
                continue;
            }
            if (!bare.isEmpty() && !isSkipped(bare))
                result << statement;
            continue;
        }
        current += c;
        ++i;
    }
    const QString bare = code(current);
    if (!bare.isEmpty() && !isSkipped(bare))
        result << current.trimmed();
    return result;
}

} // namespace Ochronix::Db
