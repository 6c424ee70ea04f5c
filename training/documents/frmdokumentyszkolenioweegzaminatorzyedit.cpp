#include "training/documents/frmdokumentyszkolenioweegzaminatorzyedit.h"

#include "framework/formbuilder.h"
#include "training/dictionaries/frmdokumentyszkolenioweosoby.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace Ochronix {

TfrmDokumentySzkolenioweEgzaminatorzyEdit::TfrmDokumentySzkolenioweEgzaminatorzyEdit(Connection &database, int userID,
                                                                                     QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmDokumentySzkolenioweEgzaminatorzyEdit"));
    setWindowTitle(QStringLiteral("Egzaminator - edycja"));
    SetTableName(QStringLiteral("BHP_SZKOLENIA_EGZAMINAT"));
    SetForeignKeyName(QStringLiteral("ID_BHP_SZKOLENIA"));
    FormBuilder form(this);
    form.Group("gbEgzaminator", {}, 2);
    form.Add(edImie, {.name = "edImie", .column = "IMIE", .caption = QStringLiteral("Imię:"), .width = 20});
    form.Add(edNazwisko,
             {.name = "edNazwisko", .column = "NAZWISKO", .caption = QStringLiteral("Nazwisko:"), .width = 25});
    auto *buttons = new QWidget;
    auto *line = new QHBoxLayout(buttons);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(btnWybierzEgzaminatora =
                        form.Make<QPushButton>({.name = "btnWybierzEgzaminatora",
                                                .caption = QStringLiteral("Wybierz egzaminatora z listy"),
                                                .kind = FieldKind::Button},
                                               buttons));
    line->addWidget(
        btnWyczysc = form.Make<QPushButton>(
            {.name = "btnWyczysc", .caption = QStringLiteral("Wyczyść"), .kind = FieldKind::Button}, buttons));
    line->addStretch();
    form.AddWidget(buttons, {}, 2);
    form.Add(edIdOsoby, {.name = "edIdOsoby", .column = "ID_BHP_OSOBY", .hidden = true});
    form.EndGroup();
    form.Stretch();
    connect(btnWybierzEgzaminatora, &QPushButton::clicked, this,
            &TfrmDokumentySzkolenioweEgzaminatorzyEdit::ChooseExaminer);
    connect(btnWyczysc, &QPushButton::clicked, this, &TfrmDokumentySzkolenioweEgzaminatorzyEdit::ClearExaminer);
}

void TfrmDokumentySzkolenioweEgzaminatorzyEdit::ChooseExaminer()
{
    TfrmDokumentySzkolenioweOsoby list(Database(), UserID(), TModeType::mtSelected, this);
    list.setWindowTitle(QStringLiteral("Egzaminatorzy"));
    list.SetSelectedFieldValue(edIdOsoby->text());
    list.exec();
    if (!list.IsSelection() || list.RowCount() == 0)
        return;
    edIdOsoby->setText(list.CurrentValue(QStringLiteral("ID_BHP_OSOBY")).toString());
    edImie->setText(list.CurrentValue(QStringLiteral("IMIE")).toString());
    edNazwisko->setText(list.CurrentValue(QStringLiteral("NAZWISKO")).toString());
}

void TfrmDokumentySzkolenioweEgzaminatorzyEdit::ClearExaminer()
{
    for (QLineEdit *field : {edIdOsoby, edImie, edNazwisko})
        field->clear();
}

} // namespace Ochronix
