#include "risk/assessment/frmryzykopracownikedit.h"

#include "framework/formbuilder.h"
#include "framework/choosers.h"

#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace Ochronix {

TfrmRyzykoPracownikEdit::TfrmRyzykoPracownikEdit(Connection &database, int userID, int entityID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
    , m_entityID(entityID)
{
    setObjectName(QStringLiteral("frmRyzykoPracownikEdit"));
    setWindowTitle(QStringLiteral("Pracownik na stanowisku"));
    SetTableName(QStringLiteral("ZAW_RYZYKO_WORKER"));
    FormBuilder form(this);
    form.Add(btnWybierz,
             {.name = "btnWybierzPracownika",
              .caption = QStringLiteral("Wybierz pracownika z listy"),
              .kind = FieldKind::Button});
    form.Add(btnWyczysc, {.name = "btnWyczysc", .caption = QStringLiteral("Wyczyść"), .kind = FieldKind::Button});
    form.Add(edImie, {.name = "edImie", .column = "IMIE", .caption = QStringLiteral("Imię pracownika:"), .width = 30});
    form.Add(
        edNazwisko,
        {.name = "edNazwisko", .column = "NAZWISKO", .caption = QStringLiteral("Nazwisko pracownika:"), .width = 40});
    form.Stretch();
    btnWybierz->setEnabled(Choosers::hasList(QStringLiteral("frmPracownik")));
    connect(btnWybierz, &QPushButton::clicked, this, [this] { RunGuarded([this] { ChooseEmployee(); }); });
    connect(btnWyczysc, &QPushButton::clicked, this, &TfrmRyzykoPracownikEdit::ClearNames);
}

void TfrmRyzykoPracownikEdit::ChooseEmployee()
{
    // The command is disabled while no employee list is offered.
    const std::unique_ptr<TfrmBaseGridWindow> list =
        Choosers::chooseRow(QStringLiteral("frmPracownik"), *this, m_entityID, QString());
    if (!list)
        return;
    ClearNames();
    edImie->setText(list->CurrentValue(QStringLiteral("IMIE")).toString());
    edNazwisko->setText(list->CurrentValue(QStringLiteral("NAZWISKO")).toString());
}

void TfrmRyzykoPracownikEdit::ClearNames()
{
    edImie->clear();
    edNazwisko->clear();
}

} // namespace Ochronix
