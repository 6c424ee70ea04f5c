#include "company/employees/frmzawod.h"
#include "company/employees/frmzawodedit.h"

#include <QLabel>
#include <QLineEdit>
#include <QHBoxLayout>

namespace Ochronix {

TfrmZawod::TfrmZawod(Connection &database, int userID, TModeType mode, QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
{
    setObjectName(QStringLiteral("frmZawod"));
    setWindowTitle(QStringLiteral("Zawód"));
    AddColumn(QStringLiteral("KOD"), QStringLiteral("Kod"));
    AddColumn(QStringLiteral("NAZWA"), QStringLiteral("Nazwa"));
    SetEditWindow<TfrmZawodEdit>(QStringLiteral("ZAWOD"));
    SetCheckReferencesOnDelete(true);
    actEdit->setVisible(false);
    actRefresh->setText(QStringLiteral("Wyszukaj"));

    edNazwaZawodu = new QLineEdit(this);
    edNazwaZawodu->setObjectName(QStringLiteral("edNazwaZawodu"));
    auto *label = new QLabel(QStringLiteral("Nazwa zawodu:"), this);
    label->setBuddy(edNazwaZawodu);
    FilterBar()->addWidget(label);
    FilterBar()->addWidget(edNazwaZawodu, 1);
    connect(edNazwaZawodu, &QLineEdit::returnPressed, this, [this] { RefreshData(); });
    BuildSearch();
}

void TfrmZawod::BuildSearch()
{
    ClearListParams();
    const QString name = edNazwaZawodu->text().trimmed();
    if (name.isEmpty()) {
        SetListQuery(QStringLiteral("select * from zawod where ID_ZAWOD_U is not null"));
        return;
    }
    SetListQuery(QStringLiteral(
        "select * from zawod where (UPPER(NAZWA) like '%' || :NAZWA || '%') and ID_ZAWOD_U is not null"));
    SetListParam(QStringLiteral("NAZWA"), name.toUpper());
}

} // namespace Ochronix
