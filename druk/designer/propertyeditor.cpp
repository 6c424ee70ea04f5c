/*
 * Builds a form for whatever the page view has selected: one object, several objects (title only),
 * the current band, or else the page. Each row comes from an add helper that shows a value and
 * calls an apply function when the user commits a different one. The apply functions copy the
 * element as the document holds it now, change one field and hand the copy back through
 * changeObject, changeBand or changePage. m_applying is set around those calls so the document's
 * changed signal does not rebuild the form mid-edit, while selection changes and other document
 * changes rebuild it from scratch. Conditional styles are edited in a table dialog that parses
 * text cells back into optional values.
 */
#include "propertyeditor.h"

#include "druk/designer/pageview.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Ochronix::Druk {

namespace {

// Pairs of enum value as int and label for addChoice; the int is stored as item data so the apply
// lambda can cast it back with HAlign(v). The static list is built once and returned by reference.
const QList<std::pair<int, QString>> &hAlignChoices()
{
    static const QList<std::pair<int, QString>> choices{{int(HAlign::Left), QStringLiteral("do lewej")},
                                                        {int(HAlign::Center), QStringLiteral("do środka")},
                                                        {int(HAlign::Right), QStringLiteral("do prawej")},
                                                        {int(HAlign::Justify), QStringLiteral("wyjustuj")}};
    return choices;
}

// Same shape as hAlignChoices, cast back with VAlign(v); only plain text objects get this row.
const QList<std::pair<int, QString>> &vAlignChoices()
{
    static const QList<std::pair<int, QString>> choices{{int(VAlign::Top), QStringLiteral("do góry")},
                                                        {int(VAlign::Center), QStringLiteral("do środka")},
                                                        {int(VAlign::Bottom), QStringLiteral("do dołu")}};
    return choices;
}

// The four frame bits with their names, in the order sidesText lists them, sidesFrom searches for
// them and addSides lays out its check boxes.
const QList<std::pair<int, QString>> &sideNames()
{
    static const QList<std::pair<int, QString>> sides{{FrameLeft, QStringLiteral("lewa")},
                                                      {FrameTop, QStringLiteral("górna")},
                                                      {FrameRight, QStringLiteral("prawa")},
                                                      {FrameBottom, QStringLiteral("dolna")}};
    return sides;
}

// An invalid color shows as the "brak" word. Alpha below 255 uses the #AARRGGBB form so
// transparency stays visible, otherwise #RRGGBB; a half-transparent red gives "#80ff0000", an
// opaque one "#ff0000".
QString colorText(const QColor &c)
{
    return c.isValid() ? c.name(c.alpha() < 255 ? QColor::HexArgb : QColor::HexRgb) : QStringLiteral("brak");
}

// Family and size come first, then one word per set style, joined by ", "; a bold 10 pt font of
// family "Arial" reads "Arial, 10 pt, pogrubiona".
QString fontText(const FontDef &f)
{
    QStringList parts{f.family, QStringLiteral("%1 pt").arg(f.size)};
    if (f.bold)
        parts << QStringLiteral("pogrubiona");
    if (f.italic)
        parts << QStringLiteral("kursywa");
    if (f.underline)
        parts << QStringLiteral("podkreślona");
    return parts.join(QStringLiteral(", "));
}

// A kind missing from the table yields an empty string, since QHash::value returns a
// default-constructed value.
QString kindName(ReportObject::Kind kind)
{
    static const QHash<ReportObject::Kind, QString> names{
        {ReportObject::Kind::Text, QStringLiteral("Tekst")},
        {ReportObject::Kind::Line, QStringLiteral("Linia")},
        {ReportObject::Kind::Rect, QStringLiteral("Prostokąt")},
        {ReportObject::Kind::CheckBox, QStringLiteral("Pole wyboru")},
        {ReportObject::Kind::Image, QStringLiteral("Obraz")},
        {ReportObject::Kind::RichText, QStringLiteral("Tekst sformatowany")},
        {ReportObject::Kind::Boxes, QStringLiteral("Pole w kratkach")},
        {ReportObject::Kind::Subreport, QStringLiteral("Podraport")},
    };
    return names.value(kind);
}

/// Optional values of a conditional style as table texts: empty means "not changed".
QString optionalBool(const std::optional<bool> &v)
{
    // An unset value becomes an empty cell, which styles() reads back as unset again.
    return v ? (*v ? QStringLiteral("tak") : QStringLiteral("nie")) : QString();
}

// Matching is case-insensitive after trimming; any other text, including a typo, becomes nullopt,
// meaning "not changed", without raising an error.
std::optional<bool> boolFrom(const QString &text)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("tak"))
        return true;
    if (t == QLatin1String("nie"))
        return false;
    return std::nullopt;
}

std::optional<QColor> colorFrom(const QString &text)
{
    // Empty or unparsable text gives nullopt, so a mistyped color silently means "not changed"
    // rather than failing the dialog.
    const QColor c = QColor::fromString(text.trimmed());
    return text.trimmed().isEmpty() || !c.isValid() ? std::nullopt : std::optional<QColor>(c);
}

// FrameAll is tested first so a full frame reads as one word; no bits give "brak", otherwise the
// names are listed with spaces, e.g. left and top give "lewa górna".
QString sidesText(int sides)
{
    if (sides == FrameAll)
        return QStringLiteral("wszystkie");
    QStringList names;
    for (const auto &[bit, name] : sideNames())
        if (sides & bit)
            names << name;
    return names.isEmpty() ? QStringLiteral("brak") : names.join(QLatin1Char(' '));
}

// Empty text means "frame not changed". Otherwise each side name found anywhere in the text sets
// its bit, so "lewa, dolna" gives left|bottom; text naming no side, such as "brak", gives
// FrameNone, a real value meaning no frame.
std::optional<int> sidesFrom(const QString &text)
{
    const QString t = text.trimmed().toLower();
    if (t.isEmpty())
        return std::nullopt;
    if (t == QLatin1String("wszystkie"))
        return FrameAll;
    int sides = FrameNone;
    for (const auto &[bit, name] : sideNames())
        if (t.contains(name))
            sides |= bit;
    return sides;
}

/// The conditional styles of an object or band, one row each; an empty cell leaves that part
/// of the look as it is.
class StylesDialog : public QDialog
{
public:
    // One row per style and nine columns whose order styles() relies on: condition, text color,
    // fill, bold, italic, underline, frame sides, frame width, frame color. The styles are kept in
    // m_original so fields not shown in the table survive editing.
    StylesDialog(const QList<ConditionalStyle> &styles, QWidget *parent)
        : QDialog(parent)
        , m_original(styles)
    {
        setWindowTitle(QStringLiteral("Style warunkowe"));
        auto layout = new QVBoxLayout(this);
        m_table = new QTableWidget(int(styles.size()), 9, this);
        m_table->setHorizontalHeaderLabels({QStringLiteral("Warunek"), QStringLiteral("Kolor"), QStringLiteral("Tło"),
                                            QStringLiteral("Pogrubienie"), QStringLiteral("Kursywa"),
                                            QStringLiteral("Podkreślenie"), QStringLiteral("Ramka"),
                                            QStringLiteral("Grubość ramki"), QStringLiteral("Kolor ramki")});
        m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        // Unset optional values become empty cells, so a round trip through styles() keeps them
        // unset.
        for (int r = 0; r < styles.size(); ++r) {
            const ConditionalStyle &s = styles[r];
            const QStringList cells{s.condition,
                                    s.color ? colorText(*s.color) : QString(),
                                    s.fill ? colorText(*s.fill) : QString(),
                                    optionalBool(s.bold),
                                    optionalBool(s.italic),
                                    optionalBool(s.underline),
                                    s.frame ? sidesText(*s.frame) : QString(),
                                    s.frameWidth ? QString::number(*s.frameWidth) : QString(),
                                    s.frameColor ? colorText(*s.frameColor) : QString()};
            for (int c = 0; c < cells.size(); ++c)
                m_table->setItem(r, c, new QTableWidgetItem(cells[c]));
        }
        layout->addWidget(m_table);
        auto buttons = new QHBoxLayout;
        auto add = new QPushButton(QStringLiteral("Dodaj"), this);
        auto remove = new QPushButton(QStringLiteral("Usuń"), this);
        buttons->addWidget(add);
        buttons->addWidget(remove);
        buttons->addStretch();
        layout->addLayout(buttons);
        m_error = new QLabel(this);
        m_error->setStyleSheet(QStringLiteral("color: #c00000"));
        layout->addWidget(m_error);
        auto box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        layout->addWidget(box);
        // A new row has no items yet; styles() treats the missing items as empty cells and drops
        // the row until a condition is typed.
        connect(add, &QPushButton::clicked, this, [this] { m_table->insertRow(m_table->rowCount()); });
        connect(remove, &QPushButton::clicked, this, [this] { m_table->removeRow(m_table->currentRow()); });
        // OK closes the dialog only when every condition passes check; otherwise the first fault
        // is shown in red and the dialog stays open.
        connect(box, &QDialogButtonBox::accepted, this, [this] {
            if (const QString fault = check(); !fault.isEmpty())
                m_error->setText(fault);
            else
                accept();
        });
        connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
        resize(900, 300);
    }

    // Reads the table back row by row. Rows whose condition is blank after trimming are dropped,
    // so clearing a condition deletes that style.
    QList<ConditionalStyle> styles() const
    {
        QList<ConditionalStyle> out;
        for (int r = 0; r < m_table->rowCount(); ++r) {
            // Cells never filled in have no item, so item() is null and the cell counts as empty.
            auto cell = [this, r](int c) { return m_table->item(r, c) ? m_table->item(r, c)->text() : QString(); };
            // A row kept from the file stays linked to its element, so an unchanged style is
            // written back as it was.
            ConditionalStyle s = r < m_original.size() ? m_original[r] : ConditionalStyle();
            s.condition = cell(0);
            s.color = colorFrom(cell(1));
            s.fill = colorFrom(cell(2));
            s.bold = boolFrom(cell(3));
            s.italic = boolFrom(cell(4));
            s.underline = boolFrom(cell(5));
            s.frame = sidesFrom(cell(6));
            bool ok = false;
            // A comma is taken as the decimal point, so "0,5" gives 0.5; an empty or non-numeric
            // cell fails the conversion and leaves the width unset.
            const double width = cell(7).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            s.frameWidth = ok ? std::optional<double>(width) : std::nullopt;
            s.frameColor = colorFrom(cell(8));
            if (!s.condition.trimmed().isEmpty())
                out << s;
        }
        return out;
    }

private:
    // Rebuilds the list with styles() and runs checkExpression on each kept condition; the first
    // fault is returned with its condition quoted, and an empty string means everything passed.
    QString check() const
    {
        for (const ConditionalStyle &s : styles())
            if (const QString fault = DesignerDocument::checkExpression(s.condition); !fault.isEmpty())
                return QStringLiteral("Warunek „%1”: %2").arg(s.condition, fault);
        return {};
    }

    QList<ConditionalStyle> m_original;
    QTableWidget *m_table = nullptr;
    QLabel *m_error = nullptr;
};

} // namespace

// A bold title label sits above a scroll area holding the form body; the form is rebuilt whenever
// the view's selection changes and whenever the document changes for a reason other than this
// widget's own edit.
DesignerProperties::DesignerProperties(DesignerDocument &document, DesignerPageView &view, QWidget *parent)
    : QWidget(parent)
    , m_document(document)
    , m_view(view)
{
    setObjectName(QStringLiteral("DesignerProperties"));
    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_title = new QLabel(this);
    m_title->setStyleSheet(QStringLiteral("font-weight: bold"));
    layout->addWidget(m_title);
    auto scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    layout->addWidget(scroll);
    m_body = new QWidget;
    m_form = new QFormLayout(m_body);
    scroll->setWidget(m_body);
    connect(&m_view, &DesignerPageView::selectionChanged, this, &DesignerProperties::rebuild);
    // While this widget applies an edit, m_applying is true, so the form and its open editor keep
    // their state instead of being torn down during the change.
    connect(&m_document, &DesignerDocument::changed, this, [this] {
        if (!m_applying)
            rebuild();
    });
    rebuild();
}

// Clears the form, then picks what to show by the view's state: exactly one selected object,
// several (title with their count only), the current band when valid, else the view's page.
void DesignerProperties::rebuild()
{
    // removeRow also deletes the row's widgets, so the editors and their connections from the
    // previous build go away.
    while (m_form->rowCount() > 0)
        m_form->removeRow(0);
    const QList<ObjectRef> selection = m_view.selection();
    if (selection.size() == 1)
        buildObject(selection.first());
    else if (selection.size() > 1)
        m_title->setText(QStringLiteral("Zaznaczone obiekty: %1").arg(selection.size()));
    else if (m_view.currentBand().isValid())
        buildBand(m_view.currentBand());
    else
        buildPage(m_view.page());
}

void DesignerProperties::buildObject(const ObjectRef &ref)
{
    // If the reference no longer resolves, the form stays empty and the title keeps its previous
    // text.
    const ReportObject *found = m_document.object(ref);
    if (!found)
        return;
    // This snapshot supplies each editor's starting value, and the editors compare against it when
    // deciding whether to apply.
    const ReportObject o = *found;
    m_title->setText(QStringLiteral("%1 „%2”").arg(kindName(o.kind), o.name));
    // Each field edits a copy of the object as it is now and hands it to the document.
    auto edit = [this, ref](const QString &what, std::function<void(ReportObject &)> change) {
        const ReportObject *current = m_document.object(ref);
        if (!current)
            return;
        ReportObject changed = *current;
        change(changed);
        m_applying = true;
        m_document.changeObject(ref, changed, QStringLiteral("Zmiana: %1").arg(what));
        m_applying = false;
        m_view.update();
    };
    using K = ReportObject::Kind;
    const K k = o.kind;
    // Text and Boxes get the text expression, font and horizontal alignment; Line and Subreport
    // get no frame rows.
    const bool textual = k == K::Text || k == K::Boxes;
    const bool framed = k != K::Line && k != K::Subreport;

    addText(QStringLiteral("Nazwa"), o.name,
            [edit](const QString &v) { edit(QStringLiteral("nazwa"), [v](ReportObject &x) { x.name = v; }); });
    // Position and size are in mm within -1000..1000. moveLeft and moveTop keep the size, while
    // setWidth and setHeight keep the top-left corner.
    addNumber(QStringLiteral("X (mm)"), o.rect.x(), -1000, 1000,
              [edit](double v) { edit(QStringLiteral("położenie"), [v](ReportObject &x) { x.rect.moveLeft(v); }); });
    addNumber(QStringLiteral("Y (mm)"), o.rect.y(), -1000, 1000,
              [edit](double v) { edit(QStringLiteral("położenie"), [v](ReportObject &x) { x.rect.moveTop(v); }); });
    addNumber(QStringLiteral("Szerokość (mm)"), o.rect.width(), -1000, 1000,
              [edit](double v) { edit(QStringLiteral("rozmiar"), [v](ReportObject &x) { x.rect.setWidth(v); }); });
    addNumber(QStringLiteral("Wysokość (mm)"), o.rect.height(), -1000, 1000,
              [edit](double v) { edit(QStringLiteral("rozmiar"), [v](ReportObject &x) { x.rect.setHeight(v); }); });
    // Passing true makes addExpression check with checkText instead of checkExpression.
    if (textual)
        addExpression(QStringLiteral("Tekst"), o.text, true, [edit](const QString &v) {
            edit(QStringLiteral("tekst"), [v](ReportObject &x) { x.text = v; });
        });
    // Check boxes, images and rich text share the value field; only its label differs for a check
    // box.
    if (k == K::CheckBox || k == K::Image || k == K::RichText)
        addExpression(k == K::CheckBox ? QStringLiteral("Warunek zaznaczenia") : QStringLiteral("Wartość (wyrażenie)"),
                      o.value, false, [edit](const QString &v) {
                          edit(QStringLiteral("wartość"), [v](ReportObject &x) { x.value = v; });
                      });
    if (k == K::Image) {
        addText(QStringLiteral("Plik obrazu"), o.file, [edit](const QString &v) {
            edit(QStringLiteral("plik obrazu"), [v](ReportObject &x) { x.file = v; });
        });
        addBool(QStringLiteral("Zachowaj proporcje"), o.keepAspect,
                [edit](bool v) { edit(QStringLiteral("proporcje"), [v](ReportObject &x) { x.keepAspect = v; }); });
    }
    if (k == K::Subreport)
        addText(QStringLiteral("Strona podraportu"), o.page, [edit](const QString &v) {
            edit(QStringLiteral("strona podraportu"), [v](ReportObject &x) { x.page = v; });
        });
    addExpression(QStringLiteral("Widoczny, gdy"), o.visibleIf, false, [edit](const QString &v) {
        edit(QStringLiteral("widoczność"), [v](ReportObject &x) { x.visibleIf = v; });
    });
    // Rich text shares font and horizontal alignment with the textual kinds; vertical alignment,
    // wrapping and padding below are for Text only.
    if (textual || k == K::RichText) {
        addFont(QStringLiteral("Czcionka"), o.font,
                [edit](const FontDef &v) { edit(QStringLiteral("czcionka"), [v](ReportObject &x) { x.font = v; }); });
        addChoice(QStringLiteral("Wyrównanie poziome"), hAlignChoices(), int(o.hAlign), [edit](int v) {
            edit(QStringLiteral("wyrównanie"), [v](ReportObject &x) { x.hAlign = HAlign(v); });
        });
    }
    if (k == K::Text) {
        addChoice(QStringLiteral("Wyrównanie pionowe"), vAlignChoices(), int(o.vAlign), [edit](int v) {
            edit(QStringLiteral("wyrównanie"), [v](ReportObject &x) { x.vAlign = VAlign(v); });
        });
        addBool(QStringLiteral("Zawijanie wierszy"), o.wordWrap,
                [edit](bool v) { edit(QStringLiteral("zawijanie"), [v](ReportObject &x) { x.wordWrap = v; }); });
        addNumber(QStringLiteral("Margines wewnętrzny (mm)"), o.padding, 0, 100,
                  [edit](double v) { edit(QStringLiteral("margines"), [v](ReportObject &x) { x.padding = v; }); });
    }
    if (k == K::Text || k == K::RichText)
        addBool(QStringLiteral("Rośnie z treścią"), o.canGrow,
                [edit](bool v) { edit(QStringLiteral("wzrost"), [v](ReportObject &x) { x.canGrow = v; }); });
    addBool(QStringLiteral("Rozciągany z pasmem"), o.stretchToBand,
            [edit](bool v) { edit(QStringLiteral("rozciąganie"), [v](ReportObject &x) { x.stretchToBand = v; }); });
    addBool(QStringLiteral("Przesuwany w dół"), o.shift,
            [edit](bool v) { edit(QStringLiteral("przesuwanie"), [v](ReportObject &x) { x.shift = v; }); });
    addColor(k == K::Line ? QStringLiteral("Kolor linii") : QStringLiteral("Kolor"), o.color, false,
             [edit](const QColor &v) { edit(QStringLiteral("kolor"), [v](ReportObject &x) { x.color = v; }); });
    if (k != K::Line)
        addColor(QStringLiteral("Tło"), o.fill, true,
                 [edit](const QColor &v) { edit(QStringLiteral("tło"), [v](ReportObject &x) { x.fill = v; }); });
    if (k == K::Line || k == K::CheckBox)
        addNumber(QStringLiteral("Grubość linii (mm)"), o.lineWidth, 0, 20, [edit](double v) {
            edit(QStringLiteral("grubość linii"), [v](ReportObject &x) { x.lineWidth = v; });
        });
    // Code 1 stands for the cross mark and 0 for the other mark; the bool is rebuilt as v == 1.
    if (k == K::CheckBox)
        addChoice(QStringLiteral("Znak"), {{1, QStringLiteral("krzyżyk")}, {0, QStringLiteral("ptaszek")}},
                  o.cross ? 1 : 0,
                  [edit](int v) { edit(QStringLiteral("znak"), [v](ReportObject &x) { x.cross = v == 1; }); });
    // Boxes get frame width and color but no side check boxes.
    if (framed) {
        if (k != K::Boxes)
            addSides(QStringLiteral("Ramka"), o.frame.sides,
                     [edit](int v) { edit(QStringLiteral("ramka"), [v](ReportObject &x) { x.frame.sides = v; }); });
        addNumber(QStringLiteral("Grubość ramki (mm)"), o.frame.width, 0, 20,
                  [edit](double v) { edit(QStringLiteral("ramka"), [v](ReportObject &x) { x.frame.width = v; }); });
        addColor(QStringLiteral("Kolor ramki"), o.frame.color, false, [edit](const QColor &v) {
            edit(QStringLiteral("ramka"), [v](ReportObject &x) { x.frame.color = v; });
        });
    }
    if (k == K::Boxes) {
        // The spin box yields a double, and int(v) truncates it, so 12.7 becomes 12.
        addNumber(QStringLiteral("Liczba kratek"), o.boxCount, 0, 200,
                  [edit](double v) { edit(QStringLiteral("kratki"), [v](ReportObject &x) { x.boxCount = int(v); }); });
        QStringList groups;
        for (int g : o.boxGroups)
            groups << QString::number(g);
        // Groups are shown space-separated and read back split on runs of whitespace or commas, so
        // "3, 2 4" gives [3, 2, 4]; a part that is not a number becomes 0 through toInt.
        addText(QStringLiteral("Grupy kratek"), groups.join(QLatin1Char(' ')), [edit](const QString &v) {
            QList<int> parsed;
            for (const QString &part : v.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts))
                parsed << part.toInt();
            edit(QStringLiteral("kratki"), [parsed](ReportObject &x) { x.boxGroups = parsed; });
        });
        addNumber(QStringLiteral("Odstęp grup (mm)"), o.boxGap, 0, 100,
                  [edit](double v) { edit(QStringLiteral("kratki"), [v](ReportObject &x) { x.boxGap = v; }); });
        addText(QStringLiteral("Separator"), o.separator, [edit](const QString &v) {
            edit(QStringLiteral("kratki"), [v](ReportObject &x) { x.separator = v; });
        });
    }
    if (k == K::Subreport) {
        // Parameters are shown as "name=expression" joined by "; " and parsed back on ';'. A part
        // with no '=' or starting with one is skipped, and name and expression are trimmed; "a =
        // x+1; b" yields only a with "x+1". A parameter keeps the source of the snapshot's
        // parameter of the same name, so a renamed one loses it.
        QStringList params;
        for (const DatasetParam &p : o.params)
            params << p.name + QLatin1Char('=') + p.expression;
        addText(QStringLiteral("Zmienne (nazwa=wyrażenie; ...)"), params.join(QStringLiteral("; ")),
                [edit, o](const QString &v) {
                    QList<DatasetParam> parsed;
                    for (const QString &part : v.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                        const int eq = int(part.indexOf(QLatin1Char('=')));
                        if (eq <= 0)
                            continue;
                        DatasetParam p;
                        p.name = part.left(eq).trimmed();
                        p.expression = part.mid(eq + 1).trimmed();
                        for (const DatasetParam &old : o.params)
                            if (old.name == p.name)
                                p.source = old.source;
                        parsed << p;
                    }
                    edit(QStringLiteral("zmienne podraportu"), [parsed](ReportObject &x) { x.params = parsed; });
                });
    }
    // Every kind except Subreport gets the conditional styles button.
    if (k != K::Subreport)
        addStyles(o.styles, [edit](const QList<ConditionalStyle> &v) {
            edit(QStringLiteral("style warunkowe"), [v](ReportObject &x) { x.styles = v; });
        });
}

void DesignerProperties::buildBand(const BandRef &ref)
{
    // Same pattern as buildObject: a band that no longer resolves leaves an empty form, and the
    // edit lambda re-reads the band before changing one field.
    const Band *found = m_document.band(ref);
    if (!found)
        return;
    const Band b = *found;
    m_title->setText(QStringLiteral("Pasmo „%1” (%2)").arg(b.name, bandTypeName(b.type)));
    auto edit = [this, ref](const QString &what, std::function<void(Band &)> change) {
        const Band *current = m_document.band(ref);
        if (!current)
            return;
        Band changed = *current;
        change(changed);
        m_applying = true;
        m_document.changeBand(ref, changed, QStringLiteral("Zmiana: %1").arg(what));
        m_applying = false;
        m_view.update();
    };
    addText(QStringLiteral("Nazwa"), b.name,
            [edit](const QString &v) { edit(QStringLiteral("nazwa pasma"), [v](Band &x) { x.name = v; }); });
    addNumber(QStringLiteral("Wysokość (mm)"), b.height, 0, 1000,
              [edit](double v) { edit(QStringLiteral("wysokość pasma"), [v](Band &x) { x.height = v; }); });
    addBool(QStringLiteral("Rośnie"), b.canGrow,
            [edit](bool v) { edit(QStringLiteral("pasmo"), [v](Band &x) { x.canGrow = v; }); });
    addBool(QStringLiteral("Kurczy się"), b.canShrink,
            [edit](bool v) { edit(QStringLiteral("pasmo"), [v](Band &x) { x.canShrink = v; }); });
    addBool(QStringLiteral("Od nowej strony"), b.startNewPage,
            [edit](bool v) { edit(QStringLiteral("pasmo"), [v](Band &x) { x.startNewPage = v; }); });
    addBool(QStringLiteral("Nie dziel między strony"), b.keepTogether,
            [edit](bool v) { edit(QStringLiteral("pasmo"), [v](Band &x) { x.keepTogether = v; }); });
    // Only data header bands get the repeat-on-every-page switch.
    if (b.type == BandType::DataHeader)
        addBool(QStringLiteral("Powtarzany na każdej stronie"), b.repeatOnEveryPage,
                [edit](bool v) { edit(QStringLiteral("pasmo"), [v](Band &x) { x.repeatOnEveryPage = v; }); });
    addExpression(QStringLiteral("Widoczne, gdy"), b.visibleIf, false, [edit](const QString &v) {
        edit(QStringLiteral("widoczność pasma"), [v](Band &x) { x.visibleIf = v; });
    });
    if (b.isData()) {
        // Entry -1 means the band has no dataset. The current dataset is matched by name
        // case-insensitively, and when none matches, current stays -1 and that entry is selected.
        QList<std::pair<int, QString>> datasets{{-1, QStringLiteral("(bez zbioru: raz)")}};
        int current = -1;
        for (int i = 0; i < m_document.report().datasets.size(); ++i) {
            datasets << std::pair{i, m_document.report().datasets[i].name};
            if (m_document.report().datasets[i].name.compare(b.dataset, Qt::CaseInsensitive) == 0)
                current = i;
        }
        addChoice(QStringLiteral("Zbiór danych"), datasets, current, [this, edit](int v) {
            // The combo index maps back to a dataset name; value() on an index no longer in the
            // list gives an empty name, the same as choosing no dataset.
            const QString name = v >= 0 ? m_document.report().datasets.value(v).name : QString();
            edit(QStringLiteral("zbiór danych pasma"), [name](Band &x) { x.dataset = name; });
        });
    }
    // Group headers get the condition expression, while group footers name their header by plain
    // text.
    if (b.type == BandType::GroupHeader)
        addExpression(QStringLiteral("Warunek grupy"), b.condition, false, [edit](const QString &v) {
            edit(QStringLiteral("warunek grupy"), [v](Band &x) { x.condition = v; });
        });
    if (b.type == BandType::GroupFooter)
        addText(QStringLiteral("Nagłówek grupy"), b.group,
                [edit](const QString &v) { edit(QStringLiteral("grupa"), [v](Band &x) { x.group = v; }); });
    addStyles(b.styles, [edit](const QList<ConditionalStyle> &v) {
        edit(QStringLiteral("style warunkowe"), [v](Band &x) { x.styles = v; });
    });
}

void DesignerProperties::buildPage(int page)
{
    // A page index outside the report leaves an empty form and clears the title.
    if (page < 0 || page >= m_document.report().pages.size()) {
        m_title->clear();
        return;
    }
    const PageDef p = m_document.report().pages[page];
    m_title->setText(p.name.isEmpty() ? QStringLiteral("Strona") : QStringLiteral("Strona „%1”").arg(p.name));
    auto edit = [this, page](std::function<void(PageDef &)> change) {
        // The page is re-read at apply time; value() gives a default PageDef if the index has
        // gone, and changePage gets no command text, unlike object and band edits.
        PageDef changed = m_document.report().pages.value(page);
        change(changed);
        m_applying = true;
        m_document.changePage(page, changed);
        m_applying = false;
        m_view.update();
    };
    addText(QStringLiteral("Nazwa"), p.name, [edit](const QString &v) { edit([v](PageDef &x) { x.name = v; }); });
    addNumber(QStringLiteral("Szerokość (mm)"), p.width, 10, 2000,
              [edit](double v) { edit([v](PageDef &x) { x.width = v; }); });
    addNumber(QStringLiteral("Wysokość (mm)"), p.height, 10, 2000,
              [edit](double v) { edit([v](PageDef &x) { x.height = v; }); });
    addNumber(QStringLiteral("Margines lewy (mm)"), p.marginLeft, 0, 500,
              [edit](double v) { edit([v](PageDef &x) { x.marginLeft = v; }); });
    addNumber(QStringLiteral("Margines górny (mm)"), p.marginTop, 0, 500,
              [edit](double v) { edit([v](PageDef &x) { x.marginTop = v; }); });
    addNumber(QStringLiteral("Margines prawy (mm)"), p.marginRight, 0, 500,
              [edit](double v) { edit([v](PageDef &x) { x.marginRight = v; }); });
    addNumber(QStringLiteral("Margines dolny (mm)"), p.marginBottom, 0, 500,
              [edit](double v) { edit([v](PageDef &x) { x.marginBottom = v; }); });
    // This switch belongs to the report, not the page, so it calls setShowPrintDialog directly and
    // does not repaint the view.
    addBool(QStringLiteral("Okno wyboru drukarki"), m_document.report().showPrintDialog, [this](bool v) {
        m_applying = true;
        m_document.setShowPrintDialog(v);
        m_applying = false;
    });
}

// editingFinished fires on Enter or when focus leaves; apply runs only when the text differs from
// the value captured at build time.
void DesignerProperties::addText(const QString &label, const QString &value, std::function<void(const QString &)> apply)
{
    auto line = new QLineEdit(value, m_body);
    line->setObjectName(label);
    connect(line, &QLineEdit::editingFinished, this, [line, value, apply] {
        if (line->text() != value)
            apply(line->text());
    });
    m_form->addRow(label, line);
}

void DesignerProperties::addExpression(const QString &label, const QString &value, bool isText,
                                       std::function<void(const QString &)> apply)
{
    auto box = new QWidget(m_body);
    auto layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto line = new QLineEdit(value, box);
    line->setObjectName(label);
    auto fault = new QLabel(box);
    fault->setObjectName(label + QStringLiteral(" — błąd"));
    fault->setStyleSheet(QStringLiteral("color: #c00000"));
    fault->setWordWrap(true);
    fault->hide();
    layout->addWidget(line);
    layout->addWidget(fault);
    // The expression is checked as it is typed; a faulty one is not taken.
    auto check = [line, fault, isText] {
        const QString error =
            isText ? DesignerDocument::checkText(line->text()) : DesignerDocument::checkExpression(line->text());
        fault->setText(error);
        fault->setVisible(!error.isEmpty());
        return error.isEmpty();
    };
    connect(line, &QLineEdit::textEdited, this, check);
    connect(line, &QLineEdit::editingFinished, this, [line, value, apply, check] {
        if (line->text() != value && check())
            apply(line->text());
    });
    m_form->addRow(label, box);
}

// Range is set before the value because a spin box starts with a 0..99.99 range and would clamp,
// for instance, a 210 mm page width to 99.99. Adding 1 before qFuzzyCompare keeps the comparison
// meaningful at zero, where it would otherwise fail for 0 against 0.0.
void DesignerProperties::addNumber(const QString &label, double value, double min, double max,
                                   std::function<void(double)> apply)
{
    auto spin = new QDoubleSpinBox(m_body);
    spin->setObjectName(label);
    spin->setDecimals(2);
    spin->setRange(min, max);
    spin->setValue(value);
    connect(spin, &QDoubleSpinBox::editingFinished, this, [spin, value, apply] {
        if (!qFuzzyCompare(spin->value() + 1, value + 1))
            apply(spin->value());
    });
    m_form->addRow(label, spin);
}

// The initial state is set before connecting, so building the form applies nothing; afterwards
// every toggle applies without comparing to the old value.
void DesignerProperties::addBool(const QString &label, bool value, std::function<void(bool)> apply)
{
    auto check = new QCheckBox(m_body);
    check->setObjectName(label);
    check->setChecked(value);
    connect(check, &QCheckBox::toggled, this, [apply](bool on) { apply(on); });
    m_form->addRow(label, check);
}

void DesignerProperties::addChoice(const QString &label, const QList<std::pair<int, QString>> &choices, int value,
                                   std::function<void(int)> apply)
{
    auto combo = new QComboBox(m_body);
    combo->setObjectName(label);
    for (const auto &[code, text] : choices)
        combo->addItem(text, code);
    // If the value is not among the codes, findData gives -1 and no entry is shown. activated
    // fires only on a user choice, never on setCurrentIndex.
    combo->setCurrentIndex(combo->findData(value));
    connect(combo, &QComboBox::activated, this, [combo, apply](int) { apply(combo->currentData().toInt()); });
    m_form->addRow(label, combo);
}

// The button shows the color's text and, when valid, paints it as background. The dialog starts
// from white when no color is set and allows alpha; cancelling returns an invalid color, so
// nothing is applied.
void DesignerProperties::addColor(const QString &label, const QColor &value, bool canBeNone,
                                  std::function<void(const QColor &)> apply)
{
    auto box = new QWidget(m_body);
    auto layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto button = new QPushButton(colorText(value), box);
    button->setObjectName(label);
    if (value.isValid())
        button->setStyleSheet(QStringLiteral("background: %1").arg(value.name()));
    layout->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, value, label, apply] {
        const QColor chosen =
            QColorDialog::getColor(value.isValid() ? value : Qt::white, this, label, QColorDialog::ShowAlphaChannel);
        if (chosen.isValid() && chosen != value)
            apply(chosen);
    });
    // The optional "Brak" button applies an invalid color, meaning none, and only when a color was
    // set.
    if (canBeNone) {
        auto none = new QPushButton(QStringLiteral("Brak"), box);
        layout->addWidget(none);
        connect(none, &QPushButton::clicked, this, [value, apply] {
            if (value.isValid())
                apply(QColor());
        });
    }
    m_form->addRow(label, box);
}

// The FontDef is turned into a QFont for the dialog and read back field by field. Apply happens
// only after OK and when the result differs under FontDef's equality.
void DesignerProperties::addFont(const QString &label, const FontDef &value, std::function<void(const FontDef &)> apply)
{
    auto button = new QPushButton(fontText(value), m_body);
    button->setObjectName(label);
    connect(button, &QPushButton::clicked, this, [this, value, apply] {
        QFont initial(value.family);
        initial.setPointSizeF(value.size);
        initial.setBold(value.bold);
        initial.setItalic(value.italic);
        initial.setUnderline(value.underline);
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, initial, this, QStringLiteral("Czcionka"));
        if (!ok)
            return;
        FontDef font;
        font.family = chosen.family();
        font.size = chosen.pointSizeF();
        font.bold = chosen.bold();
        font.italic = chosen.italic();
        font.underline = chosen.underline();
        if (!(font == value))
            apply(font);
    });
    m_form->addRow(label, button);
}

// One check box per side, each setting or clearing its own bit of the sides value captured when
// the form was built; with left and top set, unchecking top applies left alone.
void DesignerProperties::addSides(const QString &label, int sides, std::function<void(int)> apply)
{
    auto box = new QWidget(m_body);
    auto layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const auto &[bit, name] : sideNames()) {
        auto check = new QCheckBox(name, box);
        check->setObjectName(label + QLatin1Char(' ') + name);
        check->setChecked(sides & bit);
        layout->addWidget(check);
        connect(check, &QCheckBox::toggled, this,
                [sides, bit = bit, apply](bool on) { apply(on ? (sides | bit) : (sides & ~bit)); });
    }
    m_form->addRow(label, box);
}

// The button shows how many styles there are and opens the modal dialog; apply happens only when
// the dialog is accepted and its list differs from the one shown. The row has no label.
void DesignerProperties::addStyles(const QList<ConditionalStyle> &styles,
                                   std::function<void(const QList<ConditionalStyle> &)> apply)
{
    auto button = new QPushButton(QStringLiteral("Style warunkowe (%1)...").arg(styles.size()), m_body);
    button->setObjectName(QStringLiteral("Style warunkowe"));
    connect(button, &QPushButton::clicked, this, [this, styles, apply] {
        StylesDialog dialog(styles, this);
        if (dialog.exec() == QDialog::Accepted && !(dialog.styles() == styles))
            apply(dialog.styles());
    });
    m_form->addRow(QString(), button);
}

} // namespace Ochronix::Druk
