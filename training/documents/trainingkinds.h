#pragma once
// The kinds of BHP training the training window offers, and what each implies: whether it is
// initial training (instructors' names instead of certificate numbers and a next-training date)
// and which forms of training it is held in. A kind typed by the user is periodic training held
// as a seminar, a course or guided self-study.

#include <QString>
#include <QStringList>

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

/// Whether a kind text is one of the two kinds of initial training.
bool isInitialTraining(const QString &kind);
/// The entries of "Forma szkolenia:" for a kind text: an empty first entry, then its forms
/// (none for an empty kind).
QStringList trainingForms(const QString &kind);

} // namespace Ochronix::Training
