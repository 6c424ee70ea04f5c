#include "risk/dictionaries/frmczynnikiszkodliweedit.h"

#include "framework/columnbinding.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace Ochronix {

namespace {
const QString kindColumn = QStringLiteral("RODZAJ");
}

TfrmCzynnikiSzkodliweEdit::TfrmCzynnikiSzkodliweEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmCzynnikiSzkodliweEdit"));
    setWindowTitle(QStringLiteral("Czynniki szkodliwe - edycja"));
    SetTableName(QStringLiteral("REJESTR_CZYNN_SZKOD"));
    AddExtraField(kindColumn);

    auto *grid = new QGridLayout(Contents());
    auto *nameLabel = new QLabel(QStringLiteral("Nazwa:"), Contents());
    edNazwa = Binding::create<QLineEdit>(Contents(), "edNazwa", "NAZWA");
    Binding::setRequired(edNazwa, true);
    nameLabel->setBuddy(edNazwa);
    grid->addWidget(nameLabel, 0, 0, 1, 3);
    grid->addWidget(edNazwa, 1, 0, 1, 3);
    const QStringList headings{QStringLiteral("Określenie:"), QStringLiteral("Normatyw:"),
                               QStringLiteral("Jednostka:")};
    for (int column = 0; column < headings.size(); ++column)
        grid->addWidget(new QLabel(headings[column], Contents()), 2, column);
    for (int i = 0; i < 3; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        edOkreslenie[i] =
            Binding::create<QLineEdit>(Contents(), ("edOkreslenie" + n).constData(), ("OKRESLENIE_" + n).constData());
        edNormatyw[i] =
            Binding::create<QLineEdit>(Contents(), ("edNormatyw" + n).constData(), ("NORMATYW_" + n).constData());
        edJednostka[i] =
            Binding::create<QLineEdit>(Contents(), ("edJednostka" + n).constData(), ("JEDNOSTKA_" + n).constData());
        grid->addWidget(edOkreslenie[i], 3 + i, 0);
        grid->addWidget(edNormatyw[i], 3 + i, 1);
        grid->addWidget(edJednostka[i], 3 + i, 2);
    }
    edNazwa->setMinimumWidth(420);
}

void TfrmCzynnikiSzkodliweEdit::NewRecord()
{
    m_kind = m_newKind;
}

QVariant TfrmCzynnikiSzkodliweEdit::GetExtraFieldValue(const QString &column)
{
    if (column == kindColumn)
        return m_kind.isEmpty() ? QVariant() : QVariant(m_kind);
    return TfrmBaseEditWindow::GetExtraFieldValue(column);
}

void TfrmCzynnikiSzkodliweEdit::SetExtraFieldValue(const QString &column, const QVariant &value)
{
    if (column == kindColumn)
        m_kind = value.toString();
}

} // namespace Ochronix
