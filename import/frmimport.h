#pragma once

#include <QDialog>

namespace Ochronix {

class TfrmImport : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmImport(QWidget *parent = nullptr);
};

} // namespace Ochronix
