#include "expression.h"
#include "functions.h"
#include "reporterror.h"

#include <QHash>

#include <cmath>
#include <limits>

namespace Ochronix::Druk {

QVariant ExpressionContext::aggregate(const AggregateCall &call)
{
    throw ReportError(QStringLiteral("Funkcji %1 można użyć tylko w stopkach i podsumowaniu.").arg(call.function()));
}

// --- syntax tree -----------------------------------------------------------------------

namespace Internal {

class Node
{
public:
    virtual ~Node() = default;
    virtual QVariant eval(ExpressionContext &ctx) const = 0;
    /// Levels of nodes below and including this one (evaluation recurses that deep).
    int depth = 1;
};

} // namespace Internal

using Internal::Node;
using NodePtr = std::shared_ptr<Node>;

QVariant AggregateCall::argument(ExpressionContext &context) const
{
    return m_argument ? m_argument->eval(context) : QVariant();
}

namespace {

ReportError outOfRange(const QString &op)
{
    return ReportError(QStringLiteral("Wynik działania „%1” wykracza poza zakres liczb.").arg(op));
}

/// A whole number of an expression as a 64-bit integer (unsigned ones above its range refused).
qint64 integerOf(const QVariant &v)
{
    if (v.typeId() == QMetaType::ULongLong || v.typeId() == QMetaType::ULong) {
        const qulonglong u = v.toULongLong();
        if (u > qulonglong(std::numeric_limits<qint64>::max()))
            throw ReportError(QStringLiteral("Liczba %1 wykracza poza zakres liczb.").arg(u));
        return qint64(u);
    }
    return v.toLongLong();
}

/// Days added to a date, in seconds; beyond any calendar (a million years) is an error.
qint64 daySeconds(double days, const QString &op)
{
    if (!std::isfinite(days) || std::abs(days) > 365.25e6)
        throw outOfRange(op);
    return std::llround(days * 86400);
}

class Literal : public Node
{
public:
    explicit Literal(QVariant v)
        : m_value(std::move(v))
    { }
    QVariant eval(ExpressionContext &) const override { return m_value; }
    QVariant m_value;
};

class NameRef : public Node
{
public:
    explicit NameRef(QString n)
        : m_name(std::move(n))
    { }
    QVariant eval(ExpressionContext &ctx) const override { return ctx.name(m_name); }
    QString m_name;
};

class FieldRef : public Node
{
public:
    FieldRef(QString d, QString f)
        : m_dataset(std::move(d))
        , m_field(std::move(f))
    { }
    QVariant eval(ExpressionContext &ctx) const override { return ctx.field(m_dataset, m_field); }
    QString m_dataset, m_field;
};

class AggregateRef : public Node
{
public:
    explicit AggregateRef(std::shared_ptr<AggregateCall> c, int argumentDepth)
        : m_call(std::move(c))
    {
        depth = 1 + argumentDepth;
    }
    QVariant eval(ExpressionContext &ctx) const override { return ctx.aggregate(*m_call); }
    std::shared_ptr<AggregateCall> m_call;
};

class Unary : public Node
{
public:
    Unary(QString op, NodePtr a)
        : m_op(std::move(op))
        , m_a(std::move(a))
    {
        depth = 1 + m_a->depth;
    }
    QVariant eval(ExpressionContext &ctx) const override
    {
        const QVariant v = m_a->eval(ctx);
        if (m_op == QLatin1String("not"))
            return !toBool(v);
        if (isNull(v))
            return v;
        if (isIntegral(v)) {
            const qint64 x = integerOf(v);
            if (x == std::numeric_limits<qint64>::min())
                throw outOfRange(QStringLiteral("-"));
            return -x;
        }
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
    Binary(QString op, NodePtr a, NodePtr b)
        : m_op(std::move(op))
        , m_a(std::move(a))
        , m_b(std::move(b))
    {
        depth = 1 + qMax(m_a->depth, m_b->depth);
    }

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
        if (m_op == QLatin1String("="))
            return compareValues(a, b) == 0;
        if (m_op == QLatin1String("<>"))
            return compareValues(a, b) != 0;
        if (m_op == QLatin1String("<"))
            return compareValues(a, b) < 0;
        if (m_op == QLatin1String(">"))
            return compareValues(a, b) > 0;
        if (m_op == QLatin1String("<="))
            return compareValues(a, b) <= 0;
        if (m_op == QLatin1String(">="))
            return compareValues(a, b) >= 0;
        if (m_op == QLatin1String("+")) {
            if (isDate(a) && (isNumeric(b) || isNull(b)))
                return toDateTime(a).addSecs(daySeconds(toNumber(b), m_op));
            const bool textA = a.typeId() == QMetaType::QString, textB = b.typeId() == QMetaType::QString;
            if (textA || textB)
                return displayText(a) + displayText(b);
        }
        if (m_op == QLatin1String("-") && isDate(a) && isDate(b))
            return double(toDateTime(b).secsTo(toDateTime(a))) / 86400.0;
        if (m_op == QLatin1String("-") && isDate(a))
            return toDateTime(a).addSecs(-daySeconds(toNumber(b), m_op));
        bool okA = false, okB = false;
        const double x = toNumber(a, &okA), y = toNumber(b, &okB);
        if (!okA || !okB)
            throw ReportError(QStringLiteral("Działanie „%1” wymaga liczb, a otrzymało „%2” i „%3”.")
                                  .arg(m_op, displayText(a), displayText(b)));
        const bool ints = (isIntegral(a) || isNull(a)) && (isIntegral(b) || isNull(b));
        if (ints)
            return integerArithmetic(isNull(a) ? 0 : integerOf(a), isNull(b) ? 0 : integerOf(b));
        double r = 0;
        if (m_op == QLatin1String("+"))
            r = x + y;
        else if (m_op == QLatin1String("-"))
            r = x - y;
        else if (m_op == QLatin1String("*"))
            r = x * y;
        else {
            if (y == 0)
                throw ReportError(QStringLiteral("Dzielenie przez zero."));
            if (m_op == QLatin1String("/"))
                r = x / y;
            else if (m_op == QLatin1String("div"))
                return checkedInteger(x / y, m_op);
            else if (m_op == QLatin1String("mod"))
                r = std::fmod(x, y);
            else
                throw ReportError(QStringLiteral("Nieznane działanie „%1”.").arg(m_op));
        }
        if (!std::isfinite(r))
            throw outOfRange(m_op);
        return r;
    }

    // Whole numbers stay whole and exact; a result out of range is an error, never wrapped.
    QVariant integerArithmetic(qint64 x, qint64 y) const
    {
        qint64 r = 0;
        if (m_op == QLatin1String("+")) {
            if (__builtin_add_overflow(x, y, &r))
                throw outOfRange(m_op);
            return r;
        }
        if (m_op == QLatin1String("-")) {
            if (__builtin_sub_overflow(x, y, &r))
                throw outOfRange(m_op);
            return r;
        }
        if (m_op == QLatin1String("*")) {
            if (__builtin_mul_overflow(x, y, &r))
                throw outOfRange(m_op);
            return r;
        }
        if (y == 0)
            throw ReportError(QStringLiteral("Dzielenie przez zero."));
        if (m_op == QLatin1String("/"))
            return double(x) / double(y);
        if (m_op == QLatin1String("div")) {
            if (x == std::numeric_limits<qint64>::min() && y == -1)
                throw outOfRange(m_op);
            return x / y;
        }
        if (m_op == QLatin1String("mod"))
            return y == -1 ? qint64(0) : x % y;
        throw ReportError(QStringLiteral("Nieznane działanie „%1”.").arg(m_op));
    }
    QString m_op;
    NodePtr m_a, m_b;
};

class Call : public Node
{
public:
    Call(QString name, Function fn, QList<NodePtr> args)
        : m_name(std::move(name))
        , m_fn(std::move(fn))
        , m_args(std::move(args))
    {
        for (const NodePtr &a : m_args)
            depth = qMax(depth, 1 + a->depth);
    }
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
    Conditional(NodePtr c, NodePtr a, NodePtr b)
        : m_c(std::move(c))
        , m_a(std::move(a))
        , m_b(std::move(b))
    {
        depth = 1 + qMax(m_c->depth, qMax(m_a->depth, m_b->depth));
    }
    QVariant eval(ExpressionContext &ctx) const override
    {
        return toBool(m_c->eval(ctx)) ? m_a->eval(ctx) : m_b->eval(ctx);
    }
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
    /// How deep an expression may nest (brackets, operators, arguments); evaluation and the
    /// parser itself recurse that deep, so a deeper one is refused with a message.
    static constexpr int MaxDepth = 100;

    class Level
    {
    public:
        explicit Level(ExpressionParser &parser)
            : m_parser(parser)
        {
            if (++m_parser.m_level > MaxDepth)
                m_parser.fail(
                    QStringLiteral("wyrażenie jest zagnieżdżone zbyt głęboko (ponad %1 poziomów)").arg(MaxDepth));
        }
        ~Level() { --m_parser.m_level; }
        Level(const Level &) = delete;
        Level &operator=(const Level &) = delete;

    private:
        ExpressionParser &m_parser;
    };

    /// A node built by the parser, refused when its tree is too deep (a long chain of operators).
    NodePtr checked(NodePtr node)
    {
        if (node->depth > MaxDepth)
            fail(QStringLiteral("wyrażenie jest zagnieżdżone zbyt głęboko (ponad %1 poziomów)").arg(MaxDepth));
        return node;
    }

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
            while (k < n
                   && (m_text[k].isLetterOrNumber() || m_text[k] == QLatin1Char('_') || m_text[k] == QLatin1Char('#')))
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
            fail(m_tok.kind == Token::End
                     ? QStringLiteral("brak „%1”").arg(QLatin1String(op))
                     : QStringLiteral("oczekiwano „%1”, a jest „%2”").arg(QLatin1String(op), m_tok.text));
        advance();
    }

    NodePtr parseOr()
    {
        const Level level(*this);
        NodePtr a = parseAnd();
        while (isWord("or")) {
            advance();
            a = checked(std::make_shared<Binary>(QStringLiteral("or"), a, parseAnd()));
        }
        return a;
    }
    NodePtr parseAnd()
    {
        NodePtr a = parseNot();
        while (isWord("and")) {
            advance();
            a = checked(std::make_shared<Binary>(QStringLiteral("and"), a, parseNot()));
        }
        return a;
    }
    NodePtr parseNot()
    {
        if (isWord("not")) {
            const Level level(*this);
            advance();
            return checked(std::make_shared<Unary>(QStringLiteral("not"), parseNot()));
        }
        return parseComparison();
    }
    NodePtr parseComparison()
    {
        NodePtr a = parseAdditive();
        for (const char *op : {"=", "<>", "<=", ">=", "<", ">"})
            if (isOp(op)) {
                advance();
                return checked(std::make_shared<Binary>(QString::fromLatin1(op), a, parseAdditive()));
            }
        return a;
    }
    NodePtr parseAdditive()
    {
        NodePtr a = parseMultiplicative();
        while (isOp("+") || isOp("-") || isOp("&")) {
            const QString op = m_tok.text;
            advance();
            a = checked(std::make_shared<Binary>(op, a, parseMultiplicative()));
        }
        return a;
    }
    NodePtr parseMultiplicative()
    {
        NodePtr a = parseUnary();
        while (isOp("*") || isOp("/") || isWord("div") || isWord("mod")) {
            const QString op = m_tok.text.toLower();
            advance();
            a = checked(std::make_shared<Binary>(op, a, parseUnary()));
        }
        return a;
    }
    NodePtr parseUnary()
    {
        if (isOp("-") || isOp("+")) {
            const Level level(*this);
            const bool minus = isOp("-");
            advance();
            NodePtr operand = parseUnary();
            return minus ? checked(std::make_shared<Unary>(QStringLiteral("-"), operand)) : operand;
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
            return checked(std::make_shared<Conditional>(args[0], args[1], args[2]));
        }
        const Function *function = builtInFunction(upper);
        if (!function)
            fail(QStringLiteral("nieznana funkcja %1").arg(name));
        return checked(std::make_shared<Call>(upper, *function, args));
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
        return checked(std::make_shared<AggregateRef>(call, call->m_argument ? call->m_argument->depth : 0));
    }

    QString m_text;
    Expression &m_target;
    int m_pos = 0;
    int m_level = 0;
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
