#include "company/hazardcards/frmstanowiskorejestr.h"

#include "core/messageservice.h"
#include "framework/fields.h"
#include "framework/formbuilder.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>

namespace Ochronix {

TfrmStanowiskoRejestr::TfrmStanowiskoRejestr(Connection &database, int userID, int positionID, TModeType mode,
                                             QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
    , m_positionID(positionID)
{
    setObjectName(QStringLiteral("frmStanowiskoRejestr"));
    setWindowTitle(
        QStringLiteral("Rejestr wyników badań i pomiarów czynników szkodliwych dla zdrowia na stanowisku pracy"));
    SetListQuery(QStringLiteral("select * from REJESTR_CZYNNIKOW_WYNIK where ID_STANOWISKA = :ID_STANOWISKA"));
    SetListParam(QStringLiteral("ID_STANOWISKA"), positionID);
    SetListOrder(QStringLiteral("order by ROK"));
    SetEditForeignKey(QStringLiteral("ID_STANOWISKA"), positionID);
    AddColumn(QStringLiteral("ROK"), QStringLiteral("Rok"));
    AddColumn(QStringLiteral("ILOSC_OGOLEM"), QStringLiteral("Ogółem"));
    AddColumn(QStringLiteral("ILOSC_KOBIETY"), QStringLiteral("Kobiet"));
    AddColumn(QStringLiteral("ILOSC_MLODOCIANYCH"), QStringLiteral("Młodocianych"));
    AddColumn(QStringLiteral("ILOSC_NA_NOCNEJ_ZMIANIE"), QStringLiteral("W porze nocnej"));
    AddColumn(QStringLiteral("ILOSC_PRZEKRACZAJACYCH"), QStringLiteral("Liczba"));
    SetColumnBands({{QStringLiteral("Rok"), {QStringLiteral("ROK")}},
                    {QStringLiteral("Zatrudnienie ogółem"),
                     {QStringLiteral("ILOSC_OGOLEM"), QStringLiteral("ILOSC_KOBIETY"),
                      QStringLiteral("ILOSC_MLODOCIANYCH"), QStringLiteral("ILOSC_NA_NOCNEJ_ZMIANIE")}},
                    {QStringLiteral("Liczba pracujących w warunkach przekroczenia wartości dopuszczalnych"),
                     {QStringLiteral("ILOSC_PRZEKRACZAJACYCH")}}});
    SetEditWindow<TfrmStanowiskoRejestrEdit>(QStringLiteral("REJESTR_CZYNNIKOW_WYNIK"));

    QHBoxLayout *bar = FilterBar();
    auto *lblNrKarty = new QLabel(QStringLiteral("Nr karty:"), this);
    edNrKarty = new QLineEdit(this);
    edNrKarty->setObjectName(QStringLiteral("edNrKarty"));
    edNrKarty->setMaxLength(30);
    lblNrKarty->setBuddy(edNrKarty);
    auto *lblData = new QLabel(QStringLiteral("Data założenia rejestru:"), this);
    dtDataZalozenia = new DateEdit(this);
    dtDataZalozenia->setObjectName(QStringLiteral("dtDataZalozenia"));
    lblData->setBuddy(dtDataZalozenia);
    bar->addWidget(lblNrKarty);
    bar->addWidget(edNrKarty);
    bar->addWidget(lblData);
    bar->addWidget(dtDataZalozenia);
    bar->addStretch();

    actZapisz = CreateAction("actZapisz", QStringLiteral("Zapisz"), QStringLiteral("Zapisz"));
    connect(actZapisz, &QAction::triggered, this, [this]() { SaveHeader(); });
    InsertToolAction(actZapisz);

    // Read before anything can be typed, so that the stored header never replaces typed text.
    loadHeader();
}

void TfrmStanowiskoRejestr::loadHeader()
{
    QSqlQuery q = execSql(Database(),
                          QStringLiteral("SELECT FIRST 1 NR_KARTY, DATA_ZALOZENIA FROM REJESTR_CZYNNIKOW "
                                         "WHERE ID_STANOWISKA = :ID_STANOWISKA ORDER BY ID_REJESTR_CZYNNIKOW"),
                          {{"ID_STANOWISKA", m_positionID}});
    if (!q.next())
        return;
    edNrKarty->setText(q.value(0).toString());
    dtDataZalozenia->setDate(q.value(1).toDate());
}

bool TfrmStanowiskoRejestr::SaveHeader()
{
    if (dtDataZalozenia->isInvalid()) {
        messages().warning(this, QStringLiteral("Pole „Data założenia rejestru” nie zawiera poprawnej daty."),
                           windowTitle());
        dtDataZalozenia->setFocus();
        return false;
    }
    const QVariant number = edNrKarty->text().trimmed().isEmpty() ? QVariant() : QVariant(edNrKarty->text());
    const QVariant founded = dtDataZalozenia->isBlank() ? QVariant() : QVariant(dtDataZalozenia->date());
    try {
        Transaction transaction(Database());
        const QVariant header =
            singleValue(Database(), QStringLiteral("REJESTR_CZYNNIKOW"), QStringLiteral("ID_REJESTR_CZYNNIKOW"),
                        QStringLiteral("ID_STANOWISKA"), m_positionID);
        if (header.isValid() && header.toInt() > 0)
            execSql(
                Database(),
                QStringLiteral("UPDATE REJESTR_CZYNNIKOW SET NR_KARTY = :NR_KARTY, DATA_ZALOZENIA = :DATA_ZALOZENIA "
                               "WHERE ID_REJESTR_CZYNNIKOW = :ID_REJESTR_CZYNNIKOW"),
                {{"NR_KARTY", number}, {"DATA_ZALOZENIA", founded}, {"ID_REJESTR_CZYNNIKOW", header.toInt()}});
        else
            execSql(Database(),
                    QStringLiteral("INSERT INTO REJESTR_CZYNNIKOW (ID_STANOWISKA, NR_KARTY, DATA_ZALOZENIA) "
                                   "VALUES (:ID_STANOWISKA, :NR_KARTY, :DATA_ZALOZENIA)"),
                    {{"ID_STANOWISKA", m_positionID}, {"NR_KARTY", number}, {"DATA_ZALOZENIA", founded}});
        transaction.commit();
    } catch (const DatabaseError &error) {
        messages().error(this, QStringLiteral("Nie można zapisać nagłówka rejestru.\n") + error.message());
        return false;
    }
    return true;
}

TfrmStanowiskoRejestrEdit::TfrmStanowiskoRejestrEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmStanowiskoRejestrEdit"));
    setWindowTitle(QStringLiteral("Rejestr - edycja"));
    SetTableName(QStringLiteral("REJESTR_CZYNNIKOW_WYNIK"));
    FormBuilder form(this);
    form.Add({.name = "edRok", .column = "ROK", .caption = QStringLiteral("Rok:"), .required = true, .width = 6});
    form.Group("gbZatrudnienie", QStringLiteral("Zatrudnienie ogółem"), 2);
    form.Add({.name = "edOgolem", .column = "ILOSC_OGOLEM", .caption = QStringLiteral("Ogółem:"), .width = 6});
    form.Add({.name = "edKobiet", .column = "ILOSC_KOBIETY", .caption = QStringLiteral("Kobiet:"), .width = 6});
    form.Add({.name = "edMlodocianych",
              .column = "ILOSC_MLODOCIANYCH",
              .caption = QStringLiteral("Młodocianych:"),
              .width = 6});
    form.Add({.name = "edWPorzeNocnej",
              .column = "ILOSC_NA_NOCNEJ_ZMIANIE",
              .caption = QStringLiteral("W porze nocnej:"),
              .width = 6});
    form.EndGroup();
    form.Add({.name = "edPrzekraczajacych",
              .column = "ILOSC_PRZEKRACZAJACYCH",
              .caption = QStringLiteral("Liczba pracujących w warunkach przekroczenia wartości dopuszczalnych:"),
              .width = 6});
}

} // namespace Ochronix
