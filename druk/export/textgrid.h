#pragma once
// Arranges the texts of a page into rows (by their vertical position) for the exports that
// have no free positioning: plain text and spreadsheets.

#include "druk/engine/document.h"

#include <QList>

namespace Ochronix::Druk {

struct Fragment
{
    double x = 0;
    double y = 0; ///< mm, the position that decides the row
    QString text;
    const PageItem *item = nullptr;
};

/// Fragments grouped into rows of fragments whose y differs by at most `tolerance` mm,
/// rows from top to bottom, fragments in a row from left to right.
QList<QList<Fragment>> arrangeRows(QList<Fragment> fragments, double tolerance);

/// One fragment per printed line of every text item (baseline as y).
QList<Fragment> lineFragments(const RenderedPage &page);
/// One fragment per text item (top as y, lines joined by line breaks).
QList<Fragment> itemFragments(const RenderedPage &page);

} // namespace Ochronix::Druk
