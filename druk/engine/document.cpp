#include "document.h"

namespace Ochronix::Druk {

QStringList printedLines(const PageItem &item)
{
    if (!item.boxes.isEmpty())
        return {item.text};
    QStringList lines;
    lines.reserve(item.lines.size());
    for (const TextLine &line : item.lines)
        lines << line.text;
    return lines;
}

QString Document::pageText(int page) const
{
    QStringList parts;
    for (const PageItem &item : pages.value(page).items)
        if (item.kind == PageItem::Kind::Text && !item.text.isEmpty())
            parts << item.text;
    return parts.join(QLatin1Char('\n'));
}

} // namespace Ochronix::Druk
