#pragma once
// The lists the employee window opens to choose a job position or a department of its entity.
// Every caller goes through these two functions, so that the structure module's own lists
// (TfrmStanowisko, TfrmWydzial) take over in one place. Until then they are plain list windows
// over the entity's rows.

class QWidget;

namespace Ochronix {

class Connection;
class TfrmBaseGridWindow;

/// The positions of an entity in choosing mode; the chosen row has the STANOWISKO columns.
TfrmBaseGridWindow *createStanowiskoChooser(Connection &database, int userID, int entityID, QWidget *parent);
/// The departments of an entity in choosing mode; the chosen row has ID_WYDZIAL,
/// ID_PODMIOT_GOSPODARCZY, NAZWA_SKROCONA, NAZWA and OPIS_WYDZIALU.
TfrmBaseGridWindow *createWydzialChooser(Connection &database, int userID, int entityID, QWidget *parent);

} // namespace Ochronix
