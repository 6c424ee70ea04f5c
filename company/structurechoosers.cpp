#include "structurechoosers.h"

#include "framework/frmbasegridwindow.h"

#include <QAction>

namespace Ochronix {

namespace {
TfrmBaseGridWindow *plainChooser(Connection &database, int userID, int entityID, QWidget *parent, const char *name,
                                 const QString &caption, const QString &query)
{
    auto *list = new TfrmBaseGridWindow(database, userID, TModeType::mtSelected, parent);
    list->setObjectName(QLatin1String(name));
    list->setWindowTitle(caption);
    list->SetListQuery(query);
    list->SetListParam(QStringLiteral("id_podmiot_gospodarczy"), entityID);
    // Rows are kept in the structure module; here they are only chosen.
    list->actAdd->setVisible(false);
    list->actEdit->setVisible(false);
    list->actDelete->setVisible(false);
    return list;
}
} // namespace

TfrmBaseGridWindow *createStanowiskoChooser(Connection &database, int userID, int entityID, QWidget *parent)
{
    TfrmBaseGridWindow *list = plainChooser(
        database, userID, entityID, parent, "frmStanowisko", QStringLiteral("Stanowisko"),
        QStringLiteral("select * from stanowisko where id_podmiot_gospodarczy = :id_podmiot_gospodarczy "));
    list->AddColumn(QStringLiteral("NAZWA_KROTKA"), QStringLiteral("Nazwa krótka"));
    list->AddColumn(QStringLiteral("NAZWA"), QStringLiteral("Nazwa stanowiska"));
    list->AddColumn(QStringLiteral("KOD"), QStringLiteral("Kod stanowiska"));
    list->AddColumn(QStringLiteral("KOMORKA_ORGANIZACYJNA"), QStringLiteral("Komórka organizacyjna"));
    return list;
}

TfrmBaseGridWindow *createWydzialChooser(Connection &database, int userID, int entityID, QWidget *parent)
{
    TfrmBaseGridWindow *list = plainChooser(
        database, userID, entityID, parent, "frmWydzial", QStringLiteral("Wydzał"),
        QStringLiteral("SELECT w.ID_WYDZIAL, w.ID_PODMIOT_GOSPODARCZY, w.NAZWA_SKROCONA, w.NAZWA, w.OPIS_WYDZIALU FROM WYDZIAL w "
                       "Where w.id_podmiot_gospodarczy = :id_podmiot_gospodarczy"));
    list->AddColumn(QStringLiteral("NAZWA_SKROCONA"), QStringLiteral("Nazwa skrócona"));
    list->AddColumn(QStringLiteral("NAZWA"), QStringLiteral("Nazwa"));
    list->AddColumn(QStringLiteral("OPIS_WYDZIALU"), QStringLiteral("Opis wydziału"));
    return list;
}

} // namespace Ochronix
