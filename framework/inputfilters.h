#pragma once
// Typing filters for fields, attached by name. A filter lets a typed character through or
// swallows it; it changes the text only where said (the postal code with its automatic dash).
//
// Only characters are filtered: keys that type nothing (arrows, Home, Delete, function keys),
// Tab and Escape always pass, and so does Enter in a single-line field, where it types nothing
// and belongs to the window's default button. Control characters that a filter does not list
// (Ctrl+C, Ctrl+V, ...) are swallowed. Pasting through the context menu is not filtered.
//
// Attaching: attachKeyFilter(edNip, KeyFilter::NumericNIP), by name
// attachKeyFilter(edNip, "EditKeyPressNumericNIP"), or - also from a .ui file - the dynamic
// property keyFilter = "EditKeyPressNumericNIP" on the field, which TfrmBaseWindow attaches
// when the window is first shown.

#include <QString>

class QChar;
class QLineEdit;
class QWidget;

namespace Ochronix {

enum class KeyFilter {
    None,
    NumericOnly, ///< EditKeyPressNumericOnly: telephone numbers, counts
    NumericInteger, ///< EditKeyPressNumericInteger: whole numbers
    NumericNIP, ///< EditKeyPressNumericNIP: tax numbers
    NumericREGONPESEL, ///< EditKeyPressNumericREGONPESEL: REGON, PESEL
    NumericFloat, ///< EditKeyPressNumericFloat: decimal values
    NumericTime, ///< EditKeyPressNumericTime: times of day
    CharsOnly, ///< EditKeyPressCharsOnly: first and last names
    NameStreetChars, ///< EditKeyPressNameStreetChars: street names
    CharsAll, ///< EditKeyPressCharsAll: no filter
    PostCode, ///< EditKeyPressPostCode: five digits, completed on leaving
    NumericOnlyPostCode, ///< EditKeyPressNumericOnlyPostCode: postal code with automatic dash
    DecimalColumn, ///< the binding's filter for decimal columns: digits, ",", "."
};

/// The filter of a name: "EditKeyPressNumericNIP" or just "NumericNIP"; None when unknown.
KeyFilter keyFilterByName(const QString &name);
/// The name of a filter ("EditKeyPressNumericNIP").
QString keyFilterName(KeyFilter filter);

/// Attaches a typing filter to a field, replacing the typing filter attached before (None
/// removes it). The decimal-column filter is kept apart: it works in addition to the other.
void attachKeyFilter(QWidget *field, KeyFilter filter);
/// By name; false (and nothing attached) for an unknown name.
bool attachKeyFilter(QWidget *field, const QString &name);
/// The typing filter attached to a field (None when there is none).
KeyFilter attachedKeyFilter(const QWidget *field);

/// Whether a filter's character table lets a character through ('\b' backspace, '\r' Enter).
bool keyFilterAccepts(KeyFilter filter, QChar c);

/// Postal-code completion on leaving a field: fewer than 3 characters or a text with a dash
/// stay; otherwise blanks are removed and a dash put before the third character
/// ("12345" and "1 2 3 4 5" give "12-345").
QString completePostCode(const QString &text);

} // namespace Ochronix
