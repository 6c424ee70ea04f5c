#pragma once
// The host of one print job: the template folder, the job's connection settings, the
// template and its record key or query text. Built for each call of the library and thrown
// away afterwards, so nothing survives between calls.

#include "druk/engine/catalogue.h"
#include "druk/engine/document.h"
#include "druk/engine/reportjob.h"
#include "druk/engine/reporttemplate.h"
#include "druk/engine/sqldataprovider.h"

#include <optional>

namespace Ochronix::Druk {

class TKomponentyWydrukowForm
{
public:
    /// The template folder is the program's folder.
    explicit TKomponentyWydrukowForm(const QString &templateFolder);

    /// The catalogue of the template folder, then the entries listed for a window.
    QList<TParametryWydruku> templatesFor(const QString &windowName);

    /// The caller's connection: a database name without a folder is looked for in the
    /// program folder; with a folder (or a server) it is used unchanged.
    void setDatabase(const DatabaseSettings &caller);
    void setKey(int key);
    void setSql(const QString &sql);

    /// Loads the template and renders it with "IDZasobu" or "SQLTekst", "DataWydruku" and
    /// "FormatDaty" set. Throws ReportError; nothing is printed or written when it fails.
    Document prepare(const QString &fileName);
    /// The same as a job that renders its pages when asked (for the preview); the job has a
    /// connection of its own and outlives the host. Throws ReportError when the template
    /// cannot be read.
    std::unique_ptr<ReportJob> start(const QString &fileName);
    /// A job of a template held in memory (the designer's preview), with the variables set as
    /// for a template read from `folder`/`fileName`.
    std::unique_ptr<ReportJob> start(const ReportTemplate &report, const QString &folder, const QString &fileName);

    /// The template's own print-dialog setting overridden by a dialog mode (1 on, 2 off).
    bool showPrintDialog(int dialogMode) const;

    /// The database name a job uses for a caller's name.
    static QString resolveDatabaseName(const QString &name, const QString &programFolder);

    QString SciezkaFrf; ///< template folder, with a trailing separator
    DatabaseSettings WydrukBaza; ///< the job's connection settings
    QString NazwaPliku; ///< template file name, relative to SciezkaFrf
    QString NazwaWydruku; ///< display name of the template run
    int IDZasobu = 0; ///< key of the record to print
    bool SQLZasobybool = false; ///< the job carries a query text instead of a key
    QString SQLZasobyText; ///< that query text
    QList<TParametryWydruku> ListaWydrukow;
    ReportTemplate Rpt; ///< the template loaded by prepare()
};

} // namespace Ochronix::Druk
