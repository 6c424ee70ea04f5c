#pragma once
// "Podmiot gospodarczy - edycja": one business entity (table PODMIOT_GOSPODARCZY) on three tabs:
// "Dane organizacyjne", "Adres" and "Ważne adresy" (the five authorities).
//
// The legal-form and ownership-form fields are button edits whose button opens the code tree.
// The three small-integer codes (document kind, organisational form, employer status) are extra
// fields translated by the window: 1 and 2 select their entries, anything else entry 0 ("Brak").
// "Numer dokumentu:" is enabled only for an identity card or a passport. The user's choice of
// "Brak" empties it; a stored number whose kind reads "Brak" (none or unknown) stays as it is
// until the user changes the kind, so that opening and saving an entity never loses it.
//
// Each authority block shows the address of the linked row; "Dodaj" opens the authority list
// for choosing, "Usuń" unlinks (the authority row itself stays).

#include "framework/frmbaseeditwindow.h"

#include <QGroupBox>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace Ochronix {

class ButtonEdit;
class DateEdit;
class TfrmUrzad;

/// The block of one authority on "Ważne adresy": read-only address fields, the hidden bound
/// "Id:" field and the actions "Dodaj" (choose) and "Usuń" (unlink).
class TUrzadBlock : public QGroupBox
{
    Q_OBJECT
public:
    using ListFactory = std::function<TfrmUrzad *(Connection &database, int userID, QWidget *parent)>;

    TUrzadBlock(const QString &caption, const QString &linkColumn, const QString &table, const QString &keyColumn,
                ListFactory listFactory, QWidget *parent);

    /// Reads the address of the linked authority into the fields (nothing when "Id:" is empty;
    /// a missing row leaves the fields as they are).
    void LoadAddress(Connection &database);
    /// Opens the authority list for choosing, positioned on the linked row; a chosen row
    /// replaces the link and its address is read.
    void Choose(Connection &database, int userID);
    /// Empties the five fields: the entity is saved without the authority.
    void Unlink();

    QString Table() const { return m_table; }
    QString KeyColumn() const { return m_keyColumn; }

    QLineEdit *edUlica = nullptr;
    QLineEdit *edKodPocztowy = nullptr;
    QLineEdit *edMiejscowosc = nullptr;
    QLineEdit *edNumer = nullptr;
    QLineEdit *edId = nullptr;
    QToolButton *btnDodaj = nullptr;
    QToolButton *btnUsun = nullptr;

private:
    QString m_table;
    QString m_keyColumn;
    ListFactory m_listFactory;
};

class TfrmPodmiotGospodarczyEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmPodmiotGospodarczyEdit(Connection &database, int userID, QWidget *parent = nullptr);

    void NewRecord() override;
    void LoadData() override;
    QVariant GetExtraFieldValue(const QString &column) override;
    void SetExtraFieldValue(const QString &column, const QVariant &value) override;

    /// Opens a code tree for a button-edit field and puts the chosen code into it.
    void PickCode(ButtonEdit *field);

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
    ButtonEdit *edFormaPrawna = nullptr;
    ButtonEdit *edFormaPrawnaSzczegolowa = nullptr;
    QLineEdit *edLokalizacja = nullptr;
    ButtonEdit *edFormaWlasnosci = nullptr;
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
    TUrzadBlock *gbSadPracy = nullptr;
    TUrzadBlock *gbProkuraturaRejonowa = nullptr;
    TUrzadBlock *gbPanstwowaInspekcjaPracy = nullptr;
    TUrzadBlock *gbZUS = nullptr;
    TUrzadBlock *gbUrzadStatystyczny = nullptr;
    QList<TUrzadBlock *> UrzadBlocks() const;

private:
    void documentKindChanged(bool byUser);
};

} // namespace Ochronix
