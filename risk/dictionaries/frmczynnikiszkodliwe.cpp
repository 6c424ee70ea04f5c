#include "risk/dictionaries/frmczynnikiszkodliwe.h"
#include "risk/dictionaries/frmczynnikiszkodliweedit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

namespace Ochronix {

TfrmCzynnikiSzkodliwe::TfrmCzynnikiSzkodliwe(Connection &database, int userID, TModeType mode, QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
{
    setObjectName(QStringLiteral("frmCzynnikiSzkodliwe"));
    setWindowTitle(QStringLiteral("Czynniki szkodliwe"));
    AddColumn(QStringLiteral("NAZWA"), QStringLiteral("Nazwa"));
    for (int i = 1; i <= 3; ++i) {
        const QString n = QString::number(i);
        AddColumn(QStringLiteral("OKRESLENIE_") + n, QStringLiteral("Określenie ") + n);
        AddColumn(QStringLiteral("NORMATYW_") + n, QStringLiteral("Normatyw ") + n);
        AddColumn(QStringLiteral("JEDNOSTKA_") + n, QStringLiteral("Jednostka ") + n);
    }
    SetEditWindow<TfrmCzynnikiSzkodliweEdit>(QStringLiteral("REJESTR_CZYNN_SZKOD"));
    SetCheckReferencesOnDelete(true);

    actSearch = CreateAction("actSearch", QStringLiteral("Wyszukaj"), QStringLiteral("Wyszukaj czynnik szkodliwy"));
    InsertToolAction(actSearch);
    connect(actSearch, &QAction::triggered, this, [this] { RefreshData(); });

    edNazwa = new QLineEdit(this);
    edNazwa->setObjectName(QStringLiteral("edNazwa"));
    auto *label = new QLabel(QStringLiteral("Nazwa czynnika:"), this);
    label->setBuddy(edNazwa);
    FilterBar()->addWidget(label);
    FilterBar()->addWidget(edNazwa, 1);
    connect(edNazwa, &QLineEdit::returnPressed, actSearch, &QAction::trigger);
    BuildListQuery();
}

void TfrmCzynnikiSzkodliwe::BuildListQuery()
{
    QString sql = QStringLiteral(
        "select ID_REJESTR_CZYNN_SZKOD, NAZWA, RODZAJ, OKRESLENIE_1, NORMATYW_1, JEDNOSTKA_1, OKRESLENIE_2, "
        "NORMATYW_2, JEDNOSTKA_2, OKRESLENIE_3, NORMATYW_3, JEDNOSTKA_3 from REJESTR_CZYNN_SZKOD "
        "where ID_REJESTR_CZYNN_SZKOD_U is not null");
    ClearListParams();
    const QString name = edNazwa->text().trimmed();
    if (!name.isEmpty()) {
        sql += QStringLiteral(" and (UPPER(NAZWA) like :NAZWA || '%')");
        SetListParam(QStringLiteral("NAZWA"), QLocale().toUpper(name));
    }
    if (!m_rodzaj.isEmpty()) {
        sql += QStringLiteral(" and RODZAJ = :RODZAJ");
        SetListParam(QStringLiteral("RODZAJ"), m_rodzaj);
    }
    SetListQuery(sql);
}

TfrmBaseEditWindow *TfrmCzynnikiSzkodliwe::CreateEditWindow()
{
    auto *window = new TfrmCzynnikiSzkodliweEdit(Database(), UserID(), this);
    window->SetNewKind(m_rodzaj);
    return window;
}

} // namespace Ochronix
