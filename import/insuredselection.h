#pragma once
// Which insured persons of one payer are imported, and which of them are already employees
// of the chosen entity. Plain data and rules; no file, database or window behind them.

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

namespace Ochronix {

/// One address row of the payroll program (registered 'Z' or correspondence 'K').
struct PayrollAddress
{
    QString telefon;
    QString gmina;
    QString ulica;
    QString numerDomu;
    QString numerLokalu;
    QString kodPocztowy;
    QString miejscowosc;
};

/// One identification row of an insured person.
struct PayrollIdentity
{
    int insuredId = 0;
    QString status; // 'K' marks the current row
    QString pesel;
    QString nip;
    QString nazwisko;
    QString imie;
    QDate dataUrodzenia;
    QString dataUrodzeniaText; // as stored, to tell an unreadable date from none
};

struct PayrollAddressRow
{
    int insuredId = 0;
    QString type; // 'Z' registered, 'K' correspondence
    QString status; // 'K' marks the current row
    PayrollAddress address;
};

/// A person to import: the current identification with the current addresses.
struct InsuredPerson
{
    int insuredId = 0;
    QString pesel;
    QString nip;
    QString nazwisko;
    QString imie;
    QDate dataUrodzenia;
    QString dataUrodzeniaText; // as stored
    PayrollAddress zameldowania; // registered address
    PayrollAddress korespondencji; // correspondence address
};

struct InsuredSelection
{
    QList<InsuredPerson> persons;
    /// Persons with a current identification but no current registered or correspondence address.
    int withoutAddress = 0;
    /// Persons of the payer without a current identification row.
    int withoutIdentity = 0;
};

/// The payroll program's marks, compared as Access compares text (letter case ignored).
namespace PayrollCodes {
inline const QString Current = QStringLiteral("K");
inline const QString Registered = QStringLiteral("Z");
inline const QString Correspondence = QStringLiteral("K");
bool is(const QString &value, const QString &code);
} // namespace PayrollCodes

/// The persons of a payer (its insured keys, in order) that have a current identification row
/// and both a current registered and a current correspondence address. Rows of other persons
/// are ignored. A person with several current identification rows yields one entry per row;
/// of several current addresses of one type the first counts.
InsuredSelection selectInsured(const QList<int> &insuredIds, const QList<PayrollIdentity> &identities,
                               const QList<PayrollAddressRow> &addresses);

/// What makes the person's data unfit to be stored, in Polish (a missing or wrong PESEL, a
/// wrong NIP, an unreadable or impossible birth date or one the PESEL contradicts, a text with
/// control or unreadable characters): a damaged file shows this way. Empty when all is well.
QString dataProblem(const InsuredPerson &person, const QDate &today = QDate::currentDate());

/// "Surname First name (PESEL ...)" for the list of refused persons, unprintable characters as "?".
QString personLabel(const InsuredPerson &person);

/// The duplicate rule: a person is new to the entity when no employee of it has the same PESEL.
/// Persons accepted here count as present from then on.
class DuplicateFilter
{
public:
    explicit DuplicateFilter(QSet<QString> existingPesels = {});
    /// True (and remembered) when the PESEL is not yet present.
    bool accept(const QString &pesel);

private:
    QSet<QString> m_present;
};

} // namespace Ochronix
