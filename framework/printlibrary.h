#pragma once
// The program's side of the print library "druk" (druk/drukapi.h). The library is loaded by
// file name from the program's folder for each call and released afterwards; a missing
// library or a missing function makes the call do nothing (the report menu stays empty).

#include <QList>
#include <QString>

namespace Ochronix {

class Connection;

namespace PrintLibrary {

/// One report template offered for a window (TWydruk).
struct Report
{
    QString NazwaPliku; ///< template file name
    QString NazwaWydruku; ///< caption shown in the report menu
    QString Hint;
};

/// The folder the library is loaded from: the program's folder unless set (tests).
QString folder();
void setFolder(const QString &folder);

/// WydrukTablicaId: the templates registered for a window (its object name, "frmPracownik").
QList<Report> reports(const QString &windowName);
/// Wydruk or WydrukPreview with the row's key; false when the library or function is missing.
bool print(const Connection &connection, const QString &templateName, int key, int dialogMode, bool preview);
/// WydrukSqlQuery or WydrukSqlQueryPreview with a query text.
bool printQuery(const Connection &connection, const QString &templateName, const QString &sql, int dialogMode,
                bool preview);
/// Runs a template with a query text in this process, without a window, and writes the report
/// in an export format of the print library ("xlsx", "pdf", "txt", ...) to a file, whole or not
/// at all. An empty text when written, else what went wrong (Polish, for the user).
QString exportQuery(const Connection &connection, const QString &templateName, const QString &sql,
                    const QString &format, const QString &path);
/// WydrukProjektant: opens the template designer.
bool openDesigner(const Connection &connection);

} // namespace PrintLibrary
} // namespace Ochronix
