#pragma once
// Rules of an accident-at-work case that need no window: when the labour inspectorate and the
// prosecutor must be notified, the kind of accident from the number of injured, the protocol
// number kept as typed, the days of incapacity.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace Ochronix::CaseRules {

/// The severities of a case and of an injured person ("" first).
const QStringList &Severities();
/// The suggested ways of reporting an accident.
const QStringList &ReportWays();

/// The notification of PIP and the prosecutor applies: two or more injured, or a case or a
/// person of severity "Ciężki" or "Śmiertelny".
bool NotifiesInspectorate(int injured, const QString &caseSeverity, const QStringList &personSeverities);
/// "Indywidualny" for one injured person (or none), "Zbiorowy" for more.
QString AccidentKind(int injured);
/// "Usuniesz 3 osoby wcześniej zapisane na liście poszkodowanych w wypadku."
QString RemovedPersonsHint(int count);

/// The protocol number of its two fields: "12/2011", "12" or "/2011" as typed; NULL when both
/// are empty.
QVariant ProtocolNumber(const QString &first, const QString &second);
/// The two fields of a stored protocol number: split at the first "/", a number without "/"
/// wholly in the first field.
std::pair<QString, QString> SplitProtocolNumber(const QVariant &stored);

/// Days of incapacity typed in a cell: empty is 0, a whole number 0..32767 is itself, anything
/// else is no value.
std::optional<int> IncapacityDays(const QString &text);

/// The fixed attachments of the letter to ZUS.
const QStringList &ZusAttachments();
/// The template of the site inspection's description.
QString InspectionTemplate();

} // namespace Ochronix::CaseRules
