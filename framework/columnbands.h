#pragma once
// Bands above a list's column headers: one caption over a run of neighbouring columns ("Zatrudnienie
// ogółem" over "Ogółem", "Kobiet", "Młodocianych", "W porze nocnej"). A band covers the columns
// of its fields wherever the user moves or widens them and scrolls with the grid; a band whose
// fields are all hidden or absent is not drawn.

#include <QStringList>
#include <QWidget>

#include <functional>

class QTableView;

namespace Ochronix {

struct ColumnBand
{
    QString caption;
    /// The fields of the columns under the band.
    QStringList fields;
};

class TColumnBands : public QWidget
{
    Q_OBJECT
public:
    /// fieldIndex: the logical column of a field in the view's model (-1 when absent).
    TColumnBands(QTableView *view, std::function<int(const QString &)> fieldIndex, QWidget *parent = nullptr);

    void SetBands(const QList<ColumnBand> &bands);
    const QList<ColumnBand> &Bands() const { return m_bands; }
    /// Where a band is drawn, in this widget's coordinates (empty when not drawn).
    QRect BandRect(int band) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTableView *m_view;
    std::function<int(const QString &)> m_fieldIndex;
    QList<ColumnBand> m_bands;
};

} // namespace Ochronix
