#include "training/documents/frmdokumentyszkolenioweedit.h"

#include "core/connection.h"
#include "framework/detailgrid.h"
#include "framework/fields.h"
#include "framework/formbuilder.h"
#include "training/documents/certificatenumbers.h"
#include "training/documents/frmdokumentyszkolenioweegzaminatorzyedit.h"
#include "training/documents/frmdokumentyszkolenioweuczestnicywybierz.h"
#include "training/documents/frmgeneratorzaswiadczen.h"
#include "training/documents/trainingkinds.h"
#include "training/documents/wykladytabs.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Ochronix {

namespace {

const QString nrSwiadectwa = QStringLiteral("NR_SWIADECTWA");
const QString dataNastSzkolenia = QStringLiteral("DATA_NAST_SZKOLENIA");
const QString komorka = QStringLiteral("KOMORKA");

const QList<DetailColumn> &participantColumns()
{
    static const QList<DetailColumn> columns{
        {.caption = QStringLiteral("Lp."), .kind = CellKind::RowNumber, .width = 35},
        {.field = nrSwiadectwa, .caption = QStringLiteral("Nr świadectwa"), .width = 77},
        {.field = QStringLiteral("IMIE"), .caption = QStringLiteral("Imiona uczestnika"), .width = 130},
        {.field = QStringLiteral("NAZWISKO"), .caption = QStringLiteral("Nazwisko uczestnika"), .width = 130},
        {.field = QStringLiteral("DATA_URODZENIA"),
         .caption = QStringLiteral("Data urodzenia"),
         .kind = CellKind::Date},
        {.field = QStringLiteral("MIEJSCE_URODZENIA"), .caption = QStringLiteral("Miejsce urodzenia")},
        {.field = QStringLiteral("STANOWISKO"), .caption = QStringLiteral("Stanowisko"), .width = 120},
        // The unit alone does not make a participant.
        {.field = komorka, .caption = QStringLiteral("Komórka organizacyjna"), .width = 120, .counts = false},
        {.field = QStringLiteral("OCENA"),
         .caption = QStringLiteral("Ocena"),
         .kind = CellKind::Choice,
         .items = {QString(), QStringLiteral("Zaliczono"), QStringLiteral("Nie zaliczono")}},
        {.field = dataNastSzkolenia,
         .caption = QStringLiteral("Data następnego szkolenia"),
         .kind = CellKind::Date,
         .width = 132},
        {.caption = QStringLiteral("Usuń"), .kind = CellKind::Delete},
    };
    return columns;
}

} // namespace

TfrmDokumentySzkolenioweEdit::TfrmDokumentySzkolenioweEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmDokumentySzkolenioweEdit"));
    setWindowTitle(QStringLiteral("Szkolenia BHP - edycja"));
    SetTableName(QStringLiteral("BHP_SZKOLENIA"));
    AddExtraField(QStringLiteral("ID_PROWADZACY"));

    FormBuilder form(this);
    form.Page("tsSzkolenie", QStringLiteral("Szkolenie"));
    form.Group("gbSzkolenie", {}, 1);
    form.Add(cbRodzajSzkolenia,
             {.name = "cbRodzajSzkolenia",
              .column = "RODZAJ_SZKOLENIA",
              .caption = QStringLiteral("Rodzaj szkolenia:"),
              .kind = FieldKind::List,
              .width = 80,
              .items = Training::trainingKindNames()});
    form.Add(cbFormaSzkolenia,
             {.name = "cbFormaSzkolenia",
              .column = "FORMA_SZKOLEN",
              .caption = QStringLiteral("Forma szkolenia:"),
              .kind = FieldKind::List,
              .width = 30});
    form.Add(edOrganizator,
             {.name = "edOrganizator",
              .column = "ORGANIZATOR",
              .caption = QStringLiteral("Zorganizowane przez:"),
              .width = 60});
    form.Group("gbTerminy", {}, 2);
    form.Add(dtDataSzkoleniaOd,
             {.name = "dtDataSzkoleniaOd",
              .column = "DATA_SZKOLENIA_OD",
              .caption = QStringLiteral("Data szkolenia od:"),
              .kind = FieldKind::Date});
    form.Add(dtDataSzkoleniaDo,
             {.name = "dtDataSzkoleniaDo",
              .column = "DATA_SZKOLENIA_DO",
              .caption = QStringLiteral("Data szkolenia do:"),
              .kind = FieldKind::Date});
    form.Add(dtDataEgzaminu,
             {.name = "dtDataEgzaminu",
              .column = "DATA_EGZAMINU",
              .caption = QStringLiteral("Data egzaminu:"),
              .kind = FieldKind::Date});
    form.Add(dtNastSzkolenie,
             {.name = "dtNastSzkolenie",
              .column = "NAST_SZKOLENIE",
              .caption = QStringLiteral("Termin następnego szkolenia nie później niż:"),
              .kind = FieldKind::Date});
    form.Add(edMiejscowosc,
             {.name = "edMiejscowosc", .column = "MIEJSCOWOSC", .caption = QStringLiteral("Miejscowość:")});
    form.Add(dtData, {.name = "dtData", .column = "DATA", .caption = QStringLiteral("Data:"), .kind = FieldKind::Date});
    gbInstruktaz = form.Group("gbInstruktaz", {}, 1);
    form.Add(edInstrOgolny,
             {.name = "edInstrOgolny",
              .column = "INSTR_OGOLNY",
              .caption = QStringLiteral("Imię i nazwisko przeprowadzającego instruktaż ogólny"),
              .width = 40});
    form.Add(edInstrStanowiskowy,
             {.name = "edInstrStanowiskowy",
              .column = "INSTR_STANOWISKOWY",
              .caption = QStringLiteral("Imię i nazwisko przeprowadzającego instruktaż stanowiskowy"),
              .width = 40});
    form.EndGroup();
    form.Stretch();

    QWidget *wyklady = form.Page("tsWyklady", QStringLiteral("Wykłady"));
    pnlWyklady = new TWykladyTabs(this, wyklady);
    form.AddWidget(pnlWyklady);

    form.Page("tsUczestnicy", QStringLiteral("Uczestnicy"));
    auto *buttons = new QWidget;
    auto *line = new QHBoxLayout(buttons);
    line->setContentsMargins(0, 0, 0, 0);
    const auto button = [&form, buttons, line](QPushButton *&member, const char *name, const QString &caption) {
        member = form.Make<QPushButton>({.name = name, .caption = caption, .kind = FieldKind::Button}, buttons);
        line->addWidget(member);
    };
    button(btnPowiekszListe, "btnPowiekszListe", QStringLiteral("Powiększ listę uczestników"));
    button(btnDodajUczestnikow, "btnDodajUczestnikow", QStringLiteral("Dodaj uczestników z listy pracowników"));
    button(btnGenerujNumeracje, "btnGenerujNumeracje", QStringLiteral("Generuj numerację"));
    line->addStretch();
    form.AddWidget(buttons);
    gridUczestnicy = new TDetailGrid(this, QStringLiteral("BHP_SZKOLENIA_UCZESTN"), QStringLiteral("ID_BHP_SZKOLENIA"),
                                     participantColumns());
    gridUczestnicy->setObjectName(QStringLiteral("gridUczestnicy"));
    gridUczestnicy->SetPartCaption(QStringLiteral("Uczestnicy"));
    gridUczestnicy->SetOrderBy(QStringLiteral("ID_BHP_SZKOLENIA_UCZESTN"));
    gridUczestnicy->SetMinimumLines(1);
    form.AddWidget(gridUczestnicy);

    QWidget *komisja = form.Page("tsKomisja", QStringLiteral("Komisja egzaminacyjna"));
    auto *members = new QVBoxLayout;
    const QStringList roles{QStringLiteral("Przewodniczący:"), QStringLiteral("Członek:"), QStringLiteral("Członek:")};
    for (int i = 0; i < 3; ++i) {
        auto *box = new QGroupBox(roles.at(i), komisja);
        box->setObjectName(QStringLiteral("gbEgzaminator%1").arg(i + 1));
        frmEgzaminator[i] = new TfrmDokumentySzkolenioweEgzaminatorzyEdit(database, userID, box);
        frmEgzaminator[i]->EmbedIn(box);
        frmEgzaminator[i]->SetPartCaption(roles.at(i) == roles.first() ? QStringLiteral("Przewodniczący komisji")
                                                                       : QStringLiteral("Członek komisji %1").arg(i));
        members->addWidget(box, 1);
    }
    auto *membersPanel = new QWidget(komisja);
    membersPanel->setLayout(members);
    form.AddWidget(membersPanel);

    SetPageNavigation();

    AddSavePart(pnlWyklady);
    AddSavePart(gridUczestnicy);
    for (TfrmDokumentySzkolenioweEgzaminatorzyEdit *member : frmEgzaminator)
        AddSavePart(member);

    connect(cbRodzajSzkolenia, &QComboBox::currentTextChanged, this, [this] {
        if (IsLoading())
            return;
        ApplyKind();
        rebuildForms({});
    });
    connect(dtNastSzkolenie, &QLineEdit::textChanged, this, [this] {
        if (!IsLoading())
            nextTrainingChanged();
    });
    connect(btnPowiekszListe, &QPushButton::clicked, this, [this] { gridUczestnicy->AddLine(); });
    connect(btnDodajUczestnikow, &QPushButton::clicked, this,
            &TfrmDokumentySzkolenioweEdit::AddParticipantsFromEmployees);
    connect(btnGenerujNumeracje, &QPushButton::clicked, this, &TfrmDokumentySzkolenioweEdit::GenerateNumbering);
    rebuildForms({});
}

QVariant TfrmDokumentySzkolenioweEdit::GetExtraFieldValue(const QString &column)
{
    if (column == QLatin1String("ID_PROWADZACY"))
        return m_idProwadzacy;
    return TfrmBaseEditWindow::GetExtraFieldValue(column);
}

void TfrmDokumentySzkolenioweEdit::SetExtraFieldValue(const QString &column, const QVariant &value)
{
    if (column == QLatin1String("ID_PROWADZACY"))
        m_idProwadzacy = value;
    else
        TfrmBaseEditWindow::SetExtraFieldValue(column, value);
}

void TfrmDokumentySzkolenioweEdit::LoadData()
{
    m_idProwadzacy = QVariant();
    TfrmBaseEditWindow::LoadData();
    const QString forma = cbFormaSzkolenia->currentText();
    const QVariant key = IndexID() > 0 ? QVariant(IndexID()) : QVariant();
    pnlWyklady->Load(IndexID());
    gridUczestnicy->Load(key);
    // Chairman first: the members in the order of their keys, which they were written in.
    QList<int> members;
    if (IndexID() > 0) {
        QSqlQuery q = execSql(Database(),
                              QStringLiteral("SELECT ID_BHP_SZKOLENIA_EGZAMINAT FROM BHP_SZKOLENIA_EGZAMINAT WHERE "
                                             "ID_BHP_SZKOLENIA=:ID_BHP_SZKOLENIA ORDER BY ID_BHP_SZKOLENIA_EGZAMINAT"),
                              {{"ID_BHP_SZKOLENIA", IndexID()}});
        while (q.next())
            members << q.value(0).toInt();
    }
    for (int i = 0; i < 3; ++i)
        frmEgzaminator[i]->Bind(key, members.value(i));
    ApplyKind();
    rebuildForms(forma); // the stored form, whether the kind offers it or not
    if (PageControl())
        PageControl()->setCurrentIndex(0);
}

void TfrmDokumentySzkolenioweEdit::rebuildForms(const std::optional<QString> &text)
{
    const int index = cbFormaSzkolenia->currentIndex();
    const QSignalBlocker block(cbFormaSzkolenia);
    cbFormaSzkolenia->clear();
    cbFormaSzkolenia->addItems(Training::trainingForms(cbRodzajSzkolenia->currentText()));
    if (text)
        cbFormaSzkolenia->setCurrentText(*text);
    else if (index >= 0 && index < cbFormaSzkolenia->count())
        cbFormaSzkolenia->setCurrentIndex(index);
    else
        cbFormaSzkolenia->setCurrentIndex(-1);
}

void TfrmDokumentySzkolenioweEdit::ApplyKind()
{
    const bool initial = Training::isInitialTraining(cbRodzajSzkolenia->currentText());
    dtNastSzkolenie->setEnabled(!initial);
    gbInstruktaz->setVisible(initial);
    btnGenerujNumeracje->setEnabled(!initial);
    gridUczestnicy->SetColumnHidden(nrSwiadectwa, initial);
    gridUczestnicy->SetColumnHidden(dataNastSzkolenia, initial);
    gridUczestnicy->SetColumnHidden(komorka, !initial);
}

void TfrmDokumentySzkolenioweEdit::nextTrainingChanged()
{
    const QDate date = dtNastSzkolenie->date();
    for (int line = 0; line < gridUczestnicy->LineCount(); ++line)
        if (!gridUczestnicy->IsLineEmpty(line))
            gridUczestnicy->SetValue(line, dataNastSzkolenia, date.isValid() ? QVariant(date) : QVariant());
}

void TfrmDokumentySzkolenioweEdit::GenerateNumbering()
{
    TfrmGeneratorZaswiadczen dialog(Database(), UserID(), dtNastSzkolenie->date(), this);
    if (dialog.exec() == QDialog::Accepted)
        ApplyNumbering(dialog.Result());
}

void TfrmDokumentySzkolenioweEdit::ApplyNumbering(const Numbering &numbering)
{
    if (!numbering.continueNumbering)
        for (int line = 0; line < gridUczestnicy->LineCount(); ++line)
            gridUczestnicy->SetValue(line, nrSwiadectwa, QVariant());
    const int year = Training::certificateYear(dtDataEgzaminu->date(), QDate::currentDate());
    for (int line = 0; line < gridUczestnicy->LineCount(); ++line) {
        if (gridUczestnicy->IsLineEmpty(line))
            continue;
        if (!gridUczestnicy->Text(line, nrSwiadectwa).contains(QLatin1Char('/'))) {
            QStringList numbers;
            for (int other = 0; other < gridUczestnicy->LineCount(); ++other)
                numbers << gridUczestnicy->Text(other, nrSwiadectwa);
            gridUczestnicy->SetValue(line, nrSwiadectwa, Training::nextCertificateNumber(numbers, year));
        }
        if (numbering.saveResult)
            gridUczestnicy->SetValue(line, QStringLiteral("OCENA"), numbering.result);
        if (numbering.saveNextTraining)
            gridUczestnicy->SetValue(line, dataNastSzkolenia,
                                     numbering.nextTraining.isValid() ? QVariant(numbering.nextTraining) : QVariant());
    }
}

void TfrmDokumentySzkolenioweEdit::AddParticipantsFromEmployees()
{
    TfrmDokumentySzkolenioweUczestnicyWybierz chooser(Database(), UserID(), ForeignKeyValue().toInt(), this);
    if (chooser.exec() == QDialog::Accepted)
        RunGuarded([this, &chooser] { AddParticipants(chooser.ChosenKeys()); });
}

void TfrmDokumentySzkolenioweEdit::AddParticipants(const QList<QVariant> &employees)
{
    const QDate next = dtNastSzkolenie->date();
    for (const QVariant &employee : employees) {
        QSqlQuery q =
            execSql(Database(),
                    QStringLiteral("SELECT p.IMIE, p.NAZWISKO, p.DATA_URODZENIA, p.MIEJSCE_URODZENIA, s.NAZWA, "
                                   "p.IMIE_2, s.KOMORKA_ORGANIZACYJNA FROM PRACOWNIK p "
                                   " LEFT JOIN STANOWISKO s ON p.ID_STANOWISKO_PRACY = s.ID_STANOWISKO"
                                   " WHERE p.ID_PRACOWNIK=:ID_PRACOWNIK"),
                    {{"ID_PRACOWNIK", employee}});
        if (!q.next())
            continue;
        const int line = gridUczestnicy->NextFreeLine();
        const QString names = (q.value(QStringLiteral("IMIE")).toString() + QLatin1Char(' ')
                               + q.value(QStringLiteral("IMIE_2")).toString())
                                  .trimmed();
        gridUczestnicy->SetValue(line, QStringLiteral("IMIE"), names);
        gridUczestnicy->SetValue(line, QStringLiteral("NAZWISKO"), q.value(QStringLiteral("NAZWISKO")));
        gridUczestnicy->SetValue(line, QStringLiteral("DATA_URODZENIA"), q.value(QStringLiteral("DATA_URODZENIA")));
        gridUczestnicy->SetValue(line, QStringLiteral("MIEJSCE_URODZENIA"),
                                 q.value(QStringLiteral("MIEJSCE_URODZENIA")));
        gridUczestnicy->SetValue(line, QStringLiteral("STANOWISKO"), q.value(QStringLiteral("NAZWA")));
        gridUczestnicy->SetValue(line, komorka, q.value(QStringLiteral("KOMORKA_ORGANIZACYJNA")));
        gridUczestnicy->SetValue(line, dataNastSzkolenia, next.isValid() ? QVariant(next) : QVariant());
    }
}

bool TfrmDokumentySzkolenioweEdit::SaveData()
{
    // Initial training has no next-training date: its participants are saved without one.
    if (!dtNastSzkolenie->isEnabled())
        for (int line = 0; line < gridUczestnicy->LineCount(); ++line)
            gridUczestnicy->SetValue(line, dataNastSzkolenia, QVariant());
    return TfrmBaseEditWindow::SaveData();
}

} // namespace Ochronix
