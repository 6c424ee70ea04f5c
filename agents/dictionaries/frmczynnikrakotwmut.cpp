#include "agents/dictionaries/frmczynnikrakotwmut.h"

#include "framework/formbuilder.h"

#include <QLineEdit>

namespace Ochronix {

namespace {
const QString kCarcinogens = QStringLiteral("CZYNN_RAKOTW_MUTAGEN");
const QString kBiological = QStringLiteral("CZYNN_RAKOTW_MUTAGEN_B");
} // namespace

TfrmCzynnikRakotwMut::TfrmCzynnikRakotwMut(Connection &database, int userID, TModeType mode, QWidget *parent)
    : TfrmCzynnikRakotwMut(database, userID, mode, parent, kCarcinogens)
{
    setObjectName(QStringLiteral("frmCzynnikRakotwMut"));
    setWindowTitle(
        QStringLiteral("Wykaz substancji, preparatów, czynników lub procesów technologicznych o działaniu rakotwórczym "
                       "lub mutagennym"));
}

TfrmCzynnikRakotwMut::TfrmCzynnikRakotwMut(Connection &database, int userID, TModeType mode, QWidget *parent,
                                           const QString &table)
    : TfrmBaseGridWindow(database, userID, mode, parent)
    , m_table(table)
{
    SetListQuery(QStringLiteral("select ID_%1, NAZWA, KATEGORIA from %1 where 1 = 1 ").arg(table));
    SetListOrder(QStringLiteral("order by NAZWA"));
    edNazwa = AddNameFilter(QStringLiteral("Nazwa czynnika:"), QStringLiteral("NAZWA"), QStringLiteral("NAZWA"),
                            NameMatch::Contains, "edNazwa");
    AddColumn(QStringLiteral("NAZWA"), QStringLiteral("Nazwa czynnika"));
    AddColumn(QStringLiteral("KATEGORIA"), QStringLiteral("Kategoria"));
    actRefresh->setText(QStringLiteral("Wyszukaj"));
    actRefresh->setToolTip(QStringLiteral("Wyszukaj"));
    SetCheckReferencesOnDelete(true);
}

TfrmBaseEditWindow *TfrmCzynnikRakotwMut::CreateEditWindow()
{
    return new TfrmCzynnikRakotwMutEdit(Database(), UserID(), m_table, this);
}

PickerSpec TfrmCzynnikRakotwMut::Picker(const QString &caption)
{
    return {.lookup = QStringLiteral(
                "SELECT NAZWA FROM CZYNN_RAKOTW_MUTAGEN WHERE ID_CZYNN_RAKOTW_MUTAGEN = :ID_CZYNN_RAKOTW_MUTAGEN"),
            .chooser = PickerSpec::ListOf<TfrmCzynnikRakotwMut>(),
            .shown = {{caption}},
            .chooseHint = QStringLiteral("Wybierz czynnik z listy"),
            .clearHint = QStringLiteral("Wyczyść czynnik")};
}

PickerSpec TfrmCzynnikRakotwMut::NamePicker()
{
    return {.chooser = PickerSpec::ListOf<TfrmCzynnikRakotwMut>(),
            .valueColumn = QStringLiteral("NAZWA"),
            .valueIsText = true,
            .chooseHint = QStringLiteral("Wybierz czynnik z listy")};
}

TfrmCzynnikRakotwMutBiolog::TfrmCzynnikRakotwMutBiolog(Connection &database, int userID, TModeType mode,
                                                       QWidget *parent)
    : TfrmCzynnikRakotwMut(database, userID, mode, parent, kBiological)
{
    setObjectName(QStringLiteral("frmCzynnikRakotwMutBiolog"));
    setWindowTitle(QStringLiteral("Wykaz szkodliwych czynników biologicznych"));
}

PickerSpec TfrmCzynnikRakotwMutBiolog::Picker()
{
    return {.lookup = QStringLiteral("SELECT NAZWA FROM CZYNN_RAKOTW_MUTAGEN_B WHERE ID_CZYNN_RAKOTW_MUTAGEN_B = "
                                     ":ID_CZYNN_RAKOTW_MUTAGEN_B"),
            .chooser = PickerSpec::ListOf<TfrmCzynnikRakotwMutBiolog>(),
            .shown = {{QStringLiteral("Nazwa czynnika:")}},
            .chooseHint = QStringLiteral("Wybierz czynnik z listy"),
            .clearHint = QStringLiteral("Wyczyść czynnik")};
}

TfrmCzynnikRakotwMutEdit::TfrmCzynnikRakotwMutEdit(Connection &database, int userID, const QString &table,
                                                   QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmCzynnikRakotwMutEdit"));
    setWindowTitle(QStringLiteral("Czynniki rakotwórcze lub mutagenne - edycja"));
    SetTableName(table);
    FormBuilder form(this);
    form.Add(edNazwa,
             {.name = "edNazwa",
              .column = "NAZWA",
              .caption = QStringLiteral("Nazwa czynnika:"),
              .required = true,
              .width = 60});
    form.Add(edKategoria, {.name = "edKategoria", .column = "KATEGORIA", .caption = QStringLiteral("Kategoria:")});
}

} // namespace Ochronix
