#pragma once
// "Zawód": the professions offered for choosing (rows with their mark ID_ZAWOD_U), searched by
// "Nazwa zawodu:" (any part of the name, any letter case). "Popraw" is hidden and does nothing;
// "Dodaj" adds a profession, which the database marks so that the list offers it.

#include "framework/frmbasegridwindow.h"

class QLineEdit;

namespace Ochronix {

class TfrmZawod : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmZawod(Connection &database, int userID, TModeType mode = TModeType::mtNormal, QWidget *parent = nullptr);

    /// Rebuilds the list query from "Nazwa zawodu:" (without running it).
    void BuildSearch();
    /// Every run of the list query ("Wyszukaj", Enter in the filter field) searches by the filter.
    void BuildListQuery() override { BuildSearch(); }

    QLineEdit *edNazwaZawodu = nullptr;

protected:
    void actEditExecute() override { }
};

} // namespace Ochronix
