/*
 * Keeps the designer's template model and turns every edit into an undoable step. Each edit method
 * copies the whole model and changes the copy through bandAt, which walks a BandRef's page and
 * index path. It then hands the copy to apply, which pushes a TemplateCommand holding the model
 * before and after. Pushing runs redo, which calls replace to install the copy and emit changed.
 * References that do not resolve make an edit return early or skip them, and a copy equal to the
 * current model pushes nothing.
 */
#include "designerdocument.h"

#include "druk/engine/expression.h"
#include "druk/engine/reporterror.h"
#include "druk/engine/templatereader.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace Ochronix::Druk {

/// One change of the template: the model before and after it. Moves of the same objects made
/// one after another (arrow keys) merge into one step.
class TemplateCommand : public QUndoCommand
{
public:
    // Holds two full copies of the template. The default mergeId of -1 from apply leaves the
    // command unmerged, since QUndoStack only merges commands whose ids are equal and not -1.
    TemplateCommand(DesignerDocument &document, const QString &text, ReportTemplate before, ReportTemplate after,
                    int mergeId)
        : QUndoCommand(text)
        , m_document(document)
        , m_before(std::move(before))
        , m_after(std::move(after))
        , m_mergeId(mergeId)
    { }
    // QUndoStack::push calls redo at once, so this is also what installs the new model when apply
    // pushes the command.
    void redo() override { m_document.replace(m_after); }
    void undo() override { m_document.replace(m_before); }
    int id() const override { return m_mergeId; }
    bool mergeWith(const QUndoCommand *other) override
    {
        // The cast holds because the stack only calls mergeWith for a command with the same id,
        // and apply pushes only TemplateCommand objects.
        auto next = static_cast<const TemplateCommand *>(other);
        if (&next->m_document != &m_document || next->text() != text())
            return false;
        // The merged step keeps its own before and takes the later after, so one undo returns to
        // the state before the first move of the series. For example, three moves by dx 1 undo as
        // one move by dx 3.
        m_after = next->m_after;
        return true;
    }

private:
    DesignerDocument &m_document;
    ReportTemplate m_before;
    ReportTemplate m_after;
    int m_mergeId;
};

namespace {

// Shared by every move so that consecutive moves merge; all other edits use -1.
constexpr int MoveMergeId = 1;

// Clears the source link of each conditional style; both detach functions below use it.
void detachStyles(QList<ConditionalStyle> &styles)
{
    for (ConditionalStyle &s : styles)
        s.source = SourceRef();
}

// Adds the band's name and all its objects' names in lower case, then recurses into child bands,
// so a name used anywhere in the tree counts whatever its case.
void collectNames(const Band &band, QSet<QString> &names)
{
    names.insert(band.name.toLower());
    for (const ReportObject &o : band.objects)
        names.insert(o.name.toLower());
    for (const Band &child : band.children)
        collectNames(child, names);
}

// Depth-first, each band before its children. For a page with bands A (children A0, A1) and B, the
// paths come out [0], [0,0], [0,1], [1].
void appendBands(const QList<Band> &bands, BandRef prefix, QList<BandRef> &out)
{
    for (int i = 0; i < bands.size(); ++i) {
        BandRef ref = prefix;
        ref.path << i;
        out << ref;
        appendBands(bands[i].children, ref, out);
    }
}

} // namespace

// Clears the source of the object, its styles and its dataset parameters, so a copy no longer
// shares file links with the part it was copied from.
void detachObject(ReportObject &object)
{
    object.source = SourceRef();
    detachStyles(object.styles);
    for (DatasetParam &p : object.params)
        p.source = SourceRef();
}

// Does the same for a band, all its objects and, recursively, its child bands.
void detachBand(Band &band)
{
    band.source = SourceRef();
    detachStyles(band.styles);
    for (ReportObject &o : band.objects)
        detachObject(o);
    for (Band &child : band.children)
        detachBand(child);
}

DesignerDocument::DesignerDocument(QObject *parent)
    : QObject(parent)
{
    // Starts from the default template rather than an empty model.
    newTemplate();
}

void DesignerDocument::newTemplate()
{
    ReportTemplate report;
    auto variable = [&report](const char *name, const QString &value) {
        report.variables << Variable{QString::fromLatin1(name), value, {}};
    };
    // Variable values are expressions, so text values are in single quotes and the key is a bare
    // number.
    variable("Program", QStringLiteral("'Ochronix'"));
    variable("Nazwa", QStringLiteral("'Nowy wydruk'"));
    variable("Hint", QStringLiteral("''"));
    variable("Formy", QStringLiteral("''"));
    variable("IDZasobu", QStringLiteral("0"));
    PageDef page;
    Band title;
    title.type = BandType::ReportTitle;
    title.name = QStringLiteral("Tytul");
    title.height = 15;
    ReportObject heading;
    heading.name = QStringLiteral("Naglowek");
    heading.rect = QRectF(0, 2, 190, 8);
    // Bracketed parts of a text are expressions; this one prints the variable Nazwa defined above.
    heading.text = QStringLiteral("[Nazwa]");
    heading.font.size = 14;
    heading.font.bold = true;
    heading.hAlign = HAlign::Center;
    title.objects << heading;
    Band data;
    data.type = BandType::MasterData;
    data.name = QStringLiteral("Dane");
    data.height = 6;
    Band footer;
    footer.type = BandType::PageFooter;
    footer.name = QStringLiteral("Stopka");
    footer.height = 6;
    ReportObject pages;
    pages.name = QStringLiteral("Strony");
    pages.rect = QRectF(130, 1, 60, 4);
    pages.text = QStringLiteral("Strona [Page] z [TotalPages]");
    pages.font.size = 8;
    pages.hAlign = HAlign::Right;
    footer.objects << pages;
    page.bands << title << data << footer;
    report.pages << page;
    // The stack is cleared before the model is set, so no command holding the previous template
    // can be undone into the new one. setClean then marks this state as unmodified, and changed is
    // emitted directly because no command is pushed.
    m_undo.clear();
    m_path.clear();
    m_report = report;
    m_undo.setClean();
    Q_EMIT changed();
}

void DesignerDocument::open(const QString &path)
{
    // Reading comes first, so a ReportError leaves the model, path and undo stack untouched.
    ReportTemplate report = TemplateReader::readFile(path);
    m_undo.clear();
    m_report = std::move(report);
    m_path = path;
    m_undo.setClean();
    Q_EMIT changed();
}

void DesignerDocument::save(const QString &path)
{
    // The path and the clean mark change only after the writer returns, so a failed write keeps
    // the document marked as modified.
    TemplateWriter::writeFile(m_report, path);
    m_path = path;
    m_undo.setClean();
}

// Follows ref.path from the page's top-level bands down through children; path [2,0] is the first
// child of the third band. A bad page, an empty path or any index out of range gives nullptr. The
// pointer points into `report` and stays valid only until that list changes.
Band *DesignerDocument::bandAt(ReportTemplate &report, const BandRef &ref) const
{
    if (ref.page < 0 || ref.page >= report.pages.size() || ref.path.isEmpty())
        return nullptr;
    QList<Band> *list = &report.pages[ref.page].bands;
    Band *band = nullptr;
    for (int i : ref.path) {
        if (i < 0 || i >= list->size())
            return nullptr;
        band = &(*list)[i];
        list = &band->children;
    }
    return band;
}

const Band *DesignerDocument::band(const BandRef &ref) const
{
    // The const_cast only lets this share bandAt; the pointer is handed back as const.
    return bandAt(const_cast<ReportTemplate &>(m_report), ref);
}

const ReportObject *DesignerDocument::object(const ObjectRef &ref) const
{
    const Band *b = band(ref.band);
    if (!b || ref.index < 0 || ref.index >= b->objects.size())
        return nullptr;
    return &b->objects[ref.index];
}

QList<BandRef> DesignerDocument::bands(int page) const
{
    QList<BandRef> out;
    // A page out of range gives an empty list.
    if (page >= 0 && page < m_report.pages.size())
        appendBands(m_report.pages[page].bands, BandRef{page, {}}, out);
    return out;
}

// Only the undo command calls this, to install a model; it pushes nothing itself.
void DesignerDocument::replace(const ReportTemplate &report)
{
    m_report = report;
    Q_EMIT changed();
}

void DesignerDocument::apply(const QString &text, const ReportTemplate &after, int mergeId)
{
    // Relies on ReportTemplate equality, so an edit that changes nothing (a move by 0, or a change
    // refused below) leaves the stack as it is.
    if (after == m_report)
        return;
    m_undo.push(new TemplateCommand(*this, text, m_report, after, mergeId));
}

void DesignerDocument::insertObject(const BandRef &ref, const ReportObject &object)
{
    ReportTemplate after = m_report;
    Band *b = bandAt(after, ref);
    if (!b)
        return;
    ReportObject added = object;
    // The copy is detached so it is written as a new element; an unnamed object gets a free name
    // such as Obiekt1.
    detachObject(added);
    if (added.name.isEmpty())
        added.name = freeName(QStringLiteral("Obiekt"));
    b->objects << added;
    apply(QStringLiteral("Wstawienie obiektu"), after);
}

void DesignerDocument::insertBand(int page, const BandRef &parent, const Band &band)
{
    insertBands(page, parent, {band});
}

void DesignerDocument::insertBands(int page, const BandRef &parent, const QList<Band> &bands)
{
    ReportTemplate after = m_report;
    // A page out of range or an empty list returns before anything is pushed.
    if (page < 0 || page >= after.pages.size() || bands.isEmpty())
        return;
    for (const Band &band : bands) {
        Band added = band;
        detachBand(added);
        // With a parent, the bands are appended to its children in the given order, without the
        // page ordering below. A parent that no longer resolves aborts the whole insertion, and
        // nothing is pushed.
        if (parent.isValid()) {
            Band *p = bandAt(after, parent);
            if (!p)
                return;
            p->children << added;
            continue;
        }
        // Bands of a page are kept in the order in which they are printed.
        QList<Band> &list = after.pages[page].bands;
        // A report title goes first. A page header goes right after a leading title, or first. A
        // page footer goes last. Any other band goes before the trailing run of page footers. For
        // example, in [Title, PageHeader, MasterData, PageFooter] a Summary lands at 3, just
        // before the footer, and a PageHeader lands at 1.
        int at = int(list.size());
        if (added.type == BandType::ReportTitle)
            at = 0;
        else if (added.type == BandType::PageHeader)
            at = list.isEmpty() || list.first().type != BandType::ReportTitle ? 0 : 1;
        else if (added.type != BandType::PageFooter)
            while (at > 0 && list[at - 1].type == BandType::PageFooter)
                --at;
        list.insert(at, added);
    }
    apply(bands.size() == 1 ? QStringLiteral("Wstawienie pasma") : QStringLiteral("Wstawienie pasm"), after);
}

void DesignerDocument::moveObjects(const QList<ObjectRef> &objects, double dx, double dy)
{
    // References that no longer resolve are skipped. If none resolve, the copy equals the model
    // and nothing is pushed.
    ReportTemplate after = m_report;
    for (const ObjectRef &ref : objects)
        if (Band *b = bandAt(after, ref.band); b && ref.index >= 0 && ref.index < b->objects.size())
            b->objects[ref.index].rect.translate(dx, dy);
    // The same undo text and MoveMergeId make consecutive moves one undo step.
    apply(QStringLiteral("Przesunięcie"), after, MoveMergeId);
}

void DesignerDocument::setObjectRect(const ObjectRef &ref, const QRectF &rect)
{
    ReportTemplate after = m_report;
    Band *b = bandAt(after, ref.band);
    if (!b || ref.index < 0 || ref.index >= b->objects.size())
        return;
    b->objects[ref.index].rect = rect;
    apply(QStringLiteral("Zmiana rozmiaru"), after);
}

void DesignerDocument::deleteObjects(const QList<ObjectRef> &objects)
{
    ReportTemplate after = m_report;
    // From the last index down, so that the other indexes stay right.
    QList<ObjectRef> sorted = objects;
    // Sorting by index alone is enough within a band. Deleting indexes 1 and 3 removes 3 first, so
    // 1 still names the same object.
    std::sort(sorted.begin(), sorted.end(), [](const ObjectRef &a, const ObjectRef &b) { return a.index > b.index; });
    for (const ObjectRef &ref : std::as_const(sorted))
        if (Band *b = bandAt(after, ref.band); b && ref.index >= 0 && ref.index < b->objects.size())
            b->objects.removeAt(ref.index);
    apply(QStringLiteral("Usunięcie"), after);
}

void DesignerDocument::deleteBand(const BandRef &ref)
{
    ReportTemplate after = m_report;
    // A reference that does not resolve changes nothing.
    if (!bandAt(after, ref))
        return;
    // The band is copied before removal, since the pointer into the list is no longer valid after
    // removeAt.
    const Band removed = *bandAt(after, ref);
    // A path of one index is a top-level band of the page; any longer path is removed from its
    // parent's children.
    if (ref.path.size() == 1)
        after.pages[ref.page].bands.removeAt(ref.path.first());
    else {
        BandRef parent = ref;
        parent.path.removeLast();
        bandAt(after, parent)->children.removeAt(ref.path.last());
    }
    // A group footer goes with its header.
    if (removed.type == BandType::GroupHeader)
        for (const BandRef &other : [&] {
                 QList<BandRef> all;
                 appendBands(after.pages[ref.page].bands, BandRef{ref.page, {}}, all);
                 // The list is walked in reverse so that removing a footer only shifts bands
                 // already visited. Later siblings and their descendants come later in depth-first
                 // order.
                 std::reverse(all.begin(), all.end());
                 return all;
             }())
            if (Band *b = bandAt(after, other);
                b && b->type == BandType::GroupFooter && b->group.compare(removed.name, Qt::CaseInsensitive) == 0) {
                // Every group footer on the page whose group matches the header's name, ignoring
                // case, is removed, wherever it sits in the tree.
                if (other.path.size() == 1)
                    after.pages[ref.page].bands.removeAt(other.path.first());
                else {
                    BandRef parent = other;
                    parent.path.removeLast();
                    bandAt(after, parent)->children.removeAt(other.path.last());
                }
            }
    apply(QStringLiteral("Usunięcie pasma"), after);
}

void DesignerDocument::pasteObjects(const BandRef &ref, const QList<ReportObject> &objects, QPointF offset)
{
    ReportTemplate after = m_report;
    Band *b = bandAt(after, ref);
    if (!b || objects.isEmpty())
        return;
    // Holds all names of the template in lower case, plus those pasted earlier in this loop, so
    // two copies of one object get different names.
    QSet<QString> taken;
    for (const PageDef &p : after.pages)
        for (const Band &band : p.bands)
            collectNames(band, taken);
    for (ReportObject o : objects) {
        detachObject(o);
        o.rect.translate(offset);
        // A clashing name loses its trailing digits and takes the lowest free number. Pasting
        // Tekst3 when Tekst1 and Tekst3 exist gives Tekst2. Unnamed objects stay unnamed.
        if (!o.name.isEmpty() && taken.contains(o.name.toLower())) {
            const QString stem = QString(o.name).remove(QRegularExpression(QStringLiteral("\\d+$")));
            int n = 1;
            while (taken.contains((stem + QString::number(n)).toLower()))
                ++n;
            o.name = stem + QString::number(n);
        }
        taken.insert(o.name.toLower());
        b->objects << o;
    }
    apply(QStringLiteral("Wklejenie"), after);
}

void DesignerDocument::changeObject(const ObjectRef &ref, const ReportObject &object, const QString &what)
{
    ReportTemplate after = m_report;
    Band *b = bandAt(after, ref.band);
    if (!b || ref.index < 0 || ref.index >= b->objects.size())
        return;
    // The object is replaced whole, source included; insert and paste detach instead.
    b->objects[ref.index] = object;
    // An empty `what` falls back to a generic undo text.
    apply(what.isEmpty() ? QStringLiteral("Zmiana obiektu") : what, after);
}

void DesignerDocument::changeBand(const BandRef &ref, const Band &band, const QString &what)
{
    ReportTemplate after = m_report;
    Band *b = bandAt(after, ref);
    if (!b)
        return;
    *b = band;
    apply(what.isEmpty() ? QStringLiteral("Zmiana pasma") : what, after);
}

void DesignerDocument::changePage(int page, const PageDef &def)
{
    ReportTemplate after = m_report;
    if (page < 0 || page >= after.pages.size())
        return;
    // Replaces the whole page, its bands included.
    after.pages[page] = def;
    apply(QStringLiteral("Zmiana strony"), after);
}

void DesignerDocument::align(const QList<ObjectRef> &objects, Alignment alignment)
{
    // Needs an anchor and at least one other object.
    if (objects.size() < 2)
        return;
    const ReportObject *first = object(objects.first());
    if (!first)
        return;
    // The first reference is the anchor. It stays in place, and the others line up with its
    // rectangle as read from the current model.
    const QRectF anchor = first->rect;
    ReportTemplate after = m_report;
    for (const ObjectRef &ref : objects.mid(1)) {
        Band *b = bandAt(after, ref.band);
        if (!b || ref.index < 0 || ref.index >= b->objects.size())
            continue;
        QRectF &r = b->objects[ref.index].rect;
        switch (alignment) {
        case Alignment::Left:
            r.moveLeft(anchor.left());
            break;
        case Alignment::Right:
            r.moveRight(anchor.right());
            break;
        case Alignment::Top:
            r.moveTop(anchor.top());
            break;
        case Alignment::Bottom:
            r.moveBottom(anchor.bottom());
            break;
        case Alignment::CenterHorizontally:
            // Centering keeps the object's other coordinate: horizontal centering only moves x.
            r.moveCenter(QPointF(anchor.center().x(), r.center().y()));
            break;
        case Alignment::CenterVertically:
            r.moveCenter(QPointF(r.center().x(), anchor.center().y()));
            break;
        }
    }
    apply(QStringLiteral("Wyrównanie"), after);
}

void DesignerDocument::makeSameSize(const QList<ObjectRef> &objects, SameSize size)
{
    if (objects.size() < 2)
        return;
    const ReportObject *first = object(objects.first());
    if (!first)
        return;
    const QSizeF anchor = first->rect.size();
    ReportTemplate after = m_report;
    for (const ObjectRef &ref : objects.mid(1)) {
        Band *b = bandAt(after, ref.band);
        if (!b || ref.index < 0 || ref.index >= b->objects.size())
            continue;
        QRectF &r = b->objects[ref.index].rect;
        // Width sets only the width and Height only the height; Both passes both tests.
        if (size != SameSize::Height)
            r.setWidth(anchor.width());
        if (size != SameSize::Width)
            r.setHeight(anchor.height());
    }
    apply(QStringLiteral("Ten sam rozmiar"), after);
}

void DesignerDocument::setDataset(int index, const DatasetDef &dataset)
{
    ReportTemplate after = m_report;
    // Any index outside the list, such as the dataset count or a negative one, appends.
    if (index >= 0 && index < after.datasets.size())
        after.datasets[index] = dataset;
    else
        after.datasets << dataset;
    apply(QStringLiteral("Zmiana zbioru danych"), after);
}

void DesignerDocument::removeDataset(int index)
{
    ReportTemplate after = m_report;
    if (index < 0 || index >= after.datasets.size())
        return;
    after.datasets.removeAt(index);
    apply(QStringLiteral("Usunięcie zbioru danych"), after);
}

void DesignerDocument::setVariables(const QList<Variable> &variables)
{
    ReportTemplate after = m_report;
    after.variables = variables;
    apply(QStringLiteral("Zmiana zmiennych"), after);
}

void DesignerDocument::setShowPrintDialog(bool show)
{
    ReportTemplate after = m_report;
    after.showPrintDialog = show;
    apply(QStringLiteral("Zmiana opcji wydruku"), after);
}

void DesignerDocument::addPage(const PageDef &page)
{
    ReportTemplate after = m_report;
    PageDef added = page;
    // The new page and all its bands are detached so they are written as new elements.
    added.source = SourceRef();
    for (Band &band : added.bands)
        detachBand(band);
    after.pages << added;
    apply(QStringLiteral("Dodanie strony"), after);
}

void DesignerDocument::removePage(int page)
{
    ReportTemplate after = m_report;
    // The last remaining page cannot be removed.
    if (page < 0 || page >= after.pages.size() || after.pages.size() == 1)
        return;
    after.pages.removeAt(page);
    apply(QStringLiteral("Usunięcie strony"), after);
}

// Counts up from 1, ignoring case. With Tekst1 and tekst2 in use, stem Tekst gives Tekst3. Object
// and band names share one set.
QString DesignerDocument::freeName(const QString &stem) const
{
    QSet<QString> taken;
    for (const PageDef &p : m_report.pages)
        for (const Band &band : p.bands)
            collectNames(band, taken);
    int n = 1;
    while (taken.contains((stem + QString::number(n)).toLower()))
        ++n;
    return stem + QString::number(n);
}

QString DesignerDocument::fieldExpression(const QString &dataset, const QString &field)
{
    // A plain identifier goes in as is. Dataset Dane with field NAZWA gives [Dane.NAZWA]; with
    // field Nazwa firmy it gives [Dane."Nazwa firmy"].
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    const QString name = plain.match(field).hasMatch() ? field : QLatin1Char('"') + field + QLatin1Char('"');
    return QLatin1Char('[') + dataset + QLatin1Char('.') + name + QLatin1Char(']');
}

QString DesignerDocument::checkExpression(const QString &expression)
{
    // Blank text counts as valid.
    if (expression.trimmed().isEmpty())
        return {};
    try {
        // Constructing the parser is the check: it throws ReportError on a fault, and the parsed
        // object is discarded.
        Expression parsed(expression);
    } catch (const ReportError &e) {
        return e.message();
    }
    return {};
}

QString DesignerDocument::checkText(const QString &text)
{
    try {
        // There is no blank shortcut here; the text parser decides about an empty text.
        TextTemplate parsed(text);
    } catch (const ReportError &e) {
        return e.message();
    }
    return {};
}

QStringList DesignerDocument::datasetColumns(const DatabaseSettings &database, const DatasetDef &dataset)
{
    // A dataset without SQL is reported before any connection is made.
    if (dataset.sql.trimmed().isEmpty())
        throw ReportError(QStringLiteral("Zbiór danych „%1” nie ma zapytania SQL.").arg(dataset.name));
    // Each parameter is bound as a null QVariant, since the designer has no values to give.
    ParamValues params;
    for (const DatasetParam &p : dataset.params)
        params << qMakePair(p.name, QVariant());
    // The provider reads in a read-only transaction that ends rolled back, and refuses any
    // statement the database does not report as SELECT.
    SqlDataProvider provider(database);
    // Opens the query through the provider and returns the column names of its result.
    return provider.open(dataset, dataset.sql, params)->columnNames();
}

QStringList DesignerDocument::describedColumns(const DatabaseSettings &database, const DatasetDef &dataset)
{
    // There is no empty-query check here; describe gets the SQL as it is.
    SqlDataProvider provider(database);
    return provider.describe(dataset, dataset.sql);
}

} // namespace Ochronix::Druk
