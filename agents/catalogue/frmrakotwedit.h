#pragma once
// The edit windows of the carcinogen information catalogue (TfrmRakotwKatalog):
//  - the catalogue (INFORMACJE_CZYNN_RAKOTW) and its general information (RAKOTWORCZE) with the
//    preventive measures and the four summary lists (chemical substances, ionising radiation,
//    biological agents, technological processes) on their pages;
//  - a position row (INFORMACJE_CZYNN_STANOW), either a position where carcinogenic factors
//    occur (RODZAJ 0, TfrmRakotwCzynnikEdit) or one where a process emits them (RODZAJ 1,
//    TfrmRakotwProcesEdit);
//  - the exposures of a position row: to a chemical substance or mixture, to a biological agent
//    and to ionising radiation, the last with its isotope, device and natural sources.
// Child lists are saved with their window's row in one transaction, so a new general
// information or radiation exposure takes its lists at the first "OK" and a cancelled window
// leaves nothing behind.

#include "framework/frmbaseeditwindow.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace Ochronix {

class TDetailGrid;
class TPicker;

class TfrmRakotwKatalogEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmRakotwKatalogEdit(Connection &database, int userID, QWidget *parent = nullptr);

    QLineEdit *edNazwaZbioru = nullptr;
};

/// The fields both kinds of position rows share.
class TfrmRakotwStanowiskoEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    /// kind: 0 a position with carcinogenic factors, 1 a position with an emitting process.
    TfrmRakotwStanowiskoEdit(int kind, Connection &database, int userID, int entityID, QWidget *parent = nullptr);

    TPicker *Position() const { return m_position; }

    QLineEdit *edRodzaj = nullptr;
    QLineEdit *edLiczbaStanowisk = nullptr;
    QPlainTextEdit *memLokalizacja = nullptr;
    QPlainTextEdit *memRodzajProdukcji = nullptr;
    QPlainTextEdit *memNazwaWyrobu = nullptr;
    QLineEdit *edMezczyzn = nullptr;
    QLineEdit *edKobiet = nullptr;
    QLineEdit *edKobiet45 = nullptr;

protected:
    void NewRecord() override;

private:
    int m_kind;
    int m_entityID;
    TPicker *m_position = nullptr;
};

class TfrmRakotwCzynnikEdit : public TfrmRakotwStanowiskoEdit
{
    Q_OBJECT
public:
    TfrmRakotwCzynnikEdit(Connection &database, int userID, int entityID, QWidget *parent = nullptr);
};

class TfrmRakotwProcesEdit : public TfrmRakotwStanowiskoEdit
{
    Q_OBJECT
public:
    TfrmRakotwProcesEdit(Connection &database, int userID, int entityID, QWidget *parent = nullptr);
};

class TfrmRakotwCzynnikSubstEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmRakotwCzynnikSubstEdit(Connection &database, int userID, QWidget *parent = nullptr);

    /// The standards the measurement method may follow, offered for "Nr Polskiej Normy:".
    static const QStringList &PolishStandards();

    TPicker *Agent() const { return m_agent; }
    QComboBox *cbPolskaNorma = nullptr;
    QComboBox *cbPomiarStezen = nullptr;
    QCheckBox *cbInhalacyjne = nullptr;
    QCheckBox *cbSkora = nullptr;

private:
    TPicker *m_agent = nullptr;
};

class TfrmRakotwCzynnikBiologEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmRakotwCzynnikBiologEdit(Connection &database, int userID, QWidget *parent = nullptr);

    TPicker *Agent() const { return m_agent; }
    QComboBox *cbPomiar = nullptr;
    QPlainTextEdit *memWyniki = nullptr;

private:
    TPicker *m_agent = nullptr;
};

class TfrmRakotwCzynnikPromEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmRakotwCzynnikPromEdit(Connection &database, int userID, QWidget *parent = nullptr);

    QComboBox *cbRodzajPromien = nullptr;
    QCheckBox *cbDrogaPokarmowa = nullptr;
    QCheckBox *cbDrogaOddechowa = nullptr;
    QCheckBox *cbWewnetrzne = nullptr;
    /// "Źródła promieniowania izotopowe", "... z urządzeń", "... naturalne".
    TDetailGrid *gridIzotopy = nullptr;
    TDetailGrid *gridUrzadzenia = nullptr;
    TDetailGrid *gridNaturalne = nullptr;

protected:
    void LoadData() override;
};

class TfrmRakotwKatalogOgolneEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmRakotwKatalogOgolneEdit(Connection &database, int userID, QWidget *parent = nullptr);

    /// The preventive-measure questions: column and text, in the order shown.
    struct Question
    {
        const char *column;
        const char *objectName;
        QString text;
    };
    static const QList<Question> &Questions();

    QLineEdit *edRok = nullptr;
    QLineEdit *edSporzadzil = nullptr;
    TDetailGrid *gridChemiczne = nullptr;
    TDetailGrid *gridPromieniowanie = nullptr;
    TDetailGrid *gridBiologiczne = nullptr;
    TDetailGrid *gridProcesy = nullptr;
    QPlainTextEdit *memUzasadnienie = nullptr;

protected:
    void LoadData() override;
};

} // namespace Ochronix
