#pragma once
// The registers of employees exposed to carcinogenic agents (REJESTR_CZYNN_RAKOTW) and to
// biological agents (REJESTR_CZYNN_BIOL) of one business entity: one row per exposure of an
// employee on a position to an agent, with its period and remarks. The two are built alike
// (TfrmRejestrNarazenia) and differ in their table and in the dictionary they name agents from.
//
// The lists are searched by the beginning of the agent's name, the position's name, the first
// and the last name (any letter case; every filled field must match); printouts list the rows
// of the search. In the edit windows the employee, the position and the agent are pickers; a
// carcinogen register row is saved only with its employee, position, agent and the start of the
// exposure (the register exists to name them).

#include "framework/frmbaseeditwindow.h"
#include "framework/frmbaseregisterwindow.h"

class QLineEdit;
class QPlainTextEdit;

namespace Ochronix {

class DateEdit;
class TPicker;

/// What distinguishes the two registers.
struct ExposureRegister
{
    QString table; ///< REJESTR_CZYNN_RAKOTW
    QString agentTable; ///< CZYNN_RAKOTW_MUTAGEN
    QString objectName; ///< frmRejestrCzynnRakotw
    QString editCaption;
    bool strict = false; ///< employee, position, agent and start date required

    static const ExposureRegister &Carcinogens();
    static const ExposureRegister &Biological();
};

class TfrmRejestrNarazenia : public TfrmBaseRegisterWindow
{
    Q_OBJECT
public:
    TfrmRejestrNarazenia(const ExposureRegister &kind, Connection &database, int userID, int entityID,
                         TModeType mode = TModeType::mtNormal, QWidget *parent = nullptr);

    QLineEdit *edCzynnik = nullptr;
    QLineEdit *edStanowisko = nullptr;
    QLineEdit *edImie = nullptr;
    QLineEdit *edNazwisko = nullptr;

protected:
    TfrmBaseEditWindow *CreateEditWindow() override;

private:
    const ExposureRegister &m_kind;
};

class TfrmRejestrNarazeniaEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmRejestrNarazeniaEdit(const ExposureRegister &kind, Connection &database, int userID, int entityID,
                             QWidget *parent = nullptr);

    TPicker *Employee() const { return m_employee; }
    TPicker *Position() const { return m_position; }
    TPicker *Agent() const { return m_agent; }

    DateEdit *dtNarazenieOd = nullptr;
    DateEdit *dtNarazenieDo = nullptr;
    QPlainTextEdit *memUwagi = nullptr;

protected:
    bool Accept() override;

private:
    const ExposureRegister &m_kind;
    int m_entityID;
    TPicker *m_employee = nullptr;
    TPicker *m_position = nullptr;
    TPicker *m_agent = nullptr;
};

class TfrmRejestrCzynnRakotw : public TfrmRejestrNarazenia
{
    Q_OBJECT
public:
    TfrmRejestrCzynnRakotw(Connection &database, int userID, int entityID, TModeType mode = TModeType::mtNormal,
                           QWidget *parent = nullptr);
};

class TfrmRejestrCzynnBiolog : public TfrmRejestrNarazenia
{
    Q_OBJECT
public:
    TfrmRejestrCzynnBiolog(Connection &database, int userID, int entityID, TModeType mode = TModeType::mtNormal,
                           QWidget *parent = nullptr);
};

class TfrmRejestrCzynnRakotwEdit : public TfrmRejestrNarazeniaEdit
{
    Q_OBJECT
public:
    TfrmRejestrCzynnRakotwEdit(Connection &database, int userID, int entityID, QWidget *parent = nullptr);
};

class TfrmRejestrCzynnBiologEdit : public TfrmRejestrNarazeniaEdit
{
    Q_OBJECT
public:
    TfrmRejestrCzynnBiologEdit(Connection &database, int userID, int entityID, QWidget *parent = nullptr);
};

} // namespace Ochronix
