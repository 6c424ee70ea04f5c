#pragma once
// The built-in functions of template expressions (KWOTASLOWNIE, FORMATDATETIME, ...).
// IIF and the aggregates are part of the expression language itself.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace Ochronix::Druk {

/// A function of evaluated arguments; checks their number and throws ReportError.
using Function = std::function<QVariant(const QVariantList &)>;

/// The function of an upper-case name; null when there is none.
const Function *builtInFunction(const QString &upperName);
/// The names of the built-in functions, sorted (IIF and the aggregates are not among them).
QStringList builtInFunctionNames();

} // namespace Ochronix::Druk
