#include "training/documents/frmgeneratorzaswiadczen.h"

#include "framework/fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Ochronix {

TfrmGeneratorZaswiadczen::TfrmGeneratorZaswiadczen(Connection &database, int userID, const QDate &nextTraining,
                                                   QWidget *parent)
    : TfrmBaseWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmGeneratorZaswiadczen"));
    setWindowTitle(QStringLiteral("Generator zaświadczeń"));
    SetDialogStyle(true);
    auto *heading = new QLabel(QStringLiteral("Wygeneruj dane do zaświadczeń"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    dtDataNastSzkolenia = new DateEdit(this);
    dtDataNastSzkolenia->setObjectName(QStringLiteral("dtDataNastSzkolenia"));
    dtDataNastSzkolenia->setDate(nextTraining.isValid() && nextTraining.year() >= 1900 ? nextTraining
                                                                                       : QDate::currentDate());
    cbZapiszDate = new QCheckBox(QStringLiteral("Zapisz datę następnego szkolenia"), this);
    cbZapiszDate->setObjectName(QStringLiteral("cbZapiszDate"));
    cbZapiszDate->setChecked(true);
    cbZapiszOcene = new QCheckBox(QStringLiteral("Zapisz ocenę"), this);
    cbZapiszOcene->setObjectName(QStringLiteral("cbZapiszOcene"));
    cbZapiszOcene->setChecked(true);
    cbOcena = new QComboBox(this);
    cbOcena->setObjectName(QStringLiteral("cbOcena"));
    cbOcena->addItems({QString(), QStringLiteral("Zaliczono"), QStringLiteral("Nie zaliczono")});
    cbOcena->setCurrentIndex(1);
    cbKontynuuj = new QCheckBox(QStringLiteral("Kontynuuj numerację"), this);
    cbKontynuuj->setObjectName(QStringLiteral("cbKontynuuj"));
    cbKontynuuj->setChecked(true);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Data następnego szkolenia:"), dtDataNastSzkolenia);
    form->addRow(cbZapiszDate);
    form->addRow(cbZapiszOcene, cbOcena);
    form->addRow(cbKontynuuj);
    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    box->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
    box->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(form);
    layout->addWidget(box);
}

TfrmDokumentySzkolenioweEdit::Numbering TfrmGeneratorZaswiadczen::Result() const
{
    return {.nextTraining = dtDataNastSzkolenia->date(),
            .saveNextTraining = cbZapiszDate->isChecked(),
            .saveResult = cbZapiszOcene->isChecked(),
            .result = cbOcena->currentText(),
            .continueNumbering = cbKontynuuj->isChecked()};
}

} // namespace Ochronix
