#include "training/documents/trainingkinds.h"

namespace Ochronix::Training {

namespace {

const QString instruktaz = QStringLiteral("instruktaż");
const QString seminarium = QStringLiteral("seminarium");
const QString kurs = QStringLiteral("kurs");
const QString samoksztalcenie = QStringLiteral("samokształcenie kierowane");

} // namespace

const QList<TrainingKind> &trainingKinds()
{
    static const QString prefix = QStringLiteral("Szkolenie okresowe w dziedzinie bezpieczeństwa i higieny pracy ");
    static const QList<TrainingKind> kinds{
        {QStringLiteral("Szkolenie wstępne w dziedzinie bezpieczeństwa i higieny pracy - instruktaż ogólny"),
         true,
         {instruktaz}},
        {QStringLiteral("Szkolenie wstępne w dziedzinie bezpieczeństwa i higieny pracy - instruktaż stanowiskowy"),
         true,
         {instruktaz}},
        {prefix + QStringLiteral("pracodawców i innych osób kierujących pracownikami"),
         false,
         {seminarium, kurs, samoksztalcenie}},
        {prefix + QStringLiteral("pracowników zatrudnionych na stanowiskach robotniczych"), false, {instruktaz}},
        {prefix + QStringLiteral("pracowników inżynieryjno-technicznych"), false, {seminarium, kurs, samoksztalcenie}},
        {prefix
             + QStringLiteral("pracowników służby bezpieczeństwa i higieny pracy i osób wykonujących zadania tej "
                              "służby"),
         false,
         {seminarium, kurs, samoksztalcenie}},
        {prefix + QStringLiteral("pracowników administracyjno-biurowych"), false, {seminarium, kurs, samoksztalcenie}},
        {prefix + QStringLiteral("pracodawców wykonujących zadania służby bezpieczeństwa i higieny pracy"),
         false,
         {seminarium, kurs}},
    };
    return kinds;
}

QStringList trainingKindNames()
{
    QStringList names;
    for (const TrainingKind &kind : trainingKinds())
        names << kind.name;
    return names;
}

bool isInitialTraining(const QString &kind)
{
    for (const TrainingKind &k : trainingKinds())
        if (k.name == kind)
            return k.initial;
    return false;
}

QString notInitialTrainingCondition(const QString &column)
{
    return QStringLiteral("(%1 is null or %1 not in (:INITIAL_KIND_1, :INITIAL_KIND_2))").arg(column);
}

NamedParams initialTrainingParams()
{
    return {{"INITIAL_KIND_1", trainingKinds().at(0).name}, {"INITIAL_KIND_2", trainingKinds().at(1).name}};
}

QStringList trainingForms(const QString &kind)
{
    QStringList forms{QString()};
    if (kind.isEmpty())
        return forms;
    for (const TrainingKind &k : trainingKinds())
        if (k.name == kind)
            return forms + k.forms;
    return forms + QStringList{seminarium, kurs, samoksztalcenie};
}

} // namespace Ochronix::Training
