#pragma once
// "Dokumenty szkoleniowe": the trainings of one business entity. "Dodaj" and "Popraw" open
// "Szkolenia BHP - edycja"; "Usuń" deletes a training with its lectures, participants and
// committee (the database deletes them with it).

#include "framework/frmbasegridwindow.h"

namespace Ochronix {

class TfrmDokumentySzkoleniowe : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmDokumentySzkoleniowe(Connection &database, int userID, int entityID, TModeType mode = TModeType::mtNormal,
                             QWidget *parent = nullptr);

    QString DeleteQuestion() override;
};

} // namespace Ochronix
