#pragma once
// "Podmiot gospodarczy": the list of business entities, with a filter bar ("Nazwa zakładu:"
// prefix match, "Nazwisko: " substring match, a hidden birth-date range) searched by
// "Wyszukaj". Adding, changing or deleting an entity announces it through EntityEvents, so
// the main window reloads its entity menu. An entity that departments, positions, employees
// or other records still refer to is not deleted; the message names them.

#include "framework/frmbasegridwindow.h"

class QLineEdit;
class QWidget;

namespace Ochronix {

class DateEdit;

class TfrmPodmiotGospodarczy : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmPodmiotGospodarczy(Connection &database, int userID, TModeType mode = TModeType::mtNormal,
                           QWidget *parent = nullptr);

    QLineEdit *edNazwaZakladu = nullptr;
    QLineEdit *edNazwisko = nullptr;
    DateEdit *dtOd = nullptr;
    DateEdit *dtDo = nullptr;
    QAction *actSearch = nullptr;

protected:
    void actAddExecute() override;
    void actEditExecute() override;

private:
    bool m_searched = false;
};

} // namespace Ochronix
