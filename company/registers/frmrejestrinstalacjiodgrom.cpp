#include "company/registers/frmrejestrinstalacjiodgrom.h"

namespace Ochronix {

namespace {
const MeasurementRegister kind{
    .windowName = "frmRejestrInstalacjiOdgrom",
    .table = QStringLiteral("REJESTR_INSTAL_ODGROM"),
    .caption = QStringLiteral("Rejestr pomiarów instalacji odgromowej"),
    .dateCaption = QStringLiteral("Data pomiarów"),
    .nextCaption = QStringLiteral("Termin następnych pomiarów"),
    .editCaption = QStringLiteral("Rejestr pomiarów instalacji odgromowej - edycja"),
    .editDateLabel = QStringLiteral("Data pomiarów:"),
    .editNextLabel = QStringLiteral("Termin następnych pomiarów:"),
};
} // namespace

TfrmRejestrInstalacjiOdgrom::TfrmRejestrInstalacjiOdgrom(Connection &database, int userID, int entityID, TModeType mode,
                                                         QWidget *parent)
    : TfrmRejestrPomiarow(kind, database, userID, entityID, mode, parent)
{ }

} // namespace Ochronix
