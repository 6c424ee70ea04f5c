#include "risk/dictionaries/frmryzykozawodowezagrozenia.h"
#include "risk/dictionaries/frmryzykozawodowezagrozeniaedit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

namespace Ochronix {

TfrmRyzykoZawodoweZagrozenia::TfrmRyzykoZawodoweZagrozenia(Connection &database, int userID, TModeType mode,
                                                           QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
{
    setObjectName(QStringLiteral("frmRyzykoZawodoweZagrozenia"));
    setWindowTitle(QStringLiteral("Zagrożenia zawodowe"));
    AddColumn(QStringLiteral("RODZAJ_ZAGROZENIA"), QStringLiteral("Zagrożenie"));
    AddColumn(QStringLiteral("ZRODLO_ZAGROZENIA"), QStringLiteral("Źródło zagrożenia"));
    AddColumn(QStringLiteral("MOZLIWE_SZKODY"), QStringLiteral("Możliwe straty"));
    SetEditWindow<TfrmRyzykoZawodoweZagrozeniaEdit>(QStringLiteral("ZAGROZENIA_ZAWODOWE"));
    actRefresh->setText(QStringLiteral("Wyszukaj"));

    edZagrozenie = new QLineEdit(this);
    edZagrozenie->setObjectName(QStringLiteral("edZagrozenie"));
    auto *label = new QLabel(QStringLiteral("Zagrożenie:"), this);
    label->setBuddy(edZagrozenie);
    FilterBar()->addWidget(label);
    FilterBar()->addWidget(edZagrozenie, 1);
    connect(edZagrozenie, &QLineEdit::returnPressed, this, [this] { RefreshData(); });
    BuildListQuery();
}

void TfrmRyzykoZawodoweZagrozenia::BuildListQuery()
{
    QString sql = QStringLiteral("select ID_ZAGROZENIA_ZAWODOWE, RODZAJ_ZAGROZENIA, ZRODLO_ZAGROZENIA, MOZLIWE_SZKODY "
                                 "from ZAGROZENIA_ZAWODOWE");
    ClearListParams();
    const QString text = edZagrozenie->text().trimmed();
    if (!text.isEmpty()) {
        sql += QStringLiteral(" where (UPPER(RODZAJ_ZAGROZENIA) like '%' || :NAZWA || '%')");
        SetListParam(QStringLiteral("NAZWA"), QLocale().toUpper(text));
    }
    SetListQuery(sql);
}

} // namespace Ochronix
