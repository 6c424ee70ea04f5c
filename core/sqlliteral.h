#pragma once
// Statement texts with their values written in as SQL literals.
//
// Values always go to the database as parameters, except where a statement has to travel as
// text: the print library receives a list window's query as one text ("SQLTekst") and runs it
// on a connection of its own. Such a text is built here and nowhere else, from the same
// statement with named parameters that the window runs, so the printout lists exactly what the
// window shows and no value is ever pasted into SQL by hand.

#include "core/connection.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace Ochronix {

/// A value as a Firebird literal (dialect 3): NULL; integers; numbers with a decimal point;
/// 'text' with quotes doubled; DATE 'yyyy-mm-dd', TIME 'hh:mm:ss[.zzz]', TIMESTAMP '...';
/// bytes as X'hex'; booleans as 1 and 0 (the schema keeps flags in integer columns).
QString sqlLiteral(const QVariant &value);

/// The statement with every placeholder (":NAME", outside literals and quoted names) replaced
/// by the literal of its parameter. Names compare without regard to letter case. Throws
/// DatabaseError when a placeholder has no value, so no half-built text is ever run.
QString inlineParameters(const QString &sql, const NamedParams &params);

/// Walks the placeholders of a statement (":NAME" outside '...' literals, "..." names and
/// comments) and replaces each for which the function returns a text.
QString replacePlaceholders(const QString &sql,
                            const std::function<std::optional<QString>(const QString &name)> &replacement);

} // namespace Ochronix
