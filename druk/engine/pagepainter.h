#pragma once
// The one routine that paints a rendered page: used by the preview, the printer, the PDF
// writer and the image exports alike.

#include "druk/engine/document.h"

#include <QPageLayout>

class QPainter;

namespace Ochronix::Druk {

/// Paints a page with the painter's coordinates in millimetres from the page's top-left
/// corner (the caller scales the painter for its device). The page background is not filled.
void paintPage(QPainter &painter, const RenderedPage &page);

/// Paints a page onto a device of the given resolution: fills white, scales, paints.
void paintPageAt(QPainter &painter, const RenderedPage &page, double dotsPerMm);

/// The paper of a page (its size and orientation, no margins) for PDF writers and printers.
QPageLayout pageLayout(const RenderedPage &page);

} // namespace Ochronix::Druk
