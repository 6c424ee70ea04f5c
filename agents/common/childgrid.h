#pragma once
// The lists of child rows on the pages of this module's edit windows (the summary lists of the
// general information, the radiation sources of a radiation exposure): a TDetailGrid saved with
// the window's row in one transaction, with "Dodaj" and "Usuń" above it.

#include "framework/detailgrid.h"

namespace Ochronix {

class FormBuilder;
class TfrmBaseEditWindow;

/// Creates the grid with its buttons on the form's current page and adds it as a save part.
TDetailGrid *AddChildGrid(FormBuilder &form, TfrmBaseEditWindow *window, const QString &table,
                          const QString &parentKeyColumn, const QList<DetailColumn> &columns, const QString &caption,
                          const QString &objectName);

} // namespace Ochronix
