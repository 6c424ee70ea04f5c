#pragma once
// "Czynniki szkodliwe - edycja": one harmful factor of the catalogue with its name and up to
// three limit values, each with its designation ("Określenie:"), value ("Normatyw:", typed with
// the decimal comma) and unit ("Jednostka:"). A new factor takes the kind the catalogue is
// narrowed to; an edited one keeps its own.

#include "framework/frmbaseeditwindow.h"

class QLineEdit;

namespace Ochronix {

class TfrmCzynnikiSzkodliweEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmCzynnikiSzkodliweEdit(Connection &database, int userID, QWidget *parent = nullptr);

    /// The kind ("P", "C", "F") a new factor gets; empty: none.
    void SetNewKind(const QString &kind) { m_newKind = kind; }
    QString Kind() const { return m_kind; }

    void NewRecord() override;
    QVariant GetExtraFieldValue(const QString &column) override;
    void SetExtraFieldValue(const QString &column, const QVariant &value) override;

    QLineEdit *edNazwa = nullptr;
    QLineEdit *edOkreslenie[3] = {};
    QLineEdit *edNormatyw[3] = {};
    QLineEdit *edJednostka[3] = {};

private:
    QString m_newKind;
    QString m_kind;
};

} // namespace Ochronix
