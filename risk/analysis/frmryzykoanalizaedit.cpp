#include "risk/analysis/frmryzykoanalizaedit.h"

#include "risk/dictionaries/frmryzykozawodowezagrozenia.h"
#include "risk/methods/measuredlevel.h"

#include "core/connection.h"
#include "framework/columnbinding.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace Ochronix {

using namespace Risk;

namespace {

const QString riskColumn = QStringLiteral("RYZYKO");
const QString reducedColumn = QStringLiteral("RYZYKO_REDUKCJA");
const QStringList inputColumns{QStringLiteral("SKUTKI"), QStringLiteral("EKSPOZYCJA"),
                               QStringLiteral("PRAWDOPODOBIENSTWO")};

QLabel *captionAbove(const QString &text, QWidget *field, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(field);
    return label;
}

void refill(QComboBox *combo, const QStringList &items)
{
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(-1);
}

} // namespace

TfrmRyzykoAnalizaEdit::TfrmRyzykoAnalizaEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmRyzykoAnalizaEdit"));
    setWindowTitle(QStringLiteral("Analiza ryzyka zawodowego - edycja"));
    SetTableName(QStringLiteral("ZAW_RYZYKO_ANALIZA"));
    for (const QString &column : inputColumns)
        AddExtraField(column);
    AddExtraField(riskColumn);
    AddExtraField(reducedColumn);
    QWidget *page = Contents();

    // The measurement a hazard of a measured factor was estimated from.
    memPomiar = Binding::create<QPlainTextEdit>(page, "memPomiar", "POMIAR");
    memPomiar->setReadOnly(true);
    memPomiar->setFixedHeight(64);
    lblPomiar = captionAbove(QStringLiteral("Oszacowanie na podstawie pomiaru:"), memPomiar, page);

    // The hazard.
    edCzynnik = Binding::create<QLineEdit>(page, "edCzynnik", "CZYNNIK");
    btnWybierzZagrozenie = new QPushButton(QStringLiteral("Wybierz zagrożenie z listy"), page);
    btnWybierzZagrozenie->setObjectName(QStringLiteral("btnWybierzZagrozenie"));
    btnWyczysc = new QPushButton(QStringLiteral("Wyczyść"), page);
    btnWyczysc->setObjectName(QStringLiteral("btnWyczysc"));
    connect(btnWybierzZagrozenie, &QPushButton::clicked, this, [this] { RunGuarded([this] { ChooseHazard(); }); });
    connect(btnWyczysc, &QPushButton::clicked, this, &TfrmRyzykoAnalizaEdit::ClearHazard);
    memMozliwySkutek = Binding::create<QPlainTextEdit>(page, "memMozliwySkutek", "MOZLIWY_SKUTEK");
    memZrodlo = Binding::create<QPlainTextEdit>(page, "memZrodlo", "ZRODLO");

    // The estimate: the method's input lists, the result and the measured level.
    gbOszacowanie = new QGroupBox(QStringLiteral("Oszacowanie ryzyka"), page);
    gbOszacowanie->setObjectName(QStringLiteral("gbOszacowanie"));
    auto *scales = new QGridLayout(gbOszacowanie);
    for (int i = 0; i < 3; ++i) {
        cbSkala[i] = new QComboBox(gbOszacowanie);
        cbSkala[i]->setObjectName(QStringLiteral("cbSkala%1").arg(i + 1));
        lblSkala[i] = captionAbove({}, cbSkala[i], gbOszacowanie);
        lblWartosc[i] = new QLabel(gbOszacowanie);
        lblWartosc[i]->setObjectName(QStringLiteral("lblWartosc%1").arg(i + 1));
        lblWartosc[i]->setWordWrap(true);
        scales->addWidget(lblSkala[i], 3 * i, 0);
        scales->addWidget(cbSkala[i], 3 * i + 1, 0);
        scales->addWidget(lblWartosc[i], 3 * i + 2, 0);
        connect(cbSkala[i], &QComboBox::currentIndexChanged, this, &TfrmRyzykoAnalizaEdit::inputChosen);
    }
    lblWynik = new QLabel(gbOszacowanie);
    lblWynik->setObjectName(QStringLiteral("lblWynik"));
    lblWynik->setWordWrap(true);
    QFont bold = lblWynik->font();
    bold.setBold(true);
    lblWynik->setFont(bold);
    scales->addWidget(lblWynik, 9, 0);
    cbRyzyko = new QComboBox(gbOszacowanie);
    cbRyzyko->setObjectName(QStringLiteral("cbRyzyko"));
    cbRyzyko->hide();
    gbRyzyko = new QGroupBox(QStringLiteral("Ryzyko:"), gbOszacowanie);
    gbRyzyko->setObjectName(QStringLiteral("gbRyzyko"));
    edPoziom = new QLineEdit(gbRyzyko);
    edPoziom->setObjectName(QStringLiteral("edPoziom"));
    edDopuszczalnosc = new QLineEdit(gbRyzyko);
    edDopuszczalnosc->setObjectName(QStringLiteral("edDopuszczalnosc"));
    auto *level = new QHBoxLayout(gbRyzyko);
    for (QLineEdit *field : {edPoziom, edDopuszczalnosc}) {
        field->setReadOnly(true);
        level->addWidget(field);
    }
    scales->addWidget(gbRyzyko, 10, 0);

    // What is done about it.
    memSrodkiOchrony = Binding::create<QPlainTextEdit>(page, "memSrodkiOchrony", "SRODKI_OCHRONY");
    lblSrodkiOchrony = captionAbove({}, memSrodkiOchrony, page);
    memZmniejszenie = Binding::create<QPlainTextEdit>(page, "memZmniejszenie", "ZMNIEJSZENIE");
    lblZmniejszenie = captionAbove(QStringLiteral("Sposoby zmniejszania ryzyka:"), memZmniejszenie, page);
    cbRyzykoRedukcja = new QComboBox(page);
    cbRyzykoRedukcja->setObjectName(QStringLiteral("cbRyzykoRedukcja"));
    lblMetoda = new QLabel(page);
    lblMetoda->setObjectName(QStringLiteral("lblMetoda"));

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(lblPomiar);
    layout->addWidget(memPomiar);
    auto *hazard = new QHBoxLayout;
    hazard->addWidget(captionAbove(QStringLiteral("Zagrożenie:"), edCzynnik, page));
    hazard->addWidget(edCzynnik, 1);
    hazard->addWidget(btnWybierzZagrozenie);
    hazard->addWidget(btnWyczysc);
    layout->addLayout(hazard);
    layout->addWidget(captionAbove(QStringLiteral("Możliwy skutek (uraz, pogorszenie stanu zdrowia, choroba):"),
                                   memMozliwySkutek, page));
    layout->addWidget(memMozliwySkutek);
    layout->addWidget(
        captionAbove(QStringLiteral("Źródło zagrożenia – przy jakiej pracy występuje:"), memZrodlo, page));
    layout->addWidget(memZrodlo);
    layout->addWidget(gbOszacowanie);
    layout->addWidget(lblSrodkiOchrony);
    layout->addWidget(memSrodkiOchrony);
    layout->addWidget(lblZmniejszenie);
    layout->addWidget(memZmniejszenie);
    auto *reduced = new QHBoxLayout;
    reduced->addWidget(captionAbove(QStringLiteral("Ryzyko po redukcji:"), cbRyzykoRedukcja, page));
    reduced->addWidget(cbRyzykoRedukcja);
    reduced->addWidget(lblMetoda, 1);
    layout->addLayout(reduced);
    for (QPlainTextEdit *memo : {memMozliwySkutek, memZrodlo, memSrodkiOchrony, memZmniejszenie}) {
        memo->setTabChangesFocus(true);
        memo->setMinimumHeight(48);
    }
    edCzynnik->setMinimumWidth(360);

    SetMethod(int(Method::RiskScore));
}

const MethodScales &TfrmRyzykoAnalizaEdit::Scales() const
{
    return scalesOf(m_method, !m_typCynnikaPN.isEmpty());
}

bool TfrmRyzykoAnalizaEdit::ShowsMeasurement() const
{
    return m_method == Method::PN18002 && !m_typCynnikaPN.isEmpty();
}

void TfrmRyzykoAnalizaEdit::SetMethod(int Ano)
{
    m_method = methodOf(Ano);
    const MethodScales &scales = Scales();
    const bool measurement = ShowsMeasurement();
    for (int i = 0; i < 3; ++i) {
        const bool shown = i < scales.inputs.size();
        lblSkala[i]->setVisible(shown);
        cbSkala[i]->setVisible(shown);
        lblWartosc[i]->setVisible(shown);
        QStringList items;
        if (shown) {
            lblSkala[i]->setText(scales.inputs[i].caption);
            for (const ScaleItem &item : scales.inputs[i].items)
                items << item.text;
        }
        refill(cbSkala[i], items);
        lblWartosc[i]->clear();
    }
    refill(cbRyzyko, scales.riskItems);
    refill(cbRyzykoRedukcja, scales.reducedItems);
    lblWynik->clear();
    lblWynik->setVisible(!measurement);
    gbRyzyko->setVisible(measurement);
    lblPomiar->setVisible(measurement);
    memPomiar->setVisible(measurement);
    lblSrodkiOchrony->setText(scales.protectionCaption);
    lblZmniejszenie->setVisible(scales.showsReduction);
    memZmniejszenie->setVisible(scales.showsReduction);
    lblMetoda->setText(methodLabel(m_method));
    showMeasuredLevel();
}

void TfrmRyzykoAnalizaEdit::SetIndexID(int id)
{
    TfrmBaseEditWindow::SetIndexID(id);
    RunGuarded([this] { ReadTypCynnikaPN(); });
}

void TfrmRyzykoAnalizaEdit::ReadTypCynnikaPN()
{
    m_typCynnikaPN.clear();
    if (IndexID() == 0)
        return;
    QSqlQuery q =
        execSql(Database(),
                QStringLiteral("SELECT a.ID_ZAW_RYZYKO_ANALIZA, a.ID_ZAW_RYZYKO_POMIAR, a.POMIAR, p.TYP_CZYNNIKA "
                               "FROM ZAW_RYZYKO_ANALIZA a "
                               "LEFT JOIN ZAW_RYZYKO_POMIAR p ON (a.ID_ZAW_RYZYKO_POMIAR = p.ID_ZAW_RYZYKO_POMIAR) "
                               "WHERE a.ID_ZAW_RYZYKO_ANALIZA = :Id"),
                {{"Id", IndexID()}});
    if (q.next())
        m_typCynnikaPN = q.value(3).toString();
}

int TfrmRyzykoAnalizaEdit::inputOf(const QString &column) const
{
    const QList<Scale> &inputs = Scales().inputs;
    for (int i = 0; i < inputs.size(); ++i)
        if (inputs[i].column == column)
            return i;
    return -1;
}

QVariant TfrmRyzykoAnalizaEdit::GetExtraFieldValue(const QString &column)
{
    const MethodScales &scales = Scales();
    if (column == riskColumn)
        return scales.riskCode(cbRyzyko->currentIndex(), scales.riskItems);
    if (column == reducedColumn)
        return scales.riskCode(cbRyzykoRedukcja->currentIndex(), scales.reducedItems);
    if (inputColumns.contains(column)) {
        const int input = inputOf(column);
        return input < 0 ? QVariant() : itemCode(scales.inputs[input], cbSkala[input]->currentIndex());
    }
    return TfrmBaseEditWindow::GetExtraFieldValue(column);
}

void TfrmRyzykoAnalizaEdit::SetExtraFieldValue(const QString &column, const QVariant &value)
{
    const MethodScales &scales = Scales();
    if (column == riskColumn) {
        cbRyzyko->setCurrentIndex(scales.riskItem(value, scales.riskItems));
        showMeasuredLevel();
    } else if (column == reducedColumn) {
        cbRyzykoRedukcja->setCurrentIndex(scales.riskItem(value, scales.reducedItems));
    } else if (const int input = inputOf(column); input >= 0) {
        cbSkala[input]->setCurrentIndex(itemOf(scales.inputs[input], value));
    }
}

void TfrmRyzykoAnalizaEdit::LoadData()
{
    TfrmBaseEditWindow::LoadData();
    estimate(false);
}

void TfrmRyzykoAnalizaEdit::inputChosen()
{
    estimate(!IsLoading());
}

void TfrmRyzykoAnalizaEdit::estimate(bool follow)
{
    const MethodScales &scales = Scales();
    for (int i = 0; i < scales.inputs.size(); ++i) {
        const int item = cbSkala[i]->currentIndex();
        lblWartosc[i]->setText(item >= 0 ? scales.inputs[i].items[item].shown : QString());
    }
    if (!scales.estimate)
        return;
    QList<int> chosen;
    for (int i = 0; i < scales.inputs.size(); ++i)
        chosen << cbSkala[i]->currentIndex();
    const Estimate result = scales.estimate(chosen);
    lblWynik->setText(result.text());
    if (!result.isComplete())
        return;
    cbRyzyko->setCurrentIndex(result.risk);
    if (follow && reducedRiskFollows(IsLoading(), memZmniejszenie->toPlainText(), memSrodkiOchrony->toPlainText()))
        cbRyzykoRedukcja->setCurrentIndex(result.risk);
}

void TfrmRyzykoAnalizaEdit::showMeasuredLevel()
{
    const QStringList words = ShowsMeasurement()
        ? levelWords(Scales().riskCode(cbRyzyko->currentIndex(), Scales().riskItems).toInt())
        : QStringList();
    edPoziom->setText(words.value(0));
    edDopuszczalnosc->setText(words.value(1));
}

void TfrmRyzykoAnalizaEdit::ChooseHazard()
{
    TfrmRyzykoZawodoweZagrozenia list(Database(), UserID(), TModeType::mtSelected, this);
    list.exec();
    if (!list.IsSelection())
        return;
    edCzynnik->setText(list.CurrentValue(QStringLiteral("RODZAJ_ZAGROZENIA")).toString());
    memMozliwySkutek->setPlainText(list.CurrentValue(QStringLiteral("MOZLIWE_SZKODY")).toString());
    memZrodlo->setPlainText(list.CurrentValue(QStringLiteral("ZRODLO_ZAGROZENIA")).toString());
}

void TfrmRyzykoAnalizaEdit::ClearHazard()
{
    edCzynnik->clear();
    memMozliwySkutek->clear();
    memZrodlo->clear();
}

} // namespace Ochronix
