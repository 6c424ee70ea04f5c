#pragma once
// One band laid out for one printing: its objects evaluated, growing texts grown, the objects
// below them moved down; and the cut of a band that does not fit on what is left of a page.

#include "druk/engine/document.h"
#include "druk/engine/expression.h"
#include "druk/engine/reporttemplate.h"
#include "druk/engine/textlayout.h"

#include <QHash>

#include <functional>

namespace Ochronix::Druk {

/// A band laid out for one printing: items relative to the band's top, x from the page edge.
struct BandLayout
{
    double height = 0;
    QList<PageItem> items;
};

/// The texts and expressions of a template, each parsed once and kept by the address of its
/// source (so equal texts in two places keep their own aggregates).
class ParsedTemplate
{
public:
    const TextTemplate &text(const ReportObject &object);
    const Expression &expression(const QString *source);

private:
    QHash<const ReportObject *, TextTemplate> m_texts;
    QHash<const QString *, Expression> m_expressions;
};

class BandLayouter
{
public:
    /// Images named by file are looked for in `imageFolder`.
    BandLayouter(ParsedTemplate &parsed, ExpressionContext &context, const QString &imageFolder);

    /// Whether a condition (visibleIf) holds; an empty condition always does.
    bool visible(const QString &condition);
    /// The band at the data's current row; `left` is the page's left margin.
    BandLayout layout(const Band &band, double left);

    /// Objects for which `deferral` returns a number are laid out without their content, marked
    /// pending with that number, and made later by remake().
    void setDeferral(std::function<int(const ReportObject &)> deferral) { m_deferral = std::move(deferral); }
    /// The item again from its object of that band (for the current data), in the place and
    /// size it was given.
    PageItem remake(const PageItem &placed, const Band &band);

    /// Cuts a layout at `cut` mm: `layout` keeps what fits, `rest` gets the remainder moved up
    /// (texts are cut between lines, rich texts between paragraphs, or between lines of a
    /// paragraph taller than `pageRoom`, the room of a whole page; frames continue; other
    /// objects move whole). False when nothing would fit.
    static bool split(BandLayout &layout, double cut, BandLayout &rest, double pageRoom = 1e9);

    /// The item of an object as a designer shows it, relative to its band: texts as written
    /// (expressions in their brackets), boxes empty, check boxes ticked, pictures from their
    /// file in `imageFolder` (a picture read from data has none).
    static PageItem designItem(const ReportObject &o, const QString &imageFolder);

private:
    PageItem makeItem(const ReportObject &o, TextBlock *block);
    static void placeLines(PageItem &item, const TextBlock &block, const ReportObject &o);
    static void layoutBoxes(PageItem &item, const QString &value, const ReportObject &o);
    void applyStyle(PageItem &item, const ConditionalStyle &style);
    QImage imageFile(const QString &file);
    QImage loadImageFile(const QString &path) const;
    static QImage imageFromValue(const QVariant &value);

    ParsedTemplate &m_parsed;
    ExpressionContext &m_context;
    QString m_folder;
    QHash<QString, QImage> m_images;
    TextBlockCache m_blocks; ///< texts laid out in this report
    std::function<int(const ReportObject &)> m_deferral;
    const QList<ConditionalStyle> *m_bandStyles = nullptr; ///< of the band being laid out
};

double itemTop(const PageItem &item);
double itemBottom(const PageItem &item);
void moveItem(PageItem &item, double dx, double dy);
/// Moves the bottom edge of an item (the lower end of a line) down to `bottom`; never up.
void stretchItem(PageItem &item, double bottom);

} // namespace Ochronix::Druk
