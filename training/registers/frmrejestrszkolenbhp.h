#pragma once
// The two registers of the participants of the entity's trainings, read from the training
// documents (BHP_SZKOLENIA_UCZESTN with their BHP_SZKOLENIA):
//  - "Rejestr szkoleń w dziedzinie BHP" (TfrmRejestrSzkolenBHP): every participant; names match
//    from their beginning; list and printout are ordered by the next-training date;
//  - "Rejestr wydanych zaświadczeń ze szkoleń okresowych" (TfrmRejestrSzkoleniaBHPOkresowe): the
//    participants of every training that is not initial training (Training::isInitialTraining:
//    the two kinds of initial training are left out, a typed kind is listed); names match
//    anywhere; list and printout ordered by the start of the training.
// Both search by "Zakres od:" (the training's start not before it) and "do:" (its end not after
// it), the first name and the surname (any letter case); a date that is not complete is left
// out. Their printouts list exactly the rows of the search on the screen (TfrmBaseRegisterWindow).
// Rows are not added, edited or deleted here: they belong to the trainings.

#include "framework/frmbaseregisterwindow.h"

class QLineEdit;

namespace Ochronix {

class DateEdit;

/// The search fields and the read-only list both registers share.
class TfrmRejestrUczestnikowSzkolen : public TfrmBaseRegisterWindow
{
    Q_OBJECT
public:
    DateEdit *dtZakresOd = nullptr;
    DateEdit *dtZakresDo = nullptr;
    QLineEdit *edImie = nullptr;
    QLineEdit *edNazwisko = nullptr;

protected:
    TfrmRejestrUczestnikowSzkolen(Connection &database, int userID, int entityID, TModeType mode, QWidget *parent,
                                  NameMatch nameMatch);
};

class TfrmRejestrSzkolenBHP : public TfrmRejestrUczestnikowSzkolen
{
    Q_OBJECT
public:
    TfrmRejestrSzkolenBHP(Connection &database, int userID, int entityID, TModeType mode = TModeType::mtNormal,
                          QWidget *parent = nullptr);
};

class TfrmRejestrSzkoleniaBHPOkresowe : public TfrmRejestrUczestnikowSzkolen
{
    Q_OBJECT
public:
    TfrmRejestrSzkoleniaBHPOkresowe(Connection &database, int userID, int entityID,
                                    TModeType mode = TModeType::mtNormal, QWidget *parent = nullptr);
};

} // namespace Ochronix
