#pragma once
// "Generator zaświadczeń": what "Generuj numerację" of a periodic training fills in - the
// next-training date, the result and whether numbering continues after the numbers given.

#include "framework/frmbasewindow.h"
#include "training/documents/frmdokumentyszkolenioweedit.h"

class QCheckBox;
class QComboBox;

namespace Ochronix {

class DateEdit;

class TfrmGeneratorZaswiadczen : public TfrmBaseWindow
{
    Q_OBJECT
public:
    /// nextTraining: the training's next-training date (today when it has none from 1900 on).
    TfrmGeneratorZaswiadczen(Connection &database, int userID, const QDate &nextTraining, QWidget *parent = nullptr);

    TfrmDokumentySzkolenioweEdit::Numbering Result() const;

    DateEdit *dtDataNastSzkolenia = nullptr;
    QCheckBox *cbZapiszDate = nullptr;
    QCheckBox *cbZapiszOcene = nullptr;
    QComboBox *cbOcena = nullptr;
    QCheckBox *cbKontynuuj = nullptr;
};

} // namespace Ochronix
