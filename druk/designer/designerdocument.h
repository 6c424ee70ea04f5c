#pragma once
// A template open in the designer: the engine's template model, the file it came from and the
// undo stack of every change. Each change is an undoable command over the model; the views
// (page, properties, data tree) only read the model and ask for commands. No widgets here.

#include "druk/engine/reporttemplate.h"
#include "druk/engine/sqldataprovider.h"

#include <QObject>
#include <QUndoStack>

namespace Ochronix::Druk {

/// A band: its page and the indexes from the page's bands down through the children.
struct BandRef
{
    int page = 0;
    QList<int> path;
    bool isValid() const { return !path.isEmpty(); }
    bool operator==(const BandRef &) const = default;
};

/// An object of a band.
struct ObjectRef
{
    BandRef band;
    int index = -1;
    bool operator==(const ObjectRef &) const = default;
};

enum class Alignment { Left, Right, Top, Bottom, CenterHorizontally, CenterVertically };
enum class SameSize { Width, Height, Both };

class DesignerDocument : public QObject
{
    Q_OBJECT
public:
    explicit DesignerDocument(QObject *parent = nullptr);

    /// A new template: one A4 page with a title, a data band and a page footer.
    void newTemplate();
    /// Reads a template file; throws ReportError (the document is unchanged then).
    void open(const QString &path);
    /// Writes the template through the engine's writer (whole or not at all); throws ReportError.
    void save(const QString &path);

    const ReportTemplate &report() const { return m_report; }
    QString path() const { return m_path; }
    QUndoStack &undoStack() { return m_undo; }
    bool isModified() const { return !m_undo.isClean(); }

    const Band *band(const BandRef &ref) const;
    const ReportObject *object(const ObjectRef &ref) const;
    /// Every band of a page in printing order of the template (a band before its children).
    QList<BandRef> bands(int page) const;

    // Commands. Each is pushed on the undo stack; a change that changes nothing pushes nothing.
    void insertObject(const BandRef &band, const ReportObject &object);
    /// Inserts a band on a page (printing order kept: titles and headers first, footers last)
    /// or as a child of a data band.
    void insertBand(int page, const BandRef &parent, const Band &band);
    /// Several bands in one step (a group header with its footer).
    void insertBands(int page, const BandRef &parent, const QList<Band> &bands);
    void moveObjects(const QList<ObjectRef> &objects, double dx, double dy);
    void setObjectRect(const ObjectRef &object, const QRectF &rect);
    void deleteObjects(const QList<ObjectRef> &objects);
    void deleteBand(const BandRef &band);
    /// Pastes copies of objects into a band, moved `offset` mm; the copies are new objects.
    void pasteObjects(const BandRef &band, const QList<ReportObject> &objects, QPointF offset = {});
    void changeObject(const ObjectRef &ref, const ReportObject &object, const QString &what = {});
    void changeBand(const BandRef &ref, const Band &band, const QString &what = {});
    void changePage(int page, const PageDef &def);
    void align(const QList<ObjectRef> &objects, Alignment alignment);
    void makeSameSize(const QList<ObjectRef> &objects, SameSize size);
    void setDataset(int index, const DatasetDef &dataset); ///< index == count appends
    void removeDataset(int index);
    void setVariables(const QList<Variable> &variables);
    void setShowPrintDialog(bool show);
    /// Appends a page (a page named for sub-reports, or a further printed page).
    void addPage(const PageDef &page);
    void removePage(int page);

    /// A name for a new object or band that no other of the template has ("Tekst1", ...).
    QString freeName(const QString &stem) const;

    /// The text of a new object bound to a field: "[Dataset.FIELD]", or with the field in
    /// double quotes when it is not a plain name.
    static QString fieldExpression(const QString &dataset, const QString &field);
    /// An empty text when an expression parses (or is empty), else the fault (Polish).
    static QString checkExpression(const QString &expression);
    /// The same for a text with [expressions].
    static QString checkText(const QString &text);

    /// The columns of a dataset's query, read through a read-only transaction that is rolled
    /// back (a query that is not a SELECT is refused); parameters are null. Throws ReportError.
    static QStringList datasetColumns(const DatabaseSettings &database, const DatasetDef &dataset);
    /// The same as the database describes the query, without running it (the field list).
    static QStringList describedColumns(const DatabaseSettings &database, const DatasetDef &dataset);

Q_SIGNALS:
    /// The model changed (a command was done or undone, a template opened).
    void changed();

private:
    friend class TemplateCommand;
    Band *bandAt(ReportTemplate &report, const BandRef &ref) const;
    /// Pushes a command replacing the model with `after` (nothing when equal).
    void apply(const QString &text, const ReportTemplate &after, int mergeId = -1);
    void replace(const ReportTemplate &report);

    ReportTemplate m_report;
    QString m_path;
    QUndoStack m_undo;
};

/// Removes the link to the file a part was read from, so that it is written as a new part.
void detachObject(ReportObject &object);
void detachBand(Band &band);

} // namespace Ochronix::Druk
