#include "company/energy/energyassessment.h"

#include <QRegularExpression>

#include <array>

namespace Ochronix::Energy {

namespace {

constexpr double UncertaintyFactor = 0.1155;
constexpr double CoverageFactor = 2;
constexpr double SecondsPerMinute = 60;
constexpr double MinutesPerHour = 60;

struct GradeBand
{
    Grade grade;
    double menUpToKcal;
    double womenUpToKcal;
};

// The upper bounds of the classes; the last class has none.
constexpr std::array<GradeBand, 4> gradeBands{{
    {Grade::VeryLight, 300, 200},
    {Grade::Light, 800, 700},
    {Grade::ModeratelyHeavy, 1500, 1000},
    {Grade::Heavy, 2000, 1200},
}};

} // namespace

double basalMetabolicRate(const Person &person)
{
    const bool woman = person.sex == Sex::Woman;
    if (person.kind == PersonKind::Standard)
        return woman ? 41 : 44;
    const double m = person.massKg;
    const double h = person.heightCm;
    const double a = person.ageYears;
    return woman ? 0.29 * m + 19.83 + 0.06 * h - 0.14 * a : 0.37 * m + 1.79 + 0.13 * h - 0.18 * a;
}

double bodySurface(Sex sex)
{
    return sex == Sex::Woman ? 1.6 : 1.8;
}

Results compute(const Person &person, double shiftHours, const QList<Line> &lines)
{
    Results r;
    double weighted = 0;
    for (const Line &line : lines) {
        if (!line.metabolicRate || !line.minutes)
            continue;
        r.totalMinutes += *line.minutes;
        weighted += *line.metabolicRate * *line.minutes;
    }
    r.mNet = r.totalMinutes > 0 ? weighted / r.totalMinutes : 0;
    r.m0 = basalMetabolicRate(person);
    r.bodySurface = bodySurface(person.sex);
    r.mGross = r.mNet + r.m0;
    r.totalRate = r.mGross * r.bodySurface;
    const double shiftMinutes = shiftHours * MinutesPerHour;
    r.remainingMinutes = r.totalMinutes < shiftMinutes ? shiftMinutes - r.totalMinutes : 0;
    r.wGross = r.bodySurface * SecondsPerMinute * (r.totalMinutes * r.mGross + r.remainingMinutes * r.m0);
    r.wNet = r.bodySurface * (r.mNet * SecondsPerMinute) * r.totalMinutes;
    r.u = CoverageFactor * (UncertaintyFactor * r.wNet);
    r.uC = CoverageFactor * (UncertaintyFactor * r.mNet);
    if (r.totalMinutes > 0)
        r.grade = gradeOf(r.wNet, person.sex);
    return r;
}

Grade gradeOf(double netJoules, Sex sex)
{
    const double kcal = netJoules / JoulesPerKcal;
    for (const GradeBand &band : gradeBands)
        if (kcal <= (sex == Sex::Woman ? band.womenUpToKcal : band.menUpToKcal))
            return band.grade;
    return Grade::VeryHeavy;
}

QString gradeName(Grade grade)
{
    switch (grade) {
    case Grade::VeryLight:
        return QStringLiteral("bardzo lekka");
    case Grade::Light:
        return QStringLiteral("lekka");
    case Grade::ModeratelyHeavy:
        return QStringLiteral("średnio ciężka");
    case Grade::Heavy:
        return QStringLiteral("ciężka");
    case Grade::VeryHeavy:
        break;
    }
    return QStringLiteral("bardzo ciężka");
}

TypedNumber readNumber(const QString &text, NumberKind kind)
{
    QString t = text;
    t.remove(QRegularExpression(QStringLiteral("\\s")));
    if (t.isEmpty())
        return {};
    static const QRegularExpression decimal(QStringLiteral("^(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    static const QRegularExpression whole(QStringLiteral("^\\d+$"));
    if (!(kind == NumberKind::Whole ? whole : decimal).match(t).hasMatch())
        return {TypedNumber::State::Invalid, 0};
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok)
        return {TypedNumber::State::Invalid, 0};
    return {TypedNumber::State::Valid, value};
}

QString numberProblem(const QString &caption, const QString &text, NumberKind kind)
{
    if (readNumber(text, kind).state != TypedNumber::State::Invalid)
        return {};
    QString name = caption.trimmed();
    while (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    name = name.trimmed();
    if (kind == NumberKind::Whole)
        return QStringLiteral("Pole „%1” nie zawiera liczby całkowitej: „%2”.\nWpisz liczbę bez znaku i bez części "
                              "dziesiętnej albo wyczyść pole.")
            .arg(name, text.trimmed());
    return QStringLiteral("Pole „%1” nie zawiera liczby: „%2”.\nWpisz liczbę, np. 7,5 (część dziesiętna po przecinku), "
                          "albo wyczyść pole.")
        .arg(name, text.trimmed());
}

} // namespace Ochronix::Energy
