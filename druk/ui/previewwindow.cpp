#include "previewwindow.h"
#include "pagesetupdialog.h"
#include "printing.h"
#include "druk/ui/desktopservices.h"
#include "druk/engine/pagepainter.h"
#include "druk/engine/reporterror.h"
#include "druk/engine/reportjob.h"
#include "druk/export/exporter.h"

#include "core/messageservice.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <climits>

namespace Ochronix::Druk {

/// One page at the chosen zoom, with the search hit marked.
class PageView : public QWidget
{
public:
    PageView(const PreviewWindow &preview, QWidget *parent)
        : QWidget(parent)
        , m_preview(preview)
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        m_screenDotsPerMm = (screen ? screen->logicalDotsPerInch() : 96.0) / 25.4;
    }

    void setPage(int page)
    {
        m_page = page;
        m_highlight = QRectF();
        resizeToPage();
    }
    void setZoom(double zoom)
    {
        m_zoom = qBound(0.1, zoom, 8.0);
        resizeToPage();
    }
    double zoom() const { return m_zoom; }
    void setHighlight(const QRectF &rect)
    {
        m_highlight = rect;
        update();
    }
    QRect highlightRect() const
    {
        return QRectF(Margin + m_highlight.x() * dotsPerMm(), Margin + m_highlight.y() * dotsPerMm(),
                      m_highlight.width() * dotsPerMm(), m_highlight.height() * dotsPerMm())
            .toAlignedRect();
    }
    /// Zoom at which a page of the document fits the given area (whole page or its width).
    double fitZoom(const QSize &area, bool wholePage) const
    {
        if (m_preview.pageCount() == 0)
            return 1.0;
        const RenderedPage &page = m_preview.document().pages[m_page];
        const double byWidth = (area.width() - 2 * Margin) / (page.width * m_screenDotsPerMm);
        const double byHeight = (area.height() - 2 * Margin) / (page.height * m_screenDotsPerMm);
        return wholePage ? qMin(byWidth, byHeight) : byWidth;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x80, 0x80, 0x80));
        if (m_page >= m_preview.pageCount())
            return;
        const RenderedPage &page = m_preview.document().pages[m_page];
        const double dpm = dotsPerMm();
        const QRectF paper(Margin, Margin, page.width * dpm, page.height * dpm);
        p.fillRect(paper.translated(3, 3), QColor(0x50, 0x50, 0x50));
        p.translate(Margin, Margin);
        paintPageAt(p, page, dpm);
        if (!m_highlight.isNull()) {
            p.setPen(QPen(QColor(0xd0, 0x80, 0x00), 2));
            p.setBrush(QColor(0xff, 0xe0, 0x00, 0x60));
            p.drawRect(QRectF(m_highlight.x() * dpm, m_highlight.y() * dpm, m_highlight.width() * dpm,
                              m_highlight.height() * dpm));
        }
    }

private:
    static constexpr int Margin = 12;
    double dotsPerMm() const { return m_screenDotsPerMm * m_zoom; }
    void resizeToPage()
    {
        if (m_page >= m_preview.pageCount())
            return;
        const RenderedPage &page = m_preview.document().pages[m_page];
        setFixedSize(int(page.width * dotsPerMm()) + 2 * Margin, int(page.height * dotsPerMm()) + 2 * Margin);
        update();
    }

    const PreviewWindow &m_preview;
    int m_page = 0;
    double m_zoom = 1.0;
    double m_screenDotsPerMm = 96.0 / 25.4;
    QRectF m_highlight;
};

namespace {
enum ZoomChoice { ZoomWholePage, ZoomPageWidth, ZoomPercent };
}

PreviewWindow::PreviewWindow(Document document, bool showPrintDialog, QWidget *parent)
    : QDialog(parent)
    , m_document(std::move(document))
    , m_showPrintDialog(showPrintDialog)
{
    buildUi();
    showPage(0);
}

PreviewWindow::PreviewWindow(std::unique_ptr<ReportJob> job, bool showPrintDialog, QWidget *parent)
    : QDialog(parent)
    , m_job(std::move(job))
    , m_showPrintDialog(showPrintDialog)
{
    buildUi();
    // The rest of the pages is laid out a few at a time while the preview is open.
    m_background = new QTimer(this);
    m_background->setInterval(0);
    connect(m_background, &QTimer::timeout, this, &PreviewWindow::renderMoreInBackground);
    if (ensurePage(0)) {
        showPage(0);
        if (!m_job->finished())
            m_background->start();
    }
}

PreviewWindow::~PreviewWindow() = default;

const Document &PreviewWindow::document() const
{
    return m_job ? m_job->document() : m_document;
}

int PreviewWindow::pageCount() const
{
    return m_job ? m_job->pagesReady() : int(m_document.pages.size());
}

bool PreviewWindow::complete() const
{
    return !m_job || m_job->finished();
}

bool PreviewWindow::ensurePage(int page)
{
    if (!m_job || page < m_job->pagesReady() || m_job->finished())
        return true;
    try {
        m_job->renderUntil(page + 1);
    } catch (const ReportError &e) {
        renderingFailed(e.message());
        return false;
    }
    updateNavigation();
    return true;
}

bool PreviewWindow::ensureComplete()
{
    return ensurePage(INT_MAX - 1);
}

void PreviewWindow::renderMoreInBackground()
{
    if (!m_job || m_job->finished()) {
        m_background->stop();
        return;
    }
    if (!ensurePage(m_job->pagesReady() + 3))
        return;
    if (m_job->finished()) {
        m_background->stop();
        m_view->update(); // page totals are filled in with the last page
    }
}

void PreviewWindow::renderingFailed(const QString &message)
{
    if (m_background)
        m_background->stop();
    messages().error(this, message);
    // What was shown may be incomplete: the preview closes.
    QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

void PreviewWindow::buildUi()
{
    setObjectName(QStringLiteral("PreviewWindow"));
    QString title = document().title;
    if (title.isEmpty() && m_job)
        title = QFileInfo(m_job->fileName()).completeBaseName();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Podgląd wydruku")
                                   : QStringLiteral("Podgląd wydruku - %1").arg(title));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(900, 1000);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("tbPodglad"));
    layout->addWidget(bar);

    QAction *actPrint = bar->addAction(QStringLiteral("Drukuj"), this, &PreviewWindow::btnPrintClick);
    actPrint->setObjectName(QStringLiteral("actPrint"));
    actPrint->setShortcut(QKeySequence::Print);
    actPrint->setToolTip(QStringLiteral("Drukuj (Ctrl+P)"));

    auto *exportMenu = new QMenu(this);
    for (const Exporter *exporter : exporters())
        exportMenu->addAction(exporter->description() + QStringLiteral(" (*.%1)").arg(exporter->extension()), this,
                              [this, exporter] { btnExportClick(exporter); });
    auto *btnExport = new QToolButton(bar);
    btnExport->setObjectName(QStringLiteral("btnExport"));
    btnExport->setText(QStringLiteral("Eksport"));
    btnExport->setToolTip(QStringLiteral("Zapisz wydruk do pliku"));
    btnExport->setMenu(exportMenu);
    btnExport->setPopupMode(QToolButton::InstantPopup);
    bar->addWidget(btnExport);
    if (m_job) {
        QAction *actPageSetup =
            bar->addAction(QStringLiteral("Ustawienia strony"), this, &PreviewWindow::btnPageSetupClick);
        actPageSetup->setObjectName(QStringLiteral("actUstawieniaStrony"));
        actPageSetup->setToolTip(QStringLiteral("Papier, orientacja i marginesy (zapamiętywane dla tego wydruku)"));
    }
    bar->addSeparator();

    QAction *actFirst = bar->addAction(QStringLiteral("|<"), this, [this] { showPage(0); });
    actFirst->setToolTip(QStringLiteral("Pierwsza strona (Home)"));
    QAction *actPrior = bar->addAction(QStringLiteral("<"), this, [this] { showPage(m_page - 1); });
    actPrior->setToolTip(QStringLiteral("Poprzednia strona (PgUp)"));
    m_pageBox = new QSpinBox(bar);
    m_pageBox->setObjectName(QStringLiteral("edStrona"));
    m_pageBox->setToolTip(QStringLiteral("Numer strony"));
    connect(m_pageBox, &QSpinBox::valueChanged, this, [this](int v) {
        if (v - 1 != m_page)
            showPage(v - 1);
    });
    bar->addWidget(m_pageBox);
    m_pageCount = new QLabel(bar);
    bar->addWidget(m_pageCount);
    QAction *actNext = bar->addAction(QStringLiteral(">"), this, [this] { showPage(m_page + 1); });
    actNext->setToolTip(QStringLiteral("Następna strona (PgDn)"));
    QAction *actLast = bar->addAction(QStringLiteral(">|"), this, [this] {
        if (ensureComplete())
            showPage(pageCount() - 1);
    });
    actLast->setToolTip(QStringLiteral("Ostatnia strona (End)"));
    bar->addSeparator();

    m_zoomBox = new QComboBox(bar);
    m_zoomBox->setObjectName(QStringLiteral("cbSkala"));
    m_zoomBox->addItem(QStringLiteral("Cała strona"), -double(ZoomWholePage) - 1);
    m_zoomBox->addItem(QStringLiteral("Szerokość strony"), -double(ZoomPageWidth) - 1);
    for (int percent : {50, 75, 100, 125, 150, 200, 300})
        m_zoomBox->addItem(QStringLiteral("%1%").arg(percent), percent / 100.0);
    m_zoomBox->setCurrentIndex(1);
    connect(m_zoomBox, &QComboBox::currentIndexChanged, this, [this] { applyZoomChoice(); });
    bar->addWidget(m_zoomBox);
    bar->addSeparator();

    m_searchEdit = new QLineEdit(bar);
    m_searchEdit->setObjectName(QStringLiteral("edSzukaj"));
    m_searchEdit->setPlaceholderText(QStringLiteral("Szukaj tekstu"));
    m_searchEdit->setClearButtonEnabled(true);
    m_searchEdit->setMaximumWidth(200);
    connect(m_searchEdit, &QLineEdit::returnPressed, this, [this] { findNext(m_searchEdit->text()); });
    bar->addWidget(m_searchEdit);
    QAction *actFind = bar->addAction(QStringLiteral("Znajdź"), this, [this] { findNext(m_searchEdit->text()); });
    actFind->setShortcut(QKeySequence::FindNext);
    actFind->setToolTip(QStringLiteral("Znajdź następny (F3)"));
    bar->addSeparator();
    QAction *actClose = bar->addAction(QStringLiteral("Zamknij"), this, &QDialog::reject);
    actClose->setToolTip(QStringLiteral("Zamknij podgląd (Esc)"));

    m_scroll = new QScrollArea(this);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_view = new PageView(*this, m_scroll);
    m_scroll->setWidget(m_view);
    m_scroll->viewport()->installEventFilter(this);
    layout->addWidget(m_scroll, 1);
}

void PreviewWindow::showPage(int page)
{
    if (page > 0)
        ensurePage(page);
    if (pageCount() == 0)
        return;
    m_page = qBound(0, page, pageCount() - 1);
    m_view->setPage(m_page);
    applyZoomChoice();
    updateNavigation();
    m_scroll->verticalScrollBar()->setValue(0);
}

void PreviewWindow::updateNavigation()
{
    const QSignalBlocker block(m_pageBox);
    m_pageBox->setRange(1, qMax(1, pageCount()));
    m_pageBox->setValue(m_page + 1);
    // While pages are being laid out the count is not final yet.
    m_pageCount->setText(complete() ? QStringLiteral(" z %1 ").arg(pageCount())
                                    : QStringLiteral(" z %1… ").arg(pageCount()));
}

void PreviewWindow::setZoom(double factor)
{
    const QSignalBlocker block(m_zoomBox);
    int index = m_zoomBox->findData(factor);
    if (index < 0) {
        m_zoomBox->addItem(QStringLiteral("%1%").arg(qRound(factor * 100)), factor);
        index = m_zoomBox->count() - 1;
    }
    m_zoomBox->setCurrentIndex(index);
    m_view->setZoom(factor);
}

double PreviewWindow::zoom() const
{
    return m_view->zoom();
}

void PreviewWindow::applyZoomChoice()
{
    const double data = m_zoomBox->currentData().toDouble();
    const QSize area = m_scroll->viewport()->size();
    if (data == -double(ZoomWholePage) - 1)
        m_view->setZoom(m_view->fitZoom(area, true));
    else if (data == -double(ZoomPageWidth) - 1)
        m_view->setZoom(m_view->fitZoom(
            QSize(area.width() - m_scroll->verticalScrollBar()->sizeHint().width(), area.height()), false));
    else
        m_view->setZoom(data);
}

bool PreviewWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A fitted zoom follows the room the page has, which is known only once the scroll area's
    // viewport has its size (after the window is shown and laid out), and after every resize.
    if (event->type() == QEvent::Resize && m_scroll && watched == m_scroll->viewport() && m_zoomBox
        && m_zoomBox->currentData().toDouble() < 0)
        applyZoomChoice();
    return QDialog::eventFilter(watched, event);
}

void PreviewWindow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_PageDown:
        showPage(m_page + 1);
        return;
    case Qt::Key_PageUp:
        showPage(m_page - 1);
        return;
    case Qt::Key_Home:
        if (!m_searchEdit->hasFocus()) {
            showPage(0);
            return;
        }
        break;
    case Qt::Key_End:
        if (!m_searchEdit->hasFocus()) {
            if (ensureComplete())
                showPage(pageCount() - 1);
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return; // Enter searches in the search field and never closes the preview
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

bool PreviewWindow::findNext(const QString &text)
{
    const QString needle = text.trimmed();
    if (needle.isEmpty() || !ensureComplete())
        return false;
    const int pages = pageCount();
    // Start after the last hit, or at the top of the page shown.
    int page = m_searchItem >= 0 ? m_searchPage : m_page;
    int item = m_searchItem >= 0 && m_searchPage == page ? m_searchItem + 1 : 0;
    for (int step = 0; step <= pages; ++step) {
        const QList<PageItem> &items = document().pages[page].items;
        for (; item < items.size(); ++item) {
            if (items[item].kind == PageItem::Kind::Text && items[item].text.contains(needle, Qt::CaseInsensitive)) {
                m_searchPage = page;
                m_searchItem = item;
                if (page != m_page)
                    showPage(page);
                m_view->setHighlight(items[item].rect);
                m_scroll->ensureVisible(m_view->highlightRect().center().x(), m_view->highlightRect().center().y(), 50,
                                        100);
                return true;
            }
        }
        page = (page + 1) % pages;
        item = 0;
    }
    m_searchItem = -1;
    messages().information(this, QStringLiteral("Nie znaleziono tekstu „%1”.").arg(needle), QStringLiteral("Szukaj"));
    return false;
}

bool PreviewWindow::exportTo(const Exporter &exporter, const QString &path)
{
    if (!ensureComplete())
        return false;
    try {
        exporter.write(document(), path);
        return true;
    } catch (const ReportError &e) {
        messages().error(this, e.message());
    }
    return false;
}

void PreviewWindow::btnExportClick(const Exporter *exporter)
{
    const QString filter = QStringLiteral("%1 (*.%2)").arg(exporter->description(), exporter->extension());
    QString suggested = document().title.isEmpty() ? QStringLiteral("wydruk") : document().title;
    for (QChar &c : suggested)
        if (QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Eksport wydruku"),
                                                suggested + QLatin1Char('.') + exporter->extension(), filter);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + exporter->extension();
    if (exportTo(*exporter, path))
        Desktop::fileWritten(this, path);
}

void PreviewWindow::btnPrintClick()
{
    if (!ensureComplete())
        return;
    try {
        printDocument(document(), m_showPrintDialog, this);
    } catch (const ReportError &e) {
        messages().error(this, e.message());
    }
}

bool PreviewWindow::applyPageSetup(const PageSetup &setup)
{
    if (!m_job)
        return false;
    try {
        m_job->setPageSetup(setup);
    } catch (const ReportError &e) {
        messages().error(this, e.message());
        return false;
    }
    rememberPageSetup(m_job->fileName(), setup);
    m_searchItem = -1;
    m_page = 0;
    if (!ensurePage(0))
        return false;
    showPage(0);
    if (!m_job->finished())
        m_background->start();
    return true;
}

void PreviewWindow::btnPageSetupClick()
{
    if (!m_job)
        return;
    PageSetupDialog dialog(m_job->pageSetup(), this);
    if (dialog.exec() == QDialog::Accepted)
        applyPageSetup(dialog.setup());
}

} // namespace Ochronix::Druk
