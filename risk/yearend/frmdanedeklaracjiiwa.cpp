#include "risk/yearend/frmdanedeklaracjiiwa.h"

#include "core/messageservice.h"
#include "core/sqlliteral.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

namespace Ochronix {

namespace {

// Years one declaration worksheet may cover at most.
constexpr int MaxYears = 10;

QSpinBox *yearField(QWidget *parent, const char *name, int year)
{
    auto *field = new QSpinBox(parent);
    field->setObjectName(QLatin1String(name));
    field->setRange(1990, 2100);
    field->setValue(year);
    return field;
}

QString monthlyText(const Risk::IwaYear &y)
{
    QStringList months;
    for (int n : y.insuredInMonth)
        months << QString::number(n);
    return QStringLiteral("Liczba ubezpieczonych w miesiącach: %1\nSuma: %2; %2 / 12 = %3; po zaokrągleniu: %4")
        .arg(months.join(QStringLiteral(", ")))
        .arg(y.insuredMonthSum())
        .arg(QLocale(QLocale::Polish).toString(y.insuredMonthSum() / 12.0, 'f', 2))
        .arg(y.averageInsured);
}

} // namespace

TfrmDaneDeklaracjiIWA::TfrmDaneDeklaracjiIWA(Connection &database, int userID, int entityID, QWidget *parent)
    : TYearEndWindow(database, userID, entityID, parent)
{
    setObjectName(QStringLiteral("frmDaneDeklaracjiIWA"));
    setWindowTitle(QStringLiteral("Dane do deklaracji IWA"));
    const QList<int> years = Risk::defaultIwaYears(QDate::currentDate());
    seRokOd = yearField(this, "seRokOd", years.first());
    seRokDo = yearField(this, "seRokDo", years.last());
    btnOblicz = new QPushButton(QStringLiteral("Oblicz"), this);
    btnOblicz->setObjectName(QStringLiteral("btnOblicz"));
    ChoicePanel()->addWidget(new QLabel(QStringLiteral("Lata od:"), this));
    ChoicePanel()->addWidget(seRokOd);
    ChoicePanel()->addWidget(new QLabel(QStringLiteral("do:"), this));
    ChoicePanel()->addWidget(seRokDo);
    ChoicePanel()->addWidget(btnOblicz);
    ChoicePanel()->addStretch(1);
    connect(btnOblicz, &QPushButton::clicked, this, [this] { RunGuarded([this] { Compute(); }); });
    Compute();
}

QString TfrmDaneDeklaracjiIWA::AveragingRule()
{
    return QStringLiteral(
        "Przeciętna liczba ubezpieczonych: w każdym miesiącu roku liczy się ubezpieczonych (pracowników "
        "zatrudnionych choćby jeden dzień tego miesiąca, każdego raz), liczby dwunastu miesięcy sumuje się i "
        "dzieli przez 12; wynik zaokrągla się do całości - w górę, gdy końcówka wynosi 0,5 lub więcej, w dół, "
        "gdy jest mniejsza.");
}

bool TfrmDaneDeklaracjiIWA::Compute()
{
    const int from = seRokOd->value();
    const int to = seRokDo->value();
    if (from > to) {
        messages().warning(this, QStringLiteral("Rok początkowy nie może być późniejszy niż rok końcowy."));
        return false;
    }
    if (to - from + 1 > MaxYears) {
        messages().warning(this, QStringLiteral("Zestawienie obejmuje najwyżej %1 lat.").arg(MaxYears));
        return false;
    }
    QList<int> years;
    for (int y = from; y <= to; ++y)
        years << y;
    m_data = Risk::iwaData(Database(), EntityID(), years);

    QStringList rows;
    for (int y : years)
        rows << QString::number(y);
    rows << QStringLiteral("Razem");
    SetHeaders({QStringLiteral("Przeciętna liczba\nubezpieczonych"),
                QStringLiteral("Poszkodowani w wypadkach\nprzy pracy ogółem"),
                QStringLiteral("w tym śmiertelnie\ni ciężko"), QStringLiteral("w tym\nśmiertelnie"),
                QStringLiteral("w tym\nciężko"), QStringLiteral("Zatrudnieni w warunkach\nzagrożenia")},
               rows);
    grdDane->horizontalHeaderItem(colUbezpieczeni)->setToolTip(AveragingRule());
    Risk::YearEndPersons insured, injured, fatal, serious, hazardous;
    for (int i = 0; i < m_data.years.size(); ++i) {
        const Risk::IwaYear &y = m_data.years[i];
        SetCell(i, colUbezpieczeni, QString::number(y.averageInsured), y.insured,
                AveragingRule() + QStringLiteral("\n\n") + monthlyText(y));
        SetCount(i, colPoszkodowani, y.injured);
        SetCount(i, colSmiertelniCiezcy, y.fatalOrSerious());
        SetCount(i, colSmiertelni, y.fatal);
        SetCount(i, colCiezcy, y.serious);
        SetCount(i, colZagrozenie, y.hazardous,
                 QStringLiteral("Zatrudnieni 31 grudnia na stanowiskach, na których zmierzony czynnik osiąga lub "
                                "przekracza wartość dopuszczalną."));
        for (const Risk::YearEndPerson &p : y.insured)
            if (!insured.contains(p))
                insured << p;
        injured += y.injured;
        fatal += y.fatal;
        serious += y.serious;
        hazardous += y.hazardous;
    }
    const int total = int(m_data.years.size());
    SetCell(total, colUbezpieczeni, QString::number(m_data.averageInsuredSum()), insured, AveragingRule());
    SetCount(total, colPoszkodowani, injured);
    SetCount(total, colSmiertelniCiezcy, fatal + serious);
    SetCount(total, colSmiertelni, fatal);
    SetCount(total, colCiezcy, serious);
    SetCount(total, colZagrozenie, hazardous);
    grdDane->resizeColumnsToContents();
    return true;
}

QString TfrmDaneDeklaracjiIWA::TemplateName() const
{
    return QStringLiteral("Dane do deklaracji IWA.fr3");
}

QString TfrmDaneDeklaracjiIWA::ExportFileName() const
{
    return QStringLiteral("Dane do deklaracji IWA");
}

QString TfrmDaneDeklaracjiIWA::PrintQuery() const
{
    // One row a year and the sums, the figures as on the screen.
    QStringList rows;
    auto row = [&rows](int order, const QString &year, int insured, int injured, int fatal, int serious,
                       int hazardous) {
        rows << QStringLiteral("SELECT %1 AS LP, CAST(%2 AS VARCHAR(10)) AS ROK, %3 AS UBEZPIECZENI, "
                               "%4 AS POSZKODOWANI, %5 AS SMIERTELNI_CIEZCY, %6 AS SMIERTELNI, %7 AS CIEZCY, "
                               "%8 AS ZAGROZENI FROM RDB$DATABASE")
                    .arg(sqlLiteral(order), sqlLiteral(year), sqlLiteral(insured), sqlLiteral(injured),
                         sqlLiteral(fatal + serious), sqlLiteral(fatal), sqlLiteral(serious), sqlLiteral(hazardous));
    };
    int order = 0;
    for (const Risk::IwaYear &y : m_data.years)
        row(++order, QString::number(y.year), y.averageInsured, int(y.injured.size()), int(y.fatal.size()),
            int(y.serious.size()), int(y.hazardous.size()));
    row(++order, QStringLiteral("Razem"), m_data.averageInsuredSum(), m_data.injuredSum(), m_data.fatalSum(),
        m_data.seriousSum(), m_data.hazardousSum());
    return QStringLiteral("SELECT p.NAZWA, p.NAZWA_SKROCONA, p.NIP, p.REGON, v.* FROM PODMIOT_GOSPODARCZY p "
                          "CROSS JOIN (%1) v WHERE p.ID_PODMIOT_GOSPODARCZY = %2 ORDER BY v.LP")
        .arg(rows.join(QStringLiteral(" UNION ALL ")), sqlLiteral(EntityID()));
}

} // namespace Ochronix
