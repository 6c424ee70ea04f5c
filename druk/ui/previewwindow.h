#pragma once
// The modal preview of a report: page navigation, zoom, search, page setup, print and export.
// A preview of a running report shows its first page at once and lays out the others while
// the user looks at it (the page count grows until the last page is done).

#include "druk/engine/document.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QSpinBox;
class QTimer;

namespace Ochronix::Druk {

class Exporter;
class PageView;
class ReportJob;
struct PageSetup;

class PreviewWindow : public QDialog
{
    Q_OBJECT
public:
    /// A report rendered whole.
    PreviewWindow(Document document, bool showPrintDialog, QWidget *parent = nullptr);
    /// A report being rendered: pages are laid out as they are needed, the rest in the
    /// background; its page setup can be changed (and is remembered for its template).
    PreviewWindow(std::unique_ptr<ReportJob> job, bool showPrintDialog, QWidget *parent = nullptr);
    ~PreviewWindow() override;

    int currentPage() const { return m_page; }
    /// Pages ready to be shown (all of them once the report is done).
    int pageCount() const;
    /// Whether every page is laid out.
    bool complete() const;
    void showPage(int page);
    /// Zoom as a factor of the real size (1.0 = 100%).
    void setZoom(double factor);
    double zoom() const;
    /// Finds the next text containing the search text; false (with a message) when none.
    bool findNext(const QString &text);
    /// Exports the document; errors are shown to the user. True when the file was written.
    bool exportTo(const Exporter &exporter, const QString &path);
    /// Lays the report out on another paper and remembers the choice for its template.
    bool applyPageSetup(const PageSetup &setup);

    /// The pages shown (so far).
    const Document &document() const;

    void btnPrintClick();
    void btnExportClick(const Exporter *exporter);
    void btnPageSetupClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void applyZoomChoice();
    void updateNavigation();
    /// Lays out pages up to `page` (0-based) when they are not yet; false after an error.
    bool ensurePage(int page);
    /// Every page; false after an error.
    bool ensureComplete();
    void renderMoreInBackground();
    void renderingFailed(const QString &message);

    Document m_document;
    std::unique_ptr<ReportJob> m_job;
    bool m_showPrintDialog;
    int m_page = 0;
    int m_searchPage = 0;
    int m_searchItem = -1;
    PageView *m_view = nullptr;
    QScrollArea *m_scroll = nullptr;
    QSpinBox *m_pageBox = nullptr;
    QLabel *m_pageCount = nullptr;
    QComboBox *m_zoomBox = nullptr;
    QLineEdit *m_searchEdit = nullptr;
    QTimer *m_background = nullptr;
};

} // namespace Ochronix::Druk
