// Placeholder exports until the report engine lands.
#include "druk.h"

DRUK_EXPORT void WydrukInitialize() {}
DRUK_EXPORT int32_t WydrukTablicaId(TWydruk *, int32_t, const char16_t *) { return 0; }
DRUK_EXPORT int32_t WydrukProjektant(const DrukDatabase *) { return DrukCancelled; }
DRUK_EXPORT int32_t Wydruk(const DrukDatabase *, const char16_t *, int32_t, int32_t) { return DrukFailed; }
DRUK_EXPORT int32_t WydrukSqlQuery(const DrukDatabase *, const char16_t *, const char *, int32_t) { return DrukFailed; }
DRUK_EXPORT int32_t WydrukPreview(const DrukDatabase *, const char16_t *, int32_t, int32_t) { return DrukFailed; }
DRUK_EXPORT int32_t WydrukSqlQueryPreview(const DrukDatabase *, const char16_t *, const char *, int32_t) { return DrukFailed; }
