#include "expression.h"
#include "kwotaslownie.h"
#include "reporterror.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cmath>
#include <functional>

namespace Ochronix::Druk {

QVariant ExpressionContext::aggregate(const AggregateCall &call)
{
    throw ReportError(QStringLiteral("Funkcji %1 można użyć tylko w stopkach i podsumowaniu.").arg(call.function()));
}

// --- value helpers ---------------------------------------------------------------------

namespace {

bool isNull(const QVariant &v)
{
    return !v.isValid() || v.isNull();
}

bool isIntegral(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar:
    case QMetaType::Long: case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

bool isNumeric(const QVariant &v)
{
    return isIntegral(v) || v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float || v.typeId() == QMetaType::Bool;
}

bool isDate(const QVariant &v)
{
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
}

QString numberText(double v)
{
    if (std::isfinite(v) && v == std::trunc(v) && std::abs(v) < 1e15)
        return QString::number(qint64(v));
    QString s = QString::number(v, 'f', 10);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

QString displayText(const QVariant &value)
{
    if (isNull(value))
        return {};
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("Tak") : QStringLiteral("Nie");
    case QMetaType::Double:
    case QMetaType::Float:
        return numberText(value.toDouble());
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        if (dt.time() == QTime(0, 0))
            return dt.date().toString(QStringLiteral("dd.MM.yyyy"));
        return dt.toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    }
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("hh:mm"));
    case QMetaType::QByteArray: {
        // Text BLOBs arrive as bytes in the connection's character set: UTF-8 or WIN1250.
        const QByteArray bytes = value.toByteArray();
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8(bytes);
        if (!utf8.hasError())
            return text;
        QStringDecoder cp1250("windows-1250");
        return cp1250.isValid() ? cp1250(bytes) : QString::fromLatin1(bytes);
    }
    default:
        if (isIntegral(value))
            return QString::number(value.toLongLong());
        return value.toString();
    }
}

double toNumber(const QVariant &value, bool *ok)
{
    if (ok)
        *ok = true;
    if (isNull(value))
        return 0;
    if (isNumeric(value))
        return value.toDouble();
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray) {
        QString s = value.toString().trimmed();
        if (s.isEmpty())
            return 0;
        s.remove(QLatin1Char(' ')).remove(QChar(0xA0)).replace(QLatin1Char(','), QLatin1Char('.'));
        bool good = false;
        const double d = s.toDouble(&good);
        if (good)
            return d;
    }
    if (ok)
        *ok = false;
    return 0;
}

bool toBool(const QVariant &value)
{
    if (isNull(value))
        return false;
    if (value.typeId() == QMetaType::QString) {
        const QString s = value.toString().trimmed().toLower();
        if (s == QLatin1String("t") || s == QLatin1String("tak") || s == QLatin1String("true") || s == QLatin1String("y"))
            return true;
        bool ok = false;
        const double d = toNumber(value, &ok);
        return ok && d != 0;
    }
    if (isNumeric(value))
        return value.toDouble() != 0;
    return value.toBool();
}

QDateTime toDateTime(const QVariant &value)
{
    if (isNull(value))
        return {};
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.typeId() == QMetaType::QDate)
        return QDateTime(value.toDate(), QTime(0, 0));
    if (value.typeId() == QMetaType::QString) {
        const QString s = value.toString().trimmed();
        for (const char *f : {"yyyy-MM-dd", "dd.MM.yyyy", "yyyy-MM-dd hh:mm:ss", "yyyy-MM-ddThh:mm:ss", "dd.MM.yyyy hh:mm"}) {
            const QDateTime dt = QDateTime::fromString(s, QString::fromLatin1(f));
            if (dt.isValid())
                return dt;
        }
    }
    return {};
}

QString formatDateTime(const QString &format, const QDateTime &value)
{
    if (!value.isValid())
        return {};
    static const QLocale polish(QLocale::Polish, QLocale::Poland);
    const QDate d = value.date();
    const QTime t = value.time();
    QString out;
    bool lastWasHour = false;
    int i = 0;
    const int n = format.size();
    auto run = [&](QChar c) {
        int k = i;
        while (k < n && format[k].toLower() == c)
            ++k;
        return k - i;
    };
    while (i < n) {
        const QChar c = format[i];
        const QChar lc = c.toLower();
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const int end = format.indexOf(c, i + 1);
            out += format.mid(i + 1, (end < 0 ? n : end) - i - 1);
            i = end < 0 ? n : end + 1;
            continue;
        }
        int len = 0;
        if (lc == QLatin1Char('y')) {
            len = run(lc);
            out += len <= 2 ? QStringLiteral("%1").arg(d.year() % 100, 2, 10, QLatin1Char('0')) : QString::number(d.year());
            lastWasHour = false;
        } else if (lc == QLatin1Char('m')) {
            len = run(lc);
            if (lastWasHour && len <= 2)
                out += len == 2 ? QStringLiteral("%1").arg(t.minute(), 2, 10, QLatin1Char('0')) : QString::number(t.minute());
            else if (len >= 4)
                out += polish.monthName(d.month(), QLocale::LongFormat);
            else if (len == 3)
                out += polish.monthName(d.month(), QLocale::ShortFormat);
            else
                out += len == 2 ? QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0')) : QString::number(d.month());
            lastWasHour = false;
        } else if (lc == QLatin1Char('d')) {
            len = run(lc);
            if (len >= 4)
                out += polish.dayName(d.dayOfWeek(), QLocale::LongFormat);
            else if (len == 3)
                out += polish.dayName(d.dayOfWeek(), QLocale::ShortFormat);
            else
                out += len == 2 ? QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0')) : QString::number(d.day());
            lastWasHour = false;
        } else if (lc == QLatin1Char('h')) {
            len = run(lc);
            out += len >= 2 ? QStringLiteral("%1").arg(t.hour(), 2, 10, QLatin1Char('0')) : QString::number(t.hour());
            lastWasHour = true;
        } else if (lc == QLatin1Char('n')) {
            len = run(lc);
            out += len >= 2 ? QStringLiteral("%1").arg(t.minute(), 2, 10, QLatin1Char('0')) : QString::number(t.minute());
            lastWasHour = false;
        } else if (lc == QLatin1Char('s')) {
            len = run(lc);
            out += len >= 2 ? QStringLiteral("%1").arg(t.second(), 2, 10, QLatin1Char('0')) : QString::number(t.second());
            lastWasHour = false;
        } else {
            out += c;
            len = 1;
            if (!c.isSpace() && c != QLatin1Char(':'))
                lastWasHour = false;
        }
        i += len;
    }
    return out;
}

QString formatFloat(const QString &format, double value)
{
    auto isPattern = [](QChar c) {
        return c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char('.') || c == QLatin1Char(',');
    };
    int first = 0;
    while (first < format.size() && !isPattern(format[first]))
        ++first;
    int last = format.size() - 1;
    while (last >= first && !isPattern(format[last]))
        --last;
    if (first > last)
        return format;
    const QString prefix = format.left(first);
    const QString suffix = format.mid(last + 1);
    const QString core = format.mid(first, last - first + 1);
    const int point = core.indexOf(QLatin1Char('.'));
    const QString intPart = point < 0 ? core : core.left(point);
    const QString fracPart = point < 0 ? QString() : core.mid(point + 1);
    const bool grouping = intPart.contains(QLatin1Char(','));
    const int minDecimals = int(fracPart.count(QLatin1Char('0')));
    const int maxDecimals = int(fracPart.count(QLatin1Char('0')) + fracPart.count(QLatin1Char('#')));
    const int minInt = int(intPart.count(QLatin1Char('0')));

    QString digits = QString::number(std::abs(value), 'f', maxDecimals);
    QString ip = digits.section(QLatin1Char('.'), 0, 0);
    QString fp = digits.section(QLatin1Char('.'), 1, 1);
    while (fp.size() > minDecimals && fp.endsWith(QLatin1Char('0')))
        fp.chop(1);
    while (ip.size() < minInt)
        ip.prepend(QLatin1Char('0'));
    if (minInt == 0 && ip == QLatin1String("0"))
        ip.clear();
    if (grouping) {
        for (int k = int(ip.size()) - 3; k > 0; k -= 3)
            ip.insert(k, QLatin1Char(' '));
    }
    QString out = ip;
    if (!fp.isEmpty())
        out += QLatin1Char(',') + fp;
    const bool negative = value < 0 && (out.contains(QRegularExpression(QStringLiteral("[1-9]"))));
    return prefix + (negative ? QStringLiteral("-") : QString()) + out + suffix;
}

// --- syntax tree -----------------------------------------------------------------------

namespace Internal {

class Node
{
public:
    virtual ~Node() = default;
    virtual QVariant eval(ExpressionContext &ctx) const = 0;
};

} // namespace Internal

using Internal::Node;
using NodePtr = std::shared_ptr<Node>;

QVariant AggregateCall::argument(ExpressionContext &context) const
{
    return m_argument ? m_argument->eval(context) : QVariant();
}

namespace {

class Literal : public Node
{
public:
    explicit Literal(QVariant v) : m_value(std::move(v)) {}
    QVariant eval(ExpressionContext &) const override { return m_value; }
    QVariant m_value;
};

class NameRef : public Node
{
public:
    explicit NameRef(QString n) : m_name(std::move(n)) {}
    QVariant eval(ExpressionContext &ctx) const override { return ctx.name(m_name); }
    QString m_name;
};

class FieldRef : public Node
{
public:
    FieldRef(QString d, QString f) : m_dataset(std::move(d)), m_field(std::move(f)) {}
    QVariant eval(ExpressionContext &ctx) const override { return ctx.field(m_dataset, m_field); }
    QString m_dataset, m_field;
};

class AggregateRef : public Node
{
public:
    explicit AggregateRef(std::shared_ptr<AggregateCall> c) : m_call(std::move(c)) {}
    QVariant eval(ExpressionContext &ctx) const override { return ctx.aggregate(*m_call); }
    std::shared_ptr<AggregateCall> m_call;
};

class Unary : public Node
{
public:
    Unary(QString op, NodePtr a) : m_op(std::move(op)), m_a(std::move(a)) {}
    QVariant eval(ExpressionContext &ctx) const override
    {
        const QVariant v = m_a->eval(ctx);
        if (m_op == QLatin1String("not"))
            return !toBool(v);
        if (isNull(v))
            return v;
        if (isIntegral(v))
            return -v.toLongLong();
        return -toNumber(v);
    }
    QString m_op;
    NodePtr m_a;
};

int compareValues(const QVariant &a, const QVariant &b)
{
    if (isNull(a) && isNull(b))
        return 0;
    if (isDate(a) || isDate(b)) {
        const QDateTime x = toDateTime(a), y = toDateTime(b);
        if (!x.isValid() || !y.isValid())
            return x.isValid() ? 1 : (y.isValid() ? -1 : 0);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    const bool an = isNumeric(a) || isNull(a), bn = isNumeric(b) || isNull(b);
    if (an && bn) {
        const double x = toNumber(a), y = toNumber(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if ((an && !isNull(a)) || (bn && !isNull(b))) {
        bool okA = false, okB = false;
        const double x = toNumber(a, &okA), y = toNumber(b, &okB);
        if (okA && okB)
            return x < y ? -1 : (x > y ? 1 : 0);
    }
    return displayText(a).compare(displayText(b));
}

class Binary : public Node
{
public:
    Binary(QString op, NodePtr a, NodePtr b) : m_op(std::move(op)), m_a(std::move(a)), m_b(std::move(b)) {}

    QVariant eval(ExpressionContext &ctx) const override
    {
        if (m_op == QLatin1String("and"))
            return toBool(m_a->eval(ctx)) && toBool(m_b->eval(ctx));
        if (m_op == QLatin1String("or"))
            return toBool(m_a->eval(ctx)) || toBool(m_b->eval(ctx));
        const QVariant a = m_a->eval(ctx);
        const QVariant b = m_b->eval(ctx);
        if (m_op == QLatin1String("&"))
            return displayText(a) + displayText(b);
        if (m_op == QLatin1String("=")) return compareValues(a, b) == 0;
        if (m_op == QLatin1String("<>")) return compareValues(a, b) != 0;
        if (m_op == QLatin1String("<")) return compareValues(a, b) < 0;
        if (m_op == QLatin1String(">")) return compareValues(a, b) > 0;
        if (m_op == QLatin1String("<=")) return compareValues(a, b) <= 0;
        if (m_op == QLatin1String(">=")) return compareValues(a, b) >= 0;
        if (m_op == QLatin1String("+")) {
            if (isDate(a) && (isNumeric(b) || isNull(b)))
                return toDateTime(a).addSecs(qint64(std::llround(toNumber(b) * 86400)));
            const bool textA = a.typeId() == QMetaType::QString, textB = b.typeId() == QMetaType::QString;
            if (textA || textB)
                return displayText(a) + displayText(b);
        }
        if (m_op == QLatin1String("-") && isDate(a) && isDate(b))
            return double(toDateTime(b).secsTo(toDateTime(a))) / 86400.0;
        if (m_op == QLatin1String("-") && isDate(a))
            return toDateTime(a).addSecs(-qint64(std::llround(toNumber(b) * 86400)));
        bool okA = false, okB = false;
        const double x = toNumber(a, &okA), y = toNumber(b, &okB);
        if (!okA || !okB)
            throw ReportError(QStringLiteral("Działanie „%1” wymaga liczb, a otrzymało „%2” i „%3”.")
                                  .arg(m_op, displayText(a), displayText(b)));
        const bool ints = (isIntegral(a) || isNull(a)) && (isIntegral(b) || isNull(b));
        if (m_op == QLatin1String("+")) return ints ? QVariant(qint64(x) + qint64(y)) : QVariant(x + y);
        if (m_op == QLatin1String("-")) return ints ? QVariant(qint64(x) - qint64(y)) : QVariant(x - y);
        if (m_op == QLatin1String("*")) return ints ? QVariant(qint64(x) * qint64(y)) : QVariant(x * y);
        if (y == 0)
            throw ReportError(QStringLiteral("Dzielenie przez zero."));
        if (m_op == QLatin1String("/")) return x / y;
        if (m_op == QLatin1String("div")) return qint64(std::trunc(x / y));
        if (m_op == QLatin1String("mod")) return qint64(x) % qint64(y);
        throw ReportError(QStringLiteral("Nieznane działanie „%1”.").arg(m_op));
    }
    QString m_op;
    NodePtr m_a, m_b;
};

using Function = std::function<QVariant(const QVariantList &)>;

void needArgs(const QString &name, const QVariantList &args, int min, int max)
{
    if (args.size() < min || args.size() > max)
        throw ReportError(QStringLiteral("Funkcja %1 ma złą liczbę argumentów (%2).").arg(name).arg(args.size()));
}

const QHash<QString, Function> &functions()
{
    static const QHash<QString, Function> table = [] {
        QHash<QString, Function> f;
        auto add = [&f](const char *name, int min, int max, std::function<QVariant(const QVariantList &)> fn) {
            const QString n = QString::fromLatin1(name);
            f.insert(n, [n, min, max, fn](const QVariantList &a) {
                needArgs(n, a, min, max);
                return fn(a);
            });
        };
        add("KWOTASLOWNIE", 1, 1, [](const QVariantList &a) { return kwotaSlownie(toNumber(a[0])); });
        add("FORMATDATETIME", 2, 2, [](const QVariantList &a) { return formatDateTime(a[0].toString(), toDateTime(a[1])); });
        add("FORMATFLOAT", 2, 2, [](const QVariantList &a) {
            return isNull(a[1]) ? QString() : formatFloat(a[0].toString(), toNumber(a[1]));
        });
        add("DATETOSTR", 1, 1, [](const QVariantList &a) { return formatDateTime(QStringLiteral("dd.mm.yyyy"), toDateTime(a[0])); });
        add("TIMETOSTR", 1, 1, [](const QVariantList &a) { return formatDateTime(QStringLiteral("hh:nn"), toDateTime(a[0])); });
        add("DATETIMETOSTR", 1, 1, [](const QVariantList &a) {
            return formatDateTime(QStringLiteral("dd.mm.yyyy hh:nn"), toDateTime(a[0]));
        });
        add("NOW", 0, 0, [](const QVariantList &) { return QDateTime::currentDateTime(); });
        add("TODAY", 0, 0, [](const QVariantList &) { return QDate::currentDate(); });
        add("YEAROF", 1, 1, [](const QVariantList &a) { return toDateTime(a[0]).date().year(); });
        add("MONTHOF", 1, 1, [](const QVariantList &a) { return toDateTime(a[0]).date().month(); });
        add("DAYOF", 1, 1, [](const QVariantList &a) { return toDateTime(a[0]).date().day(); });
        add("UPPERCASE", 1, 1, [](const QVariantList &a) { return displayText(a[0]).toUpper(); });
        add("LOWERCASE", 1, 1, [](const QVariantList &a) { return displayText(a[0]).toLower(); });
        add("TRIM", 1, 1, [](const QVariantList &a) { return displayText(a[0]).trimmed(); });
        add("LENGTH", 1, 1, [](const QVariantList &a) { return qint64(displayText(a[0]).size()); });
        add("COPY", 2, 3, [](const QVariantList &a) {
            const QString s = displayText(a[0]);
            const int from = qMax(1, int(toNumber(a[1])));
            return a.size() == 3 ? s.mid(from - 1, qMax(0, int(toNumber(a[2])))) : s.mid(from - 1);
        });
        add("POS", 2, 2, [](const QVariantList &a) { return qint64(displayText(a[1]).indexOf(displayText(a[0])) + 1); });
        add("STR", 1, 1, [](const QVariantList &a) { return displayText(a[0]); });
        add("INTTOSTR", 1, 1, [](const QVariantList &a) { return QString::number(qint64(std::trunc(toNumber(a[0])))); });
        add("FLOATTOSTR", 1, 1, [](const QVariantList &a) { return numberText(toNumber(a[0])); });
        add("STRTOFLOAT", 1, 1, [](const QVariantList &a) {
            bool ok = false;
            const double d = toNumber(a[0], &ok);
            if (!ok)
                throw ReportError(QStringLiteral("„%1” nie jest liczbą.").arg(displayText(a[0])));
            return d;
        });
        add("STRTOINT", 1, 1, [](const QVariantList &a) {
            bool ok = false;
            const double d = toNumber(a[0], &ok);
            if (!ok)
                throw ReportError(QStringLiteral("„%1” nie jest liczbą.").arg(displayText(a[0])));
            return qint64(std::trunc(d));
        });
        add("ROUND", 1, 2, [](const QVariantList &a) {
            const int decimals = a.size() > 1 ? int(toNumber(a[1])) : 0;
            const double scale = std::pow(10.0, decimals);
            const double r = std::round(toNumber(a[0]) * scale) / scale;
            return decimals <= 0 ? QVariant(qint64(r)) : QVariant(r);
        });
        add("TRUNC", 1, 1, [](const QVariantList &a) { return qint64(std::trunc(toNumber(a[0]))); });
        add("ABS", 1, 1, [](const QVariantList &a) {
            return isIntegral(a[0]) ? QVariant(std::abs(a[0].toLongLong())) : QVariant(std::abs(toNumber(a[0])));
        });
        add("ISNULL", 1, 1, [](const QVariantList &a) { return isNull(a[0]); });
        add("NVL", 2, 2, [](const QVariantList &a) { return isNull(a[0]) ? a[1] : a[0]; });
        f.insert(QStringLiteral("UPPER"), f.value(QStringLiteral("UPPERCASE")));
        f.insert(QStringLiteral("LOWER"), f.value(QStringLiteral("LOWERCASE")));
        f.insert(QStringLiteral("INT"), f.value(QStringLiteral("TRUNC")));
        return f;
    }();
    return table;
}

class Call : public Node
{
public:
    Call(QString name, Function fn, QList<NodePtr> args) : m_name(std::move(name)), m_fn(std::move(fn)), m_args(std::move(args)) {}
    QVariant eval(ExpressionContext &ctx) const override
    {
        QVariantList values;
        values.reserve(m_args.size());
        for (const NodePtr &a : m_args)
            values << a->eval(ctx);
        return m_fn(values);
    }
    QString m_name;
    Function m_fn;
    QList<NodePtr> m_args;
};

class Conditional : public Node
{
public:
    Conditional(NodePtr c, NodePtr a, NodePtr b) : m_c(std::move(c)), m_a(std::move(a)), m_b(std::move(b)) {}
    QVariant eval(ExpressionContext &ctx) const override { return toBool(m_c->eval(ctx)) ? m_a->eval(ctx) : m_b->eval(ctx); }
    NodePtr m_c, m_a, m_b;
};

// --- tokens ----------------------------------------------------------------------------

struct Token
{
    enum Kind { End, Number, String, QuotedName, Identifier, Operator } kind = End;
    QString text;
    QVariant value;
    int pos = 0;
};

} // namespace

class ExpressionParser
{
public:
    ExpressionParser(const QString &text, Expression &target)
        : m_text(text)
        , m_target(target)
    {
        advance();
    }

    NodePtr parse()
    {
        NodePtr n = parseOr();
        if (m_tok.kind != Token::End)
            fail(QStringLiteral("nieoczekiwane „%1”").arg(m_tok.text));
        return n;
    }

private:
    [[noreturn]] void fail(const QString &what) const
    {
        throw ReportError(QStringLiteral("Błąd w wyrażeniu „%1”: %2.").arg(m_text, what));
    }

    void advance()
    {
        const int n = m_text.size();
        while (m_pos < n && m_text[m_pos].isSpace())
            ++m_pos;
        m_tok = Token();
        m_tok.pos = m_pos;
        if (m_pos >= n)
            return;
        const QChar c = m_text[m_pos];
        if (c.isDigit()) {
            int k = m_pos;
            while (k < n && m_text[k].isDigit())
                ++k;
            bool isDouble = false;
            if (k + 1 < n && m_text[k] == QLatin1Char('.') && m_text[k + 1].isDigit()) {
                isDouble = true;
                ++k;
                while (k < n && m_text[k].isDigit())
                    ++k;
            }
            m_tok.kind = Token::Number;
            m_tok.text = m_text.mid(m_pos, k - m_pos);
            if (isDouble)
                m_tok.value = m_tok.text.toDouble();
            else {
                bool ok = false;
                const qint64 v = m_tok.text.toLongLong(&ok);
                m_tok.value = ok ? QVariant(v) : QVariant(m_tok.text.toDouble());
            }
            m_pos = k;
            return;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            QString s;
            int k = m_pos + 1;
            for (;;) {
                if (k >= n)
                    fail(QStringLiteral("niezamknięty cudzysłów"));
                if (m_text[k] == c) {
                    if (k + 1 < n && m_text[k + 1] == c) {
                        s += c;
                        k += 2;
                        continue;
                    }
                    break;
                }
                s += m_text[k++];
            }
            m_tok.kind = c == QLatin1Char('"') ? Token::QuotedName : Token::String;
            m_tok.text = s;
            m_tok.value = s;
            m_pos = k + 1;
            return;
        }
        if (c.isLetter() || c == QLatin1Char('_')) {
            int k = m_pos;
            while (k < n && (m_text[k].isLetterOrNumber() || m_text[k] == QLatin1Char('_') || m_text[k] == QLatin1Char('#')))
                ++k;
            m_tok.kind = Token::Identifier;
            m_tok.text = m_text.mid(m_pos, k - m_pos);
            m_pos = k;
            return;
        }
        static const char *two[] = {"<>", "<=", ">="};
        for (const char *op : two)
            if (m_text.mid(m_pos, 2) == QLatin1String(op)) {
                m_tok.kind = Token::Operator;
                m_tok.text = QString::fromLatin1(op);
                m_pos += 2;
                return;
            }
        if (QStringLiteral("+-*/&=<>(),.").contains(c)) {
            m_tok.kind = Token::Operator;
            m_tok.text = c;
            ++m_pos;
            return;
        }
        fail(QStringLiteral("nieznany znak „%1”").arg(c));
    }

    bool isOp(const char *op) const { return m_tok.kind == Token::Operator && m_tok.text == QLatin1String(op); }
    bool isWord(const char *word) const
    {
        return m_tok.kind == Token::Identifier && m_tok.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    void expect(const char *op)
    {
        if (!isOp(op))
            fail(m_tok.kind == Token::End ? QStringLiteral("brak „%1”").arg(QLatin1String(op))
                                          : QStringLiteral("oczekiwano „%1”, a jest „%2”").arg(QLatin1String(op), m_tok.text));
        advance();
    }

    NodePtr parseOr()
    {
        NodePtr a = parseAnd();
        while (isWord("or")) {
            advance();
            a = std::make_shared<Binary>(QStringLiteral("or"), a, parseAnd());
        }
        return a;
    }
    NodePtr parseAnd()
    {
        NodePtr a = parseNot();
        while (isWord("and")) {
            advance();
            a = std::make_shared<Binary>(QStringLiteral("and"), a, parseNot());
        }
        return a;
    }
    NodePtr parseNot()
    {
        if (isWord("not")) {
            advance();
            return std::make_shared<Unary>(QStringLiteral("not"), parseNot());
        }
        return parseComparison();
    }
    NodePtr parseComparison()
    {
        NodePtr a = parseAdditive();
        for (const char *op : {"=", "<>", "<=", ">=", "<", ">"})
            if (isOp(op)) {
                advance();
                return std::make_shared<Binary>(QString::fromLatin1(op), a, parseAdditive());
            }
        return a;
    }
    NodePtr parseAdditive()
    {
        NodePtr a = parseMultiplicative();
        while (isOp("+") || isOp("-") || isOp("&")) {
            const QString op = m_tok.text;
            advance();
            a = std::make_shared<Binary>(op, a, parseMultiplicative());
        }
        return a;
    }
    NodePtr parseMultiplicative()
    {
        NodePtr a = parseUnary();
        while (isOp("*") || isOp("/") || isWord("div") || isWord("mod")) {
            const QString op = m_tok.text.toLower();
            advance();
            a = std::make_shared<Binary>(op, a, parseUnary());
        }
        return a;
    }
    NodePtr parseUnary()
    {
        if (isOp("-")) {
            advance();
            return std::make_shared<Unary>(QStringLiteral("-"), parseUnary());
        }
        if (isOp("+")) {
            advance();
            return parseUnary();
        }
        return parsePrimary();
    }

    NodePtr parsePrimary()
    {
        const Token t = m_tok;
        switch (t.kind) {
        case Token::End:
            fail(QStringLiteral("wyrażenie jest niepełne"));
        case Token::Number:
        case Token::String:
            advance();
            return std::make_shared<Literal>(t.value);
        case Token::QuotedName:
            fail(QStringLiteral("nazwa w cudzysłowie „%1” może stać tylko po kropce (Zbiór.\"POLE\")").arg(t.text));
        case Token::Operator:
            if (isOp("(")) {
                advance();
                NodePtr n = parseOr();
                expect(")");
                return n;
            }
            fail(QStringLiteral("nieoczekiwane „%1”").arg(t.text));
        case Token::Identifier:
            break;
        }
        advance();
        const QString upper = t.text.toUpper();
        if (upper == QLatin1String("TRUE"))
            return std::make_shared<Literal>(true);
        if (upper == QLatin1String("FALSE"))
            return std::make_shared<Literal>(false);
        if (upper == QLatin1String("NULL"))
            return std::make_shared<Literal>(QVariant());
        if (isOp(".")) {
            advance();
            if (m_tok.kind != Token::Identifier && m_tok.kind != Token::QuotedName)
                fail(QStringLiteral("po „%1.” brakuje nazwy pola").arg(t.text));
            const QString field = m_tok.text;
            advance();
            return std::make_shared<FieldRef>(t.text, field);
        }
        if (isOp("("))
            return parseCall(t.text, upper);
        m_target.m_names << upper;
        return std::make_shared<NameRef>(t.text);
    }

    QList<NodePtr> parseArguments()
    {
        expect("(");
        QList<NodePtr> args;
        if (!isOp(")")) {
            args << parseOr();
            while (isOp(",")) {
                advance();
                args << parseOr();
            }
        }
        expect(")");
        return args;
    }

    NodePtr parseCall(const QString &name, const QString &upper)
    {
        static const QStringList aggregates = {QStringLiteral("SUM"), QStringLiteral("COUNT"), QStringLiteral("AVG"),
                                               QStringLiteral("MIN"), QStringLiteral("MAX")};
        if (aggregates.contains(upper))
            return parseAggregate(upper);
        QList<NodePtr> args = parseArguments();
        if (upper == QLatin1String("IIF")) {
            if (args.size() != 3)
                fail(QStringLiteral("IIF wymaga trzech argumentów"));
            return std::make_shared<Conditional>(args[0], args[1], args[2]);
        }
        const auto &table = functions();
        const auto it = table.find(upper);
        if (it == table.end())
            fail(QStringLiteral("nieznana funkcja %1").arg(name));
        return std::make_shared<Call>(upper, *it, args);
    }

    NodePtr parseAggregate(const QString &function)
    {
        auto call = std::make_shared<AggregateCall>();
        call->m_function = function;
        expect("(");
        // COUNT(Band) names only the band; the others take a value and optionally the band.
        if (function == QLatin1String("COUNT")) {
            if (m_tok.kind == Token::Identifier) {
                call->m_band = m_tok.text;
                advance();
            }
        } else {
            if (isOp(")"))
                fail(QStringLiteral("funkcja %1 wymaga argumentu").arg(function));
            call->m_argument = parseOr();
            if (isOp(",")) {
                advance();
                if (m_tok.kind != Token::Identifier)
                    fail(QStringLiteral("drugim argumentem %1 musi być nazwa pasma danych").arg(function));
                call->m_band = m_tok.text;
                advance();
            }
        }
        expect(")");
        m_target.m_aggregates << call.get();
        return std::make_shared<AggregateRef>(call);
    }

    QString m_text;
    Expression &m_target;
    int m_pos = 0;
    Token m_tok;
};

// --- Expression ---------------------------------------------------------------------------

Expression::Expression(const QString &text)
    : m_text(text)
{
    if (text.trimmed().isEmpty())
        return;
    ExpressionParser parser(text, *this);
    m_root = parser.parse();
}

QVariant Expression::evaluate(ExpressionContext &context) const
{
    return m_root ? m_root->eval(context) : QVariant();
}

bool Expression::uses(const QString &name) const
{
    return m_names.contains(name.toUpper());
}

TextTemplate::TextTemplate(const QString &text)
{
    QString literal;
    int i = 0;
    const int n = text.size();
    while (i < n) {
        const QChar c = text[i];
        if (c != QLatin1Char('[')) {
            literal += c;
            ++i;
            continue;
        }
        if (i + 1 < n && text[i + 1] == QLatin1Char('[')) {
            literal += c;
            i += 2;
            continue;
        }
        // Find the matching bracket, skipping quoted texts and nested brackets.
        int depth = 1;
        int k = i + 1;
        QChar quote;
        for (; k < n; ++k) {
            const QChar d = text[k];
            if (!quote.isNull()) {
                if (d == quote)
                    quote = QChar();
            } else if (d == QLatin1Char('\'') || d == QLatin1Char('"'))
                quote = d;
            else if (d == QLatin1Char('['))
                ++depth;
            else if (d == QLatin1Char(']') && --depth == 0)
                break;
        }
        if (k >= n)
            throw ReportError(QStringLiteral("Błąd w tekście „%1”: brak nawiasu „]”.").arg(text));
        m_literals << literal;
        literal.clear();
        m_expressions << Expression(text.mid(i + 1, k - i - 1));
        i = k + 1;
    }
    m_literals << literal;
}

QString TextTemplate::evaluate(ExpressionContext &context) const
{
    if (m_literals.isEmpty())
        return {};
    QString out = m_literals.first();
    for (int i = 0; i < m_expressions.size(); ++i)
        out += displayText(m_expressions[i].evaluate(context)) + m_literals[i + 1];
    return out;
}

QList<const AggregateCall *> TextTemplate::aggregates() const
{
    QList<const AggregateCall *> result;
    for (const Expression &e : m_expressions)
        result << e.aggregates();
    return result;
}

bool TextTemplate::uses(const QString &name) const
{
    for (const Expression &e : m_expressions)
        if (e.uses(name))
            return true;
    return false;
}

} // namespace Ochronix::Druk
