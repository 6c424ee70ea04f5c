/*
 * Builds the case window from a hidden name field and three pages. Each page hosts an embedded
 * editor of one child table, and every editor is registered as a save part of the case. LoadData
 * binds each editor to the loaded case or to nothing for a new one. Accept refuses while any
 * editor's own OK button is disabled, and otherwise leaves saving to the base accept.
 */
#include "accidents/diseases/frmwypadkichorobyedit.h"
#include "accidents/diseases/frmwypadkichorobyposzkodedit.h"
#include "accidents/diseases/frmwypadkichorobyzawiadomedit.h"
#include "accidents/diseases/frmwypadkichorobyzgloszedit.h"

#include "core/messageservice.h"
#include "framework/formbuilder.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace Ochronix {

TfrmWypadkiChorobyEdit::TfrmWypadkiChorobyEdit(Connection &database, int userID, int entityID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmWypadkiChorobyEdit"));
    setWindowTitle(QStringLiteral("Choroby - edycja"));
    SetTableName(QStringLiteral("WYPADKI_CHOROBY"));
    SetForeignKeyName(QStringLiteral("ID_PODMIOT_GOSPODARCZY"));
    SetForeignKeyValue(entityID);
    FormBuilder form(this);
    // The case's name is not typed: NewRecord fills it, and the list uses it as the caption of an
    // existing case.
    form.Add({.name = "edNazwa", .column = "NAZWA", .hidden = true});

    // Each page gets one stretching group, named after the page plus "Host", for example
    // "tsPoszkodHost". The editor is embedded in that group's plain widget.
    const auto page = [&form](const char *name, const QString &caption, TfrmBaseEditWindow *editor) {
        form.Page(name, caption);
        form.Group(QByteArray(name).append("Host").constData(), {}, 1, {.stretch = 1});
        auto *host = new QWidget;
        form.AddWidget(host);
        editor->EmbedIn(host);
    };
    // Only the person editor gets the entity, which it needs to offer that entity's employees and
    // posts.
    frmPoszkod = new TfrmWypadkiChorobyPoszkodEdit(database, userID, entityID);
    page("tsPoszkod", QStringLiteral("Dane personalne pracownika"), frmPoszkod);
    frmZglosz = new TfrmWypadkiChorobyZgloszEdit(database, userID);
    page("tsZglosz", QStringLiteral("Zgłoszenie podejrzenia choroby"), frmZglosz);
    frmZawiadom = new TfrmWypadkiChorobyZawiadomEdit(database, userID);
    page("tsZawiadom", QStringLiteral("Zawiadomienie o skutkach choroby"), frmZawiadom);
    SetPageNavigation();
    // Save parts are added in the order of pages(): person, notification, report.
    for (TfrmBaseEditWindow *editor : pages())
        AddSavePart(editor);
}

QList<TfrmBaseEditWindow *> TfrmWypadkiChorobyEdit::pages() const
{
    return {frmPoszkod, frmZglosz, frmZawiadom};
}

void TfrmWypadkiChorobyEdit::NewRecord()
{
    // The hidden field was added in the constructor, so findChild finds it here.
    findChild<QLineEdit *>(QStringLiteral("edNazwa"))->setText(QStringLiteral("Choroba"));
}

void TfrmWypadkiChorobyEdit::LoadData()
{
    TfrmBaseEditWindow::LoadData();
    for (TfrmBaseEditWindow *editor : pages()) {
        // An IndexID of 0 means a new case, so each editor starts unbound with key 0. Otherwise
        // each editor loads its own row through the case key.
        if (IndexID() == 0)
            editor->Bind(QVariant(), 0);
        else
            editor->BindToParent(IndexID());
    }
    PageControl()->setCurrentIndex(0);
}

bool TfrmWypadkiChorobyEdit::Accept()
{
    for (TfrmBaseEditWindow *editor : pages()) {
        // An editor without an OK button is skipped. A disabled one stops the whole accept and
        // keeps the window open, whichever page it is on.
        if (editor->btnOK && !editor->btnOK->isEnabled()) {
            messages().show(this, QStringLiteral("Wypełnianie danych"),
                            QStringLiteral("Niektóre zakładki nie mają wypełnionych wymaganych danych. Musisz "
                                           "wypełnić obowiązkowe dane na każdej z zakładek. "),
                            MessageService::Icon::Question);
            return false;
        }
    }
    return TfrmBaseEditWindow::Accept();
}

} // namespace Ochronix
