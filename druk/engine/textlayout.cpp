#include "textlayout.h"

#include <QFontMetricsF>
#include <QHash>
#include <QHashFunctions>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <memory>
#include <vector>

namespace Ochronix::Druk {

namespace {

struct FontEntry
{
    FontDef def;
    QFont font;
    QFontMetricsF metrics;
};

/// Fonts and their metrics are built once per definition: layout and painting ask for them for
/// every object. A report uses a handful of fonts, mostly one after another the same, so the
/// last one is kept at hand and the others are found by comparing their definitions (family,
/// size, three flags); nothing is formatted or hashed per lookup. One cache per thread.
const FontEntry &fontEntry(const FontDef &def)
{
    thread_local std::vector<std::unique_ptr<FontEntry>> cache;
    thread_local const FontEntry *last = nullptr;
    if (last && last->def == def)
        return *last;
    for (const std::unique_ptr<FontEntry> &e : cache)
        if (e->def == def) {
            last = e.get();
            return *last;
        }
    QFont f(def.family);
    f.setPixelSize(qMax(1, int(std::lround(def.size * 25.4 / 72.0 * UnitsPerMm))));
    f.setBold(def.bold);
    f.setItalic(def.italic);
    f.setUnderline(def.underline);
    f.setHintingPreference(QFont::PreferNoHinting);
    // No shaping: no ligatures either, so "fi" stays two letters that a PDF reader can search.
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::PreferNoShaping));
    f.setKerning(false);
    cache.push_back(std::make_unique<FontEntry>(FontEntry{def, f, QFontMetricsF(f)}));
    last = cache.back().get();
    return *last;
}

} // namespace

QFont layoutFont(const FontDef &font)
{
    return fontEntry(font).font;
}

size_t qHash(const TextBlockCache::Key &k, size_t seed)
{
    return qHashMulti(seed, k.text, k.font.family, k.font.size, k.width, k.wrap, k.font.bold, k.font.italic);
}

TextBlock TextBlockCache::layout(const QString &text, const FontDef &font, double width, bool wrap)
{
    Key key{text, font, qRound64(width * 1e5), wrap};
    const auto it = m_blocks.constFind(key);
    if (it != m_blocks.constEnd())
        return *it;
    if (m_blocks.size() >= MaxBlocks)
        m_blocks.clear();
    TextBlock block = layoutText(text, font, width, wrap);
    m_blocks.insert(std::move(key), block);
    return block;
}

TextBlock layoutText(const QString &text, const FontDef &font, double width, bool wrap)
{
    const FontEntry &fe = fontEntry(font);
    const double lineHeight = fe.metrics.height() / UnitsPerMm;
    const double ascent = fe.metrics.ascent() / UnitsPerMm;
    const double widthUnits = width * UnitsPerMm;
    TextBlock block;
    auto addParagraph = [&](const QString &paragraph) {
        const double natural = paragraph.isEmpty() ? 0 : fe.metrics.horizontalAdvance(paragraph);
        if (!wrap || natural <= widthUnits || paragraph.isEmpty()) {
            block.lines << TextLine{paragraph, 0, block.height, lineHeight, ascent, natural / UnitsPerMm};
            block.height += lineHeight;
            return;
        }
        QTextLayout layout(paragraph, fe.font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(widthUnits);
            int length = line.textLength();
            while (length > 0 && paragraph.at(line.textStart() + length - 1).isSpace())
                --length;
            // The width the layout measured, without the blanks at the line's end.
            block.lines << TextLine{paragraph.mid(line.textStart(), length), 0, block.height, lineHeight, ascent,
                                    line.naturalTextWidth() / UnitsPerMm};
            block.height += lineHeight;
        }
        layout.endLayout();
    };
    // Most texts are one paragraph: no copy, no split.
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) {
        addParagraph(text);
        return block;
    }
    for (const QString &paragraph : QString(text).remove(QLatin1Char('\r')).split(QLatin1Char('\n')))
        addParagraph(paragraph);
    return block;
}

double richTextPixelsPerMm()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return (screen ? screen->logicalDotsPerInch() : 96.0) / 25.4;
}

std::unique_ptr<QTextDocument> richTextDocument(const QString &html, const FontDef &font, double width)
{
    auto doc = std::make_unique<QTextDocument>();
    QFont f(font.family);
    f.setPointSizeF(font.size);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    doc->setDefaultFont(f);
    doc->setDocumentMargin(0);
    if (Qt::mightBeRichText(html))
        doc->setHtml(html);
    else
        doc->setPlainText(html);
    doc->setTextWidth(width * richTextPixelsPerMm());
    return doc;
}

double richTextHeight(const QString &html, const FontDef &font, double width)
{
    return richTextDocument(html, font, width)->size().height() / richTextPixelsPerMm();
}

bool splitRichText(const QString &html, const FontDef &font, double width, double room, double pageRoom, QString *upper,
                   QString *lower)
{
    const std::unique_ptr<QTextDocument> doc = richTextDocument(html, font, width);
    const double ppm = richTextPixelsPerMm();
    const double limit = room * ppm;
    QAbstractTextDocumentLayout *layout = doc->documentLayout();
    int upperEnd = -1, lowerStart = -1;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        // Cuts only between the paragraphs of the document itself (a table moves whole).
        if (QTextCursor(block).currentFrame() != doc->rootFrame())
            continue;
        const QRectF r = layout->blockBoundingRect(block);
        if (r.bottom() <= limit) {
            upperEnd = block.position() + block.length() - 1;
            lowerStart = block.position() + block.length();
            continue;
        }
        // The first paragraph that does not fit: it moves whole, unless it is taller than a
        // page, or nothing before it fits: then it is cut after its last line that fits.
        if (upperEnd < 0 || r.height() > pageRoom * ppm) {
            const QTextLayout *lines = block.layout();
            for (int i = 0; i < lines->lineCount(); ++i) {
                const QTextLine line = lines->lineAt(i);
                if (r.top() + line.y() + line.height() > limit)
                    break;
                upperEnd = lowerStart = block.position() + line.textStart() + line.textLength();
            }
        }
        break;
    }
    if (upperEnd <= 0 || lowerStart >= doc->characterCount() - 1)
        return false;
    QTextCursor cursor(doc.get());
    cursor.setPosition(0);
    cursor.setPosition(upperEnd, QTextCursor::KeepAnchor);
    *upper = cursor.selection().toHtml();
    cursor.setPosition(lowerStart);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    *lower = cursor.selection().toHtml();
    return true;
}

} // namespace Ochronix::Druk
