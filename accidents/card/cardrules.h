#pragma once
// The rules of the statistical accident card's own fields, without windows: whole-number fields,
// the material loss typed in two fields, the name of the person filling the card in.

#include <QPair>
#include <QString>
#include <QVariant>

#include <optional>

namespace Ochronix::CardRules {

/// A number field's text written back as a whole number without leading zeros ("012" -> "12",
/// "" -> ""); nullopt when it holds anything but digits ("12a", "-3", "1,5").
std::optional<QString> WholeNumber(const QString &text);
/// The warning for a field that holds no whole number.
QString NotANumberMessage(const QString &fieldName);

/// The stored material loss in thousands of złoty with one decimal, from its whole and decimal
/// fields: "12" and "5" -> "12.5", "12" and "" -> "12.0", "" and "5" -> "0.5"; both empty: NULL.
QVariant JoinLoss(const QString &whole, const QString &decimal);
/// The two fields of a stored loss: "12.5" -> ("12", "5"); a value without a point goes whole
/// into the first field; NULL -> both empty.
QPair<QString, QString> SplitLoss(const QVariant &stored);

/// The name of a chosen employee: first name and surname separated by a blank, either of them
/// missing leaving no blank.
QString PersonName(const QVariant &firstName, const QVariant &surname);

} // namespace Ochronix::CardRules
