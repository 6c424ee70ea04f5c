#pragma once
// The dictionaries of lecture topics: the kinds of training that group them
// (BHP_SZKOLENIA_RODZAJ, "Rodzaj szkoleń") and the topics with their hours
// (BHP_SZKOLENIA_TEMATYKA, "Tematyka szkoleń"), each with its edit window. Both are opened from
// the choosers of the training windows; their rows can be added and edited there.

#include "framework/frmbaseeditwindow.h"
#include "framework/frmbasegridwindow.h"
#include "framework/picker.h"

class QLineEdit;
class QPlainTextEdit;

namespace Ochronix {

class TfrmDokumentySzkolenioweRodzaj : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmDokumentySzkolenioweRodzaj(Connection &database, int userID, TModeType mode = TModeType::mtNormal,
                                   QWidget *parent = nullptr);

    /// A kind of training: its name shown.
    static PickerSpec Picker();
};

class TfrmDokumentySzkolenioweRodzajEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmDokumentySzkolenioweRodzajEdit(Connection &database, int userID, QWidget *parent = nullptr);

    QLineEdit *edNazwa = nullptr;
};

class TfrmDokumentySzkolenioweTematyka : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmDokumentySzkolenioweTematyka(Connection &database, int userID, TModeType mode = TModeType::mtNormal,
                                     QWidget *parent = nullptr);
};

class TfrmDokumentySzkolenioweTematykaEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmDokumentySzkolenioweTematykaEdit(Connection &database, int userID, QWidget *parent = nullptr);

    TPicker *pkRodzaj = nullptr;
    QPlainTextEdit *memTematNauczania = nullptr;
    QLineEdit *edGodzinyTeoretyczne = nullptr;
    QLineEdit *edGodzinyPraktyczne = nullptr;
};

} // namespace Ochronix
