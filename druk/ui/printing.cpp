#include "printing.h"
#include "druk/engine/pagepainter.h"
#include "druk/engine/reporterror.h"

#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace Ochronix::Druk {

void paintToPrinter(QPrinter &printer, const Document &document)
{
    if (document.pages.isEmpty())
        return;
    int from = 1, to = int(document.pages.size());
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = qMax(1, printer.fromPage());
        to = qMin(to, printer.toPage() > 0 ? printer.toPage() : to);
    }
    printer.setFullPage(true);
    printer.setPageLayout(pageLayout(document.pages[from - 1]));
    QPainter painter;
    if (!painter.begin(&printer))
        throw ReportError(
            QStringLiteral("Nie można rozpocząć drukowania na drukarce „%1”.").arg(printer.printerName()));
    const double dotsPerMm = printer.resolution() / 25.4;
    for (int i = from; i <= to; ++i) {
        if (i > from) {
            printer.setPageLayout(pageLayout(document.pages[i - 1]));
            printer.newPage();
        }
        painter.save();
        painter.scale(dotsPerMm, dotsPerMm);
        paintPage(painter, document.pages[i - 1]);
        painter.restore();
    }
    painter.end();
}

PrintResult printDocument(const Document &document, bool showDialog, QWidget *parent, const QString &printerName)
{
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        throw ReportError(QStringLiteral("Nie znaleziono żadnej drukarki.\nZainstaluj drukarkę w systemie albo "
                                         "zapisz wydruk do pliku poleceniem „Eksport” w podglądzie wydruku."));
    QPrinter printer(QPrinter::HighResolution);
    if (!printerName.isEmpty()) {
        if (!QPrinterInfo::availablePrinterNames().contains(printerName))
            throw ReportError(QStringLiteral("Nie ma drukarki „%1”.").arg(printerName));
        printer.setPrinterName(printerName);
    }
    printer.setDocName(document.title);
    if (!document.pages.isEmpty())
        printer.setPageLayout(pageLayout(document.pages.first()));
    if (showDialog) {
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(QStringLiteral("Drukowanie"));
        dialog.setMinMax(1, int(document.pages.size()));
        if (dialog.exec() != QDialog::Accepted)
            return PrintResult::Cancelled;
    }
    paintToPrinter(printer, document);
    return PrintResult::Printed;
}

} // namespace Ochronix::Druk
