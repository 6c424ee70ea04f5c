#include "risk/yearend/frmnarazenieczynniki.h"

#include "core/sqlliteral.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

namespace Ochronix {

using Risk::ExposureKind;

namespace {

constexpr ExposureKind kinds[] = {ExposureKind::Chemical, ExposureKind::Dust, ExposureKind::Noise,
                                  ExposureKind::Vibration, ExposureKind::Other};

} // namespace

TfrmNarazenieCzynniki::TfrmNarazenieCzynniki(Connection &database, int userID, int entityID, QWidget *parent)
    : TYearEndWindow(database, userID, entityID, parent)
{
    setObjectName(QStringLiteral("frmNarazenieCzynniki"));
    setWindowTitle(QStringLiteral("Narażenie na czynniki szkodliwe"));
    seRok = new QSpinBox(this);
    seRok->setObjectName(QStringLiteral("seRok"));
    seRok->setRange(1990, 2100);
    seRok->setValue(QDate::currentDate().year() - 1);
    btnOblicz = new QPushButton(QStringLiteral("Oblicz"), this);
    btnOblicz->setObjectName(QStringLiteral("btnOblicz"));
    ChoicePanel()->addWidget(new QLabel(QStringLiteral("Rok:"), this));
    ChoicePanel()->addWidget(seRok);
    ChoicePanel()->addWidget(btnOblicz);
    ChoicePanel()->addStretch(1);
    connect(btnOblicz, &QPushButton::clicked, this, [this] { RunGuarded([this] { Compute(); }); });
    Compute();
}

void TfrmNarazenieCzynniki::Compute()
{
    m_data = Risk::exposureData(Database(), EntityID(), seRok->value());
    QStringList columns{QStringLiteral("Zatrudnieni\n31 grudnia")};
    for (ExposureKind kind : kinds)
        columns << Risk::exposureKindName(kind);
    columns << QStringLiteral("Narażeni\nogółem");
    QStringList rows;
    for (const Risk::ExposureRow &row : m_data.rows)
        rows << row.position;
    rows << QStringLiteral("Razem");
    SetHeaders(columns, rows);
    Risk::YearEndPersons employed;
    for (int i = 0; i < m_data.rows.size(); ++i) {
        const Risk::ExposureRow &row = m_data.rows[i];
        SetCount(i, colZatrudnieni, row.employed);
        employed += row.employed;
        for (ExposureKind kind : kinds)
            SetCount(i, KindColumn(kind), row.persons(kind));
        SetCount(i, colOgolem, row.exposedPersons());
    }
    const int total = int(m_data.rows.size());
    SetCount(total, colZatrudnieni, employed);
    for (ExposureKind kind : kinds)
        SetCount(total, KindColumn(kind), m_data.total(kind));
    SetCount(total, colOgolem, m_data.totalExposed());
    grdDane->resizeColumnsToContents();
}

QString TfrmNarazenieCzynniki::TemplateName() const
{
    return QStringLiteral("Narażenie na czynniki szkodliwe.fr3");
}

QString TfrmNarazenieCzynniki::ExportFileName() const
{
    return QStringLiteral("Narażenie na czynniki szkodliwe %1").arg(m_data.year);
}

QString TfrmNarazenieCzynniki::PrintQuery() const
{
    // One row a position and the sums, the figures as on the screen.
    QStringList rows;
    auto row = [&rows](int order, const QString &position, qsizetype employed,
                       const std::array<qsizetype, Risk::ExposureKindCount> &counts, qsizetype exposed) {
        rows << QStringLiteral("SELECT %1 AS LP, CAST(%2 AS VARCHAR(150)) AS STANOWISKO, %3 AS ZATRUDNIENI, "
                               "%4 AS CHEMICZNE, %5 AS PYLY, %6 AS HALAS, %7 AS DRGANIA, %8 AS INNE, "
                               "%9 AS OGOLEM FROM RDB$DATABASE")
                    .arg(sqlLiteral(order), sqlLiteral(position), sqlLiteral(employed), sqlLiteral(counts[0]),
                         sqlLiteral(counts[1]), sqlLiteral(counts[2]), sqlLiteral(counts[3]), sqlLiteral(counts[4]),
                         sqlLiteral(exposed));
    };
    int order = 0;
    qsizetype employed = 0;
    for (const Risk::ExposureRow &r : m_data.rows) {
        std::array<qsizetype, Risk::ExposureKindCount> counts{};
        for (ExposureKind kind : kinds)
            counts[std::size_t(kind)] = r.persons(kind).size();
        row(++order, r.position, r.employed.size(), counts, r.exposedPersons().size());
        employed += r.employed.size();
    }
    std::array<qsizetype, Risk::ExposureKindCount> totals{};
    for (ExposureKind kind : kinds)
        totals[std::size_t(kind)] = m_data.total(kind).size();
    row(++order, QStringLiteral("Razem"), employed, totals, m_data.totalExposed().size());
    return QStringLiteral("SELECT p.NAZWA, p.NAZWA_SKROCONA, %1 AS ROK, v.* FROM PODMIOT_GOSPODARCZY p "
                          "CROSS JOIN (%2) v WHERE p.ID_PODMIOT_GOSPODARCZY = %3 ORDER BY v.LP")
        .arg(sqlLiteral(m_data.year), rows.join(QStringLiteral(" UNION ALL ")), sqlLiteral(EntityID()));
}

} // namespace Ochronix
