#pragma once
// "Szkolenia BHP - edycja": one training of a business entity (BHP_SZKOLENIA) with its lectures,
// participants and examination committee, on four pages with the tabs on the left: "Szkolenie",
// "Wykłady", "Uczestnicy", "Komisja egzaminacyjna".
//
// The kind decides the layout (trainingkinds.h): initial training shows the instructors and the
// participants' organisational units; periodic training the next-training date, certificate
// numbers ("Generuj numerację") and the participants' next-training dates. "OK" writes the
// training, its lectures, participants and the three committee members in one transaction;
// when anything fails nothing is written and the window stays open. The committee is kept in
// the order of its rows' keys, written chairman first, so the chairman stays the chairman.

#include "framework/frmbaseeditwindow.h"

#include <QDate>

#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace Ochronix {

class DateEdit;
class TDetailGrid;
class TWykladyTabs;
class TfrmDokumentySzkolenioweEgzaminatorzyEdit;

class TfrmDokumentySzkolenioweEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmDokumentySzkolenioweEdit(Connection &database, int userID, QWidget *parent = nullptr);

    /// What "Generator zaświadczeń" asks for.
    struct Numbering
    {
        QDate nextTraining;
        bool saveNextTraining = true;
        bool saveResult = true;
        QString result = QStringLiteral("Zaliczono");
        bool continueNumbering = true;
    };
    /// "Generuj numerację": opens the dialog and numbers the participants after OK.
    void GenerateNumbering();
    /// Numbers the non-empty participant rows without a number "n/year" and fills their results
    /// and next-training dates as asked.
    void ApplyNumbering(const Numbering &numbering);
    /// "Dodaj uczestników z listy pracowników".
    void AddParticipantsFromEmployees();
    /// Writes the employees' data into the rows after the last non-empty one.
    void AddParticipants(const QList<QVariant> &employees);
    /// Lays the window out for the kind typed or chosen (the forms are rebuilt by the caller).
    void ApplyKind();

    void LoadData() override;
    bool SaveData() override;
    QVariant GetExtraFieldValue(const QString &column) override;
    void SetExtraFieldValue(const QString &column, const QVariant &value) override;

    QComboBox *cbRodzajSzkolenia = nullptr;
    QComboBox *cbFormaSzkolenia = nullptr;
    QLineEdit *edOrganizator = nullptr;
    DateEdit *dtDataSzkoleniaOd = nullptr;
    DateEdit *dtDataSzkoleniaDo = nullptr;
    DateEdit *dtDataEgzaminu = nullptr;
    DateEdit *dtNastSzkolenie = nullptr;
    QLineEdit *edMiejscowosc = nullptr;
    DateEdit *dtData = nullptr;
    QLineEdit *edInstrOgolny = nullptr;
    QLineEdit *edInstrStanowiskowy = nullptr;
    QWidget *gbInstruktaz = nullptr;
    TWykladyTabs *pnlWyklady = nullptr;
    TDetailGrid *gridUczestnicy = nullptr;
    QPushButton *btnPowiekszListe = nullptr;
    QPushButton *btnDodajUczestnikow = nullptr;
    QPushButton *btnGenerujNumeracje = nullptr;
    /// Chairman, member, member.
    TfrmDokumentySzkolenioweEgzaminatorzyEdit *frmEgzaminator[3] = {};

private:
    void nextTrainingChanged();
    /// Fills "Forma szkolenia:" for the kind, showing the text given or keeping the position.
    void rebuildForms(const std::optional<QString> &text);

    QVariant m_idProwadzacy;
};

} // namespace Ochronix
