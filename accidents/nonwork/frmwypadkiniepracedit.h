#pragma once
// TfrmWypadkiNiepracEdit: one non-work accident (WYPADKI_NIEPRACOWN) with tabs on the left: the
// notification, the injured persons (one tab each, editortabs.h), the witnesses, the
// site-inspection record and the accident cards (one tab per person, in the persons' order).
// "OK" writes the case and every editor in one transaction (savepart.h); a failure anywhere
// rolls all of it back and the window stays open with the message. A person without a surname
// stops "OK" with a message; removed persons and witnesses go at the save, a person with his
// card. "Liczba poszkodowanych" is kept equal to the number of persons shown.

#include "framework/frmbaseeditwindow.h"

class QSpinBox;

namespace Ochronix {

class TEditorTabs;
class TSwiadkowieTabs;
class TfrmWypadkiNiepracProtokolEdit;

class TfrmWypadkiNiepracEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmWypadkiNiepracEdit(int entityID, int userID, Connection &database, QWidget *parent = nullptr);

    TEditorTabs *poszkodowani = nullptr;
    QTabWidget *pcKarty = nullptr;
    TSwiadkowieTabs *swiadkowie = nullptr;
    TfrmWypadkiNiepracProtokolEdit *frmProtokol = nullptr;
    QSpinBox *seLiczbaPoszkodow = nullptr;

protected:
    void LoadData() override;
    bool Accept() override;
};

} // namespace Ochronix
