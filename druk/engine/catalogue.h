#pragma once
// The template catalogue: which templates a window offers in its print menu.

#include <QList>
#include <QString>

namespace Ochronix::Druk {

/// One catalogued template. Kategoria and Grupa are kept for the designer and never filled.
struct TParametryWydruku
{
    QString NazwaProgramu;
    QString Nazwa;
    QString Hint;
    QString Formy;
    QString Kategoria;
    QString Grupa;
    QString Plik;
};

class Catalogue
{
public:
    /// Every "*.fr3" template of the folder that declares the variable "Program", in the order
    /// of the file names. Only the head of each file is read; files that are not templates of
    /// this program are skipped.
    static QList<TParametryWydruku> build(const QString &folder);

    /// The catalogue of several folders: a template of a file name found in an earlier folder
    /// hides the one of the same name in a later folder (the user's changed copy hides the
    /// installed template); in the order of the file names.
    static QList<TParametryWydruku> build(const QStringList &folders);

    /// Whether a template is listed for a window: "Formy" followed by a comma contains the
    /// window name followed by a comma, or "Formy" contains "ALL"; letter case ignored.
    static bool listedFor(const TParametryWydruku &entry, const QString &windowName);

    static QList<TParametryWydruku> forWindow(const QString &folder, const QString &windowName);
};

} // namespace Ochronix::Druk
