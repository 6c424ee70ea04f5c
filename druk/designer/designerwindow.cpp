/*
 * Provides the designer's main dialog, with the data tree, the page view inside a scroll area and
 * the property editor side by side. Its menus and toolbar turn user actions into DesignerDocument
 * edits. The view holds the current page, band and selection; handlers read these and call a
 * document edit. The document's changed signal then rebuilds the page list and title, and the undo
 * stack's clean state drives the asterisk in the title. Opening, closing and starting anew go
 * through confirmDiscard, which offers to save unsaved changes first. Saving a catalogue template
 * follows a TemplateSaving plan that can put the file in the user's folder, and preview needs a
 * database.
 */
#include "designerwindow.h"

#include "druk/designer/datasetdialog.h"
#include "druk/designer/datatree.h"
#include "druk/designer/pageview.h"
#include "druk/designer/propertyeditor.h"
#include "druk/designer/templatesaving.h"
#include "druk/engine/catalogue.h"
#include "druk/engine/komponentywydrukowform.h"
#include "druk/engine/reporterror.h"
#include "druk/engine/templatefolders.h"
#include "druk/ui/previewwindow.h"

#include "core/messageservice.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace Ochronix::Druk {

namespace {

// Title shared by the dialogs and messages of this window.
const QString Caption = QStringLiteral("Projektant wydruków");

/// The size and look of a new object of each kind (mm).
ReportObject newObject(ReportObject::Kind kind)
{
    using K = ReportObject::Kind;
    ReportObject o;
    o.kind = kind;
    // Sizes are in mm, with the object placed at the band's top left. A line is 50 mm long with
    // zero height, and the Boxes object is 55 mm wide, eleven times its 5 mm height. The values of
    // rich text and check box are expressions, so the rich text is a quoted string literal.
    switch (kind) {
    case K::Text:
        o.rect = QRectF(0, 0, 40, 5);
        o.text = QStringLiteral("Tekst");
        break;
    case K::RichText:
        o.rect = QRectF(0, 0, 80, 10);
        o.value = QStringLiteral("'<p>Tekst</p>'");
        break;
    case K::Line:
        o.rect = QRectF(0, 0, 50, 0);
        break;
    case K::Rect:
        o.rect = QRectF(0, 0, 40, 10);
        o.frame.sides = FrameAll;
        break;
    case K::Image:
        o.rect = QRectF(0, 0, 30, 20);
        break;
    case K::CheckBox:
        o.rect = QRectF(0, 0, 4, 4);
        o.value = QStringLiteral("true");
        o.frame.sides = FrameAll;
        break;
    case K::Boxes:
        o.rect = QRectF(0, 0, 55, 5);
        o.boxCount = 11;
        o.frame.sides = FrameAll;
        break;
    case K::Subreport:
        o.rect = QRectF(0, 0, 100, 10);
        break;
    }
    return o;
}

QString objectStem(ReportObject::Kind kind)
{
    // Stems for freeName; a kind missing from the table gives an empty stem and so a bare number
    // as the name.
    static const QHash<ReportObject::Kind, QString> stems{
        {ReportObject::Kind::Text, QStringLiteral("Tekst")},
        {ReportObject::Kind::RichText, QStringLiteral("TekstHtml")},
        {ReportObject::Kind::Line, QStringLiteral("Linia")},
        {ReportObject::Kind::Rect, QStringLiteral("Prostokat")},
        {ReportObject::Kind::Image, QStringLiteral("Obraz")},
        {ReportObject::Kind::CheckBox, QStringLiteral("Pole")},
        {ReportObject::Kind::Boxes, QStringLiteral("Kratki")},
        {ReportObject::Kind::Subreport, QStringLiteral("Podraport")},
    };
    return stems.value(kind);
}

struct BandEntry
{
    BandType type;
    const char *caption;
};

// Order of the band submenu. The entries ending in dots ask for more in insertBand: a dataset for
// data bands, a condition for a group.
constexpr BandEntry BandMenu[] = {
    {BandType::ReportTitle, "Tytuł raportu"},      {BandType::PageHeader, "Nagłówek strony"},
    {BandType::MasterData, "Dane główne..."},      {BandType::DataHeader, "Nagłówek danych"},
    {BandType::DetailData, "Dane szczegółowe..."}, {BandType::DataFooter, "Stopka danych"},
    {BandType::GroupHeader, "Grupa..."},           {BandType::Summary, "Podsumowanie"},
    {BandType::PageFooter, "Stopka strony"},
};

struct ObjectEntry
{
    ReportObject::Kind kind;
    const char *caption;
};

// Each entry becomes both an Insert menu action and a toolbar button.
constexpr ObjectEntry ObjectMenu[] = {
    {ReportObject::Kind::Text, "Tekst"},
    {ReportObject::Kind::RichText, "Tekst sformatowany"},
    {ReportObject::Kind::Line, "Linia"},
    {ReportObject::Kind::Rect, "Prostokąt"},
    {ReportObject::Kind::Image, "Obraz"},
    {ReportObject::Kind::CheckBox, "Pole wyboru"},
    {ReportObject::Kind::Boxes, "Pole w kratkach"},
    {ReportObject::Kind::Subreport, "Podraport"},
};

} // namespace

// The program folder is stored as an absolute path. File dialogs start there, a new template's
// pictures are looked up there, and saving compares template folders with it.
DesignerWindow::DesignerWindow(const QString &programFolder, std::optional<DatabaseSettings> database, QWidget *parent)
    : QDialog(parent)
    , m_programFolder(QDir(programFolder).absolutePath())
    , m_database(std::move(database))
{
    setObjectName(QStringLiteral("DesignerWindow"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    // The view is made first because the property editor takes it by reference.
    m_view = new DesignerPageView(m_document, this);
    m_view->setImageFolder(m_programFolder);
    m_scroll = new QScrollArea(this);
    m_scroll->setWidget(m_view);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_tree = new DesignerDataTree(m_document, m_database, this);
    m_properties = new DesignerProperties(m_document, *m_view, this);
    m_pages = new QComboBox(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    // Menus are built once the view, tree and page combo exist, since the actions and toolbar use
    // them. They are built before the splitter so the toolbar is added to the layout above it.
    buildMenus();
    auto splitter = new QSplitter(this);
    splitter->addWidget(m_tree);
    splitter->addWidget(m_scroll);
    splitter->addWidget(m_properties);
    // Only the page view stretches when the window is resized.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 800, 320});
    layout->addWidget(splitter, 1);
    // The combo's item index is the page index, since updatePages adds one item per page in order.
    connect(m_pages, &QComboBox::activated, m_view, &DesignerPageView::setPage);
    connect(&m_document, &DesignerDocument::changed, this, &DesignerWindow::updatePages);
    connect(&m_document.undoStack(), &QUndoStack::cleanChanged, this, &DesignerWindow::updateTitle);
    // Double-clicking a tree item opens its dataset for editing; items outside a dataset are
    // ignored.
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_tree->currentDataset() >= 0)
            editDataset(m_tree->currentDataset());
    });
    // Fills the page list and title once, since the document's first changed signal came before
    // these connections existed.
    updatePages();
    updateTitle();
    resize(1300, 850);
}

void DesignerWindow::buildMenus()
{
    auto menus = new QMenuBar(this);
    layout()->setMenuBar(menus);
    auto tools = new QToolBar(this);
    // The toolbar is the first widget of the layout, so it sits above the splitter added later.
    static_cast<QVBoxLayout *>(layout())->addWidget(tools);

    QMenu *file = menus->addMenu(QStringLiteral("&Plik"));
    QAction *fresh = file->addAction(QStringLiteral("Nowy"), this, [this] {
        // confirmDiscard may save first or cancel. After newTemplate the remembered file name is
        // dropped too, since the template has no file, and the view returns to its single page.
        if (confirmDiscard()) {
            m_document.newTemplate();
            m_fileName.clear();
            m_view->setPage(0);
            updateTitle();
        }
    });
    QAction *open = file->addAction(QStringLiteral("Otwórz z katalogu..."), this, &DesignerWindow::openFromCatalogue);
    open->setShortcut(QKeySequence::Open);
    file->addAction(QStringLiteral("Otwórz plik..."), this, &DesignerWindow::openFile);
    QAction *save = file->addAction(QStringLiteral("Zapisz"), this, &DesignerWindow::saveTemplate);
    save->setShortcut(QKeySequence::Save);
    file->addAction(QStringLiteral("Zapisz jako..."), this, [this] {
        const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Zapisz szablon"),
                                                          TemplateFolders::saveFolder(m_programFolder),
                                                          QStringLiteral("Szablony wydruków (*.fr3)"));
        // Save As writes straight to the chosen path, skipping the catalogue plan, and appends
        // .fr3 when it is missing: faktura becomes faktura.fr3.
        if (!path.isEmpty())
            saveTemplateAs(path.endsWith(QLatin1String(".fr3"), Qt::CaseInsensitive) ? path
                                                                                     : path + QStringLiteral(".fr3"));
    });
    file->addSeparator();
    QAction *show = file->addAction(QStringLiteral("Podgląd"), this, &DesignerWindow::preview);
    show->setShortcut(Qt::Key_F5);
    file->addSeparator();
    file->addAction(QStringLiteral("Zamknij"), this, &DesignerWindow::reject);

    QMenu *edit = menus->addMenu(QStringLiteral("&Edycja"));
    QAction *undo = m_document.undoStack().createUndoAction(this, QStringLiteral("Cofnij"));
    undo->setShortcut(QKeySequence::Undo);
    QAction *redo = m_document.undoStack().createRedoAction(this, QStringLiteral("Ponów"));
    redo->setShortcut(QKeySequence::Redo);
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    // Copy and paste use the window's own list of objects, not the system clipboard.
    edit->addAction(QStringLiteral("Kopiuj"), QKeySequence::Copy, this, &DesignerWindow::copySelection);
    edit->addAction(QStringLiteral("Wklej"), QKeySequence::Paste, this, &DesignerWindow::pasteClipboard);
    // Cut is a copy followed by a delete; only the delete is an undo step.
    edit->addAction(QStringLiteral("Wytnij"), QKeySequence::Cut, this, [this] {
        copySelection();
        deleteSelection();
    });
    edit->addAction(QStringLiteral("Usuń obiekty"), this, &DesignerWindow::deleteSelection);
    edit->addAction(QStringLiteral("Usuń pasmo"), this, [this] {
        if (m_view->currentBand().isValid())
            m_document.deleteBand(m_view->currentBand());
    });
    edit->addAction(QStringLiteral("Zaznacz wszystko w paśmie"), QKeySequence::SelectAll, this, [this] {
        // With no current band the lookup gives null, and the selection is cleared.
        const Band *band = m_document.band(m_view->currentBand());
        QList<ObjectRef> all;
        for (int i = 0; band && i < band->objects.size(); ++i)
            all << ObjectRef{m_view->currentBand(), i};
        m_view->setSelection(all);
    });

    QMenu *insert = menus->addMenu(QStringLiteral("&Wstaw"));
    for (const ObjectEntry &entry : ObjectMenu) {
        QAction *a = insert->addAction(QString::fromUtf8(entry.caption), this,
                                       [this, kind = entry.kind] { insertObject(kind); });
        tools->addAction(a);
    }
    insert->addAction(QStringLiteral("Obraz z pliku..."), this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Obraz"), m_programFolder,
                                                          QStringLiteral("Obrazy (*.png *.jpg *.jpeg *.bmp)"));
        if (path.isEmpty())
            return;
        // The template names its pictures relative to its own folder: the picture is copied there.
        const QString folder = TemplateFolders::saveFolder(m_programFolder);
        // The copy is skipped when the chosen file already is the target, or when a file of that
        // name is already in the folder, which is then used as it is. A failed folder creation or
        // copy stops before any object is inserted.
        const QString target = QDir(folder).filePath(QFileInfo(path).fileName());
        if (QFileInfo(target) != QFileInfo(path) && !QFileInfo::exists(target)
            && (!QDir().mkpath(folder) || !QFile::copy(path, target))) {
            messages().error(
                this,
                QStringLiteral("Nie można skopiować obrazu do folderu „%1”.").arg(QDir::toNativeSeparators(folder)));
            return;
        }
        ReportObject o = newObject(ReportObject::Kind::Image);
        o.name = m_document.freeName(objectStem(o.kind));
        // The object names its picture by file name only, to be found in the template's folder.
        o.file = QFileInfo(path).fileName();
        const QImage image(path);
        // The height follows the picture's proportions at the default 30 mm width: a 640 × 480
        // image gives 22.5 mm.
        if (!image.isNull())
            o.rect.setHeight(o.rect.width() * image.height() / qMax(1, image.width()));
        // Falls back to the first band of the page. With no band at all the reference stays
        // invalid, and the document inserts nothing.
        BandRef band = m_view->currentBand();
        if (!band.isValid() && !m_document.bands(m_view->page()).isEmpty())
            band = m_document.bands(m_view->page()).first();
        m_document.insertObject(band, o);
    });
    insert->addSeparator();
    QMenu *bands = insert->addMenu(QStringLiteral("Pasmo"));
    for (const BandEntry &entry : BandMenu)
        bands->addAction(QString::fromUtf8(entry.caption), this, [this, type = entry.type] { insertBand(type); });

    QMenu *arrange = menus->addMenu(QStringLiteral("&Układ"));
    // Alignment and sizing work on the view's selection; its first object is the anchor that the
    // document keeps in place.
    const std::pair<Alignment, const char *> aligns[] = {
        {Alignment::Left, "Wyrównaj do lewej"},
        {Alignment::Right, "Wyrównaj do prawej"},
        {Alignment::Top, "Wyrównaj do góry"},
        {Alignment::Bottom, "Wyrównaj do dołu"},
        {Alignment::CenterHorizontally, "Wyśrodkuj w poziomie"},
        {Alignment::CenterVertically, "Wyśrodkuj w pionie"},
    };
    for (const auto &[alignment, caption] : aligns)
        arrange->addAction(QString::fromUtf8(caption), this,
                           [this, alignment] { m_document.align(m_view->selection(), alignment); });
    arrange->addSeparator();
    const std::pair<SameSize, const char *> sizes[] = {{SameSize::Width, "Ta sama szerokość"},
                                                       {SameSize::Height, "Ta sama wysokość"},
                                                       {SameSize::Both, "Ten sam rozmiar"}};
    for (const auto &[size, caption] : sizes)
        arrange->addAction(QString::fromUtf8(caption), this,
                           [this, size] { m_document.makeSameSize(m_view->selection(), size); });
    arrange->addSeparator();
    // Starts checked; each toggle sets the view's snapping.
    QAction *snap = arrange->addAction(QStringLiteral("Przyciągaj do siatki"));
    snap->setCheckable(true);
    snap->setChecked(true);
    connect(snap, &QAction::toggled, m_view, &DesignerPageView::setSnap);
    // Zooming in and then out by the same factor of 1.25 returns to the previous zoom.
    arrange->addAction(QStringLiteral("Powiększ"), QKeySequence::ZoomIn, this,
                       [this] { m_view->setZoom(m_view->zoom() * 1.25); });
    arrange->addAction(QStringLiteral("Pomniejsz"), QKeySequence::ZoomOut, this,
                       [this] { m_view->setZoom(m_view->zoom() / 1.25); });

    QMenu *data = menus->addMenu(QStringLiteral("&Dane"));
    // Passing the dataset count makes editDataset create a new dataset, which setDataset then
    // appends.
    data->addAction(QStringLiteral("Nowy zbiór danych..."), this,
                    [this] { editDataset(int(m_document.report().datasets.size())); });
    data->addAction(QStringLiteral("Edytuj zbiór danych..."), this, [this] {
        if (m_tree->currentDataset() >= 0)
            editDataset(m_tree->currentDataset());
    });
    data->addAction(QStringLiteral("Usuń zbiór danych"), this, [this] {
        if (m_tree->currentDataset() >= 0)
            m_document.removeDataset(m_tree->currentDataset());
    });
    // Reads the field lists from the database again rather than from the tree's cache.
    data->addAction(QStringLiteral("Odczytaj pola ponownie"), this, [this] { m_tree->refresh(true); });
    data->addSeparator();
    data->addAction(QStringLiteral("Zmienne..."), this, &DesignerWindow::editVariables);

    QMenu *pages = menus->addMenu(QStringLiteral("&Strony"));
    pages->addAction(QStringLiteral("Dodaj stronę..."), this, [this] {
        bool ok = false;
        const QString name = QInputDialog::getText(
            this, Caption, QStringLiteral("Nazwa strony (strona z nazwą drukuje się tylko jako podraport):"),
            QLineEdit::Normal, QString(), &ok);
        if (!ok)
            return;
        // A new page copies the first page's settings (a default PageDef when there is none) but
        // not its bands. It gets one master data band so objects can be placed on it. A page with
        // a name prints only as a sub-report.
        PageDef page = m_document.report().pages.value(0);
        page.name = name.trimmed();
        page.bands.clear();
        Band data;
        data.type = BandType::MasterData;
        data.name = m_document.freeName(bandTypeName(BandType::MasterData));
        data.height = 6;
        page.bands << data;
        m_document.addPage(page);
        // addPage's changed signal rebuilt the combo while the view was still on the old page.
        // updatePages therefore runs again after the switch to the new last page, so that page is
        // selected.
        m_view->setPage(int(m_document.report().pages.size()) - 1);
        updatePages();
    });
    pages->addAction(QStringLiteral("Usuń bieżącą stronę"), this, [this] {
        if (m_document.report().pages.size() > 1
            && messages().question(this, Caption, QStringLiteral("Usunąć bieżącą stronę szablonu?"))) {
            // The view moves to page 0 before the page is removed, so it never shows an index past
            // the end. A single page is never offered for removal, as in removePage.
            const int page = m_view->page();
            m_view->setPage(0);
            m_document.removePage(page);
        }
    });

    // Each insertAction places an action before the one inserted just before it. The toolbar then
    // reads new, open, save, undo, redo, preview, then the object buttons added earlier, then the
    // page combo.
    tools->insertAction(tools->actions().value(0), show);
    tools->insertAction(show, redo);
    tools->insertAction(redo, undo);
    tools->insertAction(undo, save);
    tools->insertAction(save, open);
    tools->insertAction(open, fresh);
    tools->addSeparator();
    tools->addWidget(new QLabel(QStringLiteral(" Strona: "), tools));
    tools->addWidget(m_pages);
}

void DesignerWindow::updateTitle()
{
    // Uses the opened file's name. Without a path it uses the file name remembered by the window,
    // or a placeholder for a new template. An asterisk marks unsaved changes.
    const QString name = m_document.path().isEmpty()
        ? (m_fileName.isEmpty() ? QStringLiteral("nowy szablon") : m_fileName)
        : QFileInfo(m_document.path()).fileName();
    setWindowTitle(
        QStringLiteral("%1 - %2%3").arg(Caption, name, m_document.isModified() ? QStringLiteral(" *") : QString()));
}

void DesignerWindow::updatePages()
{
    const QList<PageDef> &pages = m_document.report().pages;
    m_pages->clear();
    // Unnamed pages are listed by 1-based number, so the second page with no name shows as 2.
    for (int i = 0; i < pages.size(); ++i)
        m_pages->addItem(pages[i].name.isEmpty() ? QString::number(i + 1) : pages[i].name);
    // The combo was rebuilt from scratch, so the view's page is selected again.
    m_pages->setCurrentIndex(m_view->page());
    updateTitle();
}

QString DesignerWindow::currentFileName() const
{
    return m_document.path().isEmpty() ? m_fileName : QFileInfo(m_document.path()).fileName();
}

bool DesignerWindow::isCatalogueTemplate() const
{
    // A template with no file yet counts as a catalogue template, as does one in the program
    // folder or the user's folder. Those go through the save plan; any other file is saved where
    // it is.
    if (m_document.path().isEmpty())
        return true;
    const QFileInfo folder(QFileInfo(m_document.path()).absolutePath());
    return folder == QFileInfo(m_programFolder) || folder == QFileInfo(TemplateFolders::userFolder());
}

bool DesignerWindow::openTemplate(const QString &fileNameOrPath)
{
    // The name or path is resolved through TemplateFolders before reading.
    const QString path = TemplateFolders::resolve(m_programFolder, fileNameOrPath);
    try {
        m_document.open(path);
    } catch (const ReportError &e) {
        // A read error leaves the open template as it was, so nothing else in the window changes.
        messages().error(this, e.message());
        return false;
    }
    m_fileName = QFileInfo(path).fileName();
    // Pictures are looked up in the opened template's folder, and the tree reads the fields of the
    // new datasets.
    m_view->setImageFolder(QFileInfo(path).absolutePath());
    m_view->setPage(0);
    m_tree->refresh(true);
    updatePages();
    return true;
}

void DesignerWindow::openFromCatalogue()
{
    if (!confirmDiscard())
        return;
    const QList<TParametryWydruku> entries = Catalogue::build(TemplateFolders::searchOrder(m_programFolder));
    QStringList items;
    // Each entry shows its name and file, or the file twice when it has no name. The chosen text
    // is mapped back to its entry by position.
    for (const TParametryWydruku &entry : entries)
        items << QStringLiteral("%1 (%2)").arg(entry.Nazwa.isEmpty() ? entry.Plik : entry.Nazwa, entry.Plik);
    bool ok = false;
    const QString chosen =
        QInputDialog::getItem(this, Caption, QStringLiteral("Szablon wydruku:"), items, 0, false, &ok);
    // A cancelled choice does nothing.
    if (ok && items.contains(chosen))
        openTemplate(entries[items.indexOf(chosen)].Plik);
}

void DesignerWindow::openFile()
{
    if (!confirmDiscard())
        return;
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Otwórz szablon"), m_programFolder,
                                                      QStringLiteral("Szablony wydruków (*.fr3)"));
    if (!path.isEmpty())
        openTemplate(path);
}

bool DesignerWindow::saveTemplate()
{
    // A file outside the catalogue folders is overwritten in place.
    if (!isCatalogueTemplate())
        return saveTemplateAs(m_document.path());
    QString fileName = currentFileName();
    // A new template has no name yet, so the user types one, which must be a bare file name. .fr3
    // is appended when missing: Nowy wydruk becomes Nowy wydruk.fr3.
    if (fileName.isEmpty()) {
        bool ok = false;
        fileName = QInputDialog::getText(this, Caption, QStringLiteral("Nazwa pliku szablonu:"), QLineEdit::Normal,
                                         QStringLiteral("Nowy wydruk.fr3"), &ok)
                       .trimmed();
        if (!ok || fileName.isEmpty())
            return false;
        if (fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\'))) {
            messages().error(this, QStringLiteral("Nazwa pliku szablonu nie może zawierać folderu."));
            return false;
        }
        if (!fileName.endsWith(QLatin1String(".fr3"), Qt::CaseInsensitive))
            fileName += QStringLiteral(".fr3");
    }
    SavePlan plan = TemplateSaving::plan(m_programFolder, fileName);
    // The user's own copy is saved where it is: it is the one the program uses.
    const bool userCopy = !m_document.path().isEmpty()
        && QFileInfo(QFileInfo(m_document.path()).absolutePath()) == QFileInfo(TemplateFolders::userFolder());
    // A copy already in the user's folder is written back to the same path, with no backup and no
    // question.
    if (userCopy)
        plan = SavePlan{m_document.path(), false, {}};
    // Replacing a template that came with the program needs consent; the question names the backup
    // the plan keeps.
    if (plan.replacesOriginal
        && !messages().question(
            this, Caption,
            QStringLiteral("Szablon „%1” dostarczony z programem zostanie zastąpiony zmienionym. "
                           "Oryginał zostanie zachowany jako „%2”.\n\nZapisać zmiany pod tą samą nazwą?")
                .arg(fileName, QFileInfo(plan.backup).fileName())))
        return false;
    try {
        TemplateSaving::save(m_document, plan);
    } catch (const ReportError &e) {
        messages().error(this, e.message());
        return false;
    }
    m_fileName = fileName;
    // Pictures are now looked up next to the saved file.
    m_view->setImageFolder(QFileInfo(plan.path).absolutePath());
    // When the plan put the file outside the program folder, the user is told that this copy will
    // be used instead.
    if (!userCopy && QFileInfo(QFileInfo(plan.path).absolutePath()) != QFileInfo(m_programFolder))
        messages().information(this,
                               QStringLiteral("Folder programu jest tylko do odczytu, więc szablon zapisano w folderze "
                                              "użytkownika:\n%1\nProgram będzie używał tej kopii zamiast szablonu "
                                              "o tej samej nazwie z folderu programu.")
                                   .arg(QDir::toNativeSeparators(plan.path)),
                               Caption);
    updateTitle();
    return true;
}

bool DesignerWindow::saveTemplateAs(const QString &path)
{
    try {
        // save sets the path and the clean mark. The explicit updateTitle below also covers a
        // template that was already clean, where cleanChanged does not fire.
        m_document.save(path);
    } catch (const ReportError &e) {
        messages().error(this, e.message());
        return false;
    }
    m_fileName = QFileInfo(path).fileName();
    updateTitle();
    return true;
}

bool DesignerWindow::confirmDiscard()
{
    if (!m_document.isModified())
        return true;
    // Yes saves and returns whether saving succeeded, so a cancelled or failed save keeps the
    // template open.
    switch (messages().ask(this, Caption, QStringLiteral("Szablon został zmieniony. Zapisać zmiany?"), true)) {
    case MessageService::Answer::Yes:
        return saveTemplate();
    case MessageService::Answer::No:
        return true;
    case MessageService::Answer::Cancel:
        return false;
    }
    // Any other answer is treated as a cancel.
    return false;
}

void DesignerWindow::closeEvent(QCloseEvent *event)
{
    if (confirmDiscard())
        event->accept();
    else
        event->ignore();
}

void DesignerWindow::reject()
{
    // QDialog::reject is also what the Escape key calls, so closing by key, button or menu always
    // asks first.
    if (confirmDiscard())
        QDialog::reject();
}

void DesignerWindow::insertObject(ReportObject::Kind kind)
{
    BandRef band = m_view->currentBand();
    const QList<BandRef> all = m_document.bands(m_view->page());
    // Without a current band the object goes to the first band of the page; a page without bands
    // only gets a warning.
    if (!band.isValid()) {
        if (all.isEmpty()) {
            messages().warning(this, QStringLiteral("Najpierw wstaw pasmo, na którym ma się znaleźć obiekt."), Caption);
            return;
        }
        band = all.first();
    }
    ReportObject o = newObject(kind);
    o.name = m_document.freeName(objectStem(kind));
    // Each named page other than the first overwrites o.page in turn, so the object ends up bound
    // to the last of them. With none, o.page stays as newObject left it.
    if (kind == ReportObject::Kind::Subreport) {
        // A sub-report runs another page of the template: the first one not printed on its own.
        for (const PageDef &page : m_document.report().pages)
            if (!page.name.isEmpty() && &page != &m_document.report().pages.first())
                o.page = page.name;
    }
    m_document.insertObject(band, o);
    // The document appends, so the new object is the last of the band and becomes the selection.
    m_view->setSelection({ObjectRef{band, int(m_document.band(band)->objects.size()) - 1}});
}

void DesignerWindow::insertBand(BandType type)
{
    Band band;
    band.type = type;
    // A report title starts 15 mm high, every other band 6 mm.
    band.height = type == BandType::ReportTitle ? 15 : 6;
    band.name = m_document.freeName(bandTypeName(type));
    // Headers, footers, groups and details belong to a data band: the current one, the one the
    // current band belongs to, or the first of the page.
    BandRef parent;
    const bool child = type == BandType::DataHeader || type == BandType::DataFooter || type == BandType::DetailData
        || type == BandType::GroupHeader;
    if (child) {
        // Walks up from the current band by dropping the last path index, taking the first data
        // band it meets. From a data footer at [1,0] it tries [1,0] and then [1].
        for (BandRef ref = m_view->currentBand(); ref.isValid(); ref.path.removeLast())
            if (const Band *b = m_document.band(ref); b && b->isData()) {
                parent = ref;
                break;
            }
        // Otherwise the first data band of the page is used, in depth-first order.
        if (!parent.isValid())
            for (const BandRef &ref : m_document.bands(m_view->page()))
                if (m_document.band(ref)->isData()) {
                    parent = ref;
                    break;
                }
        if (!parent.isValid()) {
            messages().warning(this, QStringLiteral("Najpierw wstaw pasmo danych głównych."), Caption);
            return;
        }
    }
    if (type == BandType::MasterData || type == BandType::DetailData) {
        // Data bands pick a dataset. The first entry means none, and the dialog preselects the
        // first real dataset when there is one.
        QStringList names{QStringLiteral("(bez zbioru danych)")};
        for (const DatasetDef &d : m_document.report().datasets)
            names << d.name;
        bool ok = false;
        const QString chosen = QInputDialog::getItem(this, Caption, QStringLiteral("Zbiór danych pasma:"), names,
                                                     names.size() > 1 ? 1 : 0, false, &ok);
        if (!ok)
            return;
        if (chosen != names.first())
            band.dataset = chosen;
    }
    QList<Band> bands{band};
    if (type == BandType::GroupHeader) {
        bool ok = false;
        const QString condition = QInputDialog::getText(this, Caption, QStringLiteral("Warunek grupy (wyrażenie):"),
                                                        QLineEdit::Normal, QString(), &ok);
        if (!ok)
            return;
        // The group condition must parse and must not be blank. checkExpression accepts blank
        // text, hence the second test.
        if (const QString fault = DesignerDocument::checkExpression(condition);
            !fault.isEmpty() || condition.trimmed().isEmpty()) {
            messages().error(this, fault.isEmpty() ? QStringLiteral("Podaj warunek grupy.") : fault);
            return;
        }
        bands[0].condition = condition;
        Band footer;
        footer.type = BandType::GroupFooter;
        footer.height = 6;
        // The footer is tied to its header by name; deleteBand follows this link to remove it
        // along with the header.
        footer.group = band.name;
        footer.name = m_document.freeName(bandTypeName(BandType::GroupFooter));
        bands << footer;
    }
    // With no parent the bands go to the page in printing order. A header and its footer are
    // inserted as one undo step.
    m_document.insertBands(m_view->page(), parent, bands);
}

void DesignerWindow::copySelection()
{
    m_clipboard.clear();
    // A new copy restarts the paste offset.
    m_pasteCount = 0;
    for (const ObjectRef &ref : m_view->selection())
        if (const ReportObject *o = m_document.object(ref))
            m_clipboard << *o;
}

void DesignerWindow::pasteClipboard()
{
    if (m_clipboard.isEmpty())
        return;
    BandRef band = m_view->currentBand();
    if (!band.isValid() && !m_document.bands(m_view->page()).isEmpty())
        band = m_document.bands(m_view->page()).first();
    const Band *target = m_document.band(band);
    if (!target)
        return;
    // Objects are appended, so those from index `first` to the end are the pasted ones.
    const int first = int(target->objects.size());
    ++m_pasteCount;
    // Each paste of the same copy moves one grid step further. With step g the first paste is
    // offset by g and the second by 2g, so the copies do not cover each other.
    const double step = m_view->gridStep() * m_pasteCount;
    m_document.pasteObjects(band, m_clipboard, QPointF(step, step));
    QList<ObjectRef> pasted;
    for (int i = first; i < m_document.band(band)->objects.size(); ++i)
        pasted << ObjectRef{band, i};
    m_view->setSelection(pasted);
}

void DesignerWindow::deleteSelection()
{
    const QList<ObjectRef> selected = m_view->selection();
    // The selection is cleared before the deletion, so the view holds no references to the indexes
    // being removed.
    m_view->setSelection({});
    m_document.deleteObjects(selected);
}

void DesignerWindow::editDataset(int index)
{
    // An index at or past the end means a new dataset, named from the count: with two datasets it
    // is Dane3.
    const bool adding = index >= m_document.report().datasets.size();
    DatasetDef def = adding ? DatasetDef{} : m_document.report().datasets[index];
    if (adding)
        def.name = QStringLiteral("Dane%1").arg(m_document.report().datasets.size() + 1);
    DesignerDatasetDialog dialog(def, m_database, this);
    // Cancelling the dialog changes nothing.
    if (dialog.exec() != QDialog::Accepted)
        return;
    const DatasetDef changed = dialog.dataset();
    // Names must be unique, ignoring case. The dataset being edited is excluded, so it may keep
    // its own name.
    for (int i = 0; i < m_document.report().datasets.size(); ++i)
        if (i != index && m_document.report().datasets[i].name.compare(changed.name, Qt::CaseInsensitive) == 0) {
            messages().error(this, QStringLiteral("Zbiór danych „%1” już jest w szablonie.").arg(changed.name));
            return;
        }
    m_document.setDataset(index, changed);
}

void DesignerWindow::editVariables()
{
    QDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Zmienne szablonu"));
    auto layout = new QVBoxLayout(&dialog);
    const QList<Variable> variables = m_document.report().variables;
    // One row per variable, holding its name and expression. Empty cells have no item, which
    // cell() below treats as empty text.
    auto table = new QTableWidget(int(variables.size()), 2, &dialog);
    table->setHorizontalHeaderLabels({QStringLiteral("Nazwa"), QStringLiteral("Wyrażenie")});
    table->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < variables.size(); ++r) {
        table->setItem(r, 0, new QTableWidgetItem(variables[r].name));
        table->setItem(r, 1, new QTableWidgetItem(variables[r].expression));
    }
    layout->addWidget(table);
    auto add = new QPushButton(QStringLiteral("Dodaj"), &dialog);
    auto remove = new QPushButton(QStringLiteral("Usuń"), &dialog);
    auto row = new QHBoxLayout;
    row->addWidget(add);
    row->addWidget(remove);
    row->addStretch();
    layout->addLayout(row);
    auto fault = new QLabel(&dialog);
    fault->setStyleSheet(QStringLiteral("color: #c00000"));
    layout->addWidget(fault);
    auto buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(buttons);
    connect(add, &QPushButton::clicked, &dialog, [table] { table->insertRow(table->rowCount()); });
    connect(remove, &QPushButton::clicked, &dialog, [table] { table->removeRow(table->currentRow()); });
    QList<Variable> edited;
    // Validation runs on OK and returns without accepting when it finds a fault, so the dialog
    // stays open with the message. `edited` is rebuilt from scratch on each try.
    connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        edited.clear();
        QSet<QString> names;
        for (int r = 0; r < table->rowCount(); ++r) {
            auto cell = [table, r](int c) {
                return table->item(r, c) ? table->item(r, c)->text().trimmed() : QString();
            };
            // Rows with a blank name are dropped.
            if (cell(0).isEmpty())
                continue;
            // Duplicate names are caught ignoring case.
            if (names.contains(cell(0).toLower())) {
                fault->setText(QStringLiteral("Zmienna „%1” występuje dwa razy.").arg(cell(0)));
                return;
            }
            names.insert(cell(0).toLower());
            // A blank expression passes checkExpression.
            if (const QString error = DesignerDocument::checkExpression(cell(1)); !error.isEmpty()) {
                fault->setText(QStringLiteral("Zmienna „%1”: %2").arg(cell(0), error));
                return;
            }
            // A variable kept from the file stays linked to its element.
            Variable v;
            // A variable whose name matches exactly keeps its other fields, as the existing
            // comment below notes.
            for (const Variable &old : variables)
                if (old.name == cell(0))
                    v = old;
            v.name = cell(0);
            v.expression = cell(1);
            edited << v;
        }
        dialog.accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    dialog.resize(600, 400);
    // All variable edits become one undo step, and an unchanged table pushes nothing.
    if (dialog.exec() == QDialog::Accepted)
        m_document.setVariables(edited);
}

void DesignerWindow::preview()
{
    if (!m_database) {
        messages().warning(this, QStringLiteral("Podgląd wymaga połączenia z bazą danych."), Caption);
        return;
    }
    int key = 0;
    // The key is asked for only when the template has an IDZasobu variable. The default is its
    // expression read as an integer, which is 0 when it is not one, and the minimum of 0 refuses
    // negative keys.
    if (const Variable *v = m_document.report().variable(QStringLiteral("IDZasobu"))) {
        bool ok = false;
        key = QInputDialog::getInt(this, QStringLiteral("Podgląd"), QStringLiteral("Klucz rekordu (IDZasobu):"),
                                   v->expression.toInt(), 0, std::numeric_limits<int>::max(), 1, &ok);
        if (!ok)
            return;
    }
    try {
        TKomponentyWydrukowForm host(m_programFolder);
        host.setDatabase(*m_database);
        host.setKey(key);
        // The template's relative files are looked up in its folder, or in the program folder for
        // a template not yet saved. A template with no file name runs as nowy.fr3.
        const QString folder =
            m_document.path().isEmpty() ? m_programFolder : QFileInfo(m_document.path()).absolutePath();
        std::unique_ptr<ReportJob> job = host.start(
            m_document.report(), folder, currentFileName().isEmpty() ? QStringLiteral("nowy.fr3") : currentFileName());
        job->renderUntil(1);
        PreviewWindow window(std::move(job), false, this);
        window.exec();
    } catch (const ReportError &e) {
        // Errors raised while starting or rendering are shown as a message, and the designer stays
        // open.
        messages().error(this, e.message());
    }
}

} // namespace Ochronix::Druk
