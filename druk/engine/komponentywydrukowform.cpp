#include "komponentywydrukowform.h"
#include "reporterror.h"
#include "templatefolders.h"
#include "templatereader.h"
#include "textlayout.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace Ochronix::Druk {

TKomponentyWydrukowForm::TKomponentyWydrukowForm(const QString &templateFolder)
    : SciezkaFrf(QDir(templateFolder).absolutePath() + QLatin1Char('/'))
{ }

QList<TParametryWydruku> TKomponentyWydrukowForm::templatesFor(const QString &windowName)
{
    ListaWydrukow = Catalogue::build(TemplateFolders::searchOrder(SciezkaFrf));
    QList<TParametryWydruku> result;
    for (const TParametryWydruku &entry : std::as_const(ListaWydrukow))
        if (Catalogue::listedFor(entry, windowName))
            result << entry;
    return result;
}

QString TKomponentyWydrukowForm::resolveDatabaseName(const QString &name, const QString &programFolder)
{
    const bool hasFolder = name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'));
    // "server:alias" names a database on a server; a single letter before the colon is a drive.
    const int colon = int(name.indexOf(QLatin1Char(':')));
    const bool onServer = colon > 1;
    if (hasFolder || onServer || name.isEmpty())
        return name;
    return QDir(programFolder).filePath(name);
}

void TKomponentyWydrukowForm::setDatabase(const DatabaseSettings &caller)
{
    WydrukBaza = caller;
    WydrukBaza.databaseName = resolveDatabaseName(caller.databaseName, SciezkaFrf);
}

void TKomponentyWydrukowForm::setKey(int key)
{
    IDZasobu = key;
    SQLZasobybool = false;
    SQLZasobyText.clear();
}

void TKomponentyWydrukowForm::setSql(const QString &sql)
{
    SQLZasobyText = sql;
    SQLZasobybool = true;
}

std::unique_ptr<ReportJob> TKomponentyWydrukowForm::start(const QString &fileName)
{
    NazwaPliku = fileName;
    // The user's changed copy of a template comes before the installed one.
    const QString path = TemplateFolders::resolve(SciezkaFrf, fileName);
    if (!QFileInfo::exists(path))
        throw ReportError(QStringLiteral("Nie znaleziono szablonu wydruku „%1” w folderze programu.").arg(fileName));
    Rpt = TemplateReader::readFile(path);
    if (const Variable *v = Rpt.variable(QStringLiteral("Nazwa")))
        NazwaWydruku = QString(v->expression).remove(QLatin1Char('\''));

    return start(Rpt, QFileInfo(path).absolutePath(), QFileInfo(path).fileName());
}

std::unique_ptr<ReportJob> TKomponentyWydrukowForm::start(const ReportTemplate &report, const QString &folder,
                                                          const QString &fileName)
{
    setRichTextFolder(SciezkaFrf); // rich text shows pictures of the program folder only
    auto job = std::make_unique<ReportJob>(report, std::make_unique<SqlDataProvider>(WydrukBaza), folder, fileName);
    if (SQLZasobybool)
        job->setVariable(QStringLiteral("SQLTekst"), SQLZasobyText);
    else
        job->setVariable(QStringLiteral("IDZasobu"), IDZasobu);
    job->setVariable(QStringLiteral("DataWydruku"), QDateTime::currentDateTime());
    job->setVariableExpression(QStringLiteral("FormatDaty"), QStringLiteral("'YYYY-MM-DD'"));
    return job;
}

Document TKomponentyWydrukowForm::prepare(const QString &fileName)
{
    Document doc = start(fileName)->complete();
    if (doc.title.isEmpty())
        doc.title = NazwaWydruku.isEmpty() ? QFileInfo(fileName).completeBaseName() : NazwaWydruku;
    return doc;
}

bool TKomponentyWydrukowForm::showPrintDialog(int dialogMode) const
{
    if (dialogMode == 1)
        return true;
    if (dialogMode == 2)
        return false;
    return Rpt.showPrintDialog;
}

} // namespace Ochronix::Druk
