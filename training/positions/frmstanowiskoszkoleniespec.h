#pragma once
// The trainings of one job position: the specialist trainings it requires
// ("Szkolenia specjalistyczne wymagane na stanowisku", SZKOLENIA_KWALIF_STANOW, with how often
// each is repeated) and its training programmes ("Program szkoleń", PROGRAM_SZKOLEN). Both are
// opened from the position list for its current position and list only that position's rows;
// rows added there carry its key.

#include "framework/frmbaseeditwindow.h"
#include "framework/frmbasegridwindow.h"

class QLineEdit;
class QPlainTextEdit;

namespace Ochronix {

class TPicker;

class TfrmStanowiskoSzkolenieSpec : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmStanowiskoSzkolenieSpec(Connection &database, int userID, int positionID, TModeType mode = TModeType::mtNormal,
                                QWidget *parent = nullptr);
};

class TfrmStanowiskoSzkolenieSpecEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmStanowiskoSzkolenieSpecEdit(Connection &database, int userID, QWidget *parent = nullptr);

    TPicker *Training() const { return m_training; }

    QLineEdit *edRodzajSzkolenia = nullptr;
    QLineEdit *edCzestosc = nullptr;
    QPlainTextEdit *memUwagi = nullptr;

private:
    TPicker *m_training = nullptr;
};

class TfrmStanowiskoProgramSzkolen : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmStanowiskoProgramSzkolen(Connection &database, int userID, int positionID, TModeType mode = TModeType::mtNormal,
                                 QWidget *parent = nullptr);
};

class TfrmStanowiskoProgramSzkolenEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmStanowiskoProgramSzkolenEdit(Connection &database, int userID, QWidget *parent = nullptr);

    QLineEdit *edTytulProgramu = nullptr;
    QPlainTextEdit *memOpis = nullptr;
};

} // namespace Ochronix
