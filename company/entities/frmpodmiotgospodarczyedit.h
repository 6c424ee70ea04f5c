#pragma once
// "Podmiot gospodarczy - edycja": one business entity (table PODMIOT_GOSPODARCZY) on three tabs:
// "Dane organizacyjne", "Adres" and "Ważne adresy" (the five authorities).
//
// The legal-form and ownership-form codes are picked from the code trees of frmslownikiformy.h.
// The three small-integer codes (document kind, organisational form, employer status) are coded
// choices: 1 and 2 select their entries, anything else entry 0 ("Brak", saved as 0).
// "Numer dokumentu:" is enabled only for an identity card or a passport. The user's choice of
// "Brak" empties it; a stored number whose kind reads "Brak" (none or unknown) stays as it is
// until the user changes the kind, so that opening and saving an entity never loses it.
//
// Each authority is a picker showing the address of the linked row; "Dodaj" opens the
// authority list for choosing, "Usuń" unlinks (the authority row itself stays).

#include "framework/frmbaseeditwindow.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;

namespace Ochronix {

class DateEdit;
class TPicker;

class TfrmPodmiotGospodarczyEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmPodmiotGospodarczyEdit(Connection &database, int userID, QWidget *parent = nullptr);

    void NewRecord() override;
    void LoadData() override;

    QTabWidget *pcMain = nullptr;

    // "Dane organizacyjne"
    QLineEdit *edNazwa = nullptr;
    QLineEdit *edNazwaSkrocona = nullptr;
    QLineEdit *edRegon = nullptr;
    QLineEdit *edRegon2 = nullptr;
    QLineEdit *edNip = nullptr;
    QLineEdit *edNusp = nullptr;
    QLineEdit *edImie = nullptr;
    QLineEdit *edImie2 = nullptr;
    QLineEdit *edNazwisko = nullptr;
    QLineEdit *edPesel = nullptr;
    DateEdit *dtDataUrodzenia = nullptr;
    QLineEdit *edMiejsceUrodzenia = nullptr;
    QLineEdit *edObywatelstwo = nullptr;
    QComboBox *cbRodzajDokumentu = nullptr;
    QLineEdit *edNumerDokumentu = nullptr;
    TPicker *pkFormaPrawna = nullptr;
    TPicker *pkFormaPrawnaSzczegolowa = nullptr;
    TPicker *pkFormaWlasnosci = nullptr;
    /// The code fields of the three pickers.
    QLineEdit *edFormaPrawna = nullptr;
    QLineEdit *edFormaPrawnaSzczegolowa = nullptr;
    QLineEdit *edFormaWlasnosci = nullptr;
    QLineEdit *edLokalizacja = nullptr;
    QLineEdit *edSzczebelOrganizacji = nullptr;
    QComboBox *cbFormaOrganizacyjna = nullptr;
    QComboBox *cbStatusPracodawcy = nullptr;
    QLineEdit *edEkd1 = nullptr;
    QLineEdit *edPkd1 = nullptr;
    QLineEdit *edEkd2 = nullptr;
    QLineEdit *edPkd2 = nullptr;
    QLineEdit *edEkd3 = nullptr;
    QLineEdit *edPkd3 = nullptr;
    QComboBox *cbSposobRozliczeniaZus = nullptr;
    QLineEdit *edKontoZus = nullptr;
    QCheckBox *cbStatusPracyChronionej = nullptr;
    DateEdit *dtDataOtrzStatPracyChr = nullptr;
    QLineEdit *edLiczbaPracujacych = nullptr;

    // "Adres"
    QLineEdit *edUlica = nullptr;
    QLineEdit *edKodPocztowy = nullptr;
    QLineEdit *edMiejscowosc = nullptr;
    QLineEdit *edNumer = nullptr;
    QLineEdit *edGmina = nullptr;
    QLineEdit *edPowiat = nullptr;
    QComboBox *cbWojewodztwo = nullptr;
    QLineEdit *edTelefon = nullptr;
    QLineEdit *edFax = nullptr;

    // "Ważne adresy"
    TPicker *pkSadPracy = nullptr;
    TPicker *pkProkuraturaRejonowa = nullptr;
    TPicker *pkPanstwowaInspekcjaPracy = nullptr;
    TPicker *pkZUS = nullptr;
    TPicker *pkUrzadStatystyczny = nullptr;
    QList<TPicker *> UrzadPickers() const;

private:
    void documentKindChanged(bool byUser);
};

} // namespace Ochronix
