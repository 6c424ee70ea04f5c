#pragma once
// Measuring and breaking text into lines, in millimetres, the same way for every output.
// Layout and painting use fonts sized in hundredths of a millimetre with hinting off, so a
// page looks the same in the preview, on paper and in a PDF.

#include "druk/engine/document.h"

#include <QFont>

#include <memory>

class QTextDocument;

namespace Ochronix::Druk {

/// Painter units per millimetre used by layout and painting.
inline constexpr double UnitsPerMm = 100.0;

/// The font of a template font definition, sized in painter units.
QFont layoutFont(const FontDef &font);

struct TextBlock
{
    QList<TextLine> lines; ///< x is 0 (alignment is applied by the caller), top from 0
    double height = 0; ///< mm
};

/// Breaks text into lines of at most `width` mm (no breaking when wrap is false; line
/// breaks in the text always count).
TextBlock layoutText(const QString &text, const FontDef &font, double width, bool wrap);

/// HTML set in the given width (mm). Rich text keeps the sizes written in its HTML, so it is
/// laid out in the screen's logical pixels; richTextPixelsPerMm() converts.
/// Pictures and style sheets come only from the HTML itself (data: addresses) or from files in
/// the rich-text folder (the program's folder), each of at most 10 MB; nothing else is read.
std::unique_ptr<QTextDocument> richTextDocument(const QString &html, const FontDef &font, double width);
double richTextPixelsPerMm();
/// Height in mm of HTML set in the given width.
double richTextHeight(const QString &html, const FontDef &font, double width);
/// The text of HTML without its formatting.
QString richTextPlain(const QString &html);
/// Throws ReportError when HTML nests tables deeper than layout can follow.
void checkRichText(const QString &html);

/// The folder whose files rich text may show (the program's folder, where the templates are);
/// the running program's folder until set.
void setRichTextFolder(const QString &folder);
QString richTextFolder();

/// Cuts HTML set in the given width so that the first part fits `room` mm: after the last
/// whole paragraph that fits, or between the lines of a paragraph taller than `pageRoom` (the
/// room of a whole page) or when no paragraph fits whole but its lines would. False when not
/// even one line fits.
bool splitRichText(const QString &html, const FontDef &font, double width, double room, double pageRoom, QString *upper,
                   QString *lower);

} // namespace Ochronix::Druk
