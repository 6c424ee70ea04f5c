#include "company/structure/frmwydzial.h"
#include "company/structure/frmwydzialedit.h"

#include <QLineEdit>
#include <QMenu>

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

    SetListQuery(
        QStringLiteral("SELECT w.ID_WYDZIAL, w.ID_PODMIOT_GOSPODARCZY, w.NAZWA_SKROCONA, w.NAZWA, w.OPIS_WYDZIALU "
                       "FROM WYDZIAL w "
                       "Where w.id_podmiot_gospodarczy = :id_podmiot_gospodarczy "));
    SetListParam(QStringLiteral("id_podmiot_gospodarczy"), m_entityID);
    SetSearchAction(actSearch);
    edNazwa = AddNameFilter(QStringLiteral("Nazwa:"), QStringLiteral("w.NAZWA"), QStringLiteral("NAZWA"),
                            NameMatch::Contains, "edNazwa");
}

PickerSpec TfrmWydzial::Picker(std::function<int()> entity)
{
    return {.lookup = QStringLiteral("SELECT NAZWA_SKROCONA, NAZWA FROM WYDZIAL WHERE ID_WYDZIAL = :ID_WYDZIAL "
                                     "AND ID_PODMIOT_GOSPODARCZY = :ID_PODMIOT_GOSPODARCZY"),
            .chooser = [entity](TfrmBaseWindow &owner) -> TfrmBaseGridWindow * {
                return new TfrmWydzial(owner.Database(), owner.UserID(), entity(), TModeType::mtSelected, &owner);
            },
            .shown = {{QStringLiteral("Kod:")}, {QStringLiteral("Nazwa wydziału:")}},
            .lookupParams = [entity]() -> NamedParams {
                return {{QStringLiteral("ID_PODMIOT_GOSPODARCZY"), entity()}};
            },
            .fromChosenRow = {QStringLiteral("NAZWA_SKROCONA"), QStringLiteral("NAZWA")}};
}

} // namespace Ochronix
