#include "agents/registers/frmrejestrczynnrakotw.h"
#include "agents/common/companychoosers.h"
#include "agents/dictionaries/frmczynnikrakotwmut.h"

#include "core/messageservice.h"
#include "framework/fields.h"
#include "framework/formbuilder.h"
#include "framework/registernames.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace Ochronix {

const ExposureRegister &ExposureRegister::Carcinogens()
{
    static const ExposureRegister kind{
        .table = QStringLiteral("REJESTR_CZYNN_RAKOTW"),
        .agentTable = QStringLiteral("CZYNN_RAKOTW_MUTAGEN"),
        .objectName = QStringLiteral("frmRejestrCzynnRakotw"),
        .editCaption = QStringLiteral("Rejestr pracowników narażonych na czynniki rakotwórcze - edycja"),
        .strict = true};
    return kind;
}

const ExposureRegister &ExposureRegister::Biological()
{
    static const ExposureRegister kind{
        .table = QStringLiteral("REJESTR_CZYNN_BIOL"),
        .agentTable = QStringLiteral("CZYNN_RAKOTW_MUTAGEN_B"),
        .objectName = QStringLiteral("frmRejestrCzynnBiolog"),
        .editCaption = QStringLiteral("Rejestr pracowników narażonych na czynniki biologiczne - edycja"),
        .strict = false};
    return kind;
}

TfrmRejestrNarazenia::TfrmRejestrNarazenia(const ExposureRegister &kind, Connection &database, int userID, int entityID,
                                           TModeType mode, QWidget *parent)
    : TfrmBaseRegisterWindow(database, userID, entityID, mode, parent)
    , m_kind(kind)
{
    setObjectName(kind.objectName);
    setWindowTitle(RegisterNames::caption(kind.table));
    SetRegisterQuery(QStringLiteral("select rsb.ID_%1, p.IMIE, p.NAZWISKO, p.PESEL, s.NAZWA, crm.NAZWA as NAZWA3, "
                                    "rsb.NARAZENIE_OD, rsb.NARAZENIE_DO, rsb.UWAGI ")
                         .arg(kind.table),
                     QStringLiteral("from %1 as rsb "
                                    "left outer join PRACOWNIK as p on rsb.ID_PRACOWNIK = p.ID_PRACOWNIK "
                                    "left outer join STANOWISKO as s on s.ID_STANOWISKO = rsb.ID_STANOWISKO "
                                    "left outer join %2 as crm on crm.ID_%2 = rsb.ID_%2 "
                                    "where rsb.ID_PODMIOT_GOSPODARCZY = :ID_PODMIOT_GOSPODARCZY ")
                         .arg(kind.table, kind.agentTable));
    SetPrintQuery(QStringLiteral("select rsb.ID_%1, p.IMIE, p.NAZWISKO, p.PESEL, s.NAZWA as STANOWISKO, "
                                 "crm.NAZWA as CZYNNIK, crm.KATEGORIA, rsb.NARAZENIE_OD, rsb.NARAZENIE_DO, rsb.UWAGI, "
                                 "(select NAZWA from PODMIOT_GOSPODARCZY where ID_PODMIOT_GOSPODARCZY = "
                                 "rsb.ID_PODMIOT_GOSPODARCZY) as PODMIOT ")
                      .arg(kind.table),
                  QStringLiteral("order by p.NAZWISKO, p.IMIE, rsb.NARAZENIE_OD "));
    edCzynnik = AddNameFilter(QStringLiteral("Nazwa czynnika:"), QStringLiteral("crm.NAZWA"), QStringLiteral("CZYNNIK"),
                              NameMatch::Prefix, "edCzynnik");
    edStanowisko = AddNameFilter(QStringLiteral("Nazwa stanowiska:"), QStringLiteral("s.NAZWA"),
                                 QStringLiteral("NAZWA"), NameMatch::Prefix, "edStanowisko");
    edImie = AddNameFilter(QStringLiteral("Imię:"), QStringLiteral("p.IMIE"), QStringLiteral("IMIE"), NameMatch::Prefix,
                           "edImie");
    edNazwisko = AddNameFilter(QStringLiteral("Nazwisko:"), QStringLiteral("p.NAZWISKO"), QStringLiteral("NAZWISKO"),
                               NameMatch::Prefix, "edNazwisko");
    AddColumn(QStringLiteral("IMIE"), QStringLiteral("Imię"));
    AddColumn(QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"));
    AddColumn(QStringLiteral("PESEL"), QStringLiteral("PESEL"));
    AddColumn(QStringLiteral("NAZWA"), QStringLiteral("Nazwa stanowiska"));
    AddColumn(QStringLiteral("NAZWA3"), QStringLiteral("Nazwa czynnika"));
    AddColumn(QStringLiteral("NARAZENIE_OD"), QStringLiteral("Okres narażenia (okres od)"));
    AddColumn(QStringLiteral("NARAZENIE_DO"), QStringLiteral("Okres narażenia (okres do)"));
    AddColumn(QStringLiteral("UWAGI"), QStringLiteral("Uwagi"));
    SetEditForeignKey(QStringLiteral("ID_PODMIOT_GOSPODARCZY"), entityID);
}

TfrmBaseEditWindow *TfrmRejestrNarazenia::CreateEditWindow()
{
    if (&m_kind == &ExposureRegister::Carcinogens())
        return new TfrmRejestrCzynnRakotwEdit(Database(), UserID(), EntityID(), this);
    return new TfrmRejestrCzynnBiologEdit(Database(), UserID(), EntityID(), this);
}

TfrmRejestrNarazeniaEdit::TfrmRejestrNarazeniaEdit(const ExposureRegister &kind, Connection &database, int userID,
                                                   int entityID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
    , m_kind(kind)
    , m_entityID(entityID)
{
    setObjectName(kind.objectName + QStringLiteral("Edit"));
    setWindowTitle(kind.editCaption);
    SetTableName(kind.table);

    PickerSpec employee = AgentChoosers::Employee([this] { return m_entityID; });
    employee.chooseCaption = QStringLiteral("Wybierz pracownika");
    employee.chooseHint = QStringLiteral("Wybierz pracownika z listy");
    employee.clearHint = QStringLiteral("Wyczyść dane pracownika");
    employee.shown = {{QStringLiteral("Imię:"), QStringLiteral("edImie")},
                      {QStringLiteral("Nazwisko:"), QStringLiteral("edNazwisko")},
                      {QStringLiteral("PESEL:"), QStringLiteral("edPesel")}};
    employee.gridColumns = 1;
    PickerSpec position = AgentChoosers::Position([this] { return m_entityID; });
    position.chooseCaption = QStringLiteral("Wybierz stanowisko");
    position.chooseHint = QStringLiteral("Wybierz stanowisko z listy");
    position.clearHint = QStringLiteral("Wyczyść stanowisko");
    position.shown = {{QStringLiteral("Stanowisko:"), QStringLiteral("edStanowisko")}};
    PickerSpec agent = kind.strict ? TfrmCzynnikRakotwMut::Picker() : TfrmCzynnikRakotwMutBiolog::Picker();
    agent.chooseCaption = QStringLiteral("Wybierz czynnik");
    agent.shown = {{QStringLiteral("Nazwa czynnika:"), QStringLiteral("edNazwaCzynnika")}};

    FormBuilder form(this);
    form.Group("gbOkres", QStringLiteral("Okres narażenia"), 2);
    form.Add(dtNarazenieOd,
             {.name = "dtNarazenieOd",
              .column = "NARAZENIE_OD",
              .caption = QStringLiteral("Okres narażenia (data od):"),
              .kind = FieldKind::Date,
              .required = kind.strict});
    form.Add(dtNarazenieDo,
             {.name = "dtNarazenieDo",
              .column = "NARAZENIE_DO",
              .caption = QStringLiteral("Okres narażenia (data do):"),
              .kind = FieldKind::Date});
    form.Group("gbPracownik", QStringLiteral("Pracownik"));
    form.Add(m_employee,
             {.name = "Pracownik",
              .column = "ID_PRACOWNIK",
              .kind = FieldKind::Picker,
              .required = kind.strict,
              .picker = &employee});
    form.Group("gbStanowisko", QStringLiteral("Stanowisko"));
    form.Add(m_position,
             {.name = "Stanowisko",
              .column = "ID_STANOWISKO",
              .kind = FieldKind::Picker,
              .required = kind.strict,
              .picker = &position});
    form.Group("gbCzynnik", QStringLiteral("Czynnik"));
    const QByteArray agentColumn = (QStringLiteral("ID_") + kind.agentTable).toLatin1();
    form.Add(m_agent,
             {.name = "Czynnik",
              .column = agentColumn.constData(),
              .kind = FieldKind::Picker,
              .required = kind.strict,
              .picker = &agent});
    form.EndGroup();
    form.Add(memUwagi,
             {.name = "memUwagi",
              .column = "UWAGI",
              .caption = QStringLiteral("Uwagi:"),
              .kind = FieldKind::Memo,
              .width = 50});
}

bool TfrmRejestrNarazeniaEdit::Accept()
{
    if (m_kind.strict && (!m_employee->Value().isValid() || !m_agent->Value().isValid())) {
        messages().warning(this,
                           QStringLiteral("Wybierz pracownika i czynnik rakotwórczy, którego dotyczy narażenie."));
        return false;
    }
    return TfrmBaseEditWindow::Accept();
}

TfrmRejestrCzynnRakotw::TfrmRejestrCzynnRakotw(Connection &database, int userID, int entityID, TModeType mode,
                                               QWidget *parent)
    : TfrmRejestrNarazenia(ExposureRegister::Carcinogens(), database, userID, entityID, mode, parent)
{ }

TfrmRejestrCzynnBiolog::TfrmRejestrCzynnBiolog(Connection &database, int userID, int entityID, TModeType mode,
                                               QWidget *parent)
    : TfrmRejestrNarazenia(ExposureRegister::Biological(), database, userID, entityID, mode, parent)
{ }

TfrmRejestrCzynnRakotwEdit::TfrmRejestrCzynnRakotwEdit(Connection &database, int userID, int entityID, QWidget *parent)
    : TfrmRejestrNarazeniaEdit(ExposureRegister::Carcinogens(), database, userID, entityID, parent)
{ }

TfrmRejestrCzynnBiologEdit::TfrmRejestrCzynnBiologEdit(Connection &database, int userID, int entityID, QWidget *parent)
    : TfrmRejestrNarazeniaEdit(ExposureRegister::Biological(), database, userID, entityID, parent)
{ }

} // namespace Ochronix
