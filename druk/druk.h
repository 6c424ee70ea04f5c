#pragma once
// The exported functions of the print library (see drukapi.h for the calling conventions).

#include "druk/drukapi.h"

DRUK_EXPORT void WydrukInitialize();
DRUK_EXPORT int32_t WydrukTablicaId(TWydruk *list, int32_t capacity, const char16_t *windowName);
DRUK_EXPORT int32_t WydrukProjektant(const DrukDatabase *database);
DRUK_EXPORT int32_t Wydruk(const DrukDatabase *database, const char16_t *templateName, int32_t key, int32_t dialogMode);
DRUK_EXPORT int32_t WydrukSqlQuery(const DrukDatabase *database, const char16_t *templateName, const char *sql,
                                   int32_t dialogMode);
DRUK_EXPORT int32_t WydrukPreview(const DrukDatabase *database, const char16_t *templateName, int32_t key,
                                  int32_t dialogMode);
DRUK_EXPORT int32_t WydrukSqlQueryPreview(const DrukDatabase *database, const char16_t *templateName, const char *sql,
                                          int32_t dialogMode);
