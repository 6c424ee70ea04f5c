#include "accidents/card/cardrules.h"

namespace Ochronix::CardRules {

std::optional<QString> WholeNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QString();
    for (const QChar c : trimmed)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    qsizetype first = 0;
    while (first < trimmed.size() - 1 && trimmed.at(first) == QLatin1Char('0'))
        ++first;
    return trimmed.mid(first);
}

QString NotANumberMessage(const QString &fieldName)
{
    return QStringLiteral("Próba wpisania wartości nienumerycznej do pola \"%1\"!").arg(fieldName);
}

QVariant JoinLoss(const QString &whole, const QString &decimal)
{
    const QString w = whole.trimmed();
    const QString d = decimal.trimmed();
    if (w.isEmpty() && d.isEmpty())
        return {};
    return QString((w.isEmpty() ? QStringLiteral("0") : w) + QLatin1Char('.')
                   + (d.isEmpty() ? QStringLiteral("0") : d));
}

QPair<QString, QString> SplitLoss(const QVariant &stored)
{
    if (!stored.isValid() || stored.isNull())
        return {};
    const QString text = stored.toString().trimmed();
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0)
        return {text, QString()};
    return {text.left(point), text.mid(point + 1)};
}

QString PersonName(const QVariant &firstName, const QVariant &surname)
{
    const QString first = firstName.isNull() ? QString() : firstName.toString().trimmed();
    const QString last = surname.isNull() ? QString() : surname.toString().trimmed();
    if (first.isEmpty())
        return last;
    if (last.isEmpty())
        return first;
    return first + QLatin1Char(' ') + last;
}

} // namespace Ochronix::CardRules
