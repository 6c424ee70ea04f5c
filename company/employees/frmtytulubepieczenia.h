#pragma once
// "Tytuł ubezpieczenia": the dialog in which the social-insurance title of an employee is put
// together from its three parts (basic subject with extension, established right to a pension,
// degree of disability). It stores nothing itself: the caller passes the three keys in
// (SetIds) and reads them back after OK (Id, Code, Name).

#include "framework/frmbaseeditwindow.h"

class QLineEdit;
class QListWidget;

namespace Ochronix {

class TfrmTytulUbepieczenia : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    static constexpr int PartCount = 3;

    TfrmTytulUbepieczenia(Connection &database, int userID, QWidget *parent = nullptr);

    /// The employee's current parts (invalid or 0: none).
    void SetIds(const QVariant &podmiotPodstawowy, const QVariant &prawo, const QVariant &stopien);
    /// A part's key (0: none), code and name.
    int Id(int part) const;
    QString Code(int part) const;
    QString Name(int part) const;
    /// "name 1 - name 2 - name 3", empty names staying empty between the separators.
    QString Title() const;

    void LoadData() override;
    bool SaveData() override { return true; }

    QListWidget *lbPart[PartCount] = {};
    QLineEdit *edKod[PartCount] = {};
    QLineEdit *edId[PartCount] = {};
    QLineEdit *edTytul = nullptr;

private:
    void partClicked(int part, int row);

    int m_ids[PartCount] = {};
    QString m_names[PartCount];
    bool m_filling = false;
};

} // namespace Ochronix
