#include "identifiers.h"

#include <array>

namespace Ochronix {

namespace {

bool allDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

int digit(const QString &text, int i)
{
    return text.at(i).unicode() - '0';
}

template<std::size_t N>
int weightedSum(const QString &digits, const std::array<int, N> &weights)
{
    int sum = 0;
    for (std::size_t i = 0; i < N; ++i)
        sum += digit(digits, int(i)) * weights[i];
    return sum;
}

QString nipDigits(const QString &text)
{
    QString digits = text;
    digits.remove(QLatin1Char('-'));
    digits.remove(QLatin1Char(' '));
    return digits;
}

bool peselCheckDigitRight(const QString &pesel)
{
    const int sum = weightedSum(pesel, std::array{1, 3, 7, 9, 1, 3, 7, 9, 1, 3});
    return (10 - sum % 10) % 10 == digit(pesel, 10);
}

QDate peselDate(const QString &pesel)
{
    const int yy = digit(pesel, 0) * 10 + digit(pesel, 1);
    int month = digit(pesel, 2) * 10 + digit(pesel, 3);
    const int day = digit(pesel, 4) * 10 + digit(pesel, 5);
    // The month carries the century: +80 for the 1800s, +0 for the 1900s, +20, +40, +60 after.
    static const std::array<std::pair<int, int>, 5> centuries{
        {{80, 1800}, {0, 1900}, {20, 2000}, {40, 2100}, {60, 2200}}};
    for (const auto &[offset, century] : centuries)
        if (month > offset && month <= offset + 12)
            return QDate(century + yy, month - offset, day);
    return {};
}

bool regon9Valid(const QString &digits)
{
    const int check = weightedSum(digits, std::array{8, 9, 2, 3, 4, 5, 6, 7}) % 11 % 10;
    return check == digit(digits, 8);
}

bool regon14Valid(const QString &digits)
{
    const int check = weightedSum(digits, std::array{2, 4, 8, 5, 0, 9, 7, 3, 6, 1, 2, 4, 8}) % 11 % 10;
    return check == digit(digits, 13) && regon9Valid(digits.left(9));
}

} // namespace

bool peselValid(const QString &text)
{
    return text.size() == 11 && allDigits(text) && peselCheckDigitRight(text) && peselDate(text).isValid();
}

bool nipValid(const QString &text)
{
    const QString digits = nipDigits(text);
    if (digits.size() != 10 || !allDigits(digits))
        return false;
    const int check = weightedSum(digits, std::array{6, 5, 7, 2, 3, 4, 5, 6, 7}) % 11;
    return check != 10 && check == digit(digits, 9);
}

bool regonValid(const QString &text)
{
    if (!allDigits(text))
        return false;
    if (text.size() == 9)
        return regon9Valid(text);
    if (text.size() == 14)
        return regon14Valid(text);
    return false;
}

bool identifierValid(IdentifierKind kind, const QString &text)
{
    switch (kind) {
    case IdentifierKind::Pesel:
        return peselValid(text);
    case IdentifierKind::Nip:
        return nipValid(text);
    case IdentifierKind::Regon:
        return regonValid(text);
    }
    return false;
}

QString identifierProblem(IdentifierKind kind, const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || identifierValid(kind, trimmed))
        return {};
    switch (kind) {
    case IdentifierKind::Pesel:
        if (trimmed.size() != 11 || !allDigits(trimmed))
            return QStringLiteral("Numer PESEL musi mieć 11 cyfr.");
        if (!peselCheckDigitRight(trimmed))
            return QStringLiteral("Nieprawidłowa cyfra kontrolna numeru PESEL.");
        return QStringLiteral("Numer PESEL zawiera nieprawidłową datę urodzenia.");
    case IdentifierKind::Nip: {
        const QString digits = nipDigits(trimmed);
        if (digits.size() != 10 || !allDigits(digits))
            return QStringLiteral("Numer NIP musi mieć 10 cyfr.");
        return QStringLiteral("Nieprawidłowa cyfra kontrolna numeru NIP.");
    }
    case IdentifierKind::Regon:
        if ((trimmed.size() != 9 && trimmed.size() != 14) || !allDigits(trimmed))
            return QStringLiteral("Numer REGON musi mieć 9 albo 14 cyfr.");
        return QStringLiteral("Nieprawidłowa cyfra kontrolna numeru REGON.");
    }
    return {};
}

PeselInfo decodePesel(const QString &pesel)
{
    PeselInfo info;
    if (!peselValid(pesel))
        return info;
    info.birthDate = peselDate(pesel);
    info.female = digit(pesel, 9) % 2 == 0;
    return info;
}

} // namespace Ochronix
