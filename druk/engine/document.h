#pragma once
// A rendered report: pages of positioned items in millimetres. Preview, printing and every
// export read only this, never the template.

#include "druk/engine/reporttemplate.h"

#include <QImage>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QString>

namespace Ochronix::Druk {

/// One line of a text item, relative to the item's top-left corner (mm).
struct TextLine
{
    QString text;
    double x = 0; ///< left edge of the line
    double top = 0; ///< top of the line box
    double height = 0; ///< height of the line box
    double ascent = 0; ///< baseline below top
    double width = 0; ///< natural width of the text
};

struct PageItem
{
    enum class Kind { Text, Line, Rect, CheckBox, Image, RichText };
    Kind kind = Kind::Text;
    QRectF rect; ///< mm on the page (Text, Rect, CheckBox, Image, RichText)
    QLineF line; ///< mm on the page (Line)
    QString text; ///< Text: the whole text; RichText: HTML
    QList<TextLine> lines; ///< Text: the laid-out lines
    FontDef font;
    QColor color = Qt::black;
    QColor fill;
    FrameDef frame;
    HAlign hAlign = HAlign::Left;
    double lineWidth = 0.2;
    double padding = 0.5;
    bool checked = false;
    bool cross = true;
    bool keepAspect = true;
    QImage image;
    /// Text: a boxed field: its boxes (relative to the item), one character centred in each;
    /// `text` holds what is printed, separators included.
    QList<QRectF> boxes;

    // Used while the pages are laid out, cleared before they are handed over:
    const ReportObject *object = nullptr; ///< the template object the item was made from
    double stretchGap = -1; ///< stretched with its band: distance to the band's bottom edge (mm)
    int pending = -1; ///< waits for the number of pages: the renderer's snapshot to evaluate it with
};

/// Where the mark of a ticked check box is drawn inside its box.
inline QRectF checkMarkRect(const QRectF &box)
{
    return box.adjusted(box.width() * 0.2, box.height() * 0.2, -box.width() * 0.2, -box.height() * 0.2);
}

/// The printed lines of a text item (a boxed field as one line), for the exports that write
/// text rather than draw it.
QStringList printedLines(const PageItem &item);

struct RenderedPage
{
    double width = 210;
    double height = 297;
    QList<PageItem> items;
    bool landscape() const { return width > height; }
};

struct Document
{
    QString title;
    QList<RenderedPage> pages;
    /// All text of a page, item after item (search, tests).
    QString pageText(int page) const;
};

} // namespace Ochronix::Druk
