#include "reporttemplate.h"

namespace Ochronix::Druk {

namespace {
struct BandName
{
    BandType type;
    const char *name;
};
constexpr BandName bandNames[] = {
    {BandType::ReportTitle, "reportTitle"}, {BandType::PageHeader, "pageHeader"},
    {BandType::PageFooter, "pageFooter"},   {BandType::MasterData, "masterData"},
    {BandType::DetailData, "detailData"},   {BandType::DataHeader, "dataHeader"},
    {BandType::DataFooter, "dataFooter"},   {BandType::GroupHeader, "groupHeader"},
    {BandType::GroupFooter, "groupFooter"}, {BandType::Summary, "summary"},
};
} // namespace

QString bandTypeName(BandType type)
{
    for (const BandName &b : bandNames)
        if (b.type == type)
            return QString::fromLatin1(b.name);
    return {};
}

bool bandTypeFromName(const QString &name, BandType *type)
{
    for (const BandName &b : bandNames)
        if (name == QLatin1String(b.name)) {
            *type = b.type;
            return true;
        }
    return false;
}

QList<const Band *> Band::childrenOf(BandType t) const
{
    QList<const Band *> result;
    for (const Band &b : children)
        if (b.type == t)
            result << &b;
    return result;
}

const Band *Band::childOf(BandType t) const
{
    for (const Band &b : children)
        if (b.type == t)
            return &b;
    return nullptr;
}

const Variable *ReportTemplate::variable(const QString &name) const
{
    for (const Variable &v : variables)
        if (v.name.compare(name, Qt::CaseInsensitive) == 0)
            return &v;
    return nullptr;
}

const DatasetDef *ReportTemplate::dataset(const QString &name) const
{
    for (const DatasetDef &d : datasets)
        if (d.name.compare(name, Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}

namespace {
const Band *findBand(const QList<Band> &bands, const QString &name)
{
    for (const Band &b : bands) {
        if (!b.name.isEmpty() && b.name.compare(name, Qt::CaseInsensitive) == 0)
            return &b;
        if (const Band *found = findBand(b.children, name))
            return found;
    }
    return nullptr;
}
} // namespace

const PageDef *ReportTemplate::page(const QString &name) const
{
    for (const PageDef &p : pages)
        if (!p.name.isEmpty() && p.name.compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

namespace {
bool runsPage(const QList<Band> &bands, const QString &name)
{
    for (const Band &b : bands) {
        for (const ReportObject &o : b.objects)
            if (o.kind == ReportObject::Kind::Subreport && o.page.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        if (runsPage(b.children, name))
            return true;
    }
    return false;
}
} // namespace

bool ReportTemplate::isSubreportPage(const PageDef &page) const
{
    if (page.name.isEmpty())
        return false;
    for (const PageDef &p : pages)
        if (runsPage(p.bands, page.name))
            return true;
    return false;
}

const Band *ReportTemplate::band(const QString &name) const
{
    for (const PageDef &page : pages)
        if (const Band *found = findBand(page.bands, name))
            return found;
    return nullptr;
}

bool operator==(const Variable &a, const Variable &b)
{
    return a.name == b.name && a.expression == b.expression;
}

bool operator==(const DatasetParam &a, const DatasetParam &b)
{
    return a.name == b.name && a.expression == b.expression;
}

bool operator==(const DatasetDef &a, const DatasetDef &b)
{
    return a.name == b.name && a.sql == b.sql && a.sqlVariable == b.sqlVariable && a.params == b.params;
}

bool operator==(const Band &a, const Band &b)
{
    return a.type == b.type && a.name == b.name && qFuzzyCompare(a.height + 1, b.height + 1) && a.canGrow == b.canGrow
        && a.canShrink == b.canShrink && a.startNewPage == b.startNewPage && a.repeatOnEveryPage == b.repeatOnEveryPage
        && a.keepTogether == b.keepTogether && a.visibleIf == b.visibleIf && a.dataset == b.dataset
        && a.condition == b.condition && a.group == b.group && a.styles == b.styles && a.objects == b.objects
        && a.children == b.children;
}

bool operator==(const PageDef &a, const PageDef &b)
{
    return a.name == b.name && a.width == b.width && a.height == b.height && a.marginLeft == b.marginLeft
        && a.marginTop == b.marginTop && a.marginRight == b.marginRight && a.marginBottom == b.marginBottom
        && a.bands == b.bands;
}

bool operator==(const ReportTemplate &a, const ReportTemplate &b)
{
    return a.version == b.version && a.variables == b.variables && a.datasets == b.datasets && a.pages == b.pages
        && a.showPrintDialog == b.showPrintDialog;
}

} // namespace Ochronix::Druk
