#include "accidents/diseases/diseaselists.h"

namespace Ochronix::DiseaseLists {

QStringList Voivodeships()
{
    return {QStringLiteral("dolnośląskie"),   QStringLiteral("kujawsko-pomorskie"),
            QStringLiteral("lubelskie"),      QStringLiteral("lubuskie"),
            QStringLiteral("łódzkie"),        QStringLiteral("małopolskie"),
            QStringLiteral("mazowieckie"),    QStringLiteral("opolskie"),
            QStringLiteral("podkarpackie"),   QStringLiteral("podlaskie"),
            QStringLiteral("pomorskie"),      QStringLiteral("śląskie"),
            QStringLiteral("świętokrzyskie"), QStringLiteral("warmińsko-mazurskie"),
            QStringLiteral("wielkopolskie"),  QStringLiteral("zachodniopomorskie")};
}

QStringList MaritalStatuses()
{
    return {QStringLiteral("kawaler"), QStringLiteral("panna"),        QStringLiteral("żonaty"),
            QStringLiteral("mężatka"), QStringLiteral("rozwiedziony"), QStringLiteral("rozwiedziona"),
            QStringLiteral("wdowiec"), QStringLiteral("wdowa")};
}

QStringList ContractKinds()
{
    return {
        QStringLiteral("o pracę na okres próbny"),       QStringLiteral("o pracę na czas określony"),
        QStringLiteral("o pracę na czas nie określony"), QStringLiteral("o pracę na czas wykonania określonej pracy"),
        QStringLiteral("o pracę na zastępstwo"),         QStringLiteral("o pracę w celu przygotowania zawodowego"),
        QStringLiteral("cywilnoprawna (np. zlecenie)")};
}

const CodedChoice &Sex()
{
    static const CodedChoice choice{
        {{QStringLiteral("brak danych"), {}}, {QStringLiteral("mężczyzna"), 0}, {QStringLiteral("kobieta"), 1}}};
    return choice;
}

const CodedChoice &DocumentKind()
{
    static const CodedChoice choice{
        {{QStringLiteral("Brak"), 0}, {QStringLiteral("Dowód osobisty"), 1}, {QStringLiteral("Paszport"), 2}}};
    return choice;
}

const CodedChoice &Decision()
{
    static const CodedChoice choice = CodedChoice::ThreeWay();
    return choice;
}

const CodedChoice &PensionTitle()
{
    static const CodedChoice choice{
        {{QStringLiteral("Brak danych"), {}}, {QStringLiteral("Częściowej"), 0}, {QStringLiteral("Całkowitej"), 1}}};
    return choice;
}

const CodedChoice &PersonKind()
{
    static const CodedChoice choice{{{QStringLiteral("Brak danych"), {}},
                                     {QStringLiteral("Pracownik"), 0},
                                     {QStringLiteral("Rencista"), 1},
                                     {QStringLiteral("Emeryt"), 2},
                                     {QStringLiteral("Bezrobotny"), 3}}};
    return choice;
}

QStringList WorkStatuses()
{
    return {QString(), QStringLiteral("Pracownik"), QStringLiteral("Rencista"), QStringLiteral("Emeryt"),
            QStringLiteral("Bezrobotny")};
}

} // namespace Ochronix::DiseaseLists
