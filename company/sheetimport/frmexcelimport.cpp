#include "company/sheetimport/frmexcelimport.h"

#include "core/connection.h"
#include "core/messageservice.h"
#include "company/sheetimport/spreadsheet.h"
#include "framework/fields.h"
#include "framework/workprogress.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace Ochronix {

using namespace SheetImport;

class TfrmExcelImport::PreviewModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setPreview(const Preview *preview)
    {
        beginResetModel();
        m_preview = preview;
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() || !m_preview ? 0 : int(m_preview->rows.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() || !m_preview ? 0 : int(m_preview->captions.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !m_preview)
            return {};
        return m_preview->text(index.row(), index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole || !m_preview)
            return {};
        if (orientation == Qt::Horizontal)
            return m_preview->captions.value(section);
        return m_preview->sheetRows.value(section);
    }

private:
    const Preview *m_preview = nullptr;
};

namespace {
const char notConnected[] = "Nie można połączyć się z plikem Excela, upewnij się, że dokument %1 istnieje!";

struct BusyCursor
{
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};
} // namespace

TfrmExcelImport::TfrmExcelImport(Connection &database, int userID, int entityID, QWidget *parent)
    : TfrmBaseWindow(database, userID, parent)
    , m_entityID(entityID)
{
    setObjectName(QStringLiteral("frmExcelImport"));
    setWindowTitle(QStringLiteral("Pracownicy - import z arkusza kalkulacyjnego"));

    edPlik = new ButtonEdit(this);
    edPlik->setObjectName(QStringLiteral("edPlik"));
    connect(edPlik, &ButtonEdit::buttonClicked, this, &TfrmExcelImport::btnPlikClick);
    btnPolacz = new QPushButton(QStringLiteral("Połącz"), this);
    btnPolacz->setObjectName(QStringLiteral("btnPolacz"));
    btnPolacz->setAutoDefault(false);
    cbArkusz = new QComboBox(this);
    cbArkusz->setObjectName(QStringLiteral("cbArkusz"));
    cbArkusz->setMinimumWidth(180);
    cbPominNaglowek = new QCheckBox(QStringLiteral("Pomiń pierwszy wiersz (nagłówki kolumn)"), this);
    cbPominNaglowek->setObjectName(QStringLiteral("cbPominNaglowek"));

    auto *file = new QHBoxLayout;
    auto *fileLabel = new QLabel(QStringLiteral("Plik:"), this);
    fileLabel->setBuddy(edPlik);
    file->addWidget(fileLabel);
    file->addWidget(edPlik, 1);
    file->addWidget(btnPolacz);
    auto *sheetLabel = new QLabel(QStringLiteral("Arkusz:"), this);
    sheetLabel->setBuddy(cbArkusz);
    file->addWidget(sheetLabel);
    file->addWidget(cbArkusz);
    file->addWidget(cbPominNaglowek);

    // The attribute map: include, caption, column of the sheet.
    auto *mapBox = new QGroupBox(QStringLiteral("Kolumny arkusza"), this);
    mapBox->setObjectName(QStringLiteral("gbKolumny"));
    auto *mapArea = new QScrollArea(mapBox);
    mapArea->setWidgetResizable(true);
    auto *mapWidget = new QWidget(mapArea);
    auto *map = new QGridLayout(mapWidget);
    const Mapping defaults;
    for (int i = 0; i < AttributeCount; ++i) {
        cbAtrybut[i] = new QCheckBox(caption(Attribute(i)), mapWidget);
        cbAtrybut[i]->setObjectName(QStringLiteral("cbAtrybut%1").arg(i + 1));
        cbAtrybut[i]->setChecked(defaults.included[i]);
        seKolumna[i] = new QSpinBox(mapWidget);
        seKolumna[i]->setObjectName(QStringLiteral("seKolumna%1").arg(i + 1));
        seKolumna[i]->setRange(1, 16384);
        seKolumna[i]->setValue(defaults.column[i]);
        seKolumna[i]->setPrefix(QStringLiteral("f"));
        map->addWidget(cbAtrybut[i], i, 0);
        map->addWidget(seKolumna[i], i, 1);
        connect(cbAtrybut[i], &QCheckBox::toggled, this, &TfrmExcelImport::updatePreview);
        connect(seKolumna[i], &QSpinBox::valueChanged, this, &TfrmExcelImport::updatePreview);
    }
    cbAtrybut[int(Attribute::Nazwisko)]->setEnabled(false); // always imported
    mapArea->setWidget(mapWidget);
    auto *mapLayout = new QVBoxLayout(mapBox);
    mapLayout->addWidget(mapArea);
    mapBox->setMinimumWidth(300);

    m_model = new PreviewModel(this);
    gridPodglad = new QTableView(this);
    gridPodglad->setObjectName(QStringLiteral("gridPodglad"));
    gridPodglad->setModel(m_model);
    gridPodglad->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridPodglad->setAlternatingRowColors(true);
    gridPodglad->setWordWrap(false);
    lblWierszy = new QLabel(this);
    lblWierszy->setObjectName(QStringLiteral("lblWierszy"));

    auto *preview = new QVBoxLayout;
    preview->addWidget(gridPodglad, 1);
    preview->addWidget(lblWierszy);
    auto *middle = new QHBoxLayout;
    middle->addWidget(mapBox);
    middle->addLayout(preview, 1);

    btnImportuj = new QPushButton(QStringLiteral("Importuj dane pracowników"), this);
    btnImportuj->setObjectName(QStringLiteral("btnImportuj"));
    btnImportuj->setAutoDefault(false);
    btnZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    btnZamknij->setObjectName(QStringLiteral("btnZamknij"));
    btnZamknij->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnImportuj);
    buttons->addWidget(btnZamknij);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(file);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);
    resize(1000, 620);

    connect(btnPolacz, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnPolaczClick(); }); });
    connect(btnImportuj, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnImportujClick(); }); });
    connect(btnZamknij, &QPushButton::clicked, this, &TfrmExcelImport::btnZamknijClick);
    connect(cbPominNaglowek, &QCheckBox::toggled, this, &TfrmExcelImport::updatePreview);
    connect(cbArkusz, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_switching)
            RunGuarded([this] { readSheet(); });
    });
    updatePreview();
}

TfrmExcelImport::~TfrmExcelImport()
{
    m_model->setPreview(nullptr); // the grid may still ask while the window closes
}

Mapping TfrmExcelImport::CurrentMapping() const
{
    Mapping mapping;
    for (int i = 0; i < AttributeCount; ++i) {
        mapping.included[i] = cbAtrybut[i]->isChecked() || Attribute(i) == Attribute::Nazwisko;
        mapping.column[i] = seKolumna[i]->value();
    }
    return mapping;
}

void TfrmExcelImport::btnPlikClick()
{
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Wybierz plik arkusza kalkulacyjnego"), QFileInfo(edPlik->text()).absolutePath(),
        QStringLiteral(
            "Plik arkusza kalkulacyjnego Excel (*.xls *.xlsx);;Plik CSV (*.csv *.txt);;Wszystkie pliki (*)"));
    if (!path.isEmpty())
        edPlik->setText(path);
}

void TfrmExcelImport::btnPolaczClick()
{
    const QString path = edPlik->text().trimmed();
    if (path.isEmpty()) {
        messages().warning(this, QStringLiteral("Wskaż plik arkusza kalkulacyjnego."));
        return;
    }
    BusyCursor busy;
    std::unique_ptr<Workbook> workbook;
    try {
        workbook = Workbook::open(path);
    } catch (const SpreadsheetError &e) {
        QString text = QString::fromUtf8(notConnected).arg(path);
        if (QFileInfo::exists(path))
            text = QStringLiteral("Nie można odczytać pliku %1.\n%2").arg(path, e.message());
        messages().error(this, text);
        return; // the previous workbook and preview stay
    }
    const QString previousSheet = path == m_workbookPath ? cbArkusz->currentText() : QString();
    m_workbook = std::move(workbook);
    m_workbookPath = path;
    m_switching = true;
    cbArkusz->clear();
    cbArkusz->addItems(m_workbook->sheetNames());
    const int keep = cbArkusz->findText(previousSheet);
    cbArkusz->setCurrentIndex(keep >= 0 ? keep : 0);
    m_switching = false;
    readSheet();
}

void TfrmExcelImport::readSheet()
{
    if (!m_workbook || cbArkusz->currentIndex() < 0)
        return;
    BusyCursor busy;
    try {
        m_sheet = m_workbook->readSheet(cbArkusz->currentIndex());
    } catch (const SpreadsheetError &e) {
        messages().error(
            this, QStringLiteral("Nie można odczytać arkusza „%1”.\n%2").arg(cbArkusz->currentText(), e.message()));
        return;
    }
    updatePreview();
}

void TfrmExcelImport::updatePreview()
{
    m_preview = buildPreview(m_sheet, CurrentMapping(), cbPominNaglowek->isChecked());
    m_model->setPreview(&m_preview);
    lblWierszy->setText(QStringLiteral("Wierszy do importu: %1").arg(m_preview.rows.size()));
    btnImportuj->setEnabled(!m_preview.rows.isEmpty());
}

void TfrmExcelImport::btnImportujClick()
{
    if (m_preview.rows.isEmpty()) {
        messages().warning(
            this, QStringLiteral("Brak danych do zaimportowania: wskaż plik i arkusz, a następnie naciśnij „Połącz”."));
        return;
    }
    if (!messages().question(
            this, windowTitle(),
            QStringLiteral("Dodać do pracowników zakładu wiersze z podglądu (%1)?").arg(m_preview.rows.size())))
        return;
    try {
        WorkProgress progress(this,
                              QStringLiteral("Zapisywanie pracowników (%1 wierszy)...").arg(m_preview.rows.size()),
                              int(m_preview.rows.size()));
        m_counts = importEmployees(Database(), m_entityID, m_preview, [&](int rows) { progress.step(rows); });
    } catch (const WorkCancelled &) {
        messages().information(this, QStringLiteral("Import przerwano. Nie zapisano żadnych danych."));
        return;
    } catch (const std::exception &e) {
        const QString reason = dynamic_cast<const DatabaseError *>(&e) ? static_cast<const DatabaseError &>(e).message()
                                                                       : QString::fromLocal8Bit(e.what());
        messages().error(this, QStringLiteral("Import nie powiódł się; nie zapisano żadnych danych.\n") + reason);
        return;
    }
    if (m_counts.added > 0)
        m_imported = true;
    messages().information(this, summary(m_counts).join(QLatin1Char('\n')));
}

void TfrmExcelImport::btnZamknijClick()
{
    done(m_imported ? QDialog::Accepted : QDialog::Rejected);
}

void TfrmExcelImport::reject()
{
    btnZamknijClick();
}

} // namespace Ochronix
