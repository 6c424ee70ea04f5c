#pragma once
// "Dokumenty szkoleniowe": the trainings of one business entity. "Dodaj" and "Popraw" open
// "Szkolenia BHP - edycja"; "Usuń" deletes a training with its lectures, participants and
// committee (the database deletes them with it). The print menu's "Menager wydruków ..." opens
// the print manager of the current training.

#include "framework/frmbasegridwindow.h"

class QAction;

namespace Ochronix {

class TfrmDokumentySzkoleniowe : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmDokumentySzkoleniowe(Connection &database, int userID, int entityID, TModeType mode = TModeType::mtNormal,
                             QWidget *parent = nullptr);

    QString DeleteQuestion() override;
    /// Opens the print manager for the current training (nothing without a row).
    void OpenPrintManager();

    QAction *actMenagerWydrukow = nullptr;
};

} // namespace Ochronix
