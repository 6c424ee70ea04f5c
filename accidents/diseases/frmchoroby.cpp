/*
 * Builds a list of diseases for choosing one, and the picker that shows a chosen disease by its
 * name and list position. Adding and editing are switched off. Deleting first checks every
 * selected key against the URZEDOWA flag, and only then passes to the base grid window's delete.
 */
#include "accidents/diseases/frmchoroby.h"

#include "core/messageservice.h"

#include <QAction>
#include <QSqlQuery>

namespace Ochronix {

TfrmChoroby::TfrmChoroby(Connection &database, int userID, TModeType mode, QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
{
    setObjectName(QStringLiteral("frmChoroby"));
    setWindowTitle(QStringLiteral("Wykaz chorób zawodowych"));
    // Only rows with ID_CHOROBY_U set are listed. URZEDOWA is selected but has no column of its
    // own.
    SetListQuery(QStringLiteral("select c.ID_CHOROBY, c.NUMER, c.NAZWA, c.URZEDOWA from CHOROBY c "
                                "where c.ID_CHOROBY_U is not null"));
    // Rows follow the table's key, so the list keeps the order in which the rows were stored.
    SetListOrder(QStringLiteral("order by c.ID_CHOROBY asc"));
    AddColumn(QStringLiteral("NUMER"), QStringLiteral("Numer"));
    AddColumn(QStringLiteral("NAZWA"), QStringLiteral("Nazwa"));
    actAdd->setEnabled(false);
    actAdd->setProperty("tag", 1);
    actEdit->setVisible(false);
    actEdit->setEnabled(false);
    // A disease named in a case is not deleted under it.
    SetCheckReferencesOnDelete(true);
}

PickerSpec TfrmChoroby::Picker(const QString &nameCaption, const QString &chooseCaption, const QString &clearCaption)
{
    // The lookup takes the key under the parameter name ID_CHOROBY and selects NAZWA, then NUMER,
    // in the same order as the two shown fields. The name field is captioned by the caller; the
    // position field has a fixed caption.
    return {.lookup = QStringLiteral("SELECT NAZWA, NUMER FROM CHOROBY WHERE ID_CHOROBY = :ID_CHOROBY"),
            .chooser = PickerSpec::ListOf<TfrmChoroby>(),
            .shown = {{nameCaption, QStringLiteral("edNazwaChoroby")},
                      {QStringLiteral("Pozycja w wykazie chorób zawodowych:"), QStringLiteral("edNumerChoroby")}},
            .chooseCaption = chooseCaption,
            .chooseHint = QStringLiteral("Wybierz chorobę z wykazu chorób zawodowych"),
            .clearCaption = clearCaption,
            .gridColumns = 1};
}

void TfrmChoroby::actDeleteExecute()
{
    // One supplied row among the selected refuses the whole delete.
    if (!actDelete->isEnabled() || RowCount() == 0)
        return;
    // Each selected key is checked with its own query. COALESCE makes a NULL URZEDOWA count as 0,
    // so such a row counts as added and passes the check.
    for (const QVariant &key : SelectedKeys()) {
        QSqlQuery q = execSql(Database(),
                              QStringLiteral("SELECT NUMER, NAZWA FROM CHOROBY WHERE ID_CHOROBY = :ID_CHOROBY AND "
                                             "COALESCE(URZEDOWA, 0) <> 0"),
                              {{"ID_CHOROBY", key}});
        // The first supplied row found is named by its number and name, and the whole delete
        // stops. Added rows in the same selection stay too.
        if (q.next()) {
            messages().information(this,
                                   QStringLiteral("Pozycja %1 „%2” należy do urzędowego wykazu chorób "
                                                  "zawodowych dostarczonego z programem: nie można jej usunąć "
                                                  "ani zmienić. Usunąć można tylko pozycje dopisane do wykazu.")
                                       .arg(q.value(0).toString(), q.value(1).toString()));
            return;
        }
    }
    // Reached only when no selected key matched a supplied row.
    TfrmBaseGridWindow::actDeleteExecute();
}

} // namespace Ochronix
