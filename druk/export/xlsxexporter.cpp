#include "builtinexporters.h"
#include "exporter.h"
#include "textgrid.h"
#include "zipwriter.h"

#include <QRegularExpression>

#include <algorithm>

namespace Ochronix::Druk {

namespace {

QString xmlEscaped(QString s)
{
    s.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    s.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    s.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    s.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    // Control characters are not allowed in XML 1.0.
    for (QChar &c : s)
        if (c.unicode() < 0x20 && c != QLatin1Char('\n') && c != QLatin1Char('\t'))
            c = QLatin1Char(' ');
    return s;
}

QString columnName(int column)
{
    QString name;
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        name.prepend(QChar('A' + (c - 1) % 26));
    return name;
}

/// A number as the spreadsheet should hold it ("1 234,50" -> 1234.5); empty when the text is
/// not a plain number (identifiers with leading zeros and long digit strings stay texts).
QString numberValue(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^-?(0|[1-9]\\d{0,2}( \\d{3})+|[1-9]\\d{0,8})([,.]\\d+)?$"));
    const QString t = text.trimmed();
    if (!pattern.match(t).hasMatch())
        return {};
    return QString(t).remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.'));
}

/// A spreadsheet of one sheet: texts placed in rows by their position on the page and in
/// columns by their left edge, page after page; numbers as numbers.
class XlsxExporter : public Exporter
{
public:
    XlsxExporter()
        : Exporter("xlsx", "Arkusz kalkulacyjny XLSX", "xlsx")
    { }

    void write(const Document &document, const QString &path) const override
    {
        // Columns: the left edges of all texts, edges closer than 1.5 mm counted as one.
        QList<double> edges;
        QList<QList<QList<Fragment>>> pages;
        for (const RenderedPage &page : document.pages) {
            pages << arrangeRows(itemFragments(page), 1.0);
            for (const QList<Fragment> &row : pages.last())
                for (const Fragment &f : row)
                    edges << f.x;
        }
        std::sort(edges.begin(), edges.end());
        QList<double> columns;
        for (double x : edges)
            if (columns.isEmpty() || x - columns.last() > 1.5)
                columns << x;
        auto columnOf = [&columns](double x) {
            int best = 0;
            for (int i = 0; i < columns.size(); ++i)
                if (columns[i] <= x + 1.5)
                    best = i;
            return best;
        };

        QString sheet;
        sheet += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">");
        if (!columns.isEmpty()) {
            sheet += QStringLiteral("<cols>");
            for (int i = 0; i < columns.size(); ++i) {
                const double widthMm = i + 1 < columns.size() ? columns[i + 1] - columns[i] : 40.0;
                sheet += QStringLiteral("<col min=\"%1\" max=\"%1\" width=\"%2\" customWidth=\"1\"/>")
                             .arg(i + 1)
                             .arg(qMax(2.0, widthMm / 1.9), 0, 'f', 1);
            }
            sheet += QStringLiteral("</cols>");
        }
        sheet += QStringLiteral("<sheetData>");
        int rowNumber = 0;
        for (const QList<QList<Fragment>> &rows : pages) {
            for (const QList<Fragment> &row : rows) {
                ++rowNumber;
                QMap<int, QPair<QString, bool>> cells; // column -> text, bold
                for (const Fragment &f : row) {
                    auto &cell = cells[columnOf(f.x)];
                    cell.first = cell.first.isEmpty() ? f.text : cell.first + QLatin1Char(' ') + f.text;
                    cell.second = cell.second || (f.item && f.item->font.bold);
                }
                sheet += QStringLiteral("<row r=\"%1\">").arg(rowNumber);
                for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
                    const QString ref = columnName(it.key()) + QString::number(rowNumber);
                    const bool multiline = it->first.contains(QLatin1Char('\n'));
                    const int style = (it->second ? 1 : 0) + (multiline ? 2 : 0);
                    const QString number = multiline ? QString() : numberValue(it->first);
                    if (!number.isEmpty())
                        sheet += QStringLiteral("<c r=\"%1\" s=\"%2\"><v>%3</v></c>").arg(ref).arg(style).arg(number);
                    else
                        sheet +=
                            QStringLiteral(
                                "<c r=\"%1\" s=\"%2\" t=\"inlineStr\"><is><t xml:space=\"preserve\">%3</t></is></c>")
                                .arg(ref)
                                .arg(style)
                                .arg(xmlEscaped(it->first));
                }
                sheet += QStringLiteral("</row>");
            }
            ++rowNumber; // an empty row between pages
        }
        sheet += QStringLiteral("</sheetData></worksheet>");

        ZipWriter zip;
        zip.add(
            QStringLiteral("[Content_Types].xml"),
            QByteArrayLiteral(
                "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                "<Override PartName=\"/xl/workbook.xml\" "
                "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
                "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
                "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
                "<Override PartName=\"/xl/styles.xml\" "
                "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
                "</Types>"));
        zip.add(
            QStringLiteral("_rels/.rels"),
            QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                              "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                              "<Relationship Id=\"rId1\" "
                              "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                              "officeDocument\" Target=\"xl/workbook.xml\"/>"
                              "</Relationships>"));
        zip.add(QStringLiteral("xl/workbook.xml"),
                QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                  "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                                  "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                                  "<sheets><sheet name=\"Wydruk\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"));
        zip.add(
            QStringLiteral("xl/_rels/workbook.xml.rels"),
            QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                              "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                              "<Relationship Id=\"rId1\" "
                              "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                              "Target=\"worksheets/sheet1.xml\"/>"
                              "<Relationship Id=\"rId2\" "
                              "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
                              "Target=\"styles.xml\"/>"
                              "</Relationships>"));
        zip.add(
            QStringLiteral("xl/styles.xml"),
            QByteArrayLiteral(
                "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                "<fonts count=\"2\"><font><sz val=\"10\"/><name val=\"DejaVu Sans\"/></font>"
                "<font><b/><sz val=\"10\"/><name val=\"DejaVu Sans\"/></font></fonts>"
                "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill "
                "patternType=\"gray125\"/></fill></fills>"
                "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
                "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
                "<cellXfs count=\"4\">"
                "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
                "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/>"
                "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
                "applyAlignment=\"1\"><alignment wrapText=\"1\" vertical=\"top\"/></xf>"
                "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\" "
                "applyAlignment=\"1\"><alignment wrapText=\"1\" vertical=\"top\"/></xf>"
                "</cellXfs>"
                "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
                "</styleSheet>"));
        zip.add(QStringLiteral("xl/worksheets/sheet1.xml"), sheet.toUtf8());
        writeFileAtomically(path, zip.finish());
    }
};

} // namespace

const Exporter &xlsxExporter()
{
    static const XlsxExporter e;
    return e;
}

} // namespace Ochronix::Druk
