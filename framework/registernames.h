#pragma once
// The names of the statutory registers, one table for the whole program: register windows take
// their captions from it, deadline headings and the messages that name a register (a refused
// delete) too, so a register is never called by two names.

#include <QString>

namespace Ochronix::RegisterNames {

/// The caption of the register kept in a table ("Rejestr przeglądów gaśnic"); empty for a table
/// that is no register.
QString caption(const QString &table);

/// The same inside a sentence: "rejestr przeglądów gaśnic".
QString inSentence(const QString &table);

} // namespace Ochronix::RegisterNames
