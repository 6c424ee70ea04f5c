#include "risk/yearend/yearendwindow.h"

#include "core/messageservice.h"
#include "druk/ui/desktopservices.h"
#include "framework/printlibrary.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Ochronix {

namespace {

QTableWidget *readOnlyGrid(QWidget *parent, const char *name)
{
    auto *grid = new QTableWidget(parent);
    grid->setObjectName(QLatin1String(name));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    return grid;
}

} // namespace

TYearEndWindow::TYearEndWindow(Connection &database, int userID, int entityID, QWidget *parent)
    : TfrmBaseWindow(database, userID, parent)
    , m_entityID(entityID)
{
    auto *layout = new QVBoxLayout(this);
    m_choice = new QHBoxLayout;
    layout->addLayout(m_choice);
    grdDane = readOnlyGrid(this, "grdDane");
    grdDane->setToolTip(QStringLiteral("Dwukrotne kliknięcie liczby pokazuje pracowników, z których wynika."));
    connect(grdDane, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int column) { RunGuarded([=, this] { OpenPersons(row, column); }); });
    layout->addWidget(grdDane, 1);

    auto *buttons = new QDialogButtonBox(this);
    btnDrukuj = buttons->addButton(QStringLiteral("Drukuj"), QDialogButtonBox::ActionRole);
    btnDrukuj->setObjectName(QStringLiteral("btnDrukuj"));
    btnEksport = buttons->addButton(QStringLiteral("Eksport do arkusza"), QDialogButtonBox::ActionRole);
    btnEksport->setObjectName(QStringLiteral("btnEksport"));
    btnZamknij = buttons->addButton(QStringLiteral("Zamknij"), QDialogButtonBox::RejectRole);
    btnZamknij->setObjectName(QStringLiteral("btnZamknij"));
    connect(btnDrukuj, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnDrukujClick(); }); });
    connect(btnEksport, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnEksportClick(); }); });
    connect(btnZamknij, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(900, 420);
}

TYearEndWindow::~TYearEndWindow() = default;

void TYearEndWindow::SetHeaders(const QStringList &columns, const QStringList &rows)
{
    m_persons.clear();
    grdDane->clear();
    grdDane->setColumnCount(int(columns.size()));
    grdDane->setRowCount(int(rows.size()));
    grdDane->setHorizontalHeaderLabels(columns);
    grdDane->setVerticalHeaderLabels(rows);
}

void TYearEndWindow::SetCell(int row, int column, const QString &text, const Risk::YearEndPersons &persons,
                             const QString &toolTip)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (!toolTip.isEmpty())
        item->setToolTip(toolTip);
    grdDane->setItem(row, column, item);
    m_persons.insert({row, column}, persons);
}

void TYearEndWindow::SetCount(int row, int column, const Risk::YearEndPersons &persons, const QString &toolTip)
{
    SetCell(row, column, QString::number(persons.size()), persons, toolTip);
}

Risk::YearEndPersons TYearEndWindow::PersonsAt(int row, int column) const
{
    return m_persons.value({row, column});
}

TfrmZestawienieOsoby *TYearEndWindow::CreatePersonsWindow(int row, int column)
{
    if (!m_persons.contains({row, column}))
        return nullptr;
    const QString rowCaption = grdDane->verticalHeaderItem(row) ? grdDane->verticalHeaderItem(row)->text() : QString();
    const QString columnCaption =
        grdDane->horizontalHeaderItem(column) ? grdDane->horizontalHeaderItem(column)->text() : QString();
    return new TfrmZestawienieOsoby(Database(), UserID(),
                                    windowTitle() + QStringLiteral(": ") + rowCaption + QStringLiteral(" - ")
                                        + columnCaption.simplified(),
                                    m_persons.value({row, column}), this);
}

void TYearEndWindow::OpenPersons(int row, int column)
{
    std::unique_ptr<TfrmZestawienieOsoby> window(CreatePersonsWindow(row, column));
    if (window)
        window->exec();
}

QString TYearEndWindow::ExportTo(const QString &path) const
{
    return PrintLibrary::exportQuery(Database(), TemplateName(), PrintQuery(), QStringLiteral("xlsx"), path);
}

void TYearEndWindow::btnDrukujClick()
{
    if (!PrintLibrary::printQuery(Database(), TemplateName(), PrintQuery(), 0, true))
        messages().error(this, QStringLiteral("Biblioteka wydruków nie jest dostępna."));
}

void TYearEndWindow::btnEksportClick()
{
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Eksport do arkusza"),
                                                QDir::home().filePath(ExportFileName() + QStringLiteral(".xlsx")),
                                                QStringLiteral("Skoroszyt programu Excel (*.xlsx)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        path += QStringLiteral(".xlsx");
    const QString problem = ExportTo(path);
    if (!problem.isEmpty()) {
        messages().error(this, QStringLiteral("Nie można zapisać pliku \"%1\".\r\n%2").arg(path, problem));
        return;
    }
    Desktop::fileWritten(this, path);
}

TfrmZestawienieOsoby::TfrmZestawienieOsoby(Connection &database, int userID, const QString &caption,
                                           const Risk::YearEndPersons &persons, QWidget *parent)
    : TfrmBaseWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmZestawienieOsoby"));
    setWindowTitle(caption);
    auto *layout = new QVBoxLayout(this);
    grdOsoby = readOnlyGrid(this, "grdOsoby");
    grdOsoby->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdOsoby->setColumnCount(4);
    grdOsoby->setHorizontalHeaderLabels(
        {QStringLiteral("Lp."), QStringLiteral("Nazwisko"), QStringLiteral("Imię"), QStringLiteral("Stanowisko")});
    grdOsoby->verticalHeader()->hide();
    grdOsoby->setRowCount(int(persons.size()));
    for (int i = 0; i < persons.size(); ++i) {
        const Risk::YearEndPerson &p = persons[i];
        const QStringList values{QString::number(i + 1), p.surname, p.firstName, p.position};
        for (int c = 0; c < values.size(); ++c)
            grdOsoby->setItem(i, c, new QTableWidgetItem(values[c]));
    }
    grdOsoby->resizeColumnsToContents();
    layout->addWidget(grdOsoby, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(600, 400);
}

} // namespace Ochronix
