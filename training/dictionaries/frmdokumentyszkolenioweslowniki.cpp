#include "training/dictionaries/frmdokumentyszkolenioweslowniki.h"

#include "framework/formbuilder.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace Ochronix {

TfrmDokumentySzkolenioweRodzaj::TfrmDokumentySzkolenioweRodzaj(Connection &database, int userID, TModeType mode,
                                                               QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
{
    setObjectName(QStringLiteral("frmDokumentySzkolenioweRodzaj"));
    setWindowTitle(QStringLiteral("Rodzaj szkoleń"));
    SetListQuery(QStringLiteral("select * \nfrom BHP_SZKOLENIA_RODZAJ"));
    AddColumn(QStringLiteral("NAZWA"), QStringLiteral("Rodzaj szkolenia"));
    SetEditWindow<TfrmDokumentySzkolenioweRodzajEdit>(QStringLiteral("BHP_SZKOLENIA_RODZAJ"));
    SetCheckReferencesOnDelete(true);
}

PickerSpec TfrmDokumentySzkolenioweRodzaj::Picker()
{
    return {.lookup = QStringLiteral("SELECT NAZWA FROM BHP_SZKOLENIA_RODZAJ WHERE ID_BHP_SZKOLENIA_RODZAJ = "
                                     ":ID_BHP_SZKOLENIA_RODZAJ"),
            .chooser = PickerSpec::ListOf<TfrmDokumentySzkolenioweRodzaj>(),
            .shown = {{{}, QStringLiteral("edRodzaj")}},
            .chooseCaption = QStringLiteral("Wybierz rodzaj szkolenia")};
}

TfrmDokumentySzkolenioweRodzajEdit::TfrmDokumentySzkolenioweRodzajEdit(Connection &database, int userID,
                                                                       QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmDokumentySzkolenioweRodzajEdit"));
    setWindowTitle(QStringLiteral("Rodzaj szkolenia - edycja"));
    SetTableName(QStringLiteral("BHP_SZKOLENIA_RODZAJ"));
    FormBuilder form(this);
    form.Add(
        edNazwa,
        {.name = "edNazwa", .column = "NAZWA", .caption = QStringLiteral("Rodzaj:"), .required = true, .width = 60});
}

TfrmDokumentySzkolenioweTematyka::TfrmDokumentySzkolenioweTematyka(Connection &database, int userID, TModeType mode,
                                                                   QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
{
    setObjectName(QStringLiteral("frmDokumentySzkolenioweTematyka"));
    setWindowTitle(QStringLiteral("Tematyka szkoleń"));
    SetListQuery(QStringLiteral("select * \nfrom BHP_SZKOLENIA_TEMATYKA"));
    AddColumn(QStringLiteral("TEMAT_NAUCZANIA"), QStringLiteral("Temat nauczania"));
    AddColumn(QStringLiteral("GODZINY_TEORETYCZNE"), QStringLiteral("Godziny teoretyczne"));
    AddColumn(QStringLiteral("GODZINY_PRAKTYCZNE"), QStringLiteral("Godziny praktyczne"));
    SetEditWindow<TfrmDokumentySzkolenioweTematykaEdit>(QStringLiteral("BHP_SZKOLENIA_TEMATYKA"));
}

TfrmDokumentySzkolenioweTematykaEdit::TfrmDokumentySzkolenioweTematykaEdit(Connection &database, int userID,
                                                                           QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmDokumentySzkolenioweTematykaEdit"));
    setWindowTitle(QStringLiteral("Tematyka szkoleń - edycja"));
    SetTableName(QStringLiteral("BHP_SZKOLENIA_TEMATYKA"));
    static const PickerSpec rodzaj = TfrmDokumentySzkolenioweRodzaj::Picker();
    FormBuilder form(this);
    form.Add(pkRodzaj,
             {.name = "Rodzaj",
              .column = "ID_BHP_SZKOLENIA_RODZAJ",
              .caption = QStringLiteral("Rodzaj szkolenia:"),
              .kind = FieldKind::Picker,
              .picker = &rodzaj});
    form.Add(memTematNauczania,
             {.name = "memTematNauczania",
              .column = "TEMAT_NAUCZANIA",
              .caption = QStringLiteral("Temat wykładu:"),
              .kind = FieldKind::Memo,
              .required = true});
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
}

} // namespace Ochronix
