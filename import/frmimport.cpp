#include "frmimport.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace Ochronix {

TfrmImport::TfrmImport(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(QStringLiteral("Import danych z programu Płatnik"));
    auto *close = new QPushButton(QStringLiteral("Zamknij"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(close);
}

} // namespace Ochronix
