#pragma once
// "Dokumenty szkoleniowe - menager wydruku": the documents of one training. The training's own
// documents - the course journal, the attendance list and the examination report - and under
// them one line per participant: the certificate of periodic training, or the card of initial
// training when the training's kind is initial training (Training::isInitialTraining). The
// training documents are disabled when the training does not exist. Every print is of what is
// stored: the manager is opened from the list of trainings, on a saved training.

#include "framework/frmbaseprintmanager.h"

class QLabel;

namespace Ochronix {

class TfrmDokumentySzkoleniowePrint : public TfrmBasePrintManager
{
    Q_OBJECT
public:
    TfrmDokumentySzkoleniowePrint(Connection &database, int userID, int trainingID, QWidget *parent = nullptr);

    static constexpr const char *DziennikTemplate = "Dziennik szkoleń.fr3";
    static constexpr const char *ListaObecnosciTemplate = "Lista obecności.fr3";
    static constexpr const char *ProtokolTemplate = "Protokół z przebiegu egzaminu.fr3";
    static constexpr const char *ZaswiadczenieTemplate = "Zaświadczenie ze szkolenia BHP.fr3";
    static constexpr const char *KartaTemplate = "Karta szkolenia wstępnego BHP.fr3";

    bool IsInitialTraining() const { return m_initial; }
    /// How many of the items are the training's own documents (the participants follow them).
    static constexpr int TrainingDocuments = 3;

    QLabel *lblUczestnicy = nullptr;

private:
    bool m_initial = false;
};

} // namespace Ochronix
