#pragma once
// "Zakłady": the module window of the business entities, opened from "Konfiguracja". Its one
// page embeds the entity list. Each opening tells the main window to reload its entity menu.

#include "framework/frmbasemdiwindow.h"

class QTabWidget;

namespace Ochronix {

class TfrmPodmiotGospodarczy;

class TfrmZaklady : public TfrmBaseMDIWindow
{
    Q_OBJECT
public:
    TfrmZaklady(Connection &database, int userID, int entityID, QWidget *parent = nullptr);

    QTabWidget *pcMain = nullptr;
    TfrmPodmiotGospodarczy *frmPodmiotGospodarczy = nullptr;
};

} // namespace Ochronix
