#pragma once
// Polish identification numbers: the check digits of PESEL, NIP and REGON, what a PESEL tells
// about its holder, and the warning mark a field shows while its number - or, with a check of
// the window's own (attachFieldCheck), any text - is wrong.
//
// The mark never blocks anything: a wrong number is still saved. It is attached once per field:
//
//     attachIdentifierCheck(edPesel, IdentifierKind::Pesel);
//
// and then follows every change of the text: an empty field or a correct number shows nothing;
// otherwise a warning icon appears at the end of the field and the field's tool tip says what is
// wrong ("Nieprawidłowa cyfra kontrolna numeru PESEL.").

#include <QDate>
#include <QString>

#include <functional>

class QLineEdit;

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

/// Shows a warning mark with a tool tip in the field while its text is a wrong number.
void attachIdentifierCheck(QLineEdit *field, IdentifierKind kind);
/// The warning the field shows now (empty when none).
QString identifierWarning(const QLineEdit *field);

/// Shows a warning mark in the field, with the problem as its tool tip, while `problem` finds
/// something wrong with its text (an empty answer: nothing). One check per field; it follows every
/// change of the text and never blocks anything.
void attachFieldCheck(QLineEdit *field, std::function<QString(const QString &text)> problem);
/// The warning a checked field shows now (empty when none).
QString fieldWarning(const QLineEdit *field);

} // namespace Ochronix
