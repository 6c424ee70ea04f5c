#pragma once
// The character set libmdb decodes an Access file's texts with.
//
// An Access 97 (Jet 3) file stores texts in the code page of the Windows it was written on and
// does not record which one; libmdb assumes Western European (CP1252) unless told otherwise,
// which garbles Polish letters. The payroll program's files come from Polish Windows, so Jet 3
// texts are read as Windows-1250. Later versions store UCS-2 and need no choice. Texts always
// come out in UTF-8, whatever MDBICONV says in the environment.

#include <mdbtools.h>

namespace Ochronix {

/// The code page of the texts of an Access 97 (Jet 3) file.
inline constexpr char Jet3Charset[] = "WINDOWS-1250";

/// Sets the handle's text conversion for its file version (to be called right after mdb_open,
/// before anything is read). Returns false when the conversion is not available on this system.
bool chooseTextCharset(MdbHandle *mdb);

} // namespace Ochronix
