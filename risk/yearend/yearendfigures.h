#pragma once
// The year-end figures of a business entity, read from the other modules' tables (SQL only),
// without windows:
//  - the data of the accident-insurance declaration "IWA" for chosen calendar years: the
//    average number of insured, the persons injured in accidents at work, of them fatally and
//    seriously, and the persons employed in hazardous conditions, with their sums;
//  - the persons exposed to harmful factors of a year by kind of factor and position.
// Every figure keeps the employees behind it.
//
// Rules:
//  - Insured in a month: an employee of the entity whose employment (DATA_ZATRUDNIENIA to
//    DATA_ROZWIAZANIA, open when empty) covers at least one day of the month, each person once.
//    An employee without a date of employment is counted in no month.
//  - Average number of insured of a year (the rule of the declaration): the sum of the numbers
//    of insured of the twelve months divided by 12, rounded to a whole number, up when the
//    fraction is 0,5 or more, down otherwise.
//  - Injured in accidents at work: the injured persons (WYPADKI_PP_POSZKOD) of the entity's
//    accidents at work that happened in the year, except a person whose post-accident protocol
//    states that the event is no accident ("Nie jest"). Commuting and non-work accidents are
//    kept in other tables and never count.
//  - Fatally injured: severity "Śmiertelny" or the statistical card's effects "śmierć
//    poszkodowanego" (part I or II). Seriously injured: otherwise severity "Ciężki" or the card's
//    "ciężkie uszkodzenie ciała".
//  - Position with a factor over its limit in a year: the latest assessment of the position
//    with measured factors made by the year's end has a factor of level 3 (the measured value
//    reaches or exceeds the limit; noise from 85 dB), or the latest measurement of a factor on
//    the position's hazard cards made by the year's end reaches or exceeds its first limit.
//  - Employed in hazardous conditions / exposed in a year: employed on 31 December of the year
//    on such a position (the employee's current position).
//  - Exposure of a position by kind: its latest assessment with measured factors made by the
//    year's end measured a factor of that kind, or its hazard cards hold a measurement of it
//    made by the year's end.

#include <QDate>
#include <QList>
#include <QString>

#include <array>

namespace Ochronix {

class Connection;

namespace Risk {

/// An employee behind a figure.
struct YearEndPerson
{
    int id = 0;
    QString surname;
    QString firstName;
    QString position;

    bool operator==(const YearEndPerson &other) const { return id == other.id; }
};
using YearEndPersons = QList<YearEndPerson>;

/// The average number of insured from the numbers of the twelve months: their sum divided by
/// 12, rounded half up to a whole number.
int averageInsured(const std::array<int, 12> &monthly);

/// The years the declaration is made for by default: the three calendar years before today's.
QList<int> defaultIwaYears(const QDate &today);

/// The declaration's figures of one year.
struct IwaYear
{
    int year = 0;
    std::array<int, 12> insuredInMonth{};
    int averageInsured = 0;
    /// Everyone insured in at least one month of the year.
    YearEndPersons insured;
    YearEndPersons injured;
    YearEndPersons fatal;
    YearEndPersons serious;
    YearEndPersons hazardous;

    int insuredMonthSum() const;
    /// Fatally and seriously injured together, as the declaration asks.
    YearEndPersons fatalOrSerious() const { return fatal + serious; }
};

struct IwaData
{
    QList<IwaYear> years;
    /// Sums over the years.
    int averageInsuredSum() const;
    int injuredSum() const;
    int fatalSum() const;
    int seriousSum() const;
    int hazardousSum() const;
};

/// The declaration's figures of an entity for the years (in the given order). Throws
/// DatabaseError.
IwaData iwaData(Connection &db, int entityID, const QList<int> &years);

/// The kinds of harmful factors of the working-conditions survey, in column order.
enum class ExposureKind { Chemical, Dust, Noise, Vibration, Other };
inline constexpr int ExposureKindCount = 5;
/// "Chemiczne", "Pyły", "Hałas", "Drgania", "Inne".
QString exposureKindName(ExposureKind kind);

/// One position with its employees on 31 December and the kinds it is exposed to.
struct ExposureRow
{
    int positionID = 0;
    QString position;
    YearEndPersons employed;
    std::array<bool, ExposureKindCount> exposed{};

    /// The employees exposed to a kind (everyone employed when the position is exposed).
    YearEndPersons persons(ExposureKind kind) const;
    /// The employees exposed to any kind.
    YearEndPersons exposedPersons() const;
};

struct ExposureData
{
    int year = 0;
    /// Positions exposed to at least one kind, by name.
    QList<ExposureRow> rows;
    YearEndPersons total(ExposureKind kind) const;
    YearEndPersons totalExposed() const;
};

/// The exposure of an entity's employees in a year. Throws DatabaseError.
ExposureData exposureData(Connection &db, int entityID, int year);

} // namespace Risk
} // namespace Ochronix
