#include "druk.h"

DRUK_EXPORT void WydrukInitialize()
{
}
