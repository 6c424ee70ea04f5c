#pragma once
// Printing a rendered report through the system's printers.

#include "druk/engine/document.h"

class QPrinter;
class QWidget;

namespace Ochronix::Druk {

enum class PrintResult { Printed, Cancelled };

/// Prints on the default printer (or the one named); with showDialog the user chooses the
/// printer, pages and copies first. Throws ReportError when there is no printer.
PrintResult printDocument(const Document &document, bool showDialog, QWidget *parent, const QString &printerName = {});

/// Paints the pages (all, or the printer's page range) onto a prepared printer.
void paintToPrinter(QPrinter &printer, const Document &document);

} // namespace Ochronix::Druk
