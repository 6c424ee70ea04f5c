#include "company/hazardcards/frmczynnikiszkodliwe.h"

#include "framework/formats.h"
#include "framework/formbuilder.h"

#include <QAction>
#include <QLineEdit>

namespace Ochronix {

TfrmCzynnikiSzkodliwe::TfrmCzynnikiSzkodliwe(Connection &database, int userID, TModeType mode, QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
{
    setObjectName(QStringLiteral("frmCzynnikiSzkodliwe"));
    setWindowTitle(QStringLiteral("Czynniki szkodliwe"));
    SetListQuery(QStringLiteral("select * from REJESTR_CZYNN_SZKOD where ID_REJESTR_CZYNN_SZKOD_U is not null"));
    AddCondition(QStringLiteral("and (RODZAJ = :RODZAJ) "), QStringLiteral("RODZAJ"),
                 [this]() { return m_rodzaj.isEmpty() ? QVariant() : QVariant(m_rodzaj); });
    edNazwaCzynnika = AddNameFilter(QStringLiteral("Nazwa czynnika:"), QStringLiteral("NAZWA"), QStringLiteral("NAZWA"),
                                    NameMatch::Prefix, "edNazwaCzynnika");
    SetListOrder(QStringLiteral("order by NAZWA"));
    AddColumn(QStringLiteral("NAZWA"), QStringLiteral("Nazwa"));
    for (int i = 1; i <= 3; ++i) {
        const QString n = QString::number(i);
        AddColumn(QStringLiteral("OKRESLENIE_") + n, QStringLiteral("Okreslenie ") + n);
        AddColumn(QStringLiteral("NORMATYW_") + n, QStringLiteral("Normatyw ") + n);
        SetColumnFormat(QStringLiteral("NORMATYW_") + n, ColumnFormat::Number, 2);
        AddColumn(QStringLiteral("JEDNOSTKA_") + n, QStringLiteral("Jednostka ") + n);
    }
    SetEditWindow<TfrmCzynnikiSzkodliweEdit>(QStringLiteral("REJESTR_CZYNN_SZKOD"));
    SetCheckReferencesOnDelete(true);
    actWyszukaj = CreateAction("actWyszukaj", QStringLiteral("Wyszukaj"), QStringLiteral("Wyszukaj czynnik szkodliwy"));
    connect(actWyszukaj, &QAction::triggered, this, [this]() { RefreshData(); });
    InsertToolAction(actWyszukaj);
    SetSearchAction(actWyszukaj);
}

TfrmBaseEditWindow *TfrmCzynnikiSzkodliwe::CreateEditWindow()
{
    auto *window = new TfrmCzynnikiSzkodliweEdit(Database(), UserID(), this);
    window->SetRodzaj(m_rodzaj);
    return window;
}

PickerSpec TfrmCzynnikiSzkodliwe::Picker(const QString &kind, const QString &nameCaption, const QString &chooseCaption,
                                         const QString &chooseHint)
{
    return {.lookup = QStringLiteral(
                "SELECT NAZWA FROM REJESTR_CZYNN_SZKOD WHERE ID_REJESTR_CZYNN_SZKOD = :ID_REJESTR_CZYNN_SZKOD"),
            .chooser = [kind](TfrmBaseWindow &owner) -> TfrmBaseGridWindow * {
                auto *list = new TfrmCzynnikiSzkodliwe(owner.Database(), owner.UserID(), TModeType::mtSelected, &owner);
                list->SetRodzaj(kind);
                return list;
            },
            .shown = {{nameCaption, QStringLiteral("edNazwa")}},
            .chooseCaption = chooseCaption,
            .chooseHint = chooseHint,
            .clearHint =
                kind == QLatin1String("F") ? QStringLiteral("Wyczyść czynnik") : QStringLiteral("Wyczyść związek")};
}

TfrmCzynnikiSzkodliweEdit::TfrmCzynnikiSzkodliweEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmCzynnikiSzkodliweEdit"));
    setWindowTitle(QStringLiteral("Czynniki szkodliwe - edycja"));
    SetTableName(QStringLiteral("REJESTR_CZYNN_SZKOD"));
    FormBuilder form(this);
    form.Add(
        {.name = "edNazwa", .column = "NAZWA", .caption = QStringLiteral("Nazwa:"), .required = true, .width = 60});
    edRodzaj = form.Add<QLineEdit>({.name = "edRodzaj", .column = "RODZAJ", .hidden = true});
    form.Group("gbNormatywy", {}, 5);
    static const char *const definitions[] = {"edOkreslenie1", "edOkreslenie2", "edOkreslenie3"};
    static const char *const definitionColumns[] = {"OKRESLENIE_1", "OKRESLENIE_2", "OKRESLENIE_3"};
    static const char *const limits[] = {"edNormatyw1", "edNormatyw2", "edNormatyw3"};
    static const char *const limitColumns[] = {"NORMATYW_1", "NORMATYW_2", "NORMATYW_3"};
    static const char *const multiples[] = {"edKrotnosc1", "edKrotnosc2", "edKrotnosc3"};
    static const char *const units[] = {"edJednostka1", "edJednostka2", "edJednostka3"};
    static const char *const unitColumns[] = {"JEDNOSTKA_1", "JEDNOSTKA_2", "JEDNOSTKA_3"};
    static const char *const indicators[] = {"edWskaznik1", "edWskaznik2", "edWskaznik3"};
    for (int i = 0; i < 3; ++i) {
        const bool first = i == 0;
        form.Add({.name = definitions[i],
                  .column = definitionColumns[i],
                  .caption = first ? QStringLiteral("Okreslenie:") : QString(),
                  .width = 12});
        edNormatyw[i] = form.Add<QLineEdit>({.name = limits[i],
                                             .column = limitColumns[i],
                                             .caption = first ? QStringLiteral("Normatyw:") : QString(),
                                             .filter = KeyFilter::NumericFloat,
                                             .width = 10});
        // Working values of a measurement, never stored with the factor.
        form.Add({.name = multiples[i],
                  .caption = first ? QStringLiteral("Krotność normy:") : QString(),
                  .kind = FieldKind::Shown,
                  .width = 8});
        form.Add({.name = units[i],
                  .column = unitColumns[i],
                  .caption = first ? QStringLiteral("Jednostka:") : QString(),
                  .width = 8});
        form.Add({.name = indicators[i],
                  .caption = first ? QStringLiteral("Wskaźnik narażenia:") : QString(),
                  .kind = FieldKind::Shown,
                  .filter = KeyFilter::NumericOnly,
                  .width = 8});
    }
}

void TfrmCzynnikiSzkodliweEdit::SetRodzaj(const QString &kind)
{
    edRodzaj->setText(kind);
}

void TfrmCzynnikiSzkodliweEdit::LoadData()
{
    const QString kind = edRodzaj->text();
    TfrmBaseEditWindow::LoadData();
    if (IndexID() == 0)
        edRodzaj->setText(kind);
    // Limit values with two decimals and the decimal comma.
    for (QLineEdit *field : edNormatyw) {
        bool ok = false;
        const double value = Format::parseNumber(field->text(), &ok);
        if (ok && !field->text().trimmed().isEmpty())
            field->setText(QString::number(value, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
    }
}

} // namespace Ochronix
