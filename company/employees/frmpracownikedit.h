#pragma once
// "Pracownik - edycja": the personnel questionnaire of one employee, on four tabs ("Ogólne",
// "Adresy", "Zatrudnienie", "Inne"). The groups "Wykształcenie" and "Dane zgodne z
// dokumentem:" are hidden but still loaded and saved.
//
// Links to other rows are pickers (framework/picker.h): the job position and the department of
// the window's entity, the performed and the learned profession, the education level; the
// insurance title is put together in TfrmTytulUbepieczenia. The department is shown only when it
// belongs to the window's entity (its key is kept either way).
//
// Coded choices: PLEC ("-", "mężczyzna", "kobieta" for NULL, 0, 1) and ZGODNOSC_Z_DOKUMENTEM
// ("Brak", "Dowód osobisty", "Paszport" for 0, 1, 2); a stored document number is kept when the
// kind loads as "Brak" and is emptied only when the user picks "Brak".
// Saving with no correspondence town and street copies the registered address into the
// correspondence address ("Jak wyżej" does the same at any time). Dates of employment and of its
// end in the wrong order raise balloon hints that do not block saving. PESEL and NIP show a
// warning mark while their check digit is wrong, and a correct PESEL offers to fill an empty
// date of birth and sex.

#include "framework/frmbaseeditwindow.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace Ochronix {

class DateEdit;
class TPicker;

class TfrmPracownikEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmPracownikEdit(Connection &database, int userID, QWidget *parent = nullptr);

    /// The business entity whose positions and departments the pickers offer; a new employee
    /// belongs to it.
    void SetEntityID(int entityID) { m_entityID = entityID; }
    int EntityID() const { return m_entityID; }
    /// The department and position a new employee starts with (0: none).
    void SetDefaultLinks(int departmentID, int positionID);

    /// Copies the registered address into the correspondence address ("Jak wyżej").
    void btnJakWyzejClick();
    /// Opens the insurance-title dialog; takes its parts after OK.
    void btnWybierzTytulClick();
    /// Empties the insurance title.
    void btnWyczyscTytulClick();
    /// Offers to fill an empty date of birth and sex from a correct PESEL.
    void edPeselExit();

    void NewRecord() override;
    void LoadData() override;
    bool SaveData() override;

    QTabWidget *pcMain = nullptr;

    // Ogólne
    QLineEdit *edImie = nullptr, *edImie2 = nullptr, *edNazwisko = nullptr, *edNazwiskoRodowe = nullptr;
    QLineEdit *edImieOjca = nullptr, *edImieMatki = nullptr, *edNazwiskoRodoweMatki = nullptr;
    DateEdit *dtDataUrodzenia = nullptr;
    QLineEdit *edMiejsceUrodzenia = nullptr;
    QComboBox *cbWojewodztwoUrodzenia = nullptr, *cbStanCywilny = nullptr;
    QLineEdit *edDowodOsobisty = nullptr, *edMiejsceWydania = nullptr, *edOsobaWydajaca = nullptr;
    QLineEdit *edPesel = nullptr, *edNip = nullptr, *edObywatelstwo = nullptr, *edPaszport = nullptr;
    QComboBox *cbPlec = nullptr;
    QGroupBox *gbZgodnosc = nullptr;
    QComboBox *cbRodzajDokumentu = nullptr;
    QLineEdit *edNumerDokumentu = nullptr, *edOpisDokumentu = nullptr;

    // Adresy
    QLineEdit *edMiejscowoscZameld = nullptr, *edUlicaZameld = nullptr, *edKodPocztowyZameld = nullptr;
    QLineEdit *edNumerDomuZameld = nullptr, *edNumerMieszkZameld = nullptr, *edGminaZameld = nullptr;
    QLineEdit *edPowiatZameld = nullptr, *edTelefonZameld = nullptr;
    QComboBox *cbWojewodztwoZameld = nullptr;
    QLineEdit *edMiejscowoscKoresp = nullptr, *edUlicaKoresp = nullptr, *edKodPocztowyKoresp = nullptr;
    QLineEdit *edNumerDomuKoresp = nullptr, *edNumerMieszkKoresp = nullptr;
    QPushButton *btnJakWyzej = nullptr;
    QLineEdit *edNazwiskoWypadek = nullptr, *edImieWypadek = nullptr, *edMiejscowoscWypadek = nullptr;
    QLineEdit *edUlicaWypadek = nullptr, *edKodPocztowyWypadek = nullptr, *edNumerDomuWypadek = nullptr;
    QLineEdit *edNumerMieszkWypadek = nullptr, *edTelefonWypadek = nullptr;

    // Zatrudnienie
    QLineEdit *edIdStanowisko = nullptr, *edStanowisko = nullptr, *edKomorkaOrganizacyjna = nullptr;
    QPushButton *btnWybierzStanowisko = nullptr, *btnWyczyscStanowisko = nullptr;
    QLineEdit *edIdWydzial = nullptr, *edKodWydzialu = nullptr, *edWydzial = nullptr;
    QPushButton *btnDodajWydzial = nullptr, *btnWyczyscWydzial = nullptr;
    QLineEdit *edIdZawodWykonywany = nullptr, *edKodZawoduWykonywanego = nullptr, *edZawodWykonywany = nullptr;
    QPushButton *btnWybierzZawodWykonywany = nullptr, *btnWyczyscZawodWykonywany = nullptr;
    DateEdit *dtDataZatrudnienia = nullptr;
    QLineEdit *edWymiarCzasuPracy = nullptr;
    QComboBox *cbRodzajUmowy = nullptr;
    QLineEdit *edStazPracy = nullptr;
    QLineEdit *edIdUbezp[3] = {};
    QLineEdit *edKodUbezp[3] = {};
    QLineEdit *edTytulUbezpieczenia = nullptr;
    QPushButton *btnWybierzTytul = nullptr, *btnWyczyscTytul = nullptr;
    DateEdit *dtDataRozwiazania = nullptr;

    // Inne
    QLineEdit *edStosunek = nullptr, *edStopien = nullptr, *edNumerSpecjalny = nullptr, *edPrzynaleznosc = nullptr;
    QLineEdit *edNumerKsiazeczkiWojsk = nullptr, *edPrzydzialMobiliz = nullptr;
    QLineEdit *edNazwaUrzeduSkarbowego = nullptr, *edNazwaBanku = nullptr, *edNumerKontaBankowego = nullptr;
    QPlainTextEdit *memDodatkoweInformacje = nullptr;
    QGroupBox *gbWyksztalcenie = nullptr;
    QLineEdit *edIdWyksztalcenia = nullptr, *edKodWyksztalcenia = nullptr, *edWyksztalcenie = nullptr;
    QPushButton *btnWybierzWyksztalcenie = nullptr, *btnWyczyscWyksztalcenie = nullptr;
    QLineEdit *edSzkola = nullptr, *edRokUkonczenia = nullptr, *edTytul = nullptr, *edSpecjalnosc = nullptr;
    QLineEdit *edIdZawodWyuczony = nullptr, *edKodZawoduWyuczonego = nullptr, *edZawodWyuczony = nullptr;
    QPushButton *btnWybierzZawodWyuczony = nullptr, *btnWyczyscZawodWyuczony = nullptr;

    TPicker *pkStanowisko = nullptr;
    TPicker *pkWydzial = nullptr;
    TPicker *pkZawodWykonywany = nullptr;
    TPicker *pkZawodWyuczony = nullptr;
    TPicker *pkWyksztalcenie = nullptr;

private:
    void loadInsuranceTitle();
    void documentKindChanged(bool byUser);
    void datesChanged(QWidget *hintField, const QString &hint);
    void copyRegisteredAddress();

    int m_entityID = 0;
    int m_defaultDepartment = 0;
    int m_defaultPosition = 0;
    QString m_offeredPesel;
};

} // namespace Ochronix
