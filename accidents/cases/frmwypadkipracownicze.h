#pragma once
// "Wypadki i choroby zawodowe": the accidents module's window for the current business entity.
// Its page "Wypadki przy pracy" embeds the list of the entity's accidents at work.

#include "framework/frmbasemdiwindow.h"

class QTabWidget;

namespace Ochronix {

class TfrmWypadkiPrzyPracy;
class TfrmWypadkiStatystyki;
class TfrmWypadkiWDrodze;
class TfrmWypadkiNieprac;

class TfrmWypadkiPracownicze : public TfrmBaseMDIWindow
{
    Q_OBJECT
public:
    TfrmWypadkiPracownicze(Connection &database, int userID, int entityID, QWidget *parent = nullptr);

    QTabWidget *pcMain = nullptr;
    TfrmWypadkiPrzyPracy *frmWypadkiPrzyPracy = nullptr;
    TfrmWypadkiStatystyki *frmWypadkiStatystyki = nullptr;
    TfrmWypadkiWDrodze *frmWypadkiWDrodze = nullptr;
    TfrmWypadkiNieprac *frmWypadkiNieprac = nullptr;
};

} // namespace Ochronix
