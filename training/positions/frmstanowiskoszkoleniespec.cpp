#include "training/positions/frmstanowiskoszkoleniespec.h"

#include "training/registers/frmszkoleniaspecjalistyczne.h"

#include "framework/formbuilder.h"
#include "framework/picker.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace Ochronix {

TfrmStanowiskoSzkolenieSpec::TfrmStanowiskoSzkolenieSpec(Connection &database, int userID, int positionID,
                                                         TModeType mode, QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
{
    setObjectName(QStringLiteral("frmStanowiskoSzkolenieSpec"));
    setWindowTitle(QStringLiteral("Szkolenia specjalistyczne wymagane na stanowisku"));
    SetListQuery(QStringLiteral("select a1.ID_SZKOLENIA_KWALIF_STANOW, a1.ID_STANOWISKA, a1.ID_SZKOLENIA_BADAN_SPEC, "
                                "a1.CZESTOSC, a1.UWAGI, a2.NAZWA "
                                "from SZKOLENIA_KWALIF_STANOW as a1 "
                                "left outer join SZKOLENIA_BADAN_SPEC as a2 "
                                "on a1.ID_SZKOLENIA_BADAN_SPEC = a2.ID_SZKOLENIA_BADAN_SPEC "
                                "where a1.ID_STANOWISKA = :ID_STANOWISKA"));
    SetListParam(QStringLiteral("ID_STANOWISKA"), positionID);
    SetListOrder(QStringLiteral("order by a2.NAZWA"));
    AddColumn(QStringLiteral("NAZWA"), QStringLiteral("Rodzaj szkolenia"));
    AddColumn(QStringLiteral("CZESTOSC"), QStringLiteral("Częstość co"));
    AddColumn(QStringLiteral("UWAGI"), QStringLiteral("Uwagi"));
    SetEditWindow<TfrmStanowiskoSzkolenieSpecEdit>(QStringLiteral("SZKOLENIA_KWALIF_STANOW"));
    SetEditForeignKey(QStringLiteral("ID_STANOWISKA"), positionID);
}

TfrmStanowiskoSzkolenieSpecEdit::TfrmStanowiskoSzkolenieSpecEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmStanowiskoSzkolenieSpecEdit"));
    setWindowTitle(QStringLiteral("Szkolenie specjalistyczne - edycja"));
    SetTableName(QStringLiteral("SZKOLENIA_KWALIF_STANOW"));
    PickerSpec training = TfrmSzkoleniaSpecjalistyczne::Picker();
    training.chooseCaption = QStringLiteral("Wybierz szkolenie");
    training.chooseHint = QStringLiteral("Wybierz szkolenie z listy");
    training.clearHint = QStringLiteral("Wyczyść szkolenie");
    training.gridColumns = 1;
    FormBuilder form(this);
    form.Add(
        m_training,
        {.name = "Szkolenie", .column = "ID_SZKOLENIA_BADAN_SPEC", .kind = FieldKind::Picker, .picker = &training});
    form.Add(edCzestosc, {.name = "edCzestosc", .column = "CZESTOSC", .caption = QStringLiteral("Częstość co:")});
    form.Add(memUwagi,
             {.name = "memUwagi", .column = "UWAGI", .caption = QStringLiteral("Uwagi:"), .kind = FieldKind::Memo});
    edRodzajSzkolenia = m_training->Shown(0);
}

TfrmStanowiskoProgramSzkolen::TfrmStanowiskoProgramSzkolen(Connection &database, int userID, int positionID,
                                                           TModeType mode, QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
{
    setObjectName(QStringLiteral("frmStanowiskoProgramSzkolen"));
    setWindowTitle(QStringLiteral("Program szkoleń"));
    SetListQuery(QStringLiteral("select ID_PROGRAM_SZKOLEN, ID_STANOWISKO, TYTUL_PROGRAMU, OPIS from PROGRAM_SZKOLEN "
                                "where ID_STANOWISKO = :ID_STANOWISKO"));
    SetListParam(QStringLiteral("ID_STANOWISKO"), positionID);
    SetListOrder(QStringLiteral("order by TYTUL_PROGRAMU"));
    AddColumn(QStringLiteral("TYTUL_PROGRAMU"), QStringLiteral("Tytuł programu szkoleń"));
    AddColumn(QStringLiteral("OPIS"), QStringLiteral("Opis"));
    SetEditWindow<TfrmStanowiskoProgramSzkolenEdit>(QStringLiteral("PROGRAM_SZKOLEN"));
    SetEditForeignKey(QStringLiteral("ID_STANOWISKO"), positionID);
}

TfrmStanowiskoProgramSzkolenEdit::TfrmStanowiskoProgramSzkolenEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmStanowiskoProgramSzkolenEdit"));
    setWindowTitle(QStringLiteral("Program szkoleń - edycja"));
    SetTableName(QStringLiteral("PROGRAM_SZKOLEN"));
    FormBuilder form(this);
    form.Add(edTytulProgramu,
             {.name = "edTytulProgramu",
              .column = "TYTUL_PROGRAMU",
              .caption = QStringLiteral("Tytuł programu szkoleń BHP:"),
              .width = 50});
    form.Add(memOpis,
             {.name = "memOpis", .column = "OPIS", .caption = QStringLiteral("Opis:"), .kind = FieldKind::Memo});
}

} // namespace Ochronix
