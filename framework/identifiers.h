#pragma once
// The warning mark a field shows while its identification number (PESEL, NIP, REGON) - or, with
// a check of the window's own (attachFieldCheck), any text - is wrong; the number rules themselves
// are in core/identifiers.h.
//
// The mark never blocks anything: a wrong number is still saved. It is attached once per field:
//
//     attachIdentifierCheck(edPesel, IdentifierKind::Pesel);
//
// and then follows every change of the text: an empty field or a correct number shows nothing;
// otherwise a warning icon appears at the end of the field and the field's tool tip says what is
// wrong ("Nieprawidłowa cyfra kontrolna numeru PESEL.").

#include "core/identifiers.h"

#include <QString>

#include <functional>

class QLineEdit;

namespace Ochronix {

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
