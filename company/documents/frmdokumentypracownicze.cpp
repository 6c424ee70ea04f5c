#include "company/documents/frmdokumentypracownicze.h"
#include "company/documents/frmpracownikoswiadczenie.h"
#include "company/documents/frmpracownikzakresobowiazkowedit.h"
#include "company/employees/frmhistoriakursow.h"
#include "company/employees/frmhistoriazatrudnienia.h"
#include "company/employees/frmpracownik.h"
#include "company/examinations/frmpracownikbadanieprofilaktyczne.h"
#include "company/examinations/frmpracownikbadanieskierowanie.h"
#include "company/examinations/frmpracownikbadaniewykonane.h"
#include "company/examinations/frmpracownikbadaniewymagane.h"
#include "company/ppe/frmpracownikbhpnaleznesrodki.h"
#include "company/ppe/frmpracownikbhpwydanesrodki.h"
#include "company/ppe/frmpracownikbhpwydanesrodkiprint.h"

#include "core/messageservice.h"
#include "framework/moduleregistry.h"

#include <QAction>
#include <QMenu>

namespace Ochronix {

TfrmDokumentyPracownicze::TfrmDokumentyPracownicze(Connection &database, int userID, int entityID, TModeType mode,
                                                   QWidget *parent)
    : TfrmDokumentyLista(database, userID, entityID, mode, parent)
{
    setObjectName(QStringLiteral("frmDokumentyPracownicze"));
    setWindowTitle(QStringLiteral("Dokumenty pracownicze"));
    SetListQuery(QStringLiteral("select dp.ID_PRACOWNIK_DOKUMENT, p.ID_PRACOWNIK, p.IMIE, p.NAZWISKO, p.PESEL, dp.DATA "
                                "from PRACOWNIK_DOKUMENT as dp "
                                "join PRACOWNIK as p on dp.ID_PRACOWNIK = p.ID_PRACOWNIK "
                                "where p.ID_PODMIOT_GOSPODARCZY = :ID_PODMIOT_GOSPODARCZY"));
    SetListParam(QStringLiteral("ID_PODMIOT_GOSPODARCZY"), entityID);
    SetListOrder(QStringLiteral("order by p.NAZWISKO, p.IMIE, dp.ID_PRACOWNIK_DOKUMENT"));
    AddColumn(QStringLiteral("IMIE"), QStringLiteral("Imię"));
    AddColumn(QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"));
    AddColumn(QStringLiteral("PESEL"), QStringLiteral("PESEL"));
    AddColumn(QStringLiteral("DATA"), QStringLiteral("Data utworzenia"));
    SetColumnFormat(QStringLiteral("DATA"), ColumnFormat::Date);
    SetRowCaption({QStringLiteral("IMIE"), QStringLiteral("NAZWISKO")});

    QMenu *menu = CreateCommandsButton("DokumentyPracownicze", QStringLiteral("Dokumenty pracownicze"));
    QMenu *info = menu->addMenu(QStringLiteral("Informacje o pracowniku"));
    AddCommand(info, "actHistoriaZatrudnienia", QStringLiteral("Dotychczasowe zatrudnienie"),
               [this]() { OpenForSubject<TfrmHistoriaZatrudnienia>(); });
    AddCommand(info, "actHistoriaKursow", QStringLiteral("Kursy, szkolenia"),
               [this]() { OpenForSubject<TfrmHistoriaKursow>(); });
    QMenu *employment = menu->addMenu(QStringLiteral("Dokumenty związane z zatrudnieniem"));
    AddCommand(employment, "actOswiadczenie", QStringLiteral("Oświadczenie o zapoznaniu się"), [this]() {
        EditSubjectRow<TfrmPracownikOswiadczenie>(QStringLiteral("OSWIADCZ_O_ZAPOZNANIU"),
                                                  QStringLiteral("ID_PRACOWNIK"));
    });
    AddCommand(employment, "actZakresObowiazkow", QStringLiteral("Zakres obowiązków"), [this]() {
        EditSubjectRow<TfrmPracownikZakresObowiazkowEdit>(QStringLiteral("ZAKRES_ODPOWIEDZIALNOSCI"),
                                                          QStringLiteral("ID_PRACOWNIK"));
    });
    QMenu *during = menu->addMenu(QStringLiteral("Dokumenty w trakcie stosunku pracy"));
    QMenu *examinations = during->addMenu(QStringLiteral("Badania lekarskie"));
    AddCommand(examinations, "actSkierowania", QStringLiteral("Skierowania na badania profilaktyczne"),
               [this]() { OpenForSubject<TfrmPracownikBadanieSkierowanie>(); });
    examinations->addSeparator();
    AddCommand(examinations, "actBadaniaProfilaktyczne", QStringLiteral("Badania profilaktyczne"),
               [this]() { OpenForSubject<TfrmPracownikBadanieProfilaktyczne>(); });
    AddCommand(examinations, "actBadaniaWymagane", QStringLiteral("Wymagane badania specjalistyczne"),
               [this]() { OpenForSubject<TfrmPracownikBadanieWymagane>(); });
    AddCommand(examinations, "actBadaniaWykonane", QStringLiteral("Wykonane badania specjalistyczne"),
               [this]() { OpenForSubject<TfrmPracownikBadanieWykonane>(); });
    QMenu *equipment = during->addMenu(QStringLiteral("Odzież i środki BHP"));
    AddCommand(equipment, "actNalezneSrodki", QStringLiteral("Należne środki BHP"),
               [this]() { OpenForSubject<TfrmPracownikBHPNalezneSrodki>(); });
    AddCommand(equipment, "actWydaneSrodki", QStringLiteral("Wydane środki BHP"),
               [this]() { OpenForSubject<TfrmPracownikBHPWydaneSrodki>(); });
    AddCommand(menu, "actSzkolenia", QStringLiteral("Szkolenia"), [this]() {
        if (!ModuleRegistry::instance().open(QStringLiteral("frmSzkolenia")))
            messages().information(this, notAvailableText(QStringLiteral("Szkolenia")), windowTitle());
    });

    actWydaneSrodkiBHP = new QAction(QStringLiteral("Wydane środki BHP ..."), this);
    actWydaneSrodkiBHP->setObjectName(QStringLiteral("actWydaneSrodkiBHPPrint"));
    connect(actWydaneSrodkiBHP, &QAction::triggered, this, [this]() {
        RunGuarded([this]() {
            if (RowCount() == 0 || CurrentKey() <= 0)
                return;
            TfrmPracownikBHPWydaneSrodkiPrint manager(Database(), UserID(), CurrentKey(), this);
            manager.SetPrevCaption(RowCaption());
            manager.exec();
        });
    });
    AddReportAction(actWydaneSrodkiBHP);
}

TfrmBaseEditWindow *TfrmDokumentyPracownicze::CreateEditWindow()
{
    return new TfrmDokumentyPracowniczeEdit(Database(), UserID(), EntityID(), this);
}

TfrmBaseGridWindow *TfrmDokumentyPracownicze::CreateSubjectList()
{
    return new TfrmPracownik(Database(), UserID(), EntityID(), TModeType::mtNormal, this);
}

namespace {
PickerSpec employeePicker(int entityID)
{
    PickerSpec spec = TfrmPracownik::Picker([entityID]() { return entityID; });
    const PickerSpec::Chooser list = spec.chooser;
    spec.chooser = [list](TfrmBaseWindow &owner) {
        TfrmBaseGridWindow *chooser = list(owner);
        chooser->actAdd->setVisible(false);
        return chooser;
    };
    spec.valueColumn = QStringLiteral("ID_PRACOWNIK");
    spec.chooseCaption = QStringLiteral("Wybierz pracownika");
    spec.chooseHint = QStringLiteral("Wybierz pracownika z listy");
    spec.clearHint = QStringLiteral("Wyczyść dane pracownika");
    return spec;
}
} // namespace

TfrmDokumentyPracowniczeEdit::TfrmDokumentyPracowniczeEdit(Connection &database, int userID, int entityID,
                                                           QWidget *parent)
    : TfrmDokumentEdit({.table = QStringLiteral("PRACOWNIK_DOKUMENT"),
                        .column = QStringLiteral("ID_PRACOWNIK"),
                        .duplicateMessage = QStringLiteral(
                            "Jest już utworzony dokument pracowniczy dla tego pracownika. Nie możesz utworzyć "
                            "wielu dokumentów pracowniczych dla jednego pracownika.")},
                       employeePicker(entityID), database, userID, parent)
{
    setObjectName(QStringLiteral("frmDokumentyPracowniczeEdit"));
    setWindowTitle(QStringLiteral("Dokumenty pracownicze - edycja"));
}

} // namespace Ochronix
