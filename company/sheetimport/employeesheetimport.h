#pragma once
// The employee import from a spreadsheet sheet: the thirty attributes and the columns that hold
// them (the mapping), the preview of the mapped rows, and the transfer of the previewed rows
// into the employees (PRACOWNIK) of one business entity.
//
// Values are tidied while mapping: texts are trimmed; numbers read as whole numbers lose their
// ".0"; dates are read from date cells, from texts (dd.mm.yyyy, yyyy-mm-dd) and from day numbers
// of the spreadsheet; PESEL, NIP and the insurance-title code keep their digits only, and the
// leading zeros a spreadsheet drops from numbers are put back (a PESEL of 9 or 10 digits, a
// title code of 4 or 5); a postal code of five digits gets its dash.
//
// Importing adds the rows in one transaction: a row without a surname, a row whose PESEL the
// entity already has and a row repeating a PESEL of an earlier row are skipped; so is a row
// without a PESEL when the entity (or an earlier row) has a person of the same surname, first
// name and birth date, and a row with a value too long for its column (or for the position or
// profession it adds). A position named in the sheet that the entity does not have is added to
// its positions, a profession not in the dictionary to the dictionary. An insurance title given
// in words only is looked up by its name in the dictionary.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

#include "company/sheetimport/spreadsheet.h"

namespace Ochronix {

class Connection;

namespace SheetImport {

enum class Attribute {
    Nazwisko,
    Imie,
    Imie2,
    NazwiskoRodowe,
    ImieOjca,
    ImieMatki,
    NazwiskoRodoweMatki,
    DataUrodzenia,
    MiejsceUrodzenia,
    NumerDowodu,
    WydanyPrzez,
    Pesel,
    Nip,
    Obywatelstwo,
    ZawodWyuczony,
    KodZawoduWyuczonego,
    Wojewodztwo,
    KodPocztowy,
    Miejscowosc,
    Ulica,
    NumerDomu,
    NumerMieszkania,
    ZawodWykonywany,
    KodZawoduWykonywanego,
    Stanowisko,
    KomorkaOrganizacyjna,
    DataZatrudnienia,
    KodTytuluUbezpieczenia,
    TytulUbezpieczenia,
    DodatkoweInformacje
};
inline constexpr int AttributeCount = 30;

/// The caption of an attribute (the column title of the preview).
QString caption(Attribute attribute);

/// Which spreadsheet column (1-based) holds each attribute, and whether it is imported.
struct Mapping
{
    bool included[AttributeCount];
    int column[AttributeCount];
    /// Every attribute included, attribute n in column n.
    Mapping();
    bool isIncluded(Attribute a) const { return included[int(a)]; }
};

/// The mapped rows: one value per included attribute (an invalid QVariant, a QString or a QDate).
struct Preview
{
    QList<Attribute> attributes;
    QStringList captions;
    QList<QList<QVariant>> rows;
    QList<int> sheetRows; ///< the sheet row (1-based) of each preview row
    int emptyRows = 0; ///< rows of the sheet with nothing in the mapped columns

    /// The text a cell shows (dates as dd.mm.yyyy).
    QString text(int row, int column) const;
    QVariant value(int row, Attribute attribute) const;
};

/// Maps the rows of a sheet; skipFirstRow leaves out a row of column titles.
Preview buildPreview(const SheetRows &sheet, const Mapping &mapping, bool skipFirstRow = false);

struct Counts
{
    int added = 0;
    int existing = 0; ///< the entity already has the PESEL
    int repeated = 0; ///< an earlier row of the sheet has the PESEL
    /// Rows without a PESEL whose surname, first name and birth date an employee of the entity has.
    int existingWithoutPesel = 0;
    /// Rows without a PESEL repeating the surname, first name and birth date of a row added before.
    int repeatedWithoutPesel = 0;
    int withoutSurname = 0;
    int tooLong = 0; ///< a value does not fit its column
    QList<int> tooLongRows; ///< their sheet rows
    QStringList tooLongFields; ///< the captions of the values that did not fit
    int emptyRows = 0;
    int newPositions = 0;
    int newProfessions = 0;
    int unknownCodes = 0; ///< rows with a profession or insurance-title code not in the dictionaries
    int unreadableDates = 0; ///< rows with a date that is no date (the column stays empty)
    /// Rows with an insurance title in words (and no code) the dictionary does not have.
    int unmatchedTitles = 0;

    int skipped() const
    {
        return existing + repeated + existingWithoutPesel + repeatedWithoutPesel + withoutSurname + tooLong;
    }
};

/// Adds the preview's rows to the employees of the entity in one transaction; on a database
/// error nothing stays and DatabaseError is thrown with the sheet row named. `progress` hears
/// how many rows are done before each row; it may throw to stop the import, and then nothing
/// of it stays.
Counts importEmployees(Connection &connection, int entityId, const Preview &preview,
                       const std::function<void(int done)> &progress = {});

/// The summary shown after an import, one line each.
QStringList summary(const Counts &counts);

} // namespace SheetImport
} // namespace Ochronix
