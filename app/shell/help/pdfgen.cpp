// ochronix-pdfgen SOURCE OUTPUT
// Turns a Markdown (.md) or HTML source into a PDF document (A4, DejaVu Sans), at build time:
// the user manual "instrukcja.pdf" and the PDF form templates of the folder "pdfy".

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "Użycie: ochronix-pdfgen ŹRÓDŁO.md|ŹRÓDŁO.html WYNIK.pdf\n");
        return 2;
    }
    QFile source(args.at(1));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Nie można otworzyć pliku %s\n", qPrintable(args.at(1)));
        return 1;
    }
    const QString text = QString::fromUtf8(source.readAll());

    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9);
    document.setDefaultFont(font);
    document.setDefaultStyleSheet(
        QStringLiteral("h1 { font-size: 18pt; } h2 { font-size: 14pt; margin-top: 14px; } h3 { font-size: 11pt; } "
                       "td, th { padding: 4px; } th { background-color: #e8e8e8; }"));
    if (QFileInfo(args.at(1)).suffix().compare(QLatin1String("md"), Qt::CaseInsensitive) == 0)
        document.setMarkdown(text);
    else
        document.setHtml(text);

    QPdfWriter writer(args.at(2));
    writer.setCreator(QStringLiteral("Ochronix"));
    writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle).isEmpty()
                        ? QFileInfo(args.at(2)).completeBaseName()
                        : document.metaInformation(QTextDocument::DocumentTitle));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 15, 18, 15),
                                     QPageLayout::Millimeter));
    writer.setResolution(300);
    document.print(&writer); // numbers the pages
    return 0;
}
