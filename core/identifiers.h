#pragma once
// Polish identification numbers: the check digits of PESEL, NIP and REGON and what a PESEL
// tells about its holder. Plain rules, used by the windows (framework/identifiers.h puts a
// warning mark on a field) and by the imports.

#include <QDate>
#include <QString>

namespace Ochronix {

enum class IdentifierKind { Pesel, Nip, Regon };

/// Whether the text is a complete number with a correct check digit (digits only; NIP may be
/// written with dashes, "123-456-78-19"). REGON has 9 or 14 digits.
bool peselValid(const QString &text);
bool nipValid(const QString &text);
bool regonValid(const QString &text);
bool identifierValid(IdentifierKind kind, const QString &text);

/// What is wrong with a number, in Polish; empty for a correct number and for an empty text.
QString identifierProblem(IdentifierKind kind, const QString &text);

/// The date of birth and sex a PESEL encodes; birthDate is invalid when the PESEL is not valid.
struct PeselInfo
{
    QDate birthDate;
    bool female = false;
};
PeselInfo decodePesel(const QString &pesel);

} // namespace Ochronix
