#include "training/documents/frmdokumentyszkoleniowewykladyedit.h"

#include "core/messageservice.h"
#include "framework/fields.h"
#include "framework/formbuilder.h"
#include "training/dictionaries/frmdokumentyszkolenioweosoby.h"
#include "training/dictionaries/frmdokumentyszkolenioweslowniki.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace Ochronix {

using Training::HoursField;

namespace {

QString fieldCaption(HoursField field)
{
    switch (field) {
    case HoursField::Planned:
        return QStringLiteral("Godzin planowanych");
    case HoursField::Theoretical:
        return QStringLiteral("Godziny teoretyczne");
    case HoursField::Practical:
        return QStringLiteral("Godziny praktyczne");
    }
    return {};
}

QString textOf(const std::optional<int> &value)
{
    return value ? QString::number(*value) : QString();
}

} // namespace

TfrmDokumentySzkolenioweWykladyEdit::TfrmDokumentySzkolenioweWykladyEdit(Connection &database, int userID,
                                                                         QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmDokumentySzkolenioweWykladyEdit"));
    setWindowTitle(QStringLiteral("Wykłady - edycja"));
    SetTableName(QStringLiteral("BHP_SZKOLENIA_WYKLAD"));
    SetForeignKeyName(QStringLiteral("ID_BHP_SZKOLENIA"));

    FormBuilder form(this);
    const auto buttons = [&form](std::initializer_list<std::pair<QPushButton **, FieldRow>> rows) {
        auto *panel = new QWidget;
        auto *line = new QHBoxLayout(panel);
        line->setContentsMargins(0, 0, 0, 0);
        for (const auto &[member, row] : rows)
            line->addWidget(*member = form.Make<QPushButton>(row, panel));
        line->addStretch();
        return panel;
    };

    form.Group("gbWyklad", QStringLiteral("Wykład"), 2);
    form.Add(dtData,
             {.name = "dtData", .column = "DATA", .caption = QStringLiteral("Data wykładu:"), .kind = FieldKind::Date});
    form.Add(edIloscGodzin,
             {.name = "edIloscGodzin",
              .column = "ILOSC_GODZIN",
              .caption = QStringLiteral("Godzin planowanych:"),
              .filter = KeyFilter::NumericInteger,
              .width = 6});
    form.Add(memTematNauczania,
             {.name = "memTematNauczania",
              .column = "TEMAT_NAUCZANIA",
              .caption = QStringLiteral("Temat wykładu:"),
              .kind = FieldKind::Memo,
              .span = 2});
    form.Add(edGodzinyTeoretyczne,
             {.name = "edGodzinyTeoretyczne",
              .column = "GODZINY_TEORETYCZNE",
              .caption = QStringLiteral("Godziny teoretyczne:"),
              .filter = KeyFilter::NumericInteger,
              .width = 6});
    form.Add(edGodzinyPraktyczne,
             {.name = "edGodzinyPraktyczne",
              .column = "GODZINY_PRAKTYCZNE",
              .caption = QStringLiteral("Godziny praktyczne:"),
              .filter = KeyFilter::NumericInteger,
              .width = 6});
    form.AddWidget(buttons({{&btnWybierzWyklad,
                             {.name = "btnWybierzWyklad",
                              .caption = QStringLiteral("Wybierz wykład z listy"),
                              .kind = FieldKind::Button}},
                            {&btnWyczyscWyklad,
                             {.name = "btnWyczyscWyklad",
                              .caption = QStringLiteral("Wyczyść tematykę wykładu"),
                              .kind = FieldKind::Button}}}),
                   {}, 2);

    form.Group("gbProwadzacy", QStringLiteral("Prowadzący"), 2);
    form.Add(
        edProwadzacyImie,
        {.name = "edProwadzacyImie", .column = "PROWADZACY_IMIE", .caption = QStringLiteral("Imię prowadzącego:")});
    form.Add(edProwadzacyNazwisko,
             {.name = "edProwadzacyNazwisko",
              .column = "PROWADZACY_NAZWISKO",
              .caption = QStringLiteral("Nazwisko prowadzącego:")});
    form.Add(edProwadzacyStanowisko,
             {.name = "edProwadzacyStanowisko",
              .column = "PROWADZACY_STANOWISKO",
              .caption = QStringLiteral("Stanowisko/funkcja prowadzącego:"),
              .span = 2});
    form.AddWidget(buttons({{&btnWybierzWykladowce,
                             {.name = "btnWybierzWykladowce",
                              .caption = QStringLiteral("Wybierz wykładowcę z listy"),
                              .kind = FieldKind::Button}},
                            {&btnWyczyscWykladowce,
                             {.name = "btnWyczyscWykladowce",
                              .caption = QStringLiteral("Wyczyść dane wykładowcy"),
                              .kind = FieldKind::Button}}}),
                   {}, 2);
    // The keys of the chosen topic and lecturer, saved with the texts copied from them.
    form.Add(edIdTematyka, {.name = "edIdTematyka", .column = "ID_BHP_SZKOLENIA_TEMATYKA", .hidden = true});
    form.Add(edIdOsoby, {.name = "edIdOsoby", .column = "ID_BHP_OSOBY", .hidden = true});
    form.EndGroup();
    form.Stretch();

    connect(btnWybierzWyklad, &QPushButton::clicked, this, &TfrmDokumentySzkolenioweWykladyEdit::ChooseTopic);
    connect(btnWyczyscWyklad, &QPushButton::clicked, this, &TfrmDokumentySzkolenioweWykladyEdit::ClearTopic);
    connect(btnWybierzWykladowce, &QPushButton::clicked, this, &TfrmDokumentySzkolenioweWykladyEdit::ChooseLecturer);
    connect(btnWyczyscWykladowce, &QPushButton::clicked, this, &TfrmDokumentySzkolenioweWykladyEdit::ClearLecturer);
    for (HoursField field : {HoursField::Planned, HoursField::Theoretical, HoursField::Practical})
        connect(hoursField(field), &QLineEdit::editingFinished, this, [this, field] {
            if (!IsLoading() && hoursField(field)->isModified())
                HoursFieldLeft(field);
        });
}

QLineEdit *TfrmDokumentySzkolenioweWykladyEdit::hoursField(HoursField field) const
{
    switch (field) {
    case HoursField::Theoretical:
        return edGodzinyTeoretyczne;
    case HoursField::Practical:
        return edGodzinyPraktyczne;
    case HoursField::Planned:
        break;
    }
    return edIloscGodzin;
}

bool TfrmDokumentySzkolenioweWykladyEdit::checkHoursField(HoursField field)
{
    bool ok = true;
    Training::readHours(hoursField(field)->text(), &ok);
    if (ok)
        return true;
    messages().warning(this,
                       QStringLiteral("Pole „%1” musi zawierać liczbę całkowitą godzin (0 lub więcej): „%2”.")
                           .arg(fieldCaption(field), hoursField(field)->text()));
    hoursField(field)->setFocus();
    return false;
}

void TfrmDokumentySzkolenioweWykladyEdit::HoursFieldLeft(HoursField field)
{
    hoursField(field)->setModified(false);
    bool ok = true;
    const auto read = [this, &ok](HoursField f) {
        bool read = true;
        const std::optional<int> value = Training::readHours(hoursField(f)->text(), &read);
        ok = ok && read;
        return value;
    };
    const Training::LectureHours hours{.planned = read(HoursField::Planned),
                                       .theoretical = read(HoursField::Theoretical),
                                       .practical = read(HoursField::Practical)};
    if (!checkHoursField(field) || !ok)
        return; // a field holding no whole number is left as typed; nothing is completed
    const Training::HoursOutcome out = Training::applyHoursRule(field, hours);
    edIloscGodzin->setText(textOf(out.hours.planned));
    edGodzinyTeoretyczne->setText(textOf(out.hours.theoretical));
    edGodzinyPraktyczne->setText(textOf(out.hours.practical));
    if (!out.hint.isEmpty())
        ShowBalloonHint(hoursField(out.hintAt), out.hint, 5000);
}

bool TfrmDokumentySzkolenioweWykladyEdit::ValidateForSave()
{
    for (HoursField f : {HoursField::Planned, HoursField::Theoretical, HoursField::Practical})
        if (!checkHoursField(f))
            return false;
    return TfrmBaseEditWindow::ValidateForSave();
}

void TfrmDokumentySzkolenioweWykladyEdit::ChooseTopic()
{
    TfrmDokumentySzkolenioweTematyka list(Database(), UserID(), TModeType::mtSelected, this);
    list.SetSelectedFieldValue(edIdTematyka->text());
    list.exec();
    if (!list.IsSelection() || list.RowCount() == 0)
        return;
    ClearTopic();
    edIdTematyka->setText(list.CurrentValue(QStringLiteral("ID_BHP_SZKOLENIA_TEMATYKA")).toString());
    memTematNauczania->setPlainText(list.CurrentValue(QStringLiteral("TEMAT_NAUCZANIA")).toString());
    edGodzinyTeoretyczne->setText(list.CurrentValue(QStringLiteral("GODZINY_TEORETYCZNE")).toString());
    edGodzinyPraktyczne->setText(list.CurrentValue(QStringLiteral("GODZINY_PRAKTYCZNE")).toString());
}

void TfrmDokumentySzkolenioweWykladyEdit::ClearTopic()
{
    edIdTematyka->clear();
    memTematNauczania->clear();
    edGodzinyTeoretyczne->clear();
    edGodzinyPraktyczne->clear();
}

void TfrmDokumentySzkolenioweWykladyEdit::ChooseLecturer()
{
    TfrmDokumentySzkolenioweOsoby list(Database(), UserID(), TModeType::mtSelected, this);
    list.setWindowTitle(QStringLiteral("Wykładowcy"));
    list.SetSelectedFieldValue(edIdOsoby->text());
    list.exec();
    if (!list.IsSelection() || list.RowCount() == 0)
        return;
    edIdOsoby->setText(list.CurrentValue(QStringLiteral("ID_BHP_OSOBY")).toString());
    const QList<QPair<QLineEdit *, QString>> copied{{edProwadzacyImie, QStringLiteral("IMIE")},
                                                    {edProwadzacyNazwisko, QStringLiteral("NAZWISKO")},
                                                    {edProwadzacyStanowisko, QStringLiteral("STANOWISKO")}};
    for (const auto &[field, column] : copied) {
        const QVariant value = list.CurrentValue(column);
        if (!value.isNull())
            field->setText(value.toString());
    }
}

void TfrmDokumentySzkolenioweWykladyEdit::ClearLecturer()
{
    for (QLineEdit *field : {edIdOsoby, edProwadzacyImie, edProwadzacyNazwisko, edProwadzacyStanowisko})
        field->clear();
}

} // namespace Ochronix
