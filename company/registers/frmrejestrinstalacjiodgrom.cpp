#include "company/registers/frmrejestrinstalacjiodgrom.h"

#include "framework/registernames.h"

namespace Ochronix {

namespace {
const MeasurementRegister kind{
    .windowName = "frmRejestrInstalacjiOdgrom",
    .table = QStringLiteral("REJESTR_INSTAL_ODGROM"),
    .caption = RegisterNames::caption(QStringLiteral("REJESTR_INSTAL_ODGROM")),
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
