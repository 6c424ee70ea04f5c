#pragma once
// The three technical registers of one business entity share their table shape (key,
// ID_PODMIOT_GOSPODARCZY, DATA_POMIARU, TERMIN_NAST_POM, UWAGI) and their behaviour: a search by
// the date of the inspection or measurement and by the date the next one is due, and an edit
// window for one row. TfrmRejestrPrzeglGasnic, TfrmRejestrOchrPozar and TfrmRejestrInstalacjiOdgrom
// only name their table and captions.

#include "framework/frmbaseeditwindow.h"
#include "framework/frmbaseregisterwindow.h"

class QPlainTextEdit;

namespace Ochronix {

class DateEdit;

/// What tells one technical register from another.
struct MeasurementRegister
{
    const char *windowName; ///< object name of the list ("frmRejestrPrzeglGasnic"); + "Edit" for the edit window
    QString table;
    QString caption;
    QString dateCaption; ///< the DATA_POMIARU column ("Data przeglądów"); + ":" in the search panel
    QString nextCaption; ///< the TERMIN_NAST_POM column
    QString editCaption;
    QString editDateLabel; ///< "Data przeglądu:"
    QString editNextLabel;
};

class TfrmRejestrPomiarow : public TfrmBaseRegisterWindow
{
    Q_OBJECT
public:
    TfrmRejestrPomiarow(const MeasurementRegister &kind, Connection &database, int userID, int entityID, TModeType mode,
                        QWidget *parent);

    const MeasurementRegister &Kind() const { return m_kind; }

    DateEdit *dtDataOd = nullptr;
    DateEdit *dtDataDo = nullptr;
    DateEdit *dtTerminOd = nullptr;
    DateEdit *dtTerminDo = nullptr;

protected:
    TfrmBaseEditWindow *CreateEditWindow() override;

private:
    MeasurementRegister m_kind;
};

class TfrmRejestrPomiarowEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmRejestrPomiarowEdit(const MeasurementRegister &kind, Connection &database, int userID,
                            QWidget *parent = nullptr);

    DateEdit *dtDataPomiaru = nullptr;
    DateEdit *dtTerminNastPom = nullptr;
    QPlainTextEdit *memUwagi = nullptr;
};

} // namespace Ochronix
