#include "document.h"

namespace Ochronix::Druk {

QString Document::pageText(int page) const
{
    QStringList parts;
    for (const PageItem &item : pages.value(page).items)
        if (item.kind == PageItem::Kind::Text && !item.text.isEmpty())
            parts << item.text;
    return parts.join(QLatin1Char('\n'));
}

} // namespace Ochronix::Druk
