#include "company/registers/frmrejestrochrpozar.h"

#include "framework/registernames.h"

namespace Ochronix {

namespace {
const MeasurementRegister kind{
    .windowName = "frmRejestrOchrPozar",
    .table = QStringLiteral("REJESTR_OCHRON_PRZECIW"),
    .caption = RegisterNames::caption(QStringLiteral("REJESTR_OCHRON_PRZECIW")),
    .dateCaption = QStringLiteral("Data pomiarów"),
    .nextCaption = QStringLiteral("Termin następnych pomiarów"),
    .editCaption = QStringLiteral("Rejestr pomiarów instalacji ochrony przeciwporażeniowej - edycja"),
    .editDateLabel = QStringLiteral("Data pomiarów:"),
    .editNextLabel = QStringLiteral("Termin następnych pomiarów:"),
};
} // namespace

TfrmRejestrOchrPozar::TfrmRejestrOchrPozar(Connection &database, int userID, int entityID, TModeType mode,
                                           QWidget *parent)
    : TfrmRejestrPomiarow(kind, database, userID, entityID, mode, parent)
{ }

} // namespace Ochronix
