// The exported functions of the print library. Each call builds its own job host, connection
// and windows, and frees them before returning; errors are shown through the message service.
#include "druk.h"

#include "druk/designer/designerwindow.h"
#include "druk/engine/komponentywydrukowform.h"
#include "druk/engine/reporterror.h"
#include "druk/ui/pagesetupdialog.h"
#include "druk/ui/previewwindow.h"
#include "druk/ui/printing.h"

#include "core/messageservice.h"

#include <QApplication>
#include <QFileInfo>
#include <QWidget>

#include <dlfcn.h>
#include <optional>

using namespace Ochronix;
using namespace Ochronix::Druk;

namespace {

QString text(const char16_t *s)
{
    return s ? QString::fromUtf16(s) : QString();
}

/// The folder of the templates: the folder this library was loaded from, which is the
/// program's folder (the library is delivered beside the program).
QString programFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void *>(&WydrukInitialize), &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    return QCoreApplication::applicationDirPath();
}

DatabaseSettings callerDatabase(const DrukDatabase *database)
{
    DatabaseSettings settings;
    if (!database)
        return settings;
    settings.databaseName = text(database->databaseName);
    for (const QString &line : text(database->params).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            settings.params << trimmed;
    }
    settings.dialect = database->dialect;
    return settings;
}

void copyText(char16_t *target, int size, const QString &value)
{
    const int n = qMin(int(value.size()), size - 1);
    for (int i = 0; i < n; ++i)
        target[i] = char16_t(value[i].unicode());
    target[n] = 0;
}

QWidget *dialogParent()
{
    return QApplication::activeWindow();
}

enum class Output { Printer, Preview };

int32_t runJob(const DrukDatabase *database, const char16_t *templateName, std::optional<int> key, const char *sql,
               int32_t dialogMode, Output output)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return DrukFailed; // the library serves a window program
    try {
        TKomponentyWydrukowForm host(programFolder());
        host.setDatabase(callerDatabase(database));
        if (key)
            host.setKey(*key);
        else
            host.setSql(QString::fromUtf8(sql ? sql : ""));
        std::unique_ptr<ReportJob> job = host.start(text(templateName));
        // The paper, orientation and margins the user chose for this template in a preview.
        applyRememberedPageSetup(*job);
        const bool showDialog = host.showPrintDialog(dialogMode);
        if (output == Output::Preview) {
            // The first page is ready before the preview opens (its errors stop the job); the
            // others are laid out while the user looks at it.
            job->renderUntil(1);
            PreviewWindow preview(std::move(job), showDialog, dialogParent());
            preview.exec();
            return DrukOk;
        }
        Document document = job->complete();
        if (document.title.isEmpty())
            document.title = host.NazwaWydruku;
        return printDocument(document, showDialog, dialogParent()) == PrintResult::Printed ? DrukOk : DrukCancelled;
    } catch (const ReportError &e) {
        messages().error(dialogParent(), e.message());
    } catch (const std::exception &e) {
        messages().error(dialogParent(), QString::fromUtf8(e.what()));
    }
    return DrukFailed;
}

} // namespace

DRUK_EXPORT void WydrukInitialize() { }

DRUK_EXPORT int32_t WydrukTablicaId(TWydruk *list, int32_t capacity, const char16_t *windowName)
{
    try {
        TKomponentyWydrukowForm host(programFolder());
        const QList<TParametryWydruku> entries = host.templatesFor(text(windowName));
        for (int i = 0; list && i < entries.size() && i < capacity; ++i) {
            copyText(list[i].NazwaPliku, int(std::size(list[i].NazwaPliku)), entries[i].Plik);
            copyText(list[i].NazwaWydruku, int(std::size(list[i].NazwaWydruku)), entries[i].Nazwa);
            copyText(list[i].Hint, int(std::size(list[i].Hint)), entries[i].Hint);
        }
        return int32_t(entries.size());
    } catch (const std::exception &) {
        return 0; // an unreadable folder offers no templates
    }
}

DRUK_EXPORT int32_t WydrukProjektant(const DrukDatabase *database)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return DrukFailed; // the designer is a window
    try {
        // The designer works without data when the caller's database cannot be opened.
        std::optional<DatabaseSettings> settings;
        if (database && database->databaseName) {
            DatabaseSettings caller = callerDatabase(database);
            caller.databaseName = TKomponentyWydrukowForm::resolveDatabaseName(caller.databaseName, programFolder());
            settings = caller;
        }
        DesignerWindow designer(programFolder(), settings, dialogParent());
        designer.exec();
        return DrukOk;
    } catch (const ReportError &e) {
        messages().error(dialogParent(), e.message());
    } catch (const std::exception &e) {
        messages().error(dialogParent(), QString::fromUtf8(e.what()));
    }
    return DrukFailed;
}

DRUK_EXPORT int32_t Wydruk(const DrukDatabase *database, const char16_t *templateName, int32_t key, int32_t dialogMode)
{
    return runJob(database, templateName, key, nullptr, dialogMode, Output::Printer);
}

DRUK_EXPORT int32_t WydrukSqlQuery(const DrukDatabase *database, const char16_t *templateName, const char *sql,
                                   int32_t dialogMode)
{
    return runJob(database, templateName, std::nullopt, sql, dialogMode, Output::Printer);
}

DRUK_EXPORT int32_t WydrukPreview(const DrukDatabase *database, const char16_t *templateName, int32_t key,
                                  int32_t dialogMode)
{
    return runJob(database, templateName, key, nullptr, dialogMode, Output::Preview);
}

DRUK_EXPORT int32_t WydrukSqlQueryPreview(const DrukDatabase *database, const char16_t *templateName, const char *sql,
                                          int32_t dialogMode)
{
    return runJob(database, templateName, std::nullopt, sql, dialogMode, Output::Preview);
}
