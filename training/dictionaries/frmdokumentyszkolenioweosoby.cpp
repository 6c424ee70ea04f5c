#include "training/dictionaries/frmdokumentyszkolenioweosoby.h"

#include "framework/formbuilder.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace Ochronix {

TfrmDokumentySzkolenioweOsoby::TfrmDokumentySzkolenioweOsoby(Connection &database, int userID, TModeType mode,
                                                             QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
{
    setObjectName(QStringLiteral("frmDokumentySzkolenioweOsoby"));
    setWindowTitle(QStringLiteral("Wykładowcy"));
    SetListQuery(QStringLiteral("select * \nfrom BHP_OSOBY"));
    AddColumn(QStringLiteral("IMIE"), QStringLiteral("Imię"));
    AddColumn(QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"));
    AddColumn(QStringLiteral("STANOWISKO"), QStringLiteral("Stanowisko"));
    AddColumn(QStringLiteral("MIEJSCE_PRACY"), QStringLiteral("Miejsce pracy"));
    SetEditWindow<TfrmDokumentySzkolenioweOsobyEdit>(QStringLiteral("BHP_OSOBY"));
}

TfrmBaseEditWindow *TfrmDokumentySzkolenioweOsoby::CreateEditWindow()
{
    TfrmBaseEditWindow *window = TfrmBaseGridWindow::CreateEditWindow();
    if (window)
        window->setWindowTitle(windowTitle() + QStringLiteral(" - edycja"));
    return window;
}

TfrmDokumentySzkolenioweOsobyEdit::TfrmDokumentySzkolenioweOsobyEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmDokumentySzkolenioweOsobyEdit"));
    setWindowTitle(QStringLiteral("Wykładowcy - edycja"));
    SetTableName(QStringLiteral("BHP_OSOBY"));
    FormBuilder form(this);
    form.Add(edImie, {.name = "edImie", .column = "IMIE", .caption = QStringLiteral("Imię:"), .width = 30});
    form.Add(edNazwisko,
             {.name = "edNazwisko", .column = "NAZWISKO", .caption = QStringLiteral("Nazwisko:"), .width = 30});
    form.Add(edStanowisko,
             {.name = "edStanowisko",
              .column = "STANOWISKO",
              .caption = QStringLiteral("Stanowisko/funkcja:"),
              .width = 40});
    form.Add(memMiejscePracy,
             {.name = "memMiejscePracy",
              .column = "MIEJSCE_PRACY",
              .caption = QStringLiteral("Miejsce pracy:"),
              .kind = FieldKind::Memo});
}

} // namespace Ochronix
