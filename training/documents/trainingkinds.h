#pragma once
// The kinds of BHP training the training window offers, and what each implies: whether it is
// initial training (instructors' names instead of certificate numbers and a next-training date)
// and which forms of training it is held in. A kind typed by the user is periodic training held
// as a seminar, a course or guided self-study.

#include <QString>
#include <QStringList>

#include "core/connection.h"

namespace Ochronix::Training {

struct TrainingKind
{
    QString name;
    bool initial = false;
    /// The forms offered after the empty first entry.
    QStringList forms;
};

/// The kinds in the order the list offers them.
const QList<TrainingKind> &trainingKinds();
QStringList trainingKindNames();

/// Whether a kind text is one of the two kinds of initial training. This is the one rule of the
/// program: the training window, the print manager and the registers all ask it (the registers
/// through notInitialTrainingCondition); a typed kind is never initial training.
bool isInitialTraining(const QString &kind);
/// The same rule as an SQL condition on a kind column, true for every row that is not initial
/// training (an empty kind included), with the parameters it names.
QString notInitialTrainingCondition(const QString &column);
NamedParams initialTrainingParams();
/// The entries of "Forma szkolenia:" for a kind text: an empty first entry, then its forms
/// (none for an empty kind).
QStringList trainingForms(const QString &kind);

} // namespace Ochronix::Training
