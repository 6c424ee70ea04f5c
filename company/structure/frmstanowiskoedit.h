#pragma once
// "Stanowisko - edycja": one job position (table STANOWISKO) on the tabs "Ogólne" and
// "Dodatkowe". The two instructions are coded choices: "Wymagany" 0 (also for a new position
// and for any stored value other than 1), "Nie wymagany" 1. Counts take digits only and an
// empty count is stored as NULL; "Ogółem:" is stored as typed.

#include "framework/frmbaseeditwindow.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace Ochronix {

class TfrmStanowiskoEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmStanowiskoEdit(Connection &database, int userID, QWidget *parent = nullptr);

    QTabWidget *pcMain = nullptr;

    // "Ogólne"
    QLineEdit *edNazwaKrotka = nullptr;
    QLineEdit *edNazwa = nullptr;
    QLineEdit *edKod = nullptr;
    QLineEdit *edKomorkaOrganizacyjna = nullptr;
    QLineEdit *edZatrudnKobiet = nullptr;
    QLineEdit *edZatrudnMlodocian = nullptr;
    QLineEdit *edZatrudnMezczyzn = nullptr;
    QLineEdit *edZatrudnNiepelnospraw = nullptr;
    QLineEdit *edZatrudnOgolem = nullptr;
    QCheckBox *cbOgraniczKobietWCiazy = nullptr;
    QCheckBox *cbOgraniczKobiet = nullptr;
    QCheckBox *cbOgraniczNiepelnospraw = nullptr;
    QCheckBox *cbOgraniczMlodocian = nullptr;
    QComboBox *cbNastepneSzkolenie = nullptr;
    QComboBox *cbPierwszeSzkolenie = nullptr;
    QComboBox *cbInstrStanowiskowy = nullptr;
    QComboBox *cbInstrOgolny = nullptr;
    QLineEdit *edNadzorNazwisko1 = nullptr;
    QLineEdit *edNadzorImie1 = nullptr;
    QLineEdit *edNadzorStanowisko1 = nullptr;
    QLineEdit *edNadzorNazwisko2 = nullptr;
    QLineEdit *edNadzorImie2 = nullptr;
    QLineEdit *edNadzorStanowisko2 = nullptr;
    QLineEdit *edLokalizWydzial = nullptr;
    QLineEdit *edLokalizWydzialKod = nullptr;
    QLineEdit *edLokalizHala = nullptr;
    QLineEdit *edLokalizHalaKod = nullptr;
    QPlainTextEdit *memLokalizOpis = nullptr;
    QLineEdit *edStanowiskoPodlega = nullptr;
    QLineEdit *edStanowiskoPodlegajace = nullptr;

    // "Dodatkowe"
    QPlainTextEdit *memSrodkiOchrony = nullptr;
    QPlainTextEdit *memOdziezRobocza = nullptr;
    QPlainTextEdit *memKwalifikacje = nullptr;
    QPlainTextEdit *memMaterialy = nullptr;
    QPlainTextEdit *memOpisWykonywCzynnosci = nullptr;
    QPlainTextEdit *memObslugiwaneMaszyny = nullptr;
    QPlainTextEdit *memOpisProcesuProd = nullptr;
    QPlainTextEdit *memZadania = nullptr;
    QPlainTextEdit *memZagrozenieWybuchem = nullptr;
    QPlainTextEdit *memPracaNa2Osoby = nullptr;
};

} // namespace Ochronix
