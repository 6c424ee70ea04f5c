#include "risk/dictionaries/frmczynnikszkodliwynds.h"
#include "risk/dictionaries/frmczynnikszkodliwyndsedit.h"

#include "core/messageservice.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

namespace Ochronix {

TfrmCzynnikSzkodliwyNDS::TfrmCzynnikSzkodliwyNDS(Connection &database, int userID, TModeType mode, QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
{
    setObjectName(QStringLiteral("frmCzynnikSzkodliwyNDS"));
    setWindowTitle(QStringLiteral("Lista czynników"));
    AddColumn(QStringLiteral("NAZWA_CZYNNIKA"), QStringLiteral("Nazwa czynnika"));
    AddColumn(QStringLiteral("NDS"), QStringLiteral("NDS"));
    AddColumn(QStringLiteral("NDSCH"), QStringLiteral("NDSCh"));
    AddColumn(QStringLiteral("NDSP"), QStringLiteral("NDSP"));
    SetEditWindow<TfrmCzynnikSzkodliwyNDSEdit>(QStringLiteral("RYZYKO_BAZA_NDS"));
    actRefresh->setText(QStringLiteral("Wyszukaj"));

    edNazwa = new QLineEdit(this);
    edNazwa->setObjectName(QStringLiteral("edNazwa"));
    auto *label = new QLabel(QStringLiteral("Nazwa:"), this);
    label->setBuddy(edNazwa);
    FilterBar()->addWidget(label);
    FilterBar()->addWidget(edNazwa, 1);
    connect(edNazwa, &QLineEdit::returnPressed, this, [this] { RefreshData(); });
    BuildListQuery();
}

void TfrmCzynnikSzkodliwyNDS::BuildListQuery()
{
    QString sql = QStringLiteral("SELECT a.ID_RYZYKO_BAZA_NDS, a.NAZWA_CZYNNIKA, a.NDS, a.NDSCH, a.NDSP, a.DEF_UNLOCK "
                                 "FROM RYZYKO_BAZA_NDS a");
    ClearListParams();
    const QString text = edNazwa->text().trimmed();
    if (!text.isEmpty()) {
        sql += QStringLiteral(" Where (UPPER(a.NAZWA_CZYNNIKA) like :NAZWA)");
        SetListParam(QStringLiteral("NAZWA"), QLatin1Char('%') + QLocale().toUpper(text) + QLatin1Char('%'));
    }
    SetListQuery(sql);
}

bool TfrmCzynnikSzkodliwyNDS::IsSuppliedRow() const
{
    const QString mark = CurrentValue(QStringLiteral("DEF_UNLOCK")).toString().trimmed();
    return mark == QLatin1String("SYS") || mark == QLatin1String("PYL");
}

bool TfrmCzynnikSzkodliwyNDS::mayChange()
{
    if (RowCount() == 0 || !IsSuppliedRow())
        return true;
    messages().information(this,
                           QStringLiteral("Czynnik „%1” pochodzi z wykazu dostarczonego z programem: nie "
                                          "można go zmienić ani usunąć.")
                               .arg(CurrentValue(QStringLiteral("NAZWA_CZYNNIKA")).toString()));
    return false;
}

void TfrmCzynnikSzkodliwyNDS::actEditExecute()
{
    if (mayChange())
        TfrmBaseGridWindow::actEditExecute();
}

void TfrmCzynnikSzkodliwyNDS::actDeleteExecute()
{
    if (mayChange())
        TfrmBaseGridWindow::actDeleteExecute();
}

} // namespace Ochronix
