#include "textlayout.h"
#include "reporterror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QMutex>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QUrl>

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

/// Widths of long texts are added up piece by piece: the font engine measures in fixed-point
/// numbers that overflow for a paragraph of some hundred thousand letters, which then looked
/// short enough to fit one line.
double textAdvance(const QFontMetricsF &metrics, const QString &text)
{
    constexpr qsizetype Piece = 2000;
    if (text.size() <= Piece)
        return metrics.horizontalAdvance(text);
    double width = 0;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype n = qMin(Piece, text.size() - i);
        if (i + n < text.size() && text.at(i + n - 1).isHighSurrogate())
            --n; // never split a letter written as two code units
        width += metrics.horizontalAdvance(text.mid(i, n));
        i += n;
    }
    return width;
}

constexpr qint64 MaxResourceBytes = 10 * 1024 * 1024;
constexpr int MaxTableNesting = 16;

QMutex folderMutex;
QString &folderSetting()
{
    static QString folder;
    return folder;
}

/// The bytes of a data: address ("data:image/png;base64,...").
QByteArray dataUrlBytes(const QUrl &url)
{
    const QString text = url.toString(QUrl::FullyEncoded);
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0 || text.size() > 4 * MaxResourceBytes / 3 + 1024)
        return {};
    const QString head = text.left(comma);
    const QByteArray payload = text.mid(comma + 1).toLatin1();
    return head.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive) ? QByteArray::fromBase64(payload)
                                                                        : QByteArray::fromPercentEncoding(payload);
}

/// A file named by rich text, read only when it lies in the rich-text folder (links followed
/// first) and is an ordinary file of bounded size.
QByteArray folderFile(const QUrl &url)
{
    if (!url.scheme().isEmpty() && url.scheme() != QLatin1String("file"))
        return {};
    const QString folder = QFileInfo(richTextFolder()).canonicalFilePath();
    if (folder.isEmpty())
        return {};
    QString path = url.isLocalFile() ? url.toLocalFile() : url.path();
    if (QFileInfo(path).isRelative())
        path = QDir(folder).filePath(path);
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty() || !canonical.startsWith(folder + QLatin1Char('/')))
        return {};
    const QFileInfo target(canonical);
    if (!target.isFile() || target.size() > MaxResourceBytes)
        return {};
    QFile file(canonical);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(MaxResourceBytes);
}

/// A document that fetches nothing on its own: see richTextDocument().
class ReportTextDocument : public QTextDocument
{
protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        const QByteArray bytes = name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0
            ? dataUrlBytes(name)
            : folderFile(name);
        if (type == ImageResource) {
            // Never nothing: for a missing picture the text engine would open the file itself.
            QImage image = QImage::fromData(bytes);
            if (image.isNull()) {
                image = QImage(1, 1, QImage::Format_ARGB32);
                image.fill(Qt::transparent);
            }
            return image;
        }
        if (type == StyleSheetResource)
            return QString::fromUtf8(bytes);
        return QString();
    }
};

} // namespace

void setRichTextFolder(const QString &folder)
{
    QMutexLocker lock(&folderMutex);
    folderSetting() = folder;
}

QString richTextFolder()
{
    QMutexLocker lock(&folderMutex);
    return folderSetting().isEmpty() ? QCoreApplication::applicationDirPath() : folderSetting();
}

void checkRichText(const QString &html)
{
    static const QRegularExpression tag(QStringLiteral("<\\s*(/?)\\s*table\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    int depth = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedLength(1) > 0)
            depth = qMax(0, depth - 1);
        else if (++depth > MaxTableNesting)
            throw ReportError(QStringLiteral("Tekst sformatowany ma tabele zagnieżdżone zbyt głęboko (ponad %1 "
                                             "poziomów).")
                                  .arg(MaxTableNesting));
    }
}

QFont layoutFont(const FontDef &font)
{
    return fontEntry(font).font;
}

TextBlock layoutText(const QString &text, const FontDef &font, double width, bool wrap)
{
    const FontEntry &fe = fontEntry(font);
    const double lineHeight = fe.metrics.height() / UnitsPerMm;
    const double ascent = fe.metrics.ascent() / UnitsPerMm;
    const double widthUnits = width * UnitsPerMm;
    TextBlock block;
    const QStringList paragraphs = QString(text).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    for (const QString &paragraph : paragraphs) {
        const double natural = textAdvance(fe.metrics, paragraph);
        if (!wrap || natural <= widthUnits || paragraph.isEmpty()) {
            block.lines << TextLine{paragraph, 0, block.height, lineHeight, ascent, natural / UnitsPerMm};
            block.height += lineHeight;
            continue;
        }
        QTextLayout layout(paragraph, fe.font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(widthUnits);
            QString part = paragraph.mid(line.textStart(), line.textLength());
            while (!part.isEmpty() && part.back().isSpace())
                part.chop(1);
            block.lines << TextLine{part,       0,      block.height,
                                    lineHeight, ascent, textAdvance(fe.metrics, part) / UnitsPerMm};
            block.height += lineHeight;
        }
        layout.endLayout();
    }
    return block;
}

double richTextPixelsPerMm()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return (screen ? screen->logicalDotsPerInch() : 96.0) / 25.4;
}

std::unique_ptr<QTextDocument> richTextDocument(const QString &html, const FontDef &font, double width)
{
    std::unique_ptr<QTextDocument> doc = std::make_unique<ReportTextDocument>();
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

QString richTextPlain(const QString &html)
{
    ReportTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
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
