#pragma once
// The properties of what is selected in the designer: one object, a band, or the page when
// nothing is. Every edit is a command of the document (undoable); expressions are checked
// before they are taken.

#include "druk/designer/designerdocument.h"

#include <QWidget>

#include <functional>

class QFormLayout;
class QLabel;

namespace Ochronix::Druk {

class DesignerPageView;

class DesignerProperties : public QWidget
{
    Q_OBJECT
public:
    DesignerProperties(DesignerDocument &document, DesignerPageView &view, QWidget *parent = nullptr);

    /// Builds the fields again for the current selection.
    void rebuild();

private:
    void buildObject(const ObjectRef &ref);
    void buildBand(const BandRef &ref);
    void buildPage(int page);

    // One field each; `apply` receives the edited value.
    void addText(const QString &label, const QString &value, std::function<void(const QString &)> apply);
    /// An expression (or a text with [expressions] when `isText`), checked before it is taken.
    void addExpression(const QString &label, const QString &value, bool isText,
                       std::function<void(const QString &)> apply);
    void addNumber(const QString &label, double value, double min, double max, std::function<void(double)> apply);
    void addBool(const QString &label, bool value, std::function<void(bool)> apply);
    void addChoice(const QString &label, const QList<std::pair<int, QString>> &choices, int value,
                   std::function<void(int)> apply);
    void addColor(const QString &label, const QColor &value, bool canBeNone, std::function<void(const QColor &)> apply);
    void addFont(const QString &label, const FontDef &value, std::function<void(const FontDef &)> apply);
    void addSides(const QString &label, int sides, std::function<void(int)> apply);
    void addStyles(const QList<ConditionalStyle> &styles, std::function<void(const QList<ConditionalStyle> &)> apply);

    DesignerDocument &m_document;
    DesignerPageView &m_view;
    QWidget *m_body = nullptr;
    QFormLayout *m_form = nullptr;
    QLabel *m_title = nullptr;
    bool m_applying = false;
};

} // namespace Ochronix::Druk
