#include "company/hazardcards/frmstanowiskokarty.h"

#include "core/messageservice.h"
#include "framework/choosers.h"
#include "framework/fields.h"
#include "framework/formbuilder.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace Ochronix {

namespace {
// The catalogue of harmful factors belongs to the risk module, which offers it for choosing
// under this name; its property "Rodzaj" narrows it to one kind of factor.
const char *const catalogueName = "frmCzynnikiSzkodliwe";

PickerSpec factorPicker(const CardKind &card)
{
    const QString kind = card.kind;
    return {.lookup = QStringLiteral(
                "SELECT NAZWA FROM REJESTR_CZYNN_SZKOD WHERE ID_REJESTR_CZYNN_SZKOD = :ID_REJESTR_CZYNN_SZKOD"),
            .chooser = [kind](TfrmBaseWindow &owner) -> TfrmBaseGridWindow * {
                TfrmBaseGridWindow *list =
                    Choosers::createList(QLatin1String(catalogueName), owner.Database(), owner.UserID(), 0, &owner);
                if (!list) {
                    messages().information(
                        &owner,
                        QStringLiteral("Katalog czynników szkodliwych nie jest dostępny w tej wersji programu."),
                        owner.windowTitle());
                    return nullptr;
                }
                list->setProperty("Rodzaj", kind);
                return list;
            },
            .shown = {{card.nameCaption, QStringLiteral("edNazwa")}},
            .chooseCaption = card.chooseCaption,
            .chooseHint = card.chooseHint,
            .clearHint =
                kind == QLatin1String("F") ? QStringLiteral("Wyczyść czynnik") : QStringLiteral("Wyczyść związek")};
}
} // namespace

namespace Cards {

const CardKind &dusts()
{
    static const CardKind card{
        .windowName = "frmStanowiskoKartaPylow",
        .editName = "frmStanowiskoKartaPylowEdit",
        .table = QStringLiteral("REJESTR_CZYNN_PYLOW"),
        .kind = QStringLiteral("P"),
        .caption = QStringLiteral("Karta badań i pomiarów pyłów"),
        .editCaption = QStringLiteral("Karta badań i pomiarów pyłów - edycja"),
        .nameCaption = QStringLiteral("Nazwa związku:"),
        .chooseCaption = QStringLiteral("Wybierz związek"),
        .chooseHint = QStringLiteral("Wybierz związek z listy"),
        .results = {{"WYNIK", QStringLiteral("Wynik pomiaru (NDS)"), QStringLiteral("Wynik pomiaru NDS:")}}};
    return card;
}

const CardKind &chemicals()
{
    static const CardKind card{
        .windowName = "frmStanowiskoKartaCzynnChem",
        .editName = "frmStanowiskoKartaCzynnChemEdit",
        .table = QStringLiteral("REJESTR_CZYNN_CHEMICZ"),
        .kind = QStringLiteral("C"),
        .caption = QStringLiteral("Karta badań i pomiarów czynników chemicznych"),
        .editCaption = QStringLiteral("Karta badań i pomiarów czynników chemicznych - edycja"),
        .nameCaption = QStringLiteral("Nazwa związku:"),
        .chooseCaption = QStringLiteral("Wybierz czynnik"),
        .chooseHint = QStringLiteral("Wybierz związek z listy"),
        .results = {{"WYNIK", QStringLiteral("Wynik pomiaru (NDS)"), QStringLiteral("Ocena NDS:")},
                    {"WYNIK1", QStringLiteral("Wynik pomiaru (NDSP)"), QStringLiteral("Ocena NDSP:")}}};
    return card;
}

const CardKind &physical()
{
    static const CardKind card{
        .windowName = "frmStanowiskoKartaCzynnFiz",
        .editName = "frmStanowiskoKartaCzynnFizEdit",
        .table = QStringLiteral("REJESTR_CZYNN_FIZYCZ"),
        .kind = QStringLiteral("F"),
        .caption = QStringLiteral("Karta badań i pomiarów czynników fizycznych"),
        .editCaption = QStringLiteral("Karta badań i pomiarów czynników fizycznych - edycja"),
        .nameCaption = QStringLiteral("Nazwa czynnika:"),
        .chooseCaption = QStringLiteral("Wybierz czynnik szkodliwy"),
        .chooseHint = QStringLiteral("Wybierz czynnik szkodliwy z listy"),
        .results = {{"WYNIK", QStringLiteral("Wynik pomiaru"), QStringLiteral("Wynik pomiaru:")}}};
    return card;
}

} // namespace Cards

TfrmStanowiskoKarta::TfrmStanowiskoKarta(const CardKind &card, Connection &database, int userID, int positionID,
                                         TModeType mode, QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
    , m_card(card)
{
    setObjectName(QLatin1String(card.windowName));
    setWindowTitle(card.caption);
    const QString key = QStringLiteral("ID_") + card.table;
    QString results;
    for (const CardKind::Result &result : card.results)
        results += QStringLiteral("ch.") + QLatin1String(result.column) + QStringLiteral(", ");
    SetListQuery(QStringLiteral("select ch.%1, sz.NAZWA, ch.DATA_POMIARU, ch.MIEJSCE_POMIARU, ch.WYKONAL, "
                                "ch.METODA_POMIARU, %2ch.INTERPRETACJA "
                                "from %3 as ch "
                                "left outer join REJESTR_CZYNN_SZKOD as sz "
                                "on ch.ID_REJESTR_CZYNN_SZKOD = sz.ID_REJESTR_CZYNN_SZKOD "
                                "where ch.ID_STANOWISKA = :ID_STANOWISKA")
                     .arg(key, results, card.table));
    SetListParam(QStringLiteral("ID_STANOWISKA"), positionID);
    SetEditForeignKey(QStringLiteral("ID_STANOWISKA"), positionID);
    SetListOrder(QStringLiteral("order by ch.DATA_POMIARU, ch.") + key);
    AddColumn(QStringLiteral("NAZWA"), QStringLiteral("Nazwa związku"));
    AddColumn(QStringLiteral("DATA_POMIARU"), QStringLiteral("Data pomiaru"));
    SetColumnFormat(QStringLiteral("DATA_POMIARU"), ColumnFormat::Date);
    AddColumn(QStringLiteral("MIEJSCE_POMIARU"), QStringLiteral("Miejsce pomiaru"));
    AddColumn(QStringLiteral("WYKONAL"), QStringLiteral("Pomiar wykonał"));
    AddColumn(QStringLiteral("METODA_POMIARU"), QStringLiteral("Metoda pomiaru (PN)"));
    for (const CardKind::Result &result : card.results)
        AddColumn(QLatin1String(result.column), result.listCaption);
    AddColumn(QStringLiteral("INTERPRETACJA"), QStringLiteral("Interpretacja"));
}

TfrmStanowiskoKartaEdit::TfrmStanowiskoKartaEdit(const CardKind &card, Connection &database, int userID,
                                                 QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
    , m_picker(factorPicker(card))
{
    setObjectName(QLatin1String(card.editName));
    setWindowTitle(card.editCaption);
    SetTableName(card.table);
    FormBuilder form(this);
    Czynnik = form.Add<TPicker>(
        {.name = "Czynnik", .column = "ID_REJESTR_CZYNN_SZKOD", .kind = FieldKind::Picker, .picker = &m_picker});
    dtDataPomiaru = form.Add<DateEdit>({.name = "dtDataPomiaru",
                                        .column = "DATA_POMIARU",
                                        .caption = QStringLiteral("Data pomiaru:"),
                                        .kind = FieldKind::Date});
    edWykonal = form.Add<QLineEdit>(
        {.name = "edWykonal", .column = "WYKONAL", .caption = QStringLiteral("Wykonał pomiar:"), .width = 50});
    edMiejscePomiaru = form.Add<QLineEdit>(
        {.name = "edMiejscePomiaru", .column = "MIEJSCE_POMIARU", .caption = QStringLiteral("Miejsce pomiaru:")});
    edMetodaPomiaru = form.Add<QLineEdit>(
        {.name = "edMetodaPomiaru", .column = "METODA_POMIARU", .caption = QStringLiteral("Metoda pomiaru (PN):")});
    static const char *const resultNames[] = {"edWynik", "edWynik1"};
    for (int i = 0; i < card.results.size() && i < 2; ++i)
        edWyniki.append(form.Add<QLineEdit>(
            {.name = resultNames[i], .column = card.results[i].column, .caption = card.results[i].editCaption}));
    memInterpretacja = form.Add<QPlainTextEdit>({.name = "memInterpretacja",
                                                 .column = "INTERPRETACJA",
                                                 .caption = QStringLiteral("Interpretacja:"),
                                                 .kind = FieldKind::Memo});
}

} // namespace Ochronix
