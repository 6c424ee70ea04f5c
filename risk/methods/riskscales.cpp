#include "risk/methods/riskscales.h"

#include <QLocale>

#include <cmath>

namespace Ochronix::Risk {

namespace {

const QLocale &polish()
{
    static const QLocale locale = [] {
        QLocale l(QLocale::Polish, QLocale::Poland);
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    return locale;
}

// The chosen item of each input, or nothing when one is missing or not on its scale.
bool allChosen(const QList<const Scale *> &scales, const QList<int> &chosen)
{
    if (chosen.size() != scales.size())
        return false;
    for (int i = 0; i < scales.size(); ++i)
        if (chosen[i] < 0 || chosen[i] >= scales[i]->items.size())
            return false;
    return true;
}

Estimate riskScoreOf(const QList<int> &chosen)
{
    return chosen.size() == 3 ? RiskScore::estimate(chosen[0], chosen[1], chosen[2]) : Estimate{};
}

Estimate pnOf(const QList<int> &chosen)
{
    return chosen.size() == 2 ? PN18002::estimate(chosen[0], chosen[1]) : Estimate{};
}

Estimate phaOf(const QList<int> &chosen)
{
    return chosen.size() == 2 ? PHA::estimate(chosen[0], chosen[1]) : Estimate{};
}

QStringList numbered(int count)
{
    QStringList items;
    for (int i = 1; i <= count; ++i)
        items << QString::number(i);
    return items;
}

const QString protectiveMeasures = QStringLiteral("Zastosowane środki ochrony zbiorowej i indywidualnej:");

} // namespace

const QStringList &methodNames()
{
    static const QStringList names{QStringLiteral("Risk score"), QStringLiteral("PN-N-18002"), QStringLiteral("PHA")};
    return names;
}

Method methodOf(int code)
{
    switch (code) {
    case int(Method::PN18002):
        return Method::PN18002;
    case int(Method::PHA):
        return Method::PHA;
    default:
        return Method::RiskScore;
    }
}

QString methodLabel(Method method)
{
    switch (method) {
    case Method::PN18002:
        return QStringLiteral("Metoda: PN-N-18002");
    case Method::PHA:
        return QStringLiteral("Metoda: PHA - Preliminary Hazard Analysis");
    case Method::RiskScore:
        break;
    }
    return QStringLiteral("Metoda: Risk score");
}

QVariant MethodScales::riskCode(int item, const QStringList &items) const
{
    if (item < 0 || item >= items.size())
        return {};
    return item + riskCodeBase;
}

int MethodScales::riskItem(const QVariant &code, const QStringList &items) const
{
    if (!code.isValid() || code.isNull())
        return -1;
    bool ok = false;
    const int item = code.toInt(&ok) - riskCodeBase;
    return ok && item >= 0 && item < items.size() ? item : -1;
}

const MethodScales &scalesOf(Method method, bool measuredFactor)
{
    static const MethodScales riskScore{
        .inputs = {RiskScore::consequences(), RiskScore::exposures(), RiskScore::probabilities()},
        .riskItems = RiskScore::categories(),
        .reducedItems = RiskScore::categories(),
        .riskCodeBase = 0,
        .protectionCaption = protectiveMeasures,
        .showsReduction = true,
        .estimate = riskScoreOf,
    };
    static const MethodScales pn{
        .inputs = {PN18002::severity(), PN18002::probability()},
        .riskItems = PN18002::categories(),
        .reducedItems = PN18002::categories(),
        .riskCodeBase = 0,
        .protectionCaption = QStringLiteral("Niezbędne działania:"),
        .showsReduction = false,
        .estimate = pnOf,
    };
    static const MethodScales pnMeasured{
        .inputs = {},
        .riskItems = {QStringLiteral("Małe"), QStringLiteral("Średnie"), QStringLiteral("Duże")},
        .reducedItems = {QStringLiteral("Małe"), QStringLiteral("Średnie"), QStringLiteral("Duże")},
        .riskCodeBase = 1,
        .protectionCaption = QStringLiteral("Niezbędne działania:"),
        .showsReduction = false,
        .estimate = nullptr,
    };
    static const MethodScales pha{
        .inputs = {PHA::damage(), PHA::probability()},
        .riskItems = numbered(36),
        .reducedItems = numbered(36),
        .riskCodeBase = 0,
        .protectionCaption = protectiveMeasures,
        .showsReduction = true,
        .estimate = phaOf,
    };
    switch (method) {
    case Method::PN18002:
        return measuredFactor ? pnMeasured : pn;
    case Method::PHA:
        return pha;
    case Method::RiskScore:
        break;
    }
    return riskScore;
}

QVariant itemCode(const Scale &scale, int item)
{
    if (item < 0 || item >= scale.items.size())
        return {};
    return item;
}

int itemOf(const Scale &scale, const QVariant &code)
{
    if (!code.isValid() || code.isNull())
        return -1;
    bool ok = false;
    const int item = code.toInt(&ok);
    return ok && item >= 0 && item < scale.items.size() ? item : -1;
}

bool reducedRiskFollows(bool loading, const QString &reduction, const QString &protection)
{
    return !loading && reduction.isEmpty() && protection.isEmpty();
}

QString numberText(double value)
{
    if (value == 0)
        return QStringLiteral("0");
    // 15 significant digits in fixed notation: products of the scales' decimals read as written
    // ("0,15", not "0,15000000000000002"), and no exponent for small or large values.
    const int magnitude = int(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::max(0, 14 - magnitude);
    QString text = polish().toString(value, 'f', decimals);
    if (text.contains(QLatin1Char(','))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char(',')))
            text.chop(1);
    }
    return text;
}

// --- Risk score

namespace RiskScore {

const Scale &consequences()
{
    static const Scale scale{
        QStringLiteral("SKUTKI"),
        QStringLiteral("Potencjalne skutki zagrożenia:"),
        {
            {QStringLiteral("Poważna katastrofa"), 100,
             QStringLiteral("Wartość S: 100\nStraty ludzkie: Wiele ofiar śmiertelnych. "
                            "Straty materialne: Powyżej 10 mln USD")},
            {QStringLiteral("Katastrofa"), 40,
             QStringLiteral("Wartość S: 40\nStraty ludzkie: Kilka ofiar śmiertelnych. "
                            "Straty materialne: 1,1-10 mln USD")},
            {QStringLiteral("Bardzo duże"), 15,
             QStringLiteral("Wartość S: 15\nStraty ludzkie: Jedna ofiara śmiertelna. "
                            "Straty materialne: 100 tys.-1 mln USD")},
            {QStringLiteral("Duże"), 7,
             QStringLiteral("Wartość S: 7\nStraty ludzkie: Ciężkie uszkodzenie ciała. "
                            "Straty materialne: 10-100 tys. USD")},
            {QStringLiteral("Średnie"), 3,
             QStringLiteral("Wartość S: 3\nStraty ludzkie: Absencja. Straty materialne: 1-10 tys. USD")},
            {QStringLiteral("Małe"), 1,
             QStringLiteral("Wartość S: 1\nStraty ludzkie: Udzielenie pierwszej pomocy. "
                            "Straty materialne: Poniżej 1 tys. USD")},
        }};
    return scale;
}

const Scale &exposures()
{
    static const Scale scale{QStringLiteral("EKSPOZYCJA"),
                             QStringLiteral("Ekspozycja:"),
                             {
                                 {QStringLiteral("Stała "), 10, QStringLiteral("Wartość E: 10")},
                                 {QStringLiteral("Częsta (codziennie) "), 6, QStringLiteral("Wartość E: 6")},
                                 {QStringLiteral("Sporadyczna (raz na tydzień)"), 3, QStringLiteral("Wartość E: 3")},
                                 {QStringLiteral("Okazyjna (raz w miesiącu)"), 2, QStringLiteral("Wartość E: 2")},
                                 {QStringLiteral("Minimalna (kilka razy w roku)"), 1, QStringLiteral("Wartość E: 1")},
                                 {QStringLiteral("Znikoma (raz w roku) "), 0.5, QStringLiteral("Wartość E: 0,5")},
                             }};
    return scale;
}

const Scale &probabilities()
{
    static const Scale scale{QStringLiteral("PRAWDOPODOBIENSTWO"),
                             QStringLiteral("Prawdopodobieństwo:"),
                             {
                                 {QStringLiteral("Bardzo prawdopodobne "), 10,
                                  QStringLiteral("Wartość P: 10   szansa 50%, prawdopodobieństwo 0,5")},
                                 {QStringLiteral("Całkiem możliwe "), 6,
                                  QStringLiteral("Wartość P: 6    szansa 10%, prawdopodobieństwo 0,1")},
                                 {QStringLiteral("Praktycznie możliwe"), 3,
                                  QStringLiteral("Wartość P: 3    szansa 1%, prawdopodobieństwo 0,01")},
                                 {QStringLiteral("Mało prawdopodobne, możliwe"), 1,
                                  QStringLiteral("Wartość P: 1    szansa 0,1%, prawdopodobieństwo 0,001")},
                                 {QStringLiteral("Tylko sporadycznie możliwe"), 0.5,
                                  QStringLiteral("Wartość P: 0,5  szansa 0,01%, prawdopodobieństwo 0,0001")},
                                 {QStringLiteral("Możliwe do pomyślenia"), 0.2,
                                  QStringLiteral("Wartość P: 0,2  szansa 0,001%, prawdopodobieństwo 0,00001")},
                                 {QStringLiteral("Teoretycznie możliwe "), 0.1,
                                  QStringLiteral("Wartość P: 0,1  szansa 0,0001%, prawdopodobieństwo 0,000001")},
                             }};
    return scale;
}

const QStringList &categories()
{
    static const QStringList items{QStringLiteral("Zaniedbywalne"), QStringLiteral("Akceptowalne"),
                                   QStringLiteral("Średnie"), QStringLiteral("Poważne"),
                                   QStringLiteral("Nieakceptowalne")};
    return items;
}

int categoryOf(double r)
{
    if (r <= 1.5)
        return 0;
    if (r <= 48)
        return 1;
    if (r <= 270)
        return 2;
    if (r <= 1440)
        return 3;
    return 4;
}

double product(int consequence, int exposure, int probability)
{
    if (!allChosen({&consequences(), &exposures(), &probabilities()}, {consequence, exposure, probability}))
        return -1;
    // S is whole, E in halves and P in tenths: the product in twentieths is a whole number, so R
    // lands exactly on the category limits (15 x 1 x 0,1 is 1,5, not 1,5000000000000002).
    const auto s = std::llround(consequences().items[consequence].value);
    const auto e2 = std::llround(exposures().items[exposure].value * 2);
    const auto p10 = std::llround(probabilities().items[probability].value * 10);
    return double(s * e2 * p10) / 20.0;
}

Estimate estimate(int consequence, int exposure, int probability)
{
    const double r = product(consequence, exposure, probability);
    if (r < 0)
        return {};
    static const QStringList texts{
        QStringLiteral("   Ryzyko zaniedbywalne, wskazana kontrola."),
        QStringLiteral("   Ryzyko akceptowalne, potrzebna kontrola."),
        QStringLiteral("   Ryzyko średnie, potrzebna poprawa."),
        QStringLiteral("   Ryzyko poważne, potrzebna natychmiastowa poprawa."),
        QStringLiteral("   Ryzyko nieakceptowalne, wskazane wstrzymanie pracy."),
    };
    const int category = categoryOf(r);
    return {category, {QStringLiteral("R = ") + numberText(r) + texts[category]}};
}

} // namespace RiskScore

// --- PN-N-18002 on scales

namespace PN18002 {

const Scale &severity()
{
    static const Scale scale{
        QStringLiteral("SKUTKI"),
        QStringLiteral("Ciężkość następstw:"),
        {{QStringLiteral("Mała"), 0, {}}, {QStringLiteral("Średnia"), 1, {}}, {QStringLiteral("Duża"), 2, {}}}};
    return scale;
}

const Scale &probability()
{
    static const Scale scale{QStringLiteral("PRAWDOPODOBIENSTWO"),
                             QStringLiteral("Prawdopodobieństwo:"),
                             {{QStringLiteral("Mało prawdopodobne"), 0, {}},
                              {QStringLiteral("Prawdopodobne"), 1, {}},
                              {QStringLiteral("Wysoce prawdopodobne"), 2, {}}}};
    return scale;
}

const QStringList &categories()
{
    static const QStringList items{QStringLiteral("bardzo małe"), QStringLiteral("małe"), QStringLiteral("średnie"),
                                   QStringLiteral("duże"), QStringLiteral("bardzo duże")};
    return items;
}

Estimate estimate(int severityItem, int probabilityItem)
{
    if (!allChosen({&severity(), &probability()}, {severityItem, probabilityItem}))
        return {};
    static const QList<QStringList> lines{
        {QStringLiteral("Ryzyko bardzo małe - 1   dopuszczalne       "
                        "(oszacowanie ryzyka zawodowego w skali pięciostopniowej)"),
         QStringLiteral("Nie jest konieczne prowadzenie żadnych działań.")},
        {QStringLiteral("Ryzyko małe - 2   dopuszczalne              "
                        "(oszacowanie ryzyka zawodowego w skali pięciostopniowej)"),
         QStringLiteral("Zaleca się rozważenie możliwości dalszego zmniejszania poziomu ryzyka zawodowego lub "
                        "zapewnienie, że ryzyko zawodowe pozostaje najwyżej na tym samym poziomie.")},
        {QStringLiteral("Ryzyko średnie - 3   dopuszczalne           "
                        "(oszacowanie ryzyka zawodowego w skali pięciostopniowej)"),
         QStringLiteral("Zaleca się zaplanowanie i podjęcie działań, których celem jest zmniejszenie ryzyka "
                        "zawodowego.")},
        {QStringLiteral("Ryzyko duże - 4   niedopuszczalne           "
                        "(oszacowanie ryzyka zawodowego w skali pięciostopniowej)"),
         QStringLiteral("Jeżeli ryzyko zawodowe jest związane z pracą już wykonywaną, działania w celu jego "
                        "zmniejszenia należy podjąć natychmiast (np. przez zastosowanie środków ochronnych). "
                        "Planowana praca nie może być rozpoczęta do czasu zmniejszenia ryzyka zawodowego"
                        " do poziomu dopuszczalnego.")},
        {QStringLiteral("Ryzyko bardzo duże - 5   niedopuszczalne    "
                        "(oszacowanie ryzyka zawodowego w skali pięciostopniowej)"),
         QStringLiteral("Praca nie może być rozpoczęta ani kontynuowana do czasu zmniejszenia ryzyka zawodowego "
                        "do poziomu dopuszczalnego.")},
    };
    const int category = severityItem + probabilityItem;
    return {category, lines[category]};
}

} // namespace PN18002

// --- PHA

namespace PHA {

const Scale &damage()
{
    static const Scale scale{
        QStringLiteral("SKUTKI"),
        QStringLiteral("Wielkość (stopień) ewentualnej szkody:"),
        {
            {QStringLiteral("1 niewielka, znikome urazy, szkody nieznaczne"), 1,
             QStringLiteral("S = 1 niewielka, znikome urazy, szkody nieznaczne")},
            {QStringLiteral("2 lekkie obrażenia, szkody wymierne"), 2,
             QStringLiteral("S = 2 lekkie obrażenia, szkody wymierne")},
            {QStringLiteral("3 ciężkie obrażenia, szkody znaczne"), 3,
             QStringLiteral("S = 3 ciężkie obrażenia, szkody znaczne")},
            {QStringLiteral("4 wypadek śmiertelny jednej osoby, szkody ciężkie"), 4,
             QStringLiteral("S = 4 wypadek śmiertelny jednej osoby, szkody ciężkie")},
            {QStringLiteral("5 wyp. śmiertelny zbiorowy, b. ciężkie szkody na terenie"), 5,
             QStringLiteral("S = 5 wypadek śmiertelny zbiorowy, \nbardzo ciężkie szkody na terenie przedsiębiorstwa")},
            {QStringLiteral("6 wyp. śmiertelny zbiorowy, b. ciężkie szkody poza terenem"), 6,
             QStringLiteral(
                 "S = 6 wypadek śmiertelny zbiorowy, \nbardzo ciężkie szkody poza terenem przedsiębiorstwa")},
        }};
    return scale;
}

const Scale &probability()
{
    static const Scale scale{
        QStringLiteral("PRAWDOPODOBIENSTWO"),
        QStringLiteral("Prawdopodobieństwo powstania szkody:"),
        {
            {QStringLiteral("1 nieprawdopodobne"), 1, QStringLiteral("P = 1 nieprawdopodobne")},
            {QStringLiteral("2 mało prawdopodobne, szkoda powstaje raz na 10 lat"), 2,
             QStringLiteral("P = 2 mało prawdopodobne, szkoda powstaje raz na 10 lat")},
            {QStringLiteral("3 szkoda może się wydarzyć raz w roku"), 3,
             QStringLiteral("P = 3 szkoda może się wydarzyć raz w roku")},
            {QStringLiteral("4 dosyć częste, szkoda może się wydarzyć raz w miesiącu"), 4,
             QStringLiteral("P = 4 dosyć częste, szkoda może się wydarzyć raz w miesiącu")},
            {QStringLiteral("5 częste, szkoda może się wydarzyć raz na tydzień"), 5,
             QStringLiteral("P = 5 częste, szkoda może się wydarzyć raz na tydzień")},
            {QStringLiteral("6 bardzo prawdopodobne "), 6, QStringLiteral("P = 6 bardzo prawdopodobne ")},
        }};
    return scale;
}

Estimate estimate(int damageItem, int probabilityItem)
{
    if (!allChosen({&damage(), &probability()}, {damageItem, probabilityItem}))
        return {};
    const int r = (damageItem + 1) * (probabilityItem + 1);
    QString text = QStringLiteral("R = ") + QString::number(r);
    if (r <= 3)
        text += QStringLiteral("  Ryzyko akceptowalne");
    else if (r <= 9)
        text += QStringLiteral("  Dopuszczalna akceptowalność ryzyka po przeprowadzeniu oceny");
    else
        text += QStringLiteral("  Ryzyko niedopuszczalne  -  wymagane zmniejszenie ryzyka");
    return {r - 1, {text}};
}

} // namespace PHA

} // namespace Ochronix::Risk
