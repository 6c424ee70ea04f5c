#pragma once
// TfrmWypadkiPrzyPracyPoszkodKartaStatEdit: the statistical accident card (GUS Z-KW) of one
// injured person of an accident at work, a row of WYPADKI_PP_KARTA_STAT under the injured
// person (ID_WYPADKI_PP_POSZKOD). The accident case window embeds one per injured person and
// saves it with the case (EmbedIn, BindToParent, AddSavePart); it also opens on its own.
//
// Five pages: "Część I" (the unit's criteria behind "TAK"/"NIE"), three continuations (the
// injured person and the effects, the course of the accident, the causes and the person
// filling in the card) and "Część II uzupełniająca". Every classified answer is a code and its
// text picked from the card's dictionaries (TfrmSlownikKartaStat) or typed.
//
// Saving checks the number fields first: each must hold a whole number and is written back
// without leading zeros; the first that does not stops the save (of the whole case, when the
// card is a part of it) with a warning naming the field, and nothing typed is lost. The card
// number is the user's own: the program never changes it.

#include "framework/frmbaseeditwindow.h"

class QLineEdit;
class QPushButton;
class QComboBox;

namespace Ochronix {

class TPicker;

class TfrmWypadkiPrzyPracyPoszkodKartaStatEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmWypadkiPrzyPracyPoszkodKartaStatEdit(Connection &database, int userID, int entityID, QWidget *parent = nullptr);

    int EntityID() const { return m_entityID; }

    // Part I
    QLineEdit *edCzySpelniaX = nullptr;
    /// The unit's groups, shown after "TAK".
    QWidget *gbX1 = nullptr;
    QWidget *gbX2 = nullptr;
    QWidget *gbX3 = nullptr;
    bool CriteriaShown() const;
    QPushButton *btnTak = nullptr;
    QPushButton *btnNie = nullptr;
    QLineEdit *edX1 = nullptr;
    QLineEdit *edX2 = nullptr;
    TPicker *pkX3 = nullptr;
    // Part I, continuations
    QLineEdit *edGodzPrzepracowane = nullptr;
    QComboBox *cbSkutkiWypadku = nullptr;
    QLineEdit *edStratyCzasuPracy = nullptr;
    QLineEdit *edLiczbaDniNiezdolnosci = nullptr;
    QLineEdit *edStratyMaterialne1 = nullptr;
    QLineEdit *edStratyMaterialne2 = nullptr;
    QComboBox *cbRodzajKartyWypadku = nullptr;
    QLineEdit *edNrKarty = nullptr;
    TPicker *pkLiczbaPrac = nullptr;
    QLineEdit *edDaneSwiadka1 = nullptr;
    QLineEdit *edTelefon1 = nullptr;
    QPushButton *btnWybierzOsobe1 = nullptr;
    QPushButton *btnUsunOsobe1 = nullptr;
    // Part II
    QComboBox *cbRodzajKartyWypadku2 = nullptr;
    QLineEdit *edLiczbaPracujacych2A = nullptr;
    QComboBox *cbSkutkiWypadku2 = nullptr;
    QLineEdit *edLiczbaDniNiezdoln2 = nullptr;
    QLineEdit *edDaneSwiadka2 = nullptr;
    QLineEdit *edTelefon2 = nullptr;
    QPushButton *btnWybierzOsobe2 = nullptr;
    QPushButton *btnUsunOsobe2 = nullptr;

    /// The code picker of a column ("KOD_RODZAJ_URAZU"), nullptr when there is none.
    TPicker *CodePicker(const QString &column) const;

    /// "TAK": shows the unit's fields and answers "1".
    void btnTakClick();
    /// "NIE": hides and empties the unit's fields, answers "0" and goes to the next page.
    void btnNieClick();
    /// "Wybierz z listy": the person filling in part 1 or 2 from the entity's employees.
    void WybierzOsobe(int part);
    /// "Usuń": empties that part's name and telephone.
    void UsunOsobe(int part);

    bool ValidateForSave() override;

protected:
    void NewRecord() override;
    void LoadData() override;
    QVariant GetExtraFieldValue(const QString &column) override;
    void SetExtraFieldValue(const QString &column, const QVariant &value) override;

private:
    void showCriteria(bool shown);

    int m_entityID;
};

} // namespace Ochronix
