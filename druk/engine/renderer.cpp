#include "renderer.h"
#include "bandlayout.h"
#include "expression.h"
#include "reporterror.h"

#include <QScopeGuard>
#include <QDate>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <climits>
#include <cmath>
#include <deque>

namespace Ochronix::Druk {

namespace {

constexpr double Eps = 0.001;
/// Room a page must keep for its body besides the page header and footer (mm).
constexpr double MinBodyRoom = 1.0;

struct AccumulatorState
{
    double sum = 0;
    qint64 count = 0;
    QVariant min, max;
    bool integral = true;
};

struct Accumulator
{
    const AggregateCall *call = nullptr;
    const Band *target = nullptr;
    AccumulatorState state;
    void reset() { state = AccumulatorState(); }
};

/// A dataset's rows and the row the report stands on; a snapshot can return to that row.
class Cursor
{
public:
    explicit Cursor(std::unique_ptr<DataSource> source)
        : m_source(std::move(source))
    { }
    void first()
    {
        m_source->first();
        m_row = 0;
    }
    void next()
    {
        m_source->next();
        ++m_row;
    }
    void prior()
    {
        m_source->prior();
        m_row = qMax(0, m_row - 1);
    }
    bool eof() const { return m_source->eof(); }
    bool isEmpty() const { return m_source->isEmpty(); }
    int columnIndex(const QString &name) const { return m_source->columnIndex(name); }
    QVariant value(int column) const { return m_source->value(column); }
    int row() const { return m_row; }
    void seek(int row)
    {
        if (row < m_row)
            first();
        while (m_row < row && !eof())
            next();
    }

private:
    std::unique_ptr<DataSource> m_source;
    int m_row = 0;
};

/// What expressions read at one moment of the run (page, line, current rows, running totals),
/// kept for objects whose values wait for the number of pages.
struct Snapshot
{
    const Band *band = nullptr;
    int page = 0;
    int line = 0;
    QList<std::pair<QString, std::shared_ptr<Cursor>>> cursors;
    QList<int> rows;
    QList<std::pair<Accumulator *, AccumulatorState>> accumulators;
    QHash<QString, QVariant> params;
};

QString objectDescription(const ReportObject &o)
{
    if (!o.name.isEmpty())
        return QStringLiteral("„%1”").arg(o.name);
    static const char *kinds[] = {"tekst",          "linia", "prostokąt", "pole wyboru", "obraz", "tekst sformatowany",
                                  "pole w kratkach"};
    QString what = QString::fromUtf8(kinds[int(o.kind)]);
    if (o.kind == ReportObject::Kind::Text && !o.text.trimmed().isEmpty())
        what += QStringLiteral(" „%1”").arg(o.text.trimmed().left(40));
    return QStringLiteral("%1 (x = %2 mm, y = %3 mm)").arg(what).arg(o.rect.x()).arg(o.rect.y());
}

QString bandDescription(const Band &band)
{
    return band.name.isEmpty() ? QStringLiteral("„%1”").arg(bandTypeName(band.type))
                               : QStringLiteral("„%1”").arg(band.name);
}

QString mmText(double v)
{
    return QString::number(v, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

// --- one run of the template --------------------------------------------------------------

class Renderer::Run : public ExpressionContext
{
public:
    /// totalPages < 0: not known yet; objects that print it are filled in at the end.
    Run(Renderer &owner, int totalPages)
        : m_owner(owner)
        , m_report(owner.m_report)
        , m_layouter(m_parsed, *this, owner.m_folder)
        , m_totalPages(totalPages)
    {
        for (int i = 0; i < m_owner.m_variables.size(); ++i)
            m_variableIndex.insert(m_owner.m_variables[i].name.toUpper(), i);
    }

    /// Parses the template, binds its aggregates and finds where the number of pages is read.
    void prepare()
    {
        for (const PageDef &page : m_report.pages)
            for (const Band &band : page.bands)
                indexDataBands(band);
        for (const PageDef &page : m_report.pages)
            for (const Band &band : page.bands)
                prepareBand(band, nullptr, page);
        for (const DatasetDef &d : m_report.datasets) {
            if (!d.sqlVariable.isEmpty() && variableUsesTotalPages(d.sqlVariable.toUpper()))
                m_twoPasses = true;
            for (const DatasetParam &p : d.params)
                if (usesTotalPages(m_parsed.expression(&p.expression)))
                    m_twoPasses = true;
        }
        for (const PageDef &page : m_report.pages) {
            if (m_report.isSubreportPage(page))
                m_hasSubreports = true;
            else
                m_printedPages << &page;
        }
        if (m_totalPages < 0)
            m_layouter.setDeferral([this](const ReportObject &o) { return deferral(o); });
    }

    /// Some use of the number of pages changes the layout (a growing text, a condition): the
    /// report has to be laid out twice.
    bool needsTwoPasses() const { return m_twoPasses; }

    /// One step of the run; false when the report is finished.
    bool step()
    {
        if (m_finished)
            return false;
        if (m_frames.empty()) {
            if (m_nextPage >= m_printedPages.size()) {
                finish();
                return false;
            }
            pushPage(*m_printedPages[m_nextPage++], Frame::Kind::Page);
            return true;
        }
        stepFrame();
        return true;
    }

    bool finished() const { return m_finished; }
    int completedPages() const { return m_finished ? int(m_doc.pages.size()) : m_completedPages; }
    Document &document() { return m_doc; }

    // ExpressionContext

    QVariant name(const QString &name) override
    {
        const QString upper = name.toUpper();
        if (!m_params.isEmpty()) {
            const auto param = m_params.constFind(upper);
            if (param != m_params.constEnd())
                return *param;
        }
        if (upper == QLatin1String("PAGE") || upper == QLatin1String("PAGE#"))
            return m_pageNumber;
        if (upper == QLatin1String("TOTALPAGES") || upper == QLatin1String("TOTALPAGES#"))
            return qMax(0, m_totalPages);
        if (upper == QLatin1String("LINE") || upper == QLatin1String("LINE#"))
            return m_line;
        if (upper == QLatin1String("DATE"))
            return QDate::currentDate();
        if (upper == QLatin1String("TIME"))
            return QTime::currentTime();
        const auto it = m_variableIndex.constFind(upper);
        if (it != m_variableIndex.constEnd()) {
            const VariableEntry &v = m_owner.m_variables[*it];
            if (v.isValue)
                return v.value;
            if (m_evaluating.contains(upper))
                throw ReportError(QStringLiteral("Zmienna „%1” odwołuje się sama do siebie.").arg(v.name));
            const Nesting nesting(*this, v.name);
            m_evaluating << upper;
            const QVariant value = parsedVariable(upper, v.expression).evaluate(*this);
            m_evaluating.removeOne(upper);
            return value;
        }
        // The library sets one of these two; a template may read the other.
        if (upper == QLatin1String("IDZASOBU") || upper == QLatin1String("SQLTEKST"))
            return {};
        throw ReportError(QStringLiteral("Nieznana zmienna „%1”.").arg(name));
    }

    QVariant field(const QString &dataset, const QString &field) override
    {
        Cursor *ds = cursor(dataset);
        const int column = ds->columnIndex(field);
        if (column < 0)
            throw ReportError(QStringLiteral("Zbiór danych „%1” nie ma pola „%2”.").arg(dataset, field));
        return ds->value(column);
    }

    QVariant aggregate(const AggregateCall &call) override
    {
        const Accumulator *acc = m_accumulators.value(&call);
        if (!acc)
            return ExpressionContext::aggregate(call);
        const AccumulatorState &s = acc->state;
        const QString f = call.function();
        if (f == QLatin1String("COUNT"))
            return s.count;
        if (f == QLatin1String("SUM"))
            return s.integral && std::abs(s.sum) < 9.0e18 ? QVariant(qint64(std::llround(s.sum))) : QVariant(s.sum);
        if (f == QLatin1String("AVG"))
            return s.count ? QVariant(s.sum / double(s.count)) : QVariant();
        return f == QLatin1String("MIN") ? s.min : s.max;
    }

private:
    /// Variables and datasets evaluated inside one another: bounded, so that a long chain of
    /// them ends with a message instead of running out of stack.
    static constexpr int MaxNesting = 32;
    class Nesting
    {
    public:
        Nesting(Run &run, const QString &name)
            : m_run(run)
        {
            if (m_run.m_nesting >= MaxNesting)
                throw ReportError(QStringLiteral("Zmienne i zbiory danych odwołują się do siebie zbyt głęboko "
                                                 "(ponad %1 poziomów, przy „%2”).")
                                      .arg(MaxNesting)
                                      .arg(name));
            ++m_run.m_nesting;
        }
        ~Nesting() { --m_run.m_nesting; }
        Nesting(const Nesting &) = delete;
        Nesting &operator=(const Nesting &) = delete;

    private:
        Run &m_run;
    };

    // --- preparation ---

    void indexDataBands(const Band &band)
    {
        if (band.isData() && !band.name.isEmpty())
            m_dataBands.insert(band.name.toUpper(), &band);
        for (const Band &child : band.children)
            indexDataBands(child);
    }

    /// Parses the band's texts and binds its aggregates to their data band.
    void prepareBand(const Band &band, const Band *parent, const PageDef &page)
    {
        for (const ReportObject &o : band.objects) {
            QList<const AggregateCall *> calls;
            bool printsTotal = false;
            if (o.kind == ReportObject::Kind::Text || o.kind == ReportObject::Kind::Boxes) {
                const TextTemplate &t = m_parsed.text(o);
                calls << t.aggregates();
                printsTotal = usesTotalPages(t);
            } else if (!o.value.isEmpty()) {
                const Expression &e = m_parsed.expression(&o.value);
                calls << e.aggregates();
                printsTotal = usesTotalPages(e);
            }
            for (const ConditionalStyle &style : o.styles) {
                const Expression &e = m_parsed.expression(&style.condition);
                calls << e.aggregates();
                printsTotal = printsTotal || usesTotalPages(e);
            }
            for (const DatasetParam &param : o.params)
                if (usesTotalPages(m_parsed.expression(&param.expression)))
                    m_twoPasses = true;
            const bool shownByTotal =
                !o.visibleIf.trimmed().isEmpty() && usesTotalPages(m_parsed.expression(&o.visibleIf));
            // An object of a fixed size is filled in when the number of pages is known; one that
            // grows with it, or shows by it, changes the layout.
            if (shownByTotal || (printsTotal && o.canGrow))
                m_twoPasses = true;
            else if (printsTotal)
                m_deferrable.insert(&o);
            for (const AggregateCall *call : calls)
                bindAggregate(call, band, parent, page);
        }
        QList<const QString *> conditions{&band.visibleIf, &band.condition};
        for (const ConditionalStyle &style : band.styles)
            conditions << &style.condition;
        for (const QString *condition : std::as_const(conditions)) {
            if (condition->trimmed().isEmpty())
                continue;
            const Expression &e = m_parsed.expression(condition);
            if (usesTotalPages(e))
                m_twoPasses = true;
            for (const AggregateCall *call : e.aggregates())
                bindAggregate(call, band, parent, page);
        }
        for (const Band &child : band.children)
            prepareBand(child, &band, page);
    }

    template<class Parsed>
    bool usesTotalPages(const Parsed &parsed)
    {
        if (parsed.uses(QStringLiteral("TOTALPAGES")) || parsed.uses(QStringLiteral("TOTALPAGES#")))
            return true;
        for (const VariableEntry &v : std::as_const(m_owner.m_variables))
            if (!v.isValue && parsed.uses(v.name) && variableUsesTotalPages(v.name.toUpper()))
                return true;
        return false;
    }

    bool variableUsesTotalPages(const QString &upper)
    {
        const auto known = m_variableUsesTotal.constFind(upper);
        if (known != m_variableUsesTotal.constEnd())
            return *known;
        const auto it = m_variableIndex.constFind(upper);
        if (it == m_variableIndex.constEnd() || m_owner.m_variables[*it].isValue)
            return false;
        m_variableUsesTotal.insert(upper, false); // a variable that reads itself fails when printed
        bool uses = false;
        try {
            const Nesting nesting(*this, upper); // a chain too deep is reported where it is printed
            uses = usesTotalPages(parsedVariable(upper, m_owner.m_variables[*it].expression));
        } catch (const ReportError &) {
            uses = false; // the faulty expression is reported where it is printed
        }
        m_variableUsesTotal.insert(upper, uses);
        return uses;
    }

    void bindAggregate(const AggregateCall *call, const Band &band, const Band *parent, const PageDef &page)
    {
        if (m_accumulators.contains(call))
            return;
        const Band *target = nullptr;
        if (!call->bandName().isEmpty()) {
            target = m_dataBands.value(call->bandName().toUpper());
            if (!target)
                throw ReportError(QStringLiteral("Funkcja %1 odwołuje się do nieznanego pasma danych „%2”.")
                                      .arg(call->function(), call->bandName()));
        } else if (band.isData())
            target = &band;
        else if (parent && parent->isData())
            target = parent;
        else
            for (const Band &b : page.bands)
                if (b.isData()) {
                    target = &b;
                    break;
                }
        if (!target)
            throw ReportError(
                QStringLiteral("Funkcja %1 nie ma pasma danych, po którym mogłaby liczyć.").arg(call->function()));
        auto acc = std::make_unique<Accumulator>();
        acc->call = call;
        acc->target = target;
        m_accumulators.insert(call, acc.get());
        m_byTarget[target] << acc.get();
        m_byContainer[&band] << acc.get();
        m_accStore.push_back(std::move(acc));
    }

    const Expression &parsedVariable(const QString &upper, const QString &text)
    {
        auto it = m_variableExpressions.find(upper);
        if (it == m_variableExpressions.end())
            it = m_variableExpressions.insert(upper, Expression(text));
        return *it;
    }

    // --- page totals filled in at the end ---

    /// -1: evaluate the object now; otherwise the snapshot its values wait with.
    int deferral(const ReportObject &o)
    {
        if (!m_deferrable.contains(&o))
            return -1;
        if (m_layoutSnapshot < 0) {
            Snapshot s;
            s.band = m_layoutBand;
            s.page = m_pageNumber;
            s.line = m_line;
            for (auto it = m_cursors.cbegin(); it != m_cursors.cend(); ++it) {
                s.cursors << std::make_pair(it.key(), it.value());
                s.rows << it.value()->row();
            }
            for (Accumulator *acc : m_byContainer.value(m_layoutBand))
                s.accumulators << std::make_pair(acc, acc->state);
            s.params = m_params;
            m_snapshots << std::move(s);
            m_layoutSnapshot = int(m_snapshots.size()) - 1;
        }
        return m_layoutSnapshot;
    }

    void fillPending()
    {
        m_totalPages = int(m_doc.pages.size());
        m_layouter.setDeferral(nullptr);
        int restored = -1;
        for (RenderedPage &page : m_doc.pages)
            for (PageItem &item : page.items) {
                if (item.pending < 0)
                    continue;
                if (item.pending != restored) {
                    const Snapshot &s = m_snapshots[item.pending];
                    m_pageNumber = s.page;
                    m_line = s.line;
                    m_cursors.clear();
                    for (int i = 0; i < s.cursors.size(); ++i) {
                        s.cursors[i].second->seek(s.rows[i]);
                        m_cursors.insert(s.cursors[i].first, s.cursors[i].second);
                    }
                    for (const auto &[acc, state] : s.accumulators)
                        acc->state = state;
                    m_params = s.params;
                    restored = item.pending;
                }
                item = m_layouter.remake(item, *m_snapshots[item.pending].band);
            }
        m_snapshots.clear();
    }

    void finish()
    {
        if (m_totalPages < 0)
            fillPending();
        for (RenderedPage &page : m_doc.pages)
            for (PageItem &item : page.items)
                item.object = nullptr;
        m_frames.clear();
        m_cursors.clear();
        m_finished = true;
    }

    // --- datasets ---

    Cursor *cursor(const QString &dataset)
    {
        const QString upper = dataset.toUpper();
        if (Cursor *ds = m_cursors.value(upper).get())
            return ds;
        // A dataset read outside of its data band (e.g. in a title): opened on its first row.
        const DatasetDef *def = m_report.dataset(dataset);
        if (!def)
            throw ReportError(QStringLiteral("Nieznany zbiór danych „%1”.").arg(dataset));
        std::shared_ptr<Cursor> ds = openDataset(*def);
        ds->first();
        return ds.get();
    }

    std::shared_ptr<Cursor> openDataset(const DatasetDef &def)
    {
        // A parameter reading its own dataset (directly or through others) would open it forever.
        const QString upper = def.name.toUpper();
        if (m_opening.contains(upper))
            throw ReportError(
                QStringLiteral("Zbiór danych „%1” odwołuje się sam do siebie w swoich parametrach.").arg(def.name));
        const Nesting nesting(*this, def.name);
        m_opening << upper;
        const auto opened = qScopeGuard([this, &upper] { m_opening.removeOne(upper); });
        return openDatasetUnguarded(def);
    }

    std::shared_ptr<Cursor> openDatasetUnguarded(const DatasetDef &def)
    {
        QString sql = def.sql;
        if (!def.sqlVariable.isEmpty()) {
            const QString fromVariable = displayText(name(def.sqlVariable)).trimmed();
            if (!fromVariable.isEmpty())
                sql = fromVariable;
        }
        ParamValues params;
        for (const DatasetParam &p : def.params)
            params << qMakePair(p.name, m_parsed.expression(&p.expression).evaluate(*this));
        auto ds = std::make_shared<Cursor>(m_owner.m_data.open(def, sql, params));
        m_cursors.insert(def.name.toUpper(), ds);
        return ds;
    }

    // --- the steps of a run ---

    struct Frame
    {
        enum class Kind { Page, Subreport, Data };
        enum Stage { Open, Rows, Details, Close };
        Kind kind = Kind::Page;
        int stage = Open;
        int next = 0;
        // pages
        const PageDef *page = nullptr;
        const Band *title = nullptr;
        const Band *summary = nullptr;
        QList<const Band *> body;
        // data bands
        const Band *band = nullptr;
        std::shared_ptr<Cursor> ds;
        const Band *header = nullptr;
        const Band *footer = nullptr;
        QList<const Band *> groupHeaders, groupFooters, details;
        QVariantList keys;
        int line = 0;
        int savedLine = 0;
        bool firstRow = true;
    };

    void pushPage(const PageDef &page, Frame::Kind kind)
    {
        Frame f;
        f.kind = kind;
        f.page = &page;
        m_frames.push_back(std::move(f));
    }

    void stepFrame()
    {
        if (m_frames.back().kind == Frame::Kind::Data)
            stepData();
        else
            stepPage();
    }

    /// Sorts the bands of a page; a subreport's page has no header and footer of its own.
    void classify(Frame &f)
    {
        for (const Band &b : f.page->bands) {
            switch (b.type) {
            case BandType::PageHeader:
                m_pageHeader = &b;
                break;
            case BandType::PageFooter:
                m_pageFooter = &b;
                break;
            case BandType::ReportTitle:
                f.title = &b;
                break;
            case BandType::Summary:
                f.summary = &b;
                break;
            case BandType::MasterData:
            case BandType::DetailData:
                f.body << &b;
                break;
            default:
                throw ReportError(
                    QStringLiteral("Pasmo „%1” może stać tylko wewnątrz pasma danych.").arg(bandTypeName(b.type)));
            }
        }
    }

    /// Runs the pages of the band's subreports below its top, one after another, each at its
    /// object's place; what follows the band comes after the lowest of them.
    void runSubreports(const Band &band, double bandTop, bool whole)
    {
        const qsizetype bandPage = m_doc.pages.size();
        const double bandBottom = m_y;
        double below = bandTop;
        for (const ReportObject &o : band.objects) {
            if (o.kind != ReportObject::Kind::Subreport || !m_layouter.visible(o.visibleIf))
                continue;
            if (whole && m_doc.pages.size() == bandPage)
                m_y = qMax(below, bandTop + o.rect.y());
            QHash<QString, QVariant> params = m_params;
            for (const DatasetParam &p : o.params)
                params.insert(p.name.toUpper(), m_parsed.expression(&p.expression).evaluate(*this));
            const QHash<QString, QVariant> savedParams = std::exchange(m_params, params);
            const double savedLeft = m_left;
            m_left += o.rect.x();
            const size_t depth = m_frames.size();
            pushPage(*m_report.page(o.page), Frame::Kind::Subreport);
            while (m_frames.size() > depth)
                stepFrame();
            m_left = savedLeft;
            m_params = savedParams;
            below = m_y;
        }
        if (m_doc.pages.size() == bandPage)
            m_y = qMax(m_y, bandBottom);
    }

    void pushData(const Band &band)
    {
        Frame f;
        f.kind = Frame::Kind::Data;
        f.band = &band;
        m_frames.push_back(std::move(f));
    }

    void stepPage()
    {
        Frame &f = m_frames.back();
        switch (f.stage) {
        case Frame::Open: {
            if (f.kind == Frame::Kind::Page) {
                m_page = f.page;
                m_left = m_page->marginLeft;
                m_pageHeader = m_pageFooter = nullptr;
                classify(f);
                m_havePage = false;
                newPage();
            } else {
                classify(f);
                // Totals of a subreport count each of its runs.
                for (const Band *b : {f.title, f.summary})
                    if (b)
                        resetContainer(b);
            }
            f.stage = Frame::Rows;
            if (f.title)
                placeBand(*f.title);
            return;
        }
        case Frame::Rows:
            if (f.next < f.body.size()) {
                const Band *band = f.body[f.next++];
                pushData(*band);
                return;
            }
            f.stage = Frame::Close;
            return;
        default: {
            const Band *summary = f.summary;
            const bool subreport = f.kind == Frame::Kind::Subreport;
            m_frames.pop_back();
            if (summary)
                placeBand(*summary);
            if (subreport)
                return;
            finishPage();
            m_havePage = false;
            return;
        }
        }
    }

    void stepData()
    {
        Frame &f = m_frames.back();
        const Band &band = *f.band;
        switch (f.stage) {
        case Frame::Open: {
            if (!band.dataset.isEmpty()) {
                const DatasetDef *def = m_report.dataset(band.dataset);
                if (!def)
                    throw ReportError(QStringLiteral("Pasmo danych „%1” używa nieznanego zbioru danych „%2”.")
                                          .arg(band.name, band.dataset));
                f.ds = openDataset(*def);
                if (f.ds->isEmpty()) {
                    m_frames.pop_back();
                    return;
                }
                f.ds->first();
            }
            f.header = band.childOf(BandType::DataHeader);
            f.footer = band.childOf(BandType::DataFooter);
            f.groupHeaders = band.childrenOf(BandType::GroupHeader);
            f.groupFooters = band.childrenOf(BandType::GroupFooter);
            f.details = band.childrenOf(BandType::DetailData);
            f.keys = QVariantList(f.groupHeaders.size());
            resetContainer(&band);
            if (f.footer)
                resetContainer(f.footer);
            for (const Band *gf : std::as_const(f.groupFooters))
                resetContainer(gf);
            f.savedLine = m_line;
            m_line = 1;
            m_active << ActiveBand{&band, f.header, false};
            f.stage = Frame::Rows;
            if (f.header) {
                placeBand(*f.header, band.height);
                m_active.last().headerPrinted = true;
            }
            return;
        }
        case Frame::Rows: {
            m_line = ++f.line;
            int changed = -1;
            for (int i = 0; i < f.groupHeaders.size(); ++i) {
                const QVariant key = m_parsed.expression(&f.groupHeaders[i]->condition).evaluate(*this);
                if (f.firstRow || displayText(key) != displayText(f.keys[i]) || key.isNull() != f.keys[i].isNull()) {
                    changed = i;
                    break;
                }
            }
            if (changed >= 0) {
                if (!f.firstRow) {
                    f.ds->prior();
                    m_line = f.line - 1;
                    closeGroups(f, changed);
                    f.ds->next();
                    m_line = f.line;
                }
                for (int i = changed; i < f.groupHeaders.size(); ++i) {
                    f.keys[i] = m_parsed.expression(&f.groupHeaders[i]->condition).evaluate(*this);
                    if (const Band *footer = groupFooterOf(f, i))
                        resetContainer(footer);
                    placeBand(*f.groupHeaders[i], band.height);
                }
            }
            if (placeBand(band))
                accumulate(&band);
            f.next = 0;
            f.stage = Frame::Details;
            return;
        }
        case Frame::Details: {
            m_line = f.line;
            if (f.next < f.details.size()) {
                const Band *detail = f.details[f.next++];
                pushData(*detail);
                return;
            }
            f.firstRow = false;
            if (!f.ds)
                f.stage = Frame::Close;
            else {
                f.ds->next();
                if (f.ds->eof()) {
                    f.ds->prior(); // footers read the last row
                    f.stage = Frame::Close;
                } else
                    f.stage = Frame::Rows;
            }
            return;
        }
        default: {
            closeGroups(f, 0);
            if (f.footer)
                placeBand(*f.footer);
            m_active.removeLast();
            m_line = f.savedLine;
            m_frames.pop_back();
            return;
        }
        }
    }

    /// The footer that closes a group header: the one that names it.
    static const Band *groupFooterOf(const Frame &f, int header)
    {
        const QString &name = f.groupHeaders[header]->name;
        if (!name.isEmpty())
            for (const Band *footer : f.groupFooters)
                if (footer->group.compare(name, Qt::CaseInsensitive) == 0)
                    return footer;
        return nullptr;
    }

    void closeGroups(const Frame &f, int downTo)
    {
        for (int i = int(f.groupHeaders.size()) - 1; i >= downTo; --i)
            if (const Band *footer = groupFooterOf(f, i))
                placeBand(*footer);
    }

    // --- pages ---

    double bottomLimit() const
    {
        return m_page->height - m_page->marginBottom - (m_pageFooter ? m_pageFooter->height : 0);
    }

    /// The room of a page below the page header (an estimate: repeated headers take some).
    double pageRoom() const
    {
        double header = 0;
        if (m_pageHeader)
            header = m_pageHeader->height;
        return bottomLimit() - m_page->marginTop - header;
    }

    BandLayout layoutBand(const Band &band)
    {
        m_layoutBand = &band;
        m_layoutSnapshot = -1;
        return m_layouter.layout(band, m_left);
    }

    void newPage()
    {
        if (m_havePage)
            finishPage();
        if (m_doc.pages.size() >= MaxPages)
            throw ReportError(QStringLiteral("Wydruk przekroczył %1 stron; przerwano go. Sprawdź warunki i zapytania "
                                             "szablonu.")
                                  .arg(MaxPages));
        RenderedPage page;
        page.width = m_page->width;
        page.height = m_page->height;
        m_doc.pages << page;
        m_havePage = true;
        ++m_pageNumber;
        m_y = m_page->marginTop;
        m_pageHasBody = false;
        for (const Band *b : {m_pageHeader, m_pageFooter})
            if (b)
                resetContainer(b);
        if (m_pageHeader && m_layouter.visible(m_pageHeader->visibleIf))
            emitLayout(layoutBand(*m_pageHeader));
        // Headers of the data bands being printed, when they repeat on every page.
        QStringList repeated;
        for (const ActiveBand &active : std::as_const(m_active))
            if (active.headerPrinted && active.header && active.header->repeatOnEveryPage
                && m_layouter.visible(active.header->visibleIf)) {
                emitLayout(layoutBand(*active.header));
                repeated << bandDescription(*active.band);
            }
        if (bottomLimit() - m_y < MinBodyRoom) {
            QStringList bands;
            if (m_pageHeader)
                bands << QStringLiteral("nagłówek strony");
            if (m_pageFooter)
                bands << QStringLiteral("stopka strony");
            if (!repeated.isEmpty())
                bands << QStringLiteral("powtarzany nagłówek pasma %1").arg(repeated.join(QStringLiteral(", ")));
            throw ReportError(QStringLiteral("Na stronie „%1” nie zostaje miejsca na treść: %2 zajmują całą wysokość "
                                             "strony.")
                                  .arg(m_page->name.isEmpty() ? QString::number(m_pageNumber) : m_page->name,
                                       bands.join(QStringLiteral(", "))));
        }
    }

    void finishPage()
    {
        if (m_pageFooter && m_layouter.visible(m_pageFooter->visibleIf)) {
            BandLayout footer = layoutBand(*m_pageFooter);
            m_y = m_page->height - m_page->marginBottom - footer.height;
            emitLayout(std::move(footer));
        }
        ++m_completedPages;
    }

    /// Puts a laid-out band on the page at the current position (its items move there).
    void emitLayout(BandLayout &&layout)
    {
        RenderedPage &page = m_doc.pages.last();
        for (PageItem &item : layout.items) {
            moveItem(item, 0, m_y);
            page.items.append(std::move(item));
        }
        m_y += layout.height;
    }

    /// Places a band at the current position, breaking the page where needed.
    /// `keepWith` is the height that must fit together with the band (a header and its first row).
    bool placeBand(const Band &band, double keepWith = 0)
    {
        if (!m_layouter.visible(band.visibleIf))
            return false;
        BandLayout layout = layoutBand(band);
        if (band.startNewPage && m_pageHasBody)
            newPage();
        // A band that fits on a page of its own moves there whole; one taller than any page
        // starts where it is and continues on the next pages.
        const bool tallerThanPage = extent(layout) > pageRoom() + Eps;
        if (m_y + extent(layout) + keepWith > bottomLimit() + Eps && m_pageHasBody
            && (!tallerThanPage || band.keepTogether))
            newPage();
        bool whole = true;
        while (m_y + extent(layout) > bottomLimit() + Eps) {
            BandLayout rest;
            // A band kept together is cut only when even an empty page cannot hold it.
            const bool mayCut = !band.keepTogether || !m_pageHasBody;
            if (mayCut && BandLayouter::split(layout, bottomLimit() - m_y, rest, pageRoom())) {
                emitLayout(std::move(layout));
                m_pageHasBody = true;
                newPage();
                layout = std::move(rest);
                whole = false;
                continue;
            }
            if (m_pageHasBody) {
                newPage();
                continue;
            }
            throw tooTall(band, layout, bottomLimit() - m_y);
        }
        const double top = m_y;
        emitLayout(std::move(layout));
        m_pageHasBody = true;
        if (m_hasSubreports)
            runSubreports(band, top, whole);
        return true;
    }

    /// How far down a laid-out band prints: its height, or an object reaching below it.
    static double extent(const BandLayout &layout)
    {
        double bottom = layout.height;
        for (const PageItem &item : layout.items)
            bottom = qMax(bottom, itemBottom(item));
        return bottom;
    }

    /// The message for a band that no page can hold, naming the object that does not fit.
    ReportError tooTall(const Band &band, const BandLayout &layout, double room) const
    {
        const PageItem *culprit = nullptr;
        for (const PageItem &item : layout.items)
            if (itemBottom(item) > room + Eps && (!culprit || itemTop(item) < itemTop(*culprit)))
                culprit = &item;
        const QString where = culprit && culprit->object
            ? QStringLiteral("Obiekt %1 w paśmie %2").arg(objectDescription(*culprit->object), bandDescription(band))
            : QStringLiteral("Pasmo %1").arg(bandDescription(band));
        const double height = culprit ? itemBottom(*culprit) - qMax(0.0, itemTop(*culprit)) : layout.height;
        return ReportError(QStringLiteral("%1 nie mieści się na stronie: ma %2 mm wysokości, a strona ma %3 mm "
                                          "miejsca. Zmniejsz obiekt albo pozwól mu rosnąć i dzielić się między "
                                          "strony.")
                               .arg(where, mmText(height), mmText(room)));
    }

    // --- aggregates ---

    void resetContainer(const Band *band)
    {
        for (Accumulator *acc : m_byContainer.value(band))
            acc->reset();
    }

    void accumulate(const Band *band)
    {
        const auto it = m_byTarget.constFind(band);
        if (it == m_byTarget.constEnd())
            return;
        for (Accumulator *acc : *it) {
            AccumulatorState &s = acc->state;
            if (!acc->call->hasArgument()) {
                ++s.count;
                continue;
            }
            const QVariant v = acc->call->argument(*this);
            if (v.isNull() || !v.isValid())
                continue;
            ++s.count;
            bool ok = false;
            const double d = toNumber(v, &ok);
            if (ok) {
                s.sum += d;
                if (d != std::trunc(d) || v.typeId() == QMetaType::Double)
                    s.integral = false;
            }
            auto less = [](const QVariant &a, const QVariant &b) {
                bool okA = false, okB = false;
                const double x = toNumber(a, &okA), y = toNumber(b, &okB);
                if (okA && okB)
                    return x < y;
                const QDateTime da = toDateTime(a), db = toDateTime(b);
                if (da.isValid() && db.isValid())
                    return da < db;
                return displayText(a) < displayText(b);
            };
            if (!s.min.isValid() || less(v, s.min))
                s.min = v;
            if (!s.max.isValid() || less(s.max, v))
                s.max = v;
        }
    }

    struct ActiveBand
    {
        const Band *band;
        const Band *header;
        bool headerPrinted;
    };

    Renderer &m_owner;
    const ReportTemplate &m_report;
    ParsedTemplate m_parsed;
    BandLayouter m_layouter;
    int m_totalPages = -1;
    bool m_twoPasses = false;
    QSet<const ReportObject *> m_deferrable;
    QHash<QString, bool> m_variableUsesTotal;

    QHash<QString, int> m_variableIndex;
    QHash<QString, Expression> m_variableExpressions;
    QStringList m_evaluating;
    QStringList m_opening; ///< datasets being opened (their parameters being evaluated)
    int m_nesting = 0;
    QHash<QString, const Band *> m_dataBands;
    QHash<const AggregateCall *, Accumulator *> m_accumulators;
    QHash<const Band *, QList<Accumulator *>> m_byTarget;
    QHash<const Band *, QList<Accumulator *>> m_byContainer;
    std::vector<std::unique_ptr<Accumulator>> m_accStore;
    QHash<QString, std::shared_ptr<Cursor>> m_cursors;

    QList<const PageDef *> m_printedPages;
    int m_nextPage = 0;
    std::deque<Frame> m_frames; ///< a deque: frames keep their place while subreports push theirs
    bool m_hasSubreports = false;
    QHash<QString, QVariant> m_params; ///< variables set by the subreports being run
    QList<Snapshot> m_snapshots;
    const Band *m_layoutBand = nullptr;
    int m_layoutSnapshot = -1;

    const PageDef *m_page = nullptr;
    const Band *m_pageHeader = nullptr;
    const Band *m_pageFooter = nullptr;
    Document m_doc;
    QList<ActiveBand> m_active;
    bool m_havePage = false;
    bool m_pageHasBody = false;
    bool m_finished = false;
    double m_y = 0;
    double m_left = 0;
    int m_pageNumber = 0;
    int m_completedPages = 0;
    int m_line = 0;
};

// --- Renderer ----------------------------------------------------------------------------

Renderer::Renderer(const ReportTemplate &report, DataProvider &data, const QString &templateFolder)
    : m_report(report)
    , m_data(data)
    , m_folder(templateFolder)
{
    for (const Variable &v : report.variables)
        m_variables << VariableEntry{v.name, v.expression, {}, false};
}

Renderer::~Renderer() = default;

Renderer::VariableEntry &Renderer::variableEntry(const QString &name)
{
    for (VariableEntry &v : m_variables)
        if (v.name.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    m_variables << VariableEntry{name, {}, {}, false};
    return m_variables.last();
}

void Renderer::setVariable(const QString &name, const QVariant &value)
{
    VariableEntry &v = variableEntry(name);
    v.value = value;
    v.isValue = true;
}

void Renderer::setVariableExpression(const QString &name, const QString &expression)
{
    VariableEntry &v = variableEntry(name);
    v.expression = expression;
    v.isValue = false;
}

void Renderer::start()
{
    if (m_report.pages.isEmpty())
        throw ReportError(QStringLiteral("Szablon wydruku nie ma żadnej strony."));
    m_run = std::make_unique<Run>(*this, -1);
    m_run->prepare();
    if (m_run->needsTwoPasses()) {
        // The number of pages changes the layout: count the pages first.
        auto counting = std::make_unique<Run>(*this, 0);
        counting->prepare();
        while (counting->step()) { }
        m_run = std::make_unique<Run>(*this, int(counting->document().pages.size()));
        m_run->prepare();
    }
    if (const Variable *v = m_report.variable(QStringLiteral("Nazwa")))
        m_run->document().title = QString(v->expression).remove(QLatin1Char('\''));
}

void Renderer::renderUntil(int pages)
{
    if (!m_error.isEmpty())
        throw ReportError(m_error);
    try {
        if (!m_run)
            start();
        while (m_run->completedPages() < pages && m_run->step()) { }
    } catch (const ReportError &e) {
        m_error = e.message();
        throw;
    }
}

bool Renderer::finished() const
{
    return m_run && m_run->finished();
}

int Renderer::pagesReady() const
{
    return m_run ? m_run->completedPages() : 0;
}

const Document &Renderer::document() const
{
    static const Document none;
    return m_run ? m_run->document() : none;
}

Document Renderer::render()
{
    renderUntil(INT_MAX);
    Document doc = std::move(m_run->document());
    m_run->document() = Document();
    return doc;
}

QVariant Renderer::evaluate(const QString &expression)
{
    Run run(*this, 0);
    return Expression(expression).evaluate(run);
}

} // namespace Ochronix::Druk
