#include "company/structure/frmwydzial.h"
#include "company/structure/frmwydzialedit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QVBoxLayout>

namespace Ochronix {

namespace {
TfrmWydzial::ImportHandler &importHandler()
{
    static TfrmWydzial::ImportHandler handler;
    return handler;
}
} // namespace

void TfrmWydzial::SetImportHandler(ImportHandler handler)
{
    importHandler() = std::move(handler);
}

TfrmWydzial::TfrmWydzial(Connection &database, int userID, int entityID, TModeType mode, QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
    , m_entityID(entityID)
{
    setObjectName(QStringLiteral("frmWydzial"));
    setWindowTitle(QStringLiteral("Wydział"));
    AddColumn(QStringLiteral("NAZWA_SKROCONA"), QStringLiteral("Nazwa skrócona"));
    AddColumn(QStringLiteral("NAZWA"), QStringLiteral("Nazwa"));
    AddColumn(QStringLiteral("OPIS_WYDZIALU"), QStringLiteral("Opis wydziału"));
    SetEditWindow<TfrmWydzialEdit>(QStringLiteral("WYDZIAL"));
    SetEditForeignKey(QStringLiteral("ID_PODMIOT_GOSPODARCZY"), entityID);
    SetCheckReferencesOnDelete(true);

    actSearch = CreateAction("actSearch", QStringLiteral("Wyszukaj"), QStringLiteral("Wyszukaj"));
    InsertToolAction(actSearch);
    connect(actSearch, &QAction::triggered, this, [this] { RefreshData(); });

    actImport = CreateAction("actImport", QStringLiteral("Importuj"),
                             QStringLiteral("Importuj dane pracowników z pliku Excela (xls)"));
    // Importing belongs to managing the departments, not to choosing one.
    actImport->setVisible(bool(importHandler()) && mode != TModeType::mtSelected);
    pmGrid->addAction(actImport);
    connect(actImport, &QAction::triggered, this, [this] {
        RunGuarded([this] {
            if (importHandler() && importHandler()(Database(), UserID(), m_entityID, this))
                RefreshData();
        });
    });

    auto *filter = new QWidget(this);
    filter->setObjectName(QStringLiteral("pnlFilter"));
    auto *row = new QHBoxLayout(filter);
    row->setContentsMargins(0, 0, 0, 0);
    edNazwa = new QLineEdit(filter);
    edNazwa->setObjectName(QStringLiteral("edNazwa"));
    auto *label = new QLabel(QStringLiteral("Nazwa:"), filter);
    label->setBuddy(edNazwa);
    row->addWidget(label);
    row->addWidget(edNazwa, 1);
    row->addStretch(1);
    Body()->insertWidget(0, filter);
    connect(edNazwa, &QLineEdit::returnPressed, actSearch, &QAction::trigger);

    BuildSearch();
}

void TfrmWydzial::BuildSearch()
{
    QString sql =
        QStringLiteral("SELECT w.ID_WYDZIAL, w.ID_PODMIOT_GOSPODARCZY, w.NAZWA_SKROCONA, w.NAZWA, w.OPIS_WYDZIALU "
                       "FROM WYDZIAL w "
                       "Where w.id_podmiot_gospodarczy = :id_podmiot_gospodarczy ");
    ClearListParams();
    SetListParam(QStringLiteral("id_podmiot_gospodarczy"), m_entityID);
    if (!edNazwa->text().isEmpty()) {
        sql += QStringLiteral("AND (UPPER(w.NAZWA) like :NAZWA)");
        SetListParam(QStringLiteral("NAZWA"), QLatin1Char('%') + QLocale().toUpper(edNazwa->text()) + QLatin1Char('%'));
    }
    SetListQuery(sql);
}

void TfrmWydzial::RefreshData()
{
    BuildSearch();
    TfrmBaseGridWindow::RefreshData();
}

} // namespace Ochronix
