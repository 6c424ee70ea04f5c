#include "renderer.h"
#include "bandlayout.h"
#include "expression.h"
#include "reporterror.h"

#include <QDate>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace Ochronix::Druk {

namespace {

constexpr double Eps = 0.001;

struct Accumulator
{
    const AggregateCall *call = nullptr;
    const Band *target = nullptr;
    double sum = 0;
    qint64 count = 0;
    QVariant min, max;
    bool integral = true;

    void reset()
    {
        sum = 0;
        count = 0;
        min = max = QVariant();
        integral = true;
    }
};

} // namespace

// --- one run of the template --------------------------------------------------------------

class Renderer::Run : public ExpressionContext
{
public:
    Run(Renderer &owner, int totalPages)
        : m_owner(owner)
        , m_report(owner.m_report)
        , m_layouter(m_parsed, *this, owner.m_folder)
        , m_totalPages(totalPages)
    {
        for (int i = 0; i < m_owner.m_variables.size(); ++i)
            m_variableIndex.insert(m_owner.m_variables[i].name.toUpper(), i);
    }

    Document render()
    {
        prepare();
        Document doc;
        for (const PageDef &page : m_report.pages)
            renderPage(page);
        doc.pages = std::move(m_pages);
        return doc;
    }

    bool usesTotalPages() const { return m_usesTotalPages; }

    // ExpressionContext

    QVariant name(const QString &name) override
    {
        const QString upper = name.toUpper();
        if (upper == QLatin1String("PAGE") || upper == QLatin1String("PAGE#"))
            return m_pageNumber;
        if (upper == QLatin1String("TOTALPAGES") || upper == QLatin1String("TOTALPAGES#"))
            return m_totalPages;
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
        DataSource *ds = cursor(dataset);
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
        const QString f = call.function();
        if (f == QLatin1String("COUNT"))
            return acc->count;
        if (f == QLatin1String("SUM"))
            return acc->integral ? QVariant(qint64(std::llround(acc->sum))) : QVariant(acc->sum);
        if (f == QLatin1String("AVG"))
            return acc->count ? QVariant(acc->sum / double(acc->count)) : QVariant();
        return f == QLatin1String("MIN") ? acc->min : acc->max;
    }

private:
    // --- preparation ---

    void prepare()
    {
        for (const PageDef &page : m_report.pages)
            for (const Band &band : page.bands)
                indexDataBands(band);
        for (const PageDef &page : m_report.pages)
            for (const Band &band : page.bands)
                prepareBand(band, nullptr, page);
    }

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
            if (o.kind == ReportObject::Kind::Text) {
                const TextTemplate &t = m_parsed.text(o);
                calls << t.aggregates();
                m_usesTotalPages =
                    m_usesTotalPages || t.uses(QStringLiteral("TOTALPAGES")) || t.uses(QStringLiteral("TOTALPAGES#"));
            } else if (!o.value.isEmpty()) {
                const Expression &e = m_parsed.expression(&o.value);
                calls << e.aggregates();
                m_usesTotalPages = m_usesTotalPages || e.uses(QStringLiteral("TOTALPAGES"));
            }
            for (const AggregateCall *call : calls)
                bindAggregate(call, band, parent, page);
        }
        if (!band.visibleIf.trimmed().isEmpty())
            for (const AggregateCall *call : m_parsed.expression(&band.visibleIf).aggregates())
                bindAggregate(call, band, parent, page);
        for (const Band &child : band.children)
            prepareBand(child, &band, page);
    }

    void bindAggregate(const AggregateCall *call, const Band &band, const Band *parent, const PageDef &page)
    {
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

    // --- datasets ---

    DataSource *cursor(const QString &dataset)
    {
        const QString upper = dataset.toUpper();
        if (DataSource *ds = m_cursors.value(upper))
            return ds;
        // A dataset read outside of its data band (e.g. in a title): opened on its first row.
        const DatasetDef *def = m_report.dataset(dataset);
        if (!def)
            throw ReportError(QStringLiteral("Nieznany zbiór danych „%1”.").arg(dataset));
        DataSource *ds = openDataset(*def);
        ds->first();
        return ds;
    }

    DataSource *openDataset(const DatasetDef &def)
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
        std::unique_ptr<DataSource> ds = m_owner.m_data.open(def, sql, params);
        DataSource *raw = ds.get();
        const QString upper = def.name.toUpper();
        m_cursors.insert(upper, raw);
        m_ownedCursors[upper] = std::move(ds);
        return raw;
    }

    // --- pages ---

    void renderPage(const PageDef &page)
    {
        m_page = &page;
        m_pageHeader = m_pageFooter = nullptr;
        const Band *title = nullptr;
        const Band *summary = nullptr;
        QList<const Band *> body;
        for (const Band &b : page.bands) {
            switch (b.type) {
            case BandType::PageHeader:
                m_pageHeader = &b;
                break;
            case BandType::PageFooter:
                m_pageFooter = &b;
                break;
            case BandType::ReportTitle:
                title = &b;
                break;
            case BandType::Summary:
                summary = &b;
                break;
            case BandType::MasterData:
            case BandType::DetailData:
                body << &b;
                break;
            default:
                throw ReportError(
                    QStringLiteral("Pasmo „%1” może stać tylko wewnątrz pasma danych.").arg(bandTypeName(b.type)));
            }
        }
        m_havePage = false;
        newPage();
        if (title)
            placeBand(*title);
        for (const Band *b : body)
            runDataBand(*b);
        if (summary)
            placeBand(*summary);
        finishPage();
        m_havePage = false;
    }

    double bottomLimit() const
    {
        return m_page->height - m_page->marginBottom - (m_pageFooter ? m_pageFooter->height : 0);
    }

    void newPage()
    {
        if (m_havePage)
            finishPage();
        RenderedPage page;
        page.width = m_page->width;
        page.height = m_page->height;
        m_pages << page;
        m_havePage = true;
        ++m_pageNumber;
        m_y = m_page->marginTop;
        m_pageHasBody = false;
        for (const Band *b : {m_pageHeader, m_pageFooter})
            if (b)
                resetContainer(b);
        if (m_pageHeader)
            emitLayout(m_layouter.layout(*m_pageHeader, m_page->marginLeft));
        // Headers of the data bands being printed, when they repeat on every page.
        for (const ActiveBand &active : m_active)
            if (active.headerPrinted && active.header && active.header->repeatOnEveryPage
                && m_layouter.visible(active.header->visibleIf))
                emitLayout(m_layouter.layout(*active.header, m_page->marginLeft));
    }

    void finishPage()
    {
        if (!m_pageFooter || !m_layouter.visible(m_pageFooter->visibleIf))
            return;
        BandLayout footer = m_layouter.layout(*m_pageFooter, m_page->marginLeft);
        m_y = m_page->height - m_page->marginBottom - footer.height;
        emitLayout(footer);
    }

    void emitLayout(const BandLayout &layout)
    {
        RenderedPage &page = m_pages.last();
        for (PageItem item : layout.items) {
            moveItem(item, 0, m_y);
            page.items << item;
        }
        m_y += layout.height;
    }

    /// Places a band at the current position, breaking the page where needed.
    /// `keepWith` is the height that must fit together with the band (a header and its first row).
    bool placeBand(const Band &band, double keepWith = 0)
    {
        if (!m_layouter.visible(band.visibleIf))
            return false;
        BandLayout layout = m_layouter.layout(band, m_page->marginLeft);
        if (band.startNewPage && m_pageHasBody)
            newPage();
        // A band that fits on a page of its own moves there whole; one taller than any page
        // starts where it is and continues on the next pages.
        const bool tallerThanPage = layout.height > bottomLimit() - m_page->marginTop + Eps;
        if (m_y + layout.height + keepWith > bottomLimit() + Eps && m_pageHasBody
            && (!tallerThanPage || band.keepTogether))
            newPage();
        while (m_y + layout.height > bottomLimit() + Eps) {
            // Taller than what is left of an empty page: split it across pages.
            BandLayout rest;
            if (band.keepTogether || !BandLayouter::split(layout, bottomLimit() - m_y, rest))
                break; // cannot split: let it run over the bottom
            emitLayout(layout);
            m_pageHasBody = true;
            newPage();
            layout = std::move(rest);
        }
        emitLayout(layout);
        m_pageHasBody = true;
        return true;
    }

    // --- data bands ---

    struct ActiveBand
    {
        const Band *band;
        const Band *header;
        bool headerPrinted;
    };

    void runDataBand(const Band &band)
    {
        DataSource *ds = nullptr;
        if (!band.dataset.isEmpty()) {
            const DatasetDef *def = m_report.dataset(band.dataset);
            if (!def)
                throw ReportError(QStringLiteral("Pasmo danych „%1” używa nieznanego zbioru danych „%2”.")
                                      .arg(band.name, band.dataset));
            ds = openDataset(*def);
            if (ds->isEmpty())
                return;
            ds->first();
        }
        const Band *header = band.childOf(BandType::DataHeader);
        const Band *footer = band.childOf(BandType::DataFooter);
        const QList<const Band *> groupHeaders = band.childrenOf(BandType::GroupHeader);
        const QList<const Band *> groupFooters = band.childrenOf(BandType::GroupFooter);
        const QList<const Band *> details = band.childrenOf(BandType::DetailData);

        resetContainer(&band);
        if (footer)
            resetContainer(footer);
        for (const Band *gf : groupFooters)
            resetContainer(gf);

        const int savedLine = m_line;
        m_line = 1;
        m_active << ActiveBand{&band, header, false};
        if (header) {
            placeBand(*header, band.height);
            m_active.last().headerPrinted = true;
        }
        QVariantList keys(groupHeaders.size());
        bool firstRow = true;
        int line = 0;
        for (;;) {
            m_line = ++line;
            int changed = -1;
            for (int i = 0; i < groupHeaders.size(); ++i) {
                const QVariant key = m_parsed.expression(&groupHeaders[i]->condition).evaluate(*this);
                if (firstRow || displayText(key) != displayText(keys[i]) || key.isNull() != keys[i].isNull()) {
                    changed = i;
                    break;
                }
            }
            if (changed >= 0) {
                if (!firstRow) {
                    ds->prior();
                    m_line = line - 1;
                    closeGroups(groupFooters, changed);
                    ds->next();
                    m_line = line;
                }
                for (int i = changed; i < groupHeaders.size(); ++i) {
                    keys[i] = m_parsed.expression(&groupHeaders[i]->condition).evaluate(*this);
                    if (i < groupFooters.size())
                        resetContainer(groupFooters[i]);
                    placeBand(*groupHeaders[i], band.height);
                }
            }
            if (placeBand(band))
                accumulate(&band);
            for (const Band *detail : details)
                runDataBand(*detail);
            m_line = line;
            firstRow = false;
            if (!ds)
                break;
            ds->next();
            if (ds->eof()) {
                ds->prior(); // footers read the last row
                break;
            }
        }
        closeGroups(groupFooters, 0);
        if (footer)
            placeBand(*footer);
        m_active.removeLast();
        m_line = savedLine;
    }

    void closeGroups(const QList<const Band *> &footers, int downTo)
    {
        for (int i = int(footers.size()) - 1; i >= downTo; --i)
            placeBand(*footers[i]);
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
            if (!acc->call->hasArgument()) {
                ++acc->count;
                continue;
            }
            const QVariant v = acc->call->argument(*this);
            if (v.isNull() || !v.isValid())
                continue;
            ++acc->count;
            bool ok = false;
            const double d = toNumber(v, &ok);
            if (ok) {
                acc->sum += d;
                if (d != std::trunc(d) || v.typeId() == QMetaType::Double)
                    acc->integral = false;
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
            if (!acc->min.isValid() || less(v, acc->min))
                acc->min = v;
            if (!acc->max.isValid() || less(acc->max, v))
                acc->max = v;
        }
    }

    Renderer &m_owner;
    const ReportTemplate &m_report;
    ParsedTemplate m_parsed;
    BandLayouter m_layouter;
    int m_totalPages = 0;
    bool m_usesTotalPages = false;

    QHash<QString, int> m_variableIndex;
    QHash<QString, Expression> m_variableExpressions;
    QStringList m_evaluating;
    QHash<QString, const Band *> m_dataBands;
    QHash<const AggregateCall *, Accumulator *> m_accumulators;
    QHash<const Band *, QList<Accumulator *>> m_byTarget;
    QHash<const Band *, QList<Accumulator *>> m_byContainer;
    std::vector<std::unique_ptr<Accumulator>> m_accStore;
    QHash<QString, DataSource *> m_cursors;
    std::map<QString, std::unique_ptr<DataSource>> m_ownedCursors;

    const PageDef *m_page = nullptr;
    const Band *m_pageHeader = nullptr;
    const Band *m_pageFooter = nullptr;
    QList<RenderedPage> m_pages;
    QList<ActiveBand> m_active;
    bool m_havePage = false;
    bool m_pageHasBody = false;
    double m_y = 0;
    int m_pageNumber = 0;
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

Document Renderer::render()
{
    if (m_report.pages.isEmpty())
        throw ReportError(QStringLiteral("Szablon wydruku nie ma żadnej strony."));
    Document doc;
    {
        Run first(*this, 0);
        doc = first.render();
        if (first.usesTotalPages()) {
            // "Strona x z y": a second run knows the number of pages.
            Run second(*this, int(doc.pages.size()));
            doc = second.render();
        }
    }
    if (const Variable *v = m_report.variable(QStringLiteral("Nazwa")))
        doc.title = QString(v->expression).remove(QLatin1Char('\''));
    return doc;
}

QVariant Renderer::evaluate(const QString &expression)
{
    Run run(*this, 0);
    return Expression(expression).evaluate(run);
}

} // namespace Ochronix::Druk
