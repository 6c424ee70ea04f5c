#include "company/employees/frmtytulubepieczenia.h"

#include "core/connection.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace Ochronix {

namespace {
struct PartTable
{
    const char *table;
    const char *caption;
};
const PartTable parts[TfrmTytulUbepieczenia::PartCount] = {
    {"UBEZP_PODM_PODST", "Podmiot podstawowy z rozszerzeniem"},
    {"UBEZP_PRAWO", "Ustalone prawo do emerytury lub renty"},
    {"UBEZP_STOPIEN", "Stopień niepełnosprawności"},
};
} // namespace

TfrmTytulUbepieczenia::TfrmTytulUbepieczenia(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmTytulUbepieczenia"));
    setWindowTitle(QStringLiteral("Tytuł ubezpieczenia"));
    auto *grid = new QGridLayout(Contents());
    for (int i = 0; i < PartCount; ++i) {
        auto *caption = new QLabel(QString::fromUtf8(parts[i].caption), Contents());
        lbPart[i] = new QListWidget(Contents());
        lbPart[i]->setObjectName(QStringLiteral("lbPart%1").arg(i + 1));
        lbPart[i]->setMinimumWidth(300);
        caption->setBuddy(lbPart[i]);
        edKod[i] = new QLineEdit(Contents());
        edKod[i]->setObjectName(QStringLiteral("edKod%1").arg(i + 1));
        edKod[i]->setReadOnly(true);
        edId[i] = new QLineEdit(Contents());
        edId[i]->setObjectName(QStringLiteral("edId%1").arg(i + 1));
        edId[i]->setReadOnly(true);
        edId[i]->hide();
        auto *code = new QLabel(QStringLiteral("Kod:"), Contents());
        code->setBuddy(edKod[i]);
        grid->addWidget(caption, 0, i * 2, 1, 2);
        grid->addWidget(lbPart[i], 1, i * 2, 1, 2);
        grid->addWidget(code, 2, i * 2);
        grid->addWidget(edKod[i], 2, i * 2 + 1);
        connect(lbPart[i], &QListWidget::currentRowChanged, this, [this, i](int row) { partClicked(i, row); });
    }
    edTytul = new QLineEdit(Contents());
    edTytul->setObjectName(QStringLiteral("edTytul"));
    edTytul->setReadOnly(true);
    auto *title = new QLabel(QStringLiteral("Tytuł ubezpieczenia:"), Contents());
    title->setBuddy(edTytul);
    grid->addWidget(title, 3, 0);
    grid->addWidget(edTytul, 3, 1, 1, PartCount * 2 - 1);
    btnOK->setEnabled(true);
}

void TfrmTytulUbepieczenia::SetIds(const QVariant &podmiotPodstawowy, const QVariant &prawo, const QVariant &stopien)
{
    m_ids[0] = podmiotPodstawowy.toInt();
    m_ids[1] = prawo.toInt();
    m_ids[2] = stopien.toInt();
}

int TfrmTytulUbepieczenia::Id(int part) const
{
    return m_ids[part];
}

QString TfrmTytulUbepieczenia::Code(int part) const
{
    return edKod[part]->text();
}

QString TfrmTytulUbepieczenia::Name(int part) const
{
    return m_names[part];
}

QString TfrmTytulUbepieczenia::Title() const
{
    return m_names[0] + QStringLiteral(" - ") + m_names[1] + QStringLiteral(" - ") + m_names[2];
}

void TfrmTytulUbepieczenia::LoadData()
{
    m_filling = true;
    for (int i = 0; i < PartCount; ++i) {
        lbPart[i]->clear();
        const QString table = QLatin1String(parts[i].table);
        QSqlQuery q = execSql(Database(), QStringLiteral("SELECT ID_%1, KOD, NAZWA FROM %1 ORDER BY KOD").arg(table));
        while (q.next()) {
            auto *item =
                new QListWidgetItem(q.value(1).toString() + QStringLiteral(" - ") + q.value(2).toString(), lbPart[i]);
            item->setData(Qt::UserRole, q.value(0).toInt());
            item->setData(Qt::UserRole + 1, q.value(1).toString());
            item->setData(Qt::UserRole + 2, q.value(2).toString());
            if (q.value(0).toInt() == m_ids[i] && m_ids[i] != 0) {
                lbPart[i]->setCurrentItem(item);
                edId[i]->setText(QString::number(m_ids[i]));
                edKod[i]->setText(q.value(1).toString());
                m_names[i] = q.value(2).toString();
            }
        }
    }
    edTytul->setText(Title());
    m_filling = false;
}

void TfrmTytulUbepieczenia::partClicked(int part, int row)
{
    if (m_filling || row < 0)
        return;
    const QListWidgetItem *item = lbPart[part]->item(row);
    const int id = item->data(Qt::UserRole).toInt();
    if (id > 0) {
        m_ids[part] = id;
        edId[part]->setText(QString::number(id));
    }
    edKod[part]->setText(item->data(Qt::UserRole + 1).toString());
    m_names[part] = item->data(Qt::UserRole + 2).toString();
    edTytul->setText(Title());
}

} // namespace Ochronix
