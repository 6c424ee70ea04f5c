#pragma once
// "Wydział": the departments of one business entity, with the filter "Nazwa:" (any part of the
// name, any letter case) run by "Wyszukaj", Enter in the field and "Odśwież". Also opened by
// other windows for choosing a department. A department that employees still belong to is not
// deleted; the message says so.
//
// "Importuj" (employees from a spreadsheet) has no tool-bar button; it is offered in the grid's
// context menu once the spreadsheet import has set its handler (SetImportHandler).

#include "framework/frmbasegridwindow.h"
#include "framework/picker.h"

#include <functional>

class QLineEdit;

namespace Ochronix {

class TfrmWydzial : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    /// Runs the import of employees for an entity; true when it closed with OK.
    using ImportHandler = std::function<bool(Connection &database, int userID, int entityID, QWidget *parent)>;

    TfrmWydzial(Connection &database, int userID, int entityID, TModeType mode = TModeType::mtNormal,
                QWidget *parent = nullptr);

    int EntityID() const { return m_entityID; }

    static void SetImportHandler(ImportHandler handler);

    /// A department of the entity the function gives: its short name and name shown (only while
    /// it belongs to that entity; the key is kept either way).
    static PickerSpec Picker(std::function<int()> entity);

    QLineEdit *edNazwa = nullptr;
    QAction *actSearch = nullptr;
    QAction *actImport = nullptr;

private:
    int m_entityID;
};

} // namespace Ochronix
