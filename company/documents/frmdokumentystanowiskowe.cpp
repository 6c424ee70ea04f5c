#include "company/documents/frmdokumentystanowiskowe.h"
#include "company/examinations/frmstanowiskobadaniespec.h"
#include "company/hazardcards/frmstanowiskokarty.h"
#include "company/hazardcards/frmstanowiskorejestr.h"
#include "company/ppe/frmstanowiskobhpsrodki.h"
#include "company/structure/frmstanowisko.h"
#include "company/structure/frmstanowiskoedit.h"

#include <QMenu>

namespace Ochronix {

namespace {
// Windows of the training module, run as its commands on the position list.
const QString positionList = QStringLiteral("frmStanowisko");
} // namespace

TfrmDokumentyStanowiskowe::TfrmDokumentyStanowiskowe(Connection &database, int userID, int entityID, TModeType mode,
                                                     QWidget *parent)
    : TfrmDokumentyLista(database, userID, entityID, mode, parent)
{
    setObjectName(QStringLiteral("frmDokumentyStanowiskowe"));
    setWindowTitle(QStringLiteral("Dokumenty stanowiskowe"));
    SetListQuery(QStringLiteral("select dp.ID_STANOWISKO_DOKUMENT, p.ID_STANOWISKO, p.NAZWA, dp.DATA "
                                "from STANOWISKO_DOKUMENT as dp "
                                "join STANOWISKO as p on dp.ID_STANOWISKO = p.ID_STANOWISKO "
                                "where p.ID_PODMIOT_GOSPODARCZY = :ID_PODMIOT_GOSPODARCZY"));
    SetListParam(QStringLiteral("ID_PODMIOT_GOSPODARCZY"), entityID);
    SetListOrder(QStringLiteral("order by p.NAZWA, dp.ID_STANOWISKO_DOKUMENT"));
    AddColumn(QStringLiteral("NAZWA"), QStringLiteral("Nazwa stanowiska"));
    AddColumn(QStringLiteral("DATA"), QStringLiteral("Data utworzenia"));
    SetColumnFormat(QStringLiteral("DATA"), ColumnFormat::Date);
    SetRowCaption({QStringLiteral("NAZWA")});

    QMenu *menu = CreateCommandsButton("DokumentyStanowiskowe", QStringLiteral("Dokumenty stanowiskowe"));
    QMenu *info = menu->addMenu(QStringLiteral("Informacje o stanowisku"));
    AddCommand(info, "actInformacjeOStanowisku", QStringLiteral("Informacje o stanowisku"),
               [this]() { EditPosition(); });
    AddCommand(info, "actProgramSzkolen", QStringLiteral("Program szkoleń"),
               [this]() { RunSubjectCommand(positionList, QStringLiteral("Program szkoleń")); });
    QMenu *details = menu->addMenu(QStringLiteral("Informacje szczegółowe"));
    AddCommand(details, "actBadaniaSpecjalistyczne", QStringLiteral("Badania lekarskie - specjalistyczne"),
               [this]() { OpenForSubject<TfrmStanowiskoBadanieSpec>(); });
    AddCommand(details, "actSrodkiBHP", QStringLiteral("Odzież i środki BHP"),
               [this]() { OpenForSubject<TfrmStanowiskoBHPSrodki>(); });
    AddCommand(details, "actSzkoleniaSpecjalistyczne", QStringLiteral("Szkolenia specjalistyczne"),
               [this]() { RunSubjectCommand(positionList, QStringLiteral("Szkolenia specjalistyczne")); });
    QMenu *factors = details->addMenu(QStringLiteral("Czynniki szkodliwe"));
    AddCommand(factors, "actRejestr", QStringLiteral("Rejestr wyników badań i pomiarów czynników szkodliwych"),
               [this]() { OpenForSubject<TfrmStanowiskoRejestr>(); });
    AddCommand(factors, "actKartaChemiczne", QStringLiteral("Karta badań i pomiarów czynników chemicznych"),
               [this]() { OpenForSubject<TfrmStanowiskoKartaCzynnChem>(); });
    AddCommand(factors, "actKartaPyly", QStringLiteral("Karta badań i pomiarów pyłów"),
               [this]() { OpenForSubject<TfrmStanowiskoKartaPylow>(); });
    AddCommand(factors, "actKartaFizyczne", QStringLiteral("Karta badań i pomiarów czynników fizycznych"),
               [this]() { OpenForSubject<TfrmStanowiskoKartaCzynnFiz>(); });
}

void TfrmDokumentyStanowiskowe::EditPosition()
{
    if (SubjectKey() <= 0)
        return;
    TfrmStanowiskoEdit window(Database(), UserID(), this);
    window.SetTableName(QStringLiteral("STANOWISKO"));
    window.SetIndexID(SubjectKey());
    if (window.exec() == QDialog::Accepted)
        RefreshData();
}

TfrmBaseEditWindow *TfrmDokumentyStanowiskowe::CreateEditWindow()
{
    return new TfrmDokumentyStanowiskoweEdit(Database(), UserID(), EntityID(), this);
}

TfrmBaseGridWindow *TfrmDokumentyStanowiskowe::CreateSubjectList()
{
    return new TfrmStanowisko(Database(), UserID(), EntityID(), TModeType::mtNormal, this);
}

namespace {
PickerSpec positionPicker(int entityID)
{
    PickerSpec spec = TfrmStanowisko::Picker([entityID]() { return entityID; });
    const PickerSpec::Chooser list = spec.chooser;
    spec.chooser = [list](TfrmBaseWindow &owner) {
        TfrmBaseGridWindow *chooser = list(owner);
        chooser->actAdd->setVisible(false);
        return chooser;
    };
    spec.lookup = QStringLiteral("SELECT NAZWA FROM STANOWISKO WHERE ID_STANOWISKO = :ID_STANOWISKO");
    spec.shown = {{QStringLiteral("Nazwa stanowiska:")}};
    spec.valueColumn = QStringLiteral("ID_STANOWISKO");
    spec.chooseCaption = QStringLiteral("Wybierz stanowisko");
    spec.chooseHint = QStringLiteral("Wybierz stanowisko z listy");
    spec.clearHint = QStringLiteral("Wyczyść stanowisko");
    return spec;
}
} // namespace

TfrmDokumentyStanowiskoweEdit::TfrmDokumentyStanowiskoweEdit(Connection &database, int userID, int entityID,
                                                             QWidget *parent)
    : TfrmDokumentEdit({.table = QStringLiteral("STANOWISKO_DOKUMENT"),
                        .column = QStringLiteral("ID_STANOWISKO"),
                        .duplicateMessage = QStringLiteral(
                            "Jest już utworzony dokument stanowiskowy dla tego stanowiska. Nie możesz utworzyć "
                            "wielu dokumentów stanowiskowych dla jednego stanowiska.")},
                       positionPicker(entityID), database, userID, parent)
{
    setObjectName(QStringLiteral("frmDokumentyStanowiskoweEdit"));
    setWindowTitle(QStringLiteral("Dokumenty stanowiskowe - edycja"));
}

} // namespace Ochronix
