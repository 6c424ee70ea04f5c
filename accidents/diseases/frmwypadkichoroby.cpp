/*
 * Lists an entity's disease cases with the date of their notification (WYPADKI_CH_ZGLOSZ) and the
 * disease it names, newest entry first. Adding and editing open TfrmWypadkiChorobyEdit. The flag
 * m_editing is set only while the edit action runs, and it tells CreateEditWindow whether to
 * caption the window with the current row's name.
 */
#include "accidents/diseases/frmwypadkichoroby.h"
#include "accidents/diseases/frmwypadkichorobyedit.h"

#include <QAction>
#include <QScopedValueRollback>

namespace Ochronix {

TfrmWypadkiChoroby::TfrmWypadkiChoroby(Connection &database, int userID, int entityID, TModeType mode, QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
    , m_entityID(entityID)
{
    setObjectName(QStringLiteral("frmWypadkiChoroby"));
    setWindowTitle(QStringLiteral("Choroby"));
    // NAZWA is selected without a column: CreateEditWindow reads it for the caption.
    SetListQuery(QStringLiteral("select wpp.ID_WYPADKI_CHOROBY, wpp.NAZWA, wpp.DATA_WPROWADZENIA, wc.DATA, "
                                "c.NAZWA as NAZWA1 "
                                "from WYPADKI_CHOROBY as wpp "
                                "left outer join WYPADKI_CH_ZGLOSZ as wc on wc.ID_WYPADKI_CHOROBY = "
                                "wpp.ID_WYPADKI_CHOROBY "
                                "left outer join CHOROBY as c on c.ID_CHOROBY = wc.ID_CHOROBY "
                                "where wpp.ID_PODMIOT_GOSPODARCZY = :ID_PODMIOT_GOSPODARCZY"));
    // The same entity key filters the list and is given as the foreign key of cases added here.
    SetListParam(QStringLiteral("ID_PODMIOT_GOSPODARCZY"), entityID);
    SetListOrder(QStringLiteral("order by wpp.DATA_WPROWADZENIA desc, wpp.ID_WYPADKI_CHOROBY desc"));
    AddColumn(QStringLiteral("DATA_WPROWADZENIA"), QStringLiteral("Data wprowadzenia"));
    AddColumn(QStringLiteral("DATA"), QStringLiteral("Data zgłoszenia"));
    AddColumn(QStringLiteral("NAZWA1"), QStringLiteral("Nazwa choroby"));
    SetColumnFormat(QStringLiteral("DATA_WPROWADZENIA"), ColumnFormat::Date);
    SetColumnFormat(QStringLiteral("DATA"), ColumnFormat::Date);
    SetEditForeignKey(QStringLiteral("ID_PODMIOT_GOSPODARCZY"), entityID);
}

TfrmBaseEditWindow *TfrmWypadkiChoroby::CreateEditWindow()
{
    auto *window = new TfrmWypadkiChorobyEdit(Database(), UserID(), m_entityID, this);
    // An existing case is captioned by its name ("Choroba - Choroby - edycja").
    if (m_editing)
        window->SetPrevCaption(CurrentValue(QStringLiteral("NAZWA")).toString());
    return window;
}

void TfrmWypadkiChoroby::actEditExecute()
{
    // The rollback puts m_editing back to false when the base edit returns, also if it leaves by
    // an exception.
    const QScopedValueRollback<bool> editing(m_editing, true);
    TfrmBaseGridWindow::actEditExecute();
}

QString TfrmWypadkiChoroby::DeleteQuestion()
{
    // The base question is kept and one line is added about the three documents deleted with the
    // case.
    return TfrmBaseGridWindow::DeleteQuestion()
        + QStringLiteral("\nUsunięte zostaną także dane osoby, zgłoszenie podejrzenia choroby i zawiadomienie o jej "
                         "skutkach.");
}

} // namespace Ochronix
