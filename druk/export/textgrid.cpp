#include "textgrid.h"

#include "druk/engine/textlayout.h"

#include <algorithm>

namespace Ochronix::Druk {

QList<QList<Fragment>> arrangeRows(QList<Fragment> fragments, double tolerance)
{
    std::stable_sort(fragments.begin(), fragments.end(),
                     [](const Fragment &a, const Fragment &b) { return a.y < b.y; });
    QList<QList<Fragment>> rows;
    double rowY = 0;
    for (const Fragment &f : fragments) {
        if (rows.isEmpty() || f.y - rowY > tolerance) {
            rows.append(QList<Fragment>());
            rowY = f.y;
        }
        rows.last() << f;
    }
    for (QList<Fragment> &row : rows)
        std::stable_sort(row.begin(), row.end(), [](const Fragment &a, const Fragment &b) { return a.x < b.x; });
    return rows;
}

QList<Fragment> lineFragments(const RenderedPage &page)
{
    QList<Fragment> result;
    for (const PageItem &item : page.items) {
        if (item.kind == PageItem::Kind::Text && !item.boxes.isEmpty()) {
            if (!item.text.isEmpty() && !item.lines.isEmpty())
                result << Fragment{item.rect.left() + item.lines.first().x,
                                   item.rect.top() + item.lines.first().top + item.lines.first().ascent, item.text,
                                   &item};
        } else if (item.kind == PageItem::Kind::Text) {
            for (const TextLine &line : item.lines)
                if (!line.text.trimmed().isEmpty())
                    result << Fragment{item.rect.left() + line.x, item.rect.top() + line.top + line.ascent, line.text,
                                       &item};
        } else if (item.kind == PageItem::Kind::RichText && !item.text.isEmpty()) {
            const QStringList lines = richTextPlain(item.text).split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i)
                result << Fragment{item.rect.left() + item.padding, item.rect.top() + 4.0 * (i + 1), lines[i], &item};
        } else if (item.kind == PageItem::Kind::CheckBox) {
            // On the row of the text beside the box: near its bottom, where a baseline would be.
            result << Fragment{item.rect.left(), item.rect.top() + item.rect.height() * 0.75,
                               item.checked ? QStringLiteral("[X]") : QStringLiteral("[ ]"), &item};
        }
    }
    return result;
}

QList<Fragment> itemFragments(const RenderedPage &page)
{
    QList<Fragment> result;
    for (const PageItem &item : page.items) {
        if (item.kind == PageItem::Kind::Text) {
            const QString text = printedLines(item).join(QLatin1Char('\n')).trimmed();
            if (!text.isEmpty())
                result << Fragment{item.rect.left(), item.rect.top(), text, &item};
        } else if (item.kind == PageItem::Kind::RichText && !item.text.isEmpty()) {
            result << Fragment{item.rect.left(), item.rect.top(), richTextPlain(item.text).trimmed(), &item};
        } else if (item.kind == PageItem::Kind::CheckBox) {
            result << Fragment{item.rect.left(), item.rect.top(), item.checked ? QStringLiteral("X") : QString(),
                               &item};
        }
    }
    return result;
}

} // namespace Ochronix::Druk
