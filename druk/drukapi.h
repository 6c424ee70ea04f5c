#pragma once
// The C interface of the print library "druk". The program loads the library by file name
// and looks the functions up by these names; nothing of C++ crosses the boundary.
//
// Texts are NUL-terminated UTF-16, SQL texts NUL-terminated UTF-8. The template list is an
// array owned by the caller. Every call opens its own database connection from the handle and
// closes it before returning; no state survives between calls.

#include <stdint.h>

#if defined(_WIN32)
#define DRUK_EXPORT extern "C" __declspec(dllexport)
#else
#define DRUK_EXPORT extern "C" __attribute__((visibility("default")))
#endif

extern "C" {

/// The caller's database connection as the library needs it.
struct DrukDatabase
{
    const char16_t *databaseName; ///< "host:path" or a plain path
    const char16_t *params; ///< parameter lines "name=value" separated by '\n'
    int32_t dialect;
};

/// One template offered for a window.
struct TWydruk
{
    char16_t NazwaPliku[260]; ///< template file name
    char16_t NazwaWydruku[256]; ///< display name
    char16_t Hint[512]; ///< tool tip
};

/// Result of the print functions.
enum DrukResult : int32_t { DrukOk = 0, DrukCancelled = 1, DrukFailed = -1 };

typedef void (*WydrukInitializeProc)();
/// Fills at most `capacity` entries and returns how many templates match in all.
typedef int32_t (*WydrukTablicaIdProc)(TWydruk *list, int32_t capacity, const char16_t *windowName);
typedef int32_t (*WydrukProjektantProc)(const DrukDatabase *database);
typedef int32_t (*WydrukProc)(const DrukDatabase *database, const char16_t *templateName, int32_t key,
                              int32_t dialogMode);
typedef int32_t (*WydrukSqlQueryProc)(const DrukDatabase *database, const char16_t *templateName, const char *sql,
                                      int32_t dialogMode);

} // extern "C"
