#pragma once
// The modal preview of a rendered report: page navigation, zoom, search, print and export.

#include "druk/engine/document.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QSpinBox;

namespace Ochronix::Druk {

class Exporter;
class PageView;

class PreviewWindow : public QDialog
{
    Q_OBJECT
public:
    PreviewWindow(Document document, bool showPrintDialog, QWidget *parent = nullptr);
    ~PreviewWindow() override;

    int currentPage() const { return m_page; }
    int pageCount() const { return int(m_document.pages.size()); }
    void showPage(int page);
    /// Zoom as a factor of the real size (1.0 = 100%).
    void setZoom(double factor);
    double zoom() const;
    /// Finds the next text containing the search text; false (with a message) when none.
    bool findNext(const QString &text);
    /// Exports the document; errors are shown to the user. True when the file was written.
    bool exportTo(const Exporter &exporter, const QString &path);

    void btnPrintClick();
    void btnExportClick(const Exporter *exporter);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildUi();
    void applyZoomChoice();
    void updateNavigation();

    Document m_document;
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
};

} // namespace Ochronix::Druk
