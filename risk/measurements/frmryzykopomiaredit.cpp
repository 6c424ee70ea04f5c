#include "risk/measurements/frmryzykopomiaredit.h"

#include "risk/dictionaries/frmczynnikszkodliwynds.h"
#include "risk/methods/measuredlevel.h"

#include "core/connection.h"
#include "framework/columnbinding.h"
#include "framework/identifiers.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>

namespace Ochronix {

using namespace Risk;

namespace {

// The type is kept by the window, not by a control: it is given before the row is loaded.
const QString typeColumn = QStringLiteral("TYP_CZYNNIKA");

enum class Limits { Triple, Dust, Vibration, None };
enum class Chooser { List, Vibration, None };

// How a factor type is shown.
struct Layout
{
    QString resultCaption;
    QString multipleCaption; // empty: no multiple
    Limits limits;
    Chooser chooser;
    bool narrowResult; // the result field 110 pixels wide
    bool typedName; // the name is typed (noise), not chosen
};

const Layout &layoutOf(FactorKind kind)
{
    static const Layout chemical{QStringLiteral("Wynik badania [mg/m3]:"),
                                 QStringLiteral("Krotność NDS:"),
                                 Limits::Triple,
                                 Chooser::List,
                                 true,
                                 false};
    static const Layout noise{QStringLiteral("Wynik badania [dB]:"),
                              QStringLiteral("Krotność NDN:"),
                              Limits::None,
                              Chooser::None,
                              true,
                              true};
    static const Layout vibration{QStringLiteral("Wynik badania [m/s2]:"),
                                  QStringLiteral("Krotność war. dop.:"),
                                  Limits::Vibration,
                                  Chooser::Vibration,
                                  true,
                                  false};
    static const Layout totalDust{
        QStringLiteral("Wynik badania:"), QStringLiteral("Krotność:"), Limits::Dust, Chooser::List, true, false};
    static const Layout respirableDust{
        QStringLiteral("Wynik badania:"), QStringLiteral("Krotność:"), Limits::Triple, Chooser::None, false, false};
    static const Layout other{
        QStringLiteral("Ryzyko zawodowe:"), QString(), Limits::Triple, Chooser::List, false, false};
    switch (kind) {
    case FactorKind::Noise:
        return noise;
    case FactorKind::Vibration:
        return vibration;
    case FactorKind::TotalDust:
        return totalDust;
    case FactorKind::RespirableDust:
        return respirableDust;
    case FactorKind::Other:
        return other;
    case FactorKind::Chemical:
    case FactorKind::Unknown:
        break;
    }
    return chemical;
}

// A typed number must be above 0 to give a limit.
QString numberProblem(const QString &text)
{
    if (text.trimmed().isEmpty())
        return {};
    const std::optional<double> value = parseTypedNumber(text);
    if (value && *value > 0)
        return {};
    return QStringLiteral("Wpisz liczbę większą od zera (część dziesiętną po przecinku).");
}

QLineEdit *readOnlyField(QWidget *parent, const char *name)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::ClickFocus);
    return field;
}

} // namespace

const QList<QPair<QString, QString>> &TfrmRyzykoPomiarEdit::VibrationLimits()
{
    static const QList<QPair<QString, QString>> limits{
        {QStringLiteral("Drgania - ekspozycja dzienna"), QStringLiteral("0,8")},
        {QStringLiteral("Drgania - ekspozycja trwająca 30 minut"), QStringLiteral("3,2")},
    };
    return limits;
}

TfrmRyzykoPomiarEdit::TfrmRyzykoPomiarEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmRyzykoPomiarEdit"));
    setWindowTitle(QStringLiteral("Czynniki szkodliwe i niebezpieczne - edycja"));
    SetTableName(QStringLiteral("ZAW_RYZYKO_POMIAR"));
    QWidget *page = Contents();

    // The factor: its name, chosen (or typed, for noise), and its hidden type.
    lblNazwa = new QLabel(QStringLiteral("Rodzaj czynnika:"), page);
    edNazwa = Binding::create<QLineEdit>(page, "edNazwa", "RODZAJ_CZYNNIKA");
    edNazwa->setReadOnly(true);
    lblNazwa->setBuddy(edNazwa);
    AddExtraField(typeColumn);
    tbCzynnik = new QToolBar(page);
    tbCzynnik->setObjectName(QStringLiteral("tbCzynnik"));
    tbCzynnik->setToolButtonStyle(Qt::ToolButtonTextOnly);
    actWybierz = tbCzynnik->addAction(QStringLiteral("Wybierz czynniki"));
    actWybierz->setObjectName(QStringLiteral("actWybierz"));
    actWybierz->setToolTip(QStringLiteral("Wybierz czynnik szkodliwy i niebezpieczny z bazy NDS"));
    actWyczysc = tbCzynnik->addAction(QStringLiteral("Wyczyść"));
    actWyczysc->setObjectName(QStringLiteral("actWyczysc"));
    connect(actWybierz, &QAction::triggered, this, [this] { RunGuarded([this] { ChooseFactor(); }); });
    connect(actWyczysc, &QAction::triggered, this, &TfrmRyzykoPomiarEdit::ClearFactor);
    pmDrgania = new QMenu(this);
    pmDrgania->setObjectName(QStringLiteral("pmDrgania"));
    for (int i = 0; i < VibrationLimits().size(); ++i)
        connect(pmDrgania->addAction(VibrationLimits()[i].first), &QAction::triggered, this,
                [this, i] { SetVibration(i); });

    // The limits of the factor, read only.
    gbNormy = new QGroupBox(page);
    gbNormy->setObjectName(QStringLiteral("gbNormy"));
    auto *limits = new QGridLayout(gbNormy);
    lblNDS = new QLabel(QStringLiteral("NDS:"), gbNormy);
    lblNDSCH = new QLabel(QStringLiteral("NDSCh:"), gbNormy);
    lblNDSP = new QLabel(QStringLiteral("NDSP:"), gbNormy);
    edNDS = readOnlyField(gbNormy, "edNDS");
    edNDSCH = readOnlyField(gbNormy, "edNDSCH");
    edNDSP = readOnlyField(gbNormy, "edNDSP");
    lblJednostkaNDS = new QLabel(gbNormy);
    lblJednostkaNDSCH = new QLabel(gbNormy);
    limits->addWidget(lblNDS, 0, 0);
    limits->addWidget(edNDS, 0, 1);
    limits->addWidget(lblJednostkaNDS, 0, 2);
    limits->addWidget(lblNDSCH, 1, 0);
    limits->addWidget(edNDSCH, 1, 1);
    limits->addWidget(lblJednostkaNDSCH, 1, 2);
    limits->addWidget(lblNDSP, 2, 0);
    limits->addWidget(edNDSP, 2, 1);
    limits->setColumnStretch(3, 1);

    // The measurement: the multiple of the limit and the measured value (an "Inne" factor: its
    // level from a list, stored in the result).
    lblKrotnosc = new QLabel(page);
    edKrotnosc = Binding::create<QLineEdit>(page, "edKrotnosc", "CZAS_EKSPOZYCJI");
    lblKrotnosc->setBuddy(edKrotnosc);
    lblWynik = new QLabel(page);
    edWynik = Binding::create<QLineEdit>(page, "edWynik", "WYNIK_BADANIA");
    lblWynik->setBuddy(edWynik);
    cbRyzyko = new QComboBox(page);
    cbRyzyko->setObjectName(QStringLiteral("cbRyzyko"));
    cbRyzyko->addItems(otherLevelItems());
    cbRyzyko->setCurrentIndex(-1);
    cbRyzyko->hide();
    for (QLineEdit *number : {edKrotnosc, edWynik}) {
        AttachFilter(number, KeyFilter::NumericOnly);
        attachFieldCheck(number, numberProblem);
        connect(number, &QLineEdit::textChanged, this, &TfrmRyzykoPomiarEdit::ShowLevel);
    }
    connect(edWynik, &QLineEdit::textEdited, this, &TfrmRyzykoPomiarEdit::ResultEdited);
    connect(cbRyzyko, &QComboBox::activated, this, &TfrmRyzykoPomiarEdit::otherLevelChosen);

    // The level.
    gbRyzyko = new QGroupBox(QStringLiteral("Ryzyko:"), page);
    gbRyzyko->setObjectName(QStringLiteral("gbRyzyko"));
    edPoziom = readOnlyField(gbRyzyko, "edPoziom");
    edDopuszczalnosc = readOnlyField(gbRyzyko, "edDopuszczalnosc");
    auto *level = new QHBoxLayout(gbRyzyko);
    level->addWidget(edPoziom);
    level->addWidget(edDopuszczalnosc);
    gbRyzyko->hide();
    lblBlad = new QLabel(page);
    lblBlad->setObjectName(QStringLiteral("lblBlad"));
    lblBlad->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    lblBlad->hide();

    auto *grid = new QGridLayout(page);
    grid->addWidget(lblNazwa, 0, 0);
    grid->addWidget(edNazwa, 0, 1, 1, 2);
    grid->addWidget(tbCzynnik, 0, 3);
    grid->addWidget(gbNormy, 1, 0, 1, 4);
    grid->addWidget(lblKrotnosc, 2, 0);
    grid->addWidget(edKrotnosc, 2, 1);
    grid->addWidget(lblWynik, 3, 0);
    grid->addWidget(edWynik, 3, 1);
    grid->addWidget(cbRyzyko, 3, 1);
    grid->addWidget(gbRyzyko, 4, 0, 1, 3);
    grid->addWidget(lblBlad, 5, 0, 1, 4);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(6, 1);
    edNazwa->setMinimumWidth(320);
}

void TfrmRyzykoPomiarEdit::SetFactorType(const QString &type)
{
    m_type = type;
}

QString TfrmRyzykoPomiarEdit::FactorType() const
{
    return m_type;
}

QVariant TfrmRyzykoPomiarEdit::GetExtraFieldValue(const QString &column)
{
    if (column == typeColumn)
        return m_type.isEmpty() ? QVariant() : QVariant(m_type);
    return TfrmBaseEditWindow::GetExtraFieldValue(column);
}

void TfrmRyzykoPomiarEdit::SetExtraFieldValue(const QString &column, const QVariant &value)
{
    if (column == typeColumn)
        m_type = value.toString();
}

void TfrmRyzykoPomiarEdit::SetFactorName(const QString &name)
{
    edNazwa->setText(name);
}

QString TfrmRyzykoPomiarEdit::FactorName() const
{
    return edNazwa->text();
}

QString TfrmRyzykoPomiarEdit::Multiple() const
{
    return edKrotnosc->text();
}

QString TfrmRyzykoPomiarEdit::Result() const
{
    return edWynik->text();
}

void TfrmRyzykoPomiarEdit::LoadData()
{
    TfrmBaseEditWindow::LoadData();
    ApplyType();
}

void TfrmRyzykoPomiarEdit::ApplyType()
{
    m_applying = true;
    const FactorKind kind = factorKind(FactorType());
    const Layout &layout = layoutOf(kind);
    lblWynik->setText(layout.resultCaption);
    lblKrotnosc->setText(layout.multipleCaption);
    lblKrotnosc->setVisible(!layout.multipleCaption.isEmpty());
    edKrotnosc->setVisible(!layout.multipleCaption.isEmpty());
    if (layout.narrowResult)
        edWynik->setFixedWidth(110);
    else
        edWynik->setMaximumWidth(QWIDGETSIZE_MAX);

    const bool other = kind == FactorKind::Other;
    edWynik->setVisible(!other);
    cbRyzyko->setVisible(other);
    if (other) {
        const std::optional<int> chosen = otherFactorLevel(edWynik->text());
        cbRyzyko->setCurrentIndex(chosen ? *chosen - 1 : -1);
    }

    tbCzynnik->setVisible(layout.chooser != Chooser::None);
    edNazwa->setReadOnly(!layout.typedName);

    gbNormy->setVisible(layout.limits != Limits::None);
    const bool triple = layout.limits == Limits::Triple;
    for (QWidget *field : std::initializer_list<QWidget *>{lblNDS, lblNDSCH, lblNDSP, edNDSP})
        field->setVisible(triple);
    edNDSCH->setVisible(triple || layout.limits == Limits::Dust);
    lblJednostkaNDS->setVisible(!triple);
    lblJednostkaNDSCH->setVisible(layout.limits == Limits::Dust);
    switch (layout.limits) {
    case Limits::Triple:
        gbNormy->setTitle(QStringLiteral("Najwyższe dopuszczalne stężenia"));
        break;
    case Limits::Dust:
        gbNormy->setTitle(QStringLiteral("Najwyższe dopuszczalne stężenie"));
        lblJednostkaNDS->setText(QStringLiteral("mg/m3"));
        lblJednostkaNDSCH->setText(QStringLiteral("włókien w cm3"));
        break;
    case Limits::Vibration:
        gbNormy->setTitle(QStringLiteral("Wartość dopuszczalna"));
        lblJednostkaNDS->setText(QStringLiteral("m/s2"));
        break;
    case Limits::None:
        break;
    }
    m_applying = false;
    RunGuarded([this] { LookUpLimits(); });
    ShowLevel();
}

void TfrmRyzykoPomiarEdit::setLimits(const QString &nds, const QString &ndsch, const QString &ndsp)
{
    edNDS->setText(nds);
    edNDSCH->setText(ndsch);
    edNDSP->setText(ndsp);
}

void TfrmRyzykoPomiarEdit::LookUpLimits()
{
    const QString name = FactorName();
    if (factorKind(FactorType()) == FactorKind::Vibration) {
        for (const auto &[vibration, limit] : VibrationLimits())
            if (vibration == name)
                setLimits(limit, {}, {});
        return;
    }
    if (name.isEmpty())
        return;
    QSqlQuery q = execSql(Database(),
                          QStringLiteral("select NDS, NDSCH, NDSP from RYZYKO_BAZA_NDS "
                                         "where NAZWA_CZYNNIKA = :nazwa order by ID_RYZYKO_BAZA_NDS"),
                          {{"nazwa", name}});
    if (q.next())
        setLimits(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
}

void TfrmRyzykoPomiarEdit::ChooseFactor()
{
    if (factorKind(FactorType()) == FactorKind::Vibration) {
        pmDrgania->popup(QCursor::pos());
        return;
    }
    TfrmCzynnikSzkodliwyNDS list(Database(), UserID(), TModeType::mtSelected, this);
    list.SetSelectedFieldName(QStringLiteral("NAZWA_CZYNNIKA"));
    list.SetSelectedFieldValue(FactorName());
    list.exec();
    if (!list.IsSelection())
        return;
    edNazwa->setText(list.CurrentValue(QStringLiteral("NAZWA_CZYNNIKA")).toString());
    setLimits(list.CurrentValue(QStringLiteral("NDS")).toString(),
              list.CurrentValue(QStringLiteral("NDSCH")).toString(),
              list.CurrentValue(QStringLiteral("NDSP")).toString());
}

void TfrmRyzykoPomiarEdit::SetVibration(int index)
{
    if (index < 0 || index >= VibrationLimits().size())
        return;
    edNazwa->setText(VibrationLimits()[index].first);
    setLimits(VibrationLimits()[index].second, {}, {});
}

void TfrmRyzykoPomiarEdit::ClearFactor()
{
    edNazwa->clear();
    edKrotnosc->clear();
    edWynik->clear();
    cbRyzyko->setCurrentIndex(-1);
    setLimits({}, {}, {});
}

void TfrmRyzykoPomiarEdit::otherLevelChosen(int item)
{
    edWynik->setText(item >= 0 ? QString::number(item + 1) : QString());
    ShowLevel();
}

void TfrmRyzykoPomiarEdit::ShowLevel()
{
    if (m_applying)
        return;
    const QString type = FactorType();
    m_problem.clear();
    if (factorKind(type) == FactorKind::Other) {
        m_level = cbRyzyko->currentIndex() + 1;
    } else if (Multiple().trimmed().isEmpty() || Result().trimmed().isEmpty()) {
        m_level = 0;
    } else {
        const MeasuredRisk risk = RyzykoAnalizaPN(Multiple(), Result(), type);
        m_level = risk.level.value_or(0);
        if (!risk.valid)
            m_problem = risk.text();
    }
    const QStringList words = levelWords(m_level);
    gbRyzyko->setVisible(!words.isEmpty());
    edPoziom->setText(words.value(0));
    edDopuszczalnosc->setText(words.value(1));
    lblBlad->setText(m_problem);
    lblBlad->setVisible(!m_problem.isEmpty());
}

} // namespace Ochronix
