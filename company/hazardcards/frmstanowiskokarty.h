#pragma once
// The measurement cards of a job position: dusts (REJESTR_CZYNN_PYLOW), chemical factors
// (REJESTR_CZYNN_CHEMICZ) and physical factors (REJESTR_CZYNN_FIZYCZ). Each card row names the
// measured factor from the catalogue "Czynniki szkodliwe" of its kind, with the date, place,
// method and result of the measurement. The three cards differ only in what CardKind says.

#include "framework/frmbaseeditwindow.h"
#include "framework/frmbasegridwindow.h"
#include "framework/picker.h"

class QLineEdit;
class QPlainTextEdit;

namespace Ochronix {

class DateEdit;
class TPicker;

/// What makes one measurement card: its table, kind of factor and captions.
struct CardKind
{
    const char *windowName;
    const char *editName;
    QString table;
    QString kind; ///< "P", "C" or "F"
    QString caption;
    QString editCaption;
    QString nameCaption; ///< of the factor's name in the edit window
    QString chooseCaption;
    QString chooseHint;
    /// The result columns with their captions in the list and in the edit window.
    struct Result
    {
        const char *column;
        QString listCaption;
        QString editCaption;
    };
    QList<Result> results;
};

class TfrmStanowiskoKarta : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmStanowiskoKarta(const CardKind &card, Connection &database, int userID, int positionID, TModeType mode,
                        QWidget *parent);

    const CardKind &Card() const { return m_card; }

private:
    const CardKind &m_card;
};

class TfrmStanowiskoKartaEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmStanowiskoKartaEdit(const CardKind &card, Connection &database, int userID, QWidget *parent);

    DateEdit *dtDataPomiaru = nullptr;
    QLineEdit *edWykonal = nullptr;
    QLineEdit *edMiejscePomiaru = nullptr;
    QLineEdit *edMetodaPomiaru = nullptr;
    QList<QLineEdit *> edWyniki;
    QPlainTextEdit *memInterpretacja = nullptr;
    /// The measured factor: hidden key, name and the buttons "Wybierz ..." and "Wyczyść".
    TPicker *Czynnik = nullptr;

private:
    PickerSpec m_picker;
};

namespace Cards {
const CardKind &dusts();
const CardKind &chemicals();
const CardKind &physical();
} // namespace Cards

class TfrmStanowiskoKartaPylowEdit : public TfrmStanowiskoKartaEdit
{
    Q_OBJECT
public:
    TfrmStanowiskoKartaPylowEdit(Connection &database, int userID, QWidget *parent = nullptr)
        : TfrmStanowiskoKartaEdit(Cards::dusts(), database, userID, parent)
    { }
};

class TfrmStanowiskoKartaPylow : public TfrmStanowiskoKarta
{
    Q_OBJECT
public:
    TfrmStanowiskoKartaPylow(Connection &database, int userID, int positionID, TModeType mode = TModeType::mtNormal,
                             QWidget *parent = nullptr)
        : TfrmStanowiskoKarta(Cards::dusts(), database, userID, positionID, mode, parent)
    {
        SetEditWindow<TfrmStanowiskoKartaPylowEdit>(Card().table);
    }
};

class TfrmStanowiskoKartaCzynnChemEdit : public TfrmStanowiskoKartaEdit
{
    Q_OBJECT
public:
    TfrmStanowiskoKartaCzynnChemEdit(Connection &database, int userID, QWidget *parent = nullptr)
        : TfrmStanowiskoKartaEdit(Cards::chemicals(), database, userID, parent)
    { }
};

class TfrmStanowiskoKartaCzynnChem : public TfrmStanowiskoKarta
{
    Q_OBJECT
public:
    TfrmStanowiskoKartaCzynnChem(Connection &database, int userID, int positionID, TModeType mode = TModeType::mtNormal,
                                 QWidget *parent = nullptr)
        : TfrmStanowiskoKarta(Cards::chemicals(), database, userID, positionID, mode, parent)
    {
        SetEditWindow<TfrmStanowiskoKartaCzynnChemEdit>(Card().table);
    }
};

class TfrmStanowiskoKartaCzynnFizEdit : public TfrmStanowiskoKartaEdit
{
    Q_OBJECT
public:
    TfrmStanowiskoKartaCzynnFizEdit(Connection &database, int userID, QWidget *parent = nullptr)
        : TfrmStanowiskoKartaEdit(Cards::physical(), database, userID, parent)
    { }
};

class TfrmStanowiskoKartaCzynnFiz : public TfrmStanowiskoKarta
{
    Q_OBJECT
public:
    TfrmStanowiskoKartaCzynnFiz(Connection &database, int userID, int positionID, TModeType mode = TModeType::mtNormal,
                                QWidget *parent = nullptr)
        : TfrmStanowiskoKarta(Cards::physical(), database, userID, positionID, mode, parent)
    {
        SetEditWindow<TfrmStanowiskoKartaCzynnFizEdit>(Card().table);
    }
};

} // namespace Ochronix
