#pragma once
// The three code-tree dictionaries of the business entity: basic and detailed legal form and
// ownership form (the statistics office's classifications used in the REGON register).
// Their lines are part of the windows; a chosen line gives its code in edCode.
//
//     TfrmSlownikFormaWlasnosci dictionary(db, userID, this);
//     dictionary.SetCode(edFormaWlasnosci->text());
//     if (dictionary.exec() == QDialog::Accepted)
//         edFormaWlasnosci->setText(dictionary.Code());
//
// Group headings of the ownership-form tree carry no code and cannot be chosen.

#include "framework/frmdefaultdictionary.h"

namespace Ochronix {

class TfrmSlownikFormaPrawnaPodstawowa : public TfrmDefaultDictionary
{
    Q_OBJECT
public:
    TfrmSlownikFormaPrawnaPodstawowa(Connection &database, int userID, QWidget *parent = nullptr);
    /// The lines: code (1 character), a blank, the description.
    static QStringList Lines();
};

class TfrmSlownikFormaPrawnaSzczegolowa : public TfrmDefaultDictionary
{
    Q_OBJECT
public:
    TfrmSlownikFormaPrawnaSzczegolowa(Connection &database, int userID, QWidget *parent = nullptr);
    /// The lines: code (2 characters), a blank, the description; code 23 stands twice.
    static QStringList Lines();
};

class TfrmSlownikFormaWlasnosci : public TfrmDefaultDictionary
{
    Q_OBJECT
public:
    TfrmSlownikFormaWlasnosci(Connection &database, int userID, QWidget *parent = nullptr);
    /// The lines: group headings, and below each (one tab deeper) code (3 characters), a
    /// blank, the description.
    static QStringList Lines();
};

} // namespace Ochronix
