#include "company/ppe/frmstanowiskobhpsrodki.h"

namespace Ochronix {

TfrmStanowiskoBHPSrodki::TfrmStanowiskoBHPSrodki(Connection &database, int userID, int positionID, TModeType mode,
                                                 QWidget *parent)
    : TfrmBHPSrodkiLista(database, userID, QStringLiteral("BHP_SRODKI_STANOW"), QStringLiteral("ID_STANOWISKA"),
                         positionID, false, mode, parent)
{
    setObjectName(QStringLiteral("frmStanowiskoBHPSrodki"));
    setWindowTitle(QStringLiteral("Odzież i środki BHP wymagane na stanowisku"));
}

} // namespace Ochronix
