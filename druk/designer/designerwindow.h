#pragma once
// "Projektant wydruków": the template designer. The page view, the data tree and the
// properties over one DesignerDocument; menus for files, editing, inserting bands and objects,
// layout and data; "Podgląd" runs the template with the real engine on the current database.

#include "druk/designer/designerdocument.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QScrollArea;

namespace Ochronix::Druk {

class DesignerDataTree;
class DesignerPageView;
class DesignerProperties;

class DesignerWindow : public QDialog
{
    Q_OBJECT
public:
    /// Templates are opened from and saved beside the program (or in the user's data folder
    /// when the program's folder cannot be written). Without database settings the designer
    /// works without data (no fields, no preview).
    DesignerWindow(const QString &programFolder, std::optional<DatabaseSettings> database, QWidget *parent = nullptr);

    DesignerDocument &document() { return m_document; }
    DesignerPageView &view() { return *m_view; }
    DesignerDataTree &dataTree() { return *m_tree; }

    /// Opens a template (a file name of the catalogue or a path); false after a message.
    bool openTemplate(const QString &fileNameOrPath);
    /// "Zapisz": false when not saved (refused, cancelled or failed, after a message).
    bool saveTemplate();
    bool saveTemplateAs(const QString &path);

    void insertObject(ReportObject::Kind kind);
    void insertBand(BandType type);
    void copySelection();
    void pasteClipboard();
    void deleteSelection();
    void preview();
    void editDataset(int index); ///< index == count: a new dataset
    void editVariables();

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void buildMenus();
    void updateTitle();
    void updatePages();
    /// Asks to save unsaved changes; false when the user cancels.
    bool confirmDiscard();
    void openFromCatalogue();
    void openFile();
    QString currentFileName() const;
    bool isCatalogueTemplate() const;

    QString m_programFolder;
    std::optional<DatabaseSettings> m_database;
    DesignerDocument m_document;
    DesignerPageView *m_view = nullptr;
    DesignerDataTree *m_tree = nullptr;
    DesignerProperties *m_properties = nullptr;
    QScrollArea *m_scroll = nullptr;
    QComboBox *m_pages = nullptr;
    QString m_fileName; ///< the catalogue name of a new template once saved
    QList<ReportObject> m_clipboard;
    int m_pasteCount = 0;
};

} // namespace Ochronix::Druk
