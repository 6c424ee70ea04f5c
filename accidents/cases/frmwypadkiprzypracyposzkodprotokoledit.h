#pragma once
// TfrmWypadkiPrzyPracyPoszkodProtokolEdit: the post-accident protocol drawn up for one injured
// person (WYPADKI_PP_PROT_POWYP under ID_WYPADKI_PP_POSZKOD), embedded by the case window, one per
// person. Three pages "Część 1", "Część 2", "Informacje o protokole". The protocol number is two
// fields kept as typed (caserules.h); the three-state lists are coded choices ("Brak" is NULL);
// the two findings "- wypadkiem przy pracy" and "- traktowanym na równi ..." exclude each other.

#include "framework/frmbaseeditwindow.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace Ochronix {

class TfrmWypadkiPrzyPracyPoszkodProtokolEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmWypadkiPrzyPracyPoszkodProtokolEdit(Connection &database, int userID, QWidget *parent = nullptr);

    QLineEdit *edNrProtokolu1 = nullptr;
    QLineEdit *edNrProtokolu2 = nullptr;
    QComboBox *cbCzyJest = nullptr;
    QComboBox *cbDoreczenie = nullptr;
    QComboBox *cbOsobaZapoznanie = nullptr;
    QCheckBox *cbWypadekPrzyPracy = nullptr;
    QCheckBox *cbTraktowanie = nullptr;

protected:
    void NewRecord() override;
    QVariant GetExtraFieldValue(const QString &column) override;
    void SetExtraFieldValue(const QString &column, const QVariant &value) override;
};

} // namespace Ochronix
