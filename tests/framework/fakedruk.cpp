// A stand-in for the print library in the list-window tests: it offers two templates for
// "frmTestList" and writes each print call, as UTF-8, over the file named by the environment
// variable FAKEDRUK_LOG. Built twice: complete,
// and with FAKEDRUK_PARTIAL without the print functions (a library missing an export).

#include "druk/drukapi.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void copy(char16_t *target, size_t size, const char16_t *text)
{
    size_t i = 0;
    for (; text[i] && i + 1 < size; ++i)
        target[i] = text[i];
    target[i] = 0;
}

std::u16string number(int value)
{
    const std::string s = std::to_string(value);
    return std::u16string(s.begin(), s.end());
}

[[maybe_unused]] void record(const char16_t *function, const DrukDatabase *db, const char16_t *templateName, const std::u16string &what,
            int mode)
{
    const std::u16string call = std::u16string(function) + u"|" + templateName + u"|" + what + u"|" + number(mode)
        + u"|" + db->databaseName + u"|" + db->params + u"|" + number(db->dialect);
    const char *path = std::getenv("FAKEDRUK_LOG");
    if (!path)
        return;
    if (FILE *f = std::fopen(path, "wb")) {
        std::fwrite(call.data(), sizeof(char16_t), call.size(), f);
        std::fclose(f);
    }
}
} // namespace

DRUK_EXPORT int32_t WydrukTablicaId(TWydruk *list, int32_t capacity, const char16_t *windowName)
{
    if (std::u16string(windowName) != u"frmTestList")
        return 0;
    if (capacity >= 2) {
        copy(list[0].NazwaPliku, 260, u"Lista osób.fr3");
        copy(list[0].NazwaWydruku, 256, u"Lista osób");
        copy(list[0].Hint, 512, u"Wszystkie osoby");
        copy(list[1].NazwaPliku, 260, u"Karta.fr3");
        copy(list[1].NazwaWydruku, 256, u"Karta osoby");
        copy(list[1].Hint, 512, u"");
    }
    return 2;
}

#ifndef FAKEDRUK_PARTIAL
DRUK_EXPORT int32_t Wydruk(const DrukDatabase *db, const char16_t *templateName, int32_t key, int32_t mode)
{
    record(u"Wydruk", db, templateName, number(key), mode);
    return DrukOk;
}

DRUK_EXPORT int32_t WydrukPreview(const DrukDatabase *db, const char16_t *templateName, int32_t key, int32_t mode)
{
    record(u"WydrukPreview", db, templateName, number(key), mode);
    return DrukOk;
}

DRUK_EXPORT int32_t WydrukSqlQueryPreview(const DrukDatabase *db, const char16_t *templateName, const char *sql,
                                          int32_t mode)
{
    const std::string text(sql);
    record(u"WydrukSqlQueryPreview", db, templateName, std::u16string(text.begin(), text.end()), mode);
    return DrukOk;
}
#endif
