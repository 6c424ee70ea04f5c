#include "agents/catalogue/frmrakotwkatalog.h"
#include "agents/catalogue/frmrakotwedit.h"

#include "core/messageservice.h"
#include "framework/application.h"
#include "framework/recordlistmodel.h"
#include "framework/referencecheck.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QItemSelectionModel>
#include <QMenu>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>

namespace Ochronix {

namespace {

const QString kPositionsQuery = QStringLiteral(
    "select case s.RODZAJ when 0 then 'Czynnik na' when 1 then 'Proces na' end as RODZAJ, "
    "s.ID_INFORMACJE_CZYNN_STANOW, s.ID_INFORMACJE_CZYNN_RAKOTW, s.ID_STANOWISKO, st.NAZWA, s.LICZBA_STANOWISK, "
    "s.RODZAJ as RODZAJ_NR, "
    "s.NARAZON_MEZCZYZN, s.NARAZON_KOBIET, s.NARAZON_KOBIET_45 "
    "from INFORMACJE_CZYNN_STANOW s "
    "left outer join STANOWISKO st on st.ID_STANOWISKO = s.ID_STANOWISKO "
    "where s.ID_INFORMACJE_CZYNN_RAKOTW = :ID_INFORMACJE_CZYNN_RAKOTW "
    "order by st.NAZWA, s.ID_INFORMACJE_CZYNN_STANOW");

const QString kExposuresQuery = QStringLiteral(
    "select e.ID_INFORMACJE_CZYNN_SUBST as ID, e.ID_INFORMACJE_CZYNN_STANOW as ID_PARENT, c.NAZWA, 0 as RODZAJ "
    "from INFORMACJE_CZYNN_SUBST e "
    "left outer join CZYNN_RAKOTW_MUTAGEN c on c.ID_CZYNN_RAKOTW_MUTAGEN = e.ID_CZYNN_RAKOTW_MUTAGEN "
    "where e.ID_INFORMACJE_CZYNN_STANOW = :ID_PARENT "
    "union all "
    "select e.ID_INFORMACJE_CZYNN_BIOLOG, e.ID_INFORMACJE_CZYNN_STANOW, c.NAZWA, 1 "
    "from INFORMACJE_CZYNN_BIOLOG e "
    "left outer join CZYNN_RAKOTW_MUTAGEN c on c.ID_CZYNN_RAKOTW_MUTAGEN = e.ID_CZYNN_RAKOTW_MUTAGEN "
    "where e.ID_INFORMACJE_CZYNN_STANOW = :ID_PARENT "
    "union all "
    "select e.ID_INFORMACJE_CZYNN_PROM, e.ID_INFORMACJE_CZYNN_STANOW, e.RODZAJ_PROMIEN, 2 "
    "from INFORMACJE_CZYNN_PROM e "
    "where e.ID_INFORMACJE_CZYNN_STANOW = :ID_PARENT "
    "order by 4, 3");

// The tables of the exposure kinds (RODZAJ 0, 1, 2 of the exposure query).
struct ExposureKind
{
    TSelectedType type;
    const char *table;
    const char *question;
};
const ExposureKind kExposureKinds[] = {
    {TSelectedType::stCzynnSubst, "INFORMACJE_CZYNN_SUBST", "Na pewno usunąć wybraną substancję chemiczną "},
    {TSelectedType::stCzynnBiolog, "INFORMACJE_CZYNN_BIOLOG", "Na pewno usunąć wybrany czynnik biologiczny "},
    {TSelectedType::stCzynnProm, "INFORMACJE_CZYNN_PROM", "Na pewno usunąć wybrane promieniowanie "},
};

const ExposureKind &exposureKind(TSelectedType type)
{
    for (const ExposureKind &kind : kExposureKinds)
        if (kind.type == type)
            return kind;
    return kExposureKinds[0];
}

QTableView *detailView(const char *name, RecordListModel *model, QWidget *parent)
{
    auto *view = new QTableView(parent);
    view->setObjectName(QLatin1String(name));
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setAlternatingRowColors(true);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    return view;
}

// Shows only the named columns of a view, with their captions.
void showColumns(QTableView *view, RecordListModel *model, const QList<std::pair<QString, QString>> &columns)
{
    for (int column = 0; column < model->columnCount(); ++column)
        view->setColumnHidden(column, true);
    for (const auto &[field, caption] : columns) {
        const int column = model->fieldIndex(field);
        if (column < 0)
            continue;
        model->setCaption(column, caption);
        view->setColumnHidden(column, false);
    }
}

int currentRow(const QTableView *view)
{
    const QModelIndex index = view->currentIndex();
    return index.isValid() ? index.row() : -1;
}

// "pozycje stanowisk (2), substancje chemiczne (1)" of the rows that go with a deleted row.
QString rowsBelow(const Connection &database, const QList<std::pair<QString, QString>> &counts, const QVariant &key)
{
    QStringList parts;
    for (const auto &[sql, name] : counts) {
        QSqlQuery query = execSqlNamed(database, sql, {{QStringLiteral("K"), key}});
        const int rows = query.next() ? query.value(0).toInt() : 0;
        if (rows > 0)
            parts << QStringLiteral("%1 (%2)").arg(name).arg(rows);
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

TfrmRakotwKatalog::TfrmRakotwKatalog(Connection &database, int userID, int entityID, TModeType mode, QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
    , FPodmiotGospodarczyId(entityID)
{
    setObjectName(QStringLiteral("frmRakotwKatalog"));
    setWindowTitle(QStringLiteral("Informacje o czynnikach rakotwórczych"));
    SetListQuery(QStringLiteral("select * from INFORMACJE_CZYNN_RAKOTW "
                                "where ID_PODMIOT_GOSPODARCZY = :ID_PODMIOT_GOSPODARCZY"));
    SetListParam(QStringLiteral("ID_PODMIOT_GOSPODARCZY"), entityID);
    SetListOrder(QStringLiteral("order by DATA_WPROWADZ, ID_INFORMACJE_CZYNN_RAKOTW"));
    AddColumn(QStringLiteral("NAZWA_ZBIORU"), QStringLiteral("Nazwa zbioru"));
    AddColumn(QStringLiteral("DATA_WPROWADZ"), QStringLiteral("Data wprowadzenia"));
    SetColumnFormat(QStringLiteral("DATA_WPROWADZ"), ColumnFormat::Date);

    m_positions = new RecordListModel(this);
    m_exposures = new RecordListModel(this);
    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("spPoziomy"));
    const int index = Body()->indexOf(grid);
    gridStanowiska = detailView("gridStanowiska", m_positions, splitter);
    gridNarazenia = detailView("gridNarazenia", m_exposures, splitter);
    splitter->insertWidget(0, grid); // takes the grid out of the body
    Body()->insertWidget(index, splitter, 1);

    for (QTableView *view : {grid, gridStanowiska, gridNarazenia})
        view->installEventFilter(this);
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (grid->hasFocus())
            setLevel(grid);
        catalogueMoved();
    });
    connect(gridStanowiska->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (gridStanowiska->hasFocus())
            setLevel(gridStanowiska);
        positionMoved();
    });
    connect(gridNarazenia->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (gridNarazenia->hasFocus())
            setLevel(gridNarazenia);
    });
    for (QTableView *view : {grid, gridStanowiska, gridNarazenia})
        connect(view, &QTableView::pressed, this, [this, view] { setLevel(view); });
    connect(gridStanowiska, &QTableView::doubleClicked, this, [this] { RunGuarded([this] { actEditExecute(); }); });
    connect(gridNarazenia, &QTableView::doubleClicked, this, [this] { RunGuarded([this] { actEditExecute(); }); });

    auto action = [this](QAction *&member, const char *name, const QString &text, std::function<void()> run) {
        member = new QAction(text, this);
        member->setObjectName(QLatin1String(name));
        connect(member, &QAction::triggered, this, [this, run] { RunGuarded(run); });
    };
    action(actDodajKatalog, "actDodajKatalog", QStringLiteral("Dodaj katalog"), [this] { addCatalogue(); });
    action(actDodajCzynnik, "actDodajCzynnik", QStringLiteral("Dodaj czynnik"), [this] { addPosition(0); });
    action(actDodajProces, "actDodajProces", QStringLiteral("Dodaj proces"), [this] { addPosition(1); });
    action(actDodajSubstancje, "actDodajSubstancje", QStringLiteral("Dodaj substancję chemiczną"),
           [this] { addExposure(TSelectedType::stCzynnSubst); });
    action(actDodajBiolog, "actDodajBiolog", QStringLiteral("Dodaj czynnik biologiczny"),
           [this] { addExposure(TSelectedType::stCzynnBiolog); });
    action(actDodajPromieniowanie, "actDodajPromieniowanie", QStringLiteral("Dodaj promieniowanie"),
           [this] { addExposure(TSelectedType::stCzynnProm); });
    action(actCzynnikiRakotworcze, "actCzynnikiRakotworcze", QStringLiteral("Czynniki rakotwórcze"),
           [this] { openGeneralInformation(); });
    actCzynnikiRakotworcze->setEnabled(false);

    auto *addMenu = new QMenu(this);
    addMenu->setObjectName(QStringLiteral("pmDodaj"));
    addMenu->addAction(actDodajKatalog);
    addMenu->addAction(actDodajCzynnik);
    addMenu->addAction(actDodajProces);
    addMenu->addSeparator();
    addMenu->addAction(actDodajSubstancje);
    addMenu->addAction(actDodajBiolog);
    addMenu->addAction(actDodajPromieniowanie);
    actAdd->setText(QStringLiteral("Dodaj katalog"));
    actAdd->setMenu(addMenu);
    InsertToolAction(actCzynnikiRakotworcze);
}

void TfrmRakotwKatalog::runListQuery()
{
    TfrmBaseGridWindow::runListQuery();
    catalogueMoved();
}

bool TfrmRakotwKatalog::eventFilter(QObject *watched, QEvent *event)
{
    // Enter edits the current row of a lower level, as a double-click does.
    if (event->type() == QEvent::KeyPress && (watched == gridStanowiska || watched == gridNarazenia)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            setLevel(static_cast<QTableView *>(watched));
            RunGuarded([this] { actEditExecute(); });
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn)
        for (QTableView *view : {grid, gridStanowiska, gridNarazenia})
            if (watched == view && !m_refreshing)
                setLevel(view);
    return TfrmBaseGridWindow::eventFilter(watched, event);
}

void TfrmRakotwKatalog::setLevel(QTableView *view)
{
    if (view == grid) {
        FSelectedType = TSelectedType::stKatalog;
        FCzynnSubstSelectedRowId = 0;
        actCzynnikiRakotworcze->setEnabled(RowCount() > 0);
    } else if (view == gridStanowiska) {
        if (currentRow(gridStanowiska) < 0)
            return;
        // A process row is RODZAJ 1; every other kind is edited as a factor row.
        FSelectedType = positionValue(QStringLiteral("RODZAJ_NR")).toInt() == 1 ? TSelectedType::stProces
                                                                                : TSelectedType::stCzynnik;
        FKatalogSelectedRowId = positionValue(QStringLiteral("ID_INFORMACJE_CZYNN_RAKOTW")).toInt();
        FCzynnSubstSelectedRowId = positionValue(QStringLiteral("ID_INFORMACJE_CZYNN_STANOW")).toInt();
        actCzynnikiRakotworcze->setEnabled(false);
    } else if (view == gridNarazenia) {
        if (currentRow(gridNarazenia) < 0)
            return;
        const int kind = exposureValue(QStringLiteral("RODZAJ")).toInt();
        FSelectedType = kind == 0 ? TSelectedType::stCzynnSubst
            : kind == 1           ? TSelectedType::stCzynnBiolog
                                  : TSelectedType::stCzynnProm;
        FCzynnSubstSelectedRowId = exposureValue(QStringLiteral("ID_PARENT")).toInt();
        actCzynnikiRakotworcze->setEnabled(false);
    }
}

QVariant TfrmRakotwKatalog::positionValue(const QString &field) const
{
    const int row = currentRow(gridStanowiska);
    const int column = m_positions->fieldIndex(field);
    return row < 0 || column < 0 ? QVariant() : m_positions->value(row, column);
}

QVariant TfrmRakotwKatalog::exposureValue(const QString &field) const
{
    const int row = currentRow(gridNarazenia);
    const int column = m_exposures->fieldIndex(field);
    return row < 0 || column < 0 ? QVariant() : m_exposures->value(row, column);
}

void TfrmRakotwKatalog::catalogueMoved()
{
    if (m_refreshing)
        return;
    const bool rows = RowCount() > 0 && CurrentRow() >= 0;
    FKatalogSelectedRowId = rows ? CurrentKey() : 0;
    if (FSelectedType == TSelectedType::stKatalog)
        actCzynnikiRakotworcze->setEnabled(rows);
    loadPositions({});
}

void TfrmRakotwKatalog::positionMoved()
{
    if (!m_refreshing)
        loadExposures({}, {});
}

void TfrmRakotwKatalog::loadPositions(const QVariant &keepKey)
{
    QSqlQuery query = execSqlNamed(Database(), kPositionsQuery,
                                   {{QStringLiteral("ID_INFORMACJE_CZYNN_RAKOTW"), FKatalogSelectedRowId}});
    const bool wasRefreshing = m_refreshing;
    m_refreshing = true;
    m_positions->load(query);
    showColumns(gridStanowiska, m_positions,
                {{QStringLiteral("RODZAJ"), QStringLiteral("Rodzaj")},
                 {QStringLiteral("NAZWA"), QStringLiteral("Stanowisko")}});
    int row = m_positions->rowCount() > 0 ? 0 : -1;
    if (keepKey.isValid()) {
        const int found =
            m_positions->find(m_positions->fieldIndex(QStringLiteral("ID_INFORMACJE_CZYNN_STANOW")), keepKey);
        if (found >= 0)
            row = found;
    }
    if (row >= 0)
        gridStanowiska->setCurrentIndex(m_positions->index(row, m_positions->fieldIndex(QStringLiteral("NAZWA"))));
    m_refreshing = wasRefreshing;
    if (!m_refreshing)
        loadExposures({}, {});
}

void TfrmRakotwKatalog::loadExposures(const QVariant &keepId, const QVariant &keepKind)
{
    const QVariant parent = positionValue(QStringLiteral("ID_INFORMACJE_CZYNN_STANOW"));
    QSqlQuery query = execSqlNamed(Database(), kExposuresQuery,
                                   {{QStringLiteral("ID_PARENT"), parent.isValid() ? parent.toInt() : 0}});
    const bool wasRefreshing = m_refreshing;
    m_refreshing = true;
    m_exposures->load(query);
    showColumns(gridNarazenia, m_exposures, {{QStringLiteral("NAZWA"), QStringLiteral("Nazwa")}});
    int row = m_exposures->rowCount() > 0 ? 0 : -1;
    if (keepId.isValid()) {
        const int idColumn = m_exposures->fieldIndex(QStringLiteral("ID"));
        const int kindColumn = m_exposures->fieldIndex(QStringLiteral("RODZAJ"));
        for (int r = 0; r < m_exposures->rowCount(); ++r)
            if (m_exposures->value(r, idColumn).toInt() == keepId.toInt()
                && m_exposures->value(r, kindColumn).toInt() == keepKind.toInt())
                row = r;
    }
    if (row >= 0)
        gridNarazenia->setCurrentIndex(m_exposures->index(row, m_exposures->fieldIndex(QStringLiteral("NAZWA"))));
    m_refreshing = wasRefreshing;
}

void TfrmRakotwKatalog::RefreshData()
{
    RefreshAll();
}

void TfrmRakotwKatalog::RefreshAll()
{
    const QVariant position = positionValue(QStringLiteral("ID_INFORMACJE_CZYNN_STANOW"));
    const QVariant exposure = exposureValue(QStringLiteral("ID"));
    const QVariant kind = exposureValue(QStringLiteral("RODZAJ"));
    m_refreshing = true;
    TfrmBaseGridWindow::RefreshData();
    m_refreshing = false;
    FKatalogSelectedRowId = RowCount() > 0 && CurrentRow() >= 0 ? CurrentKey() : 0;
    if (FSelectedType == TSelectedType::stKatalog)
        actCzynnikiRakotworcze->setEnabled(FKatalogSelectedRowId > 0);
    m_refreshing = true;
    loadPositions(position);
    loadExposures(exposure, kind);
    m_refreshing = false;
}

bool TfrmRakotwKatalog::openEdit(TfrmBaseEditWindow *window, int key, const QString &foreignKey,
                                 const QVariant &foreignValue)
{
    std::unique_ptr<TfrmBaseEditWindow> owned(window);
    if (!foreignKey.isEmpty()) {
        window->SetForeignKeyName(foreignKey);
        window->SetForeignKeyValue(foreignValue);
    }
    if (key > 0)
        window->SetIndexID(key);
    if (window->exec() != QDialog::Accepted)
        return false;
    owned.reset();
    RefreshAll();
    return true;
}

void TfrmRakotwKatalog::actAddExecute()
{
    addCatalogue();
}

void TfrmRakotwKatalog::addCatalogue()
{
    auto *window = new TfrmRakotwKatalogEdit(Database(), UserID(), this);
    if (openEdit(window, 0, QStringLiteral("ID_PODMIOT_GOSPODARCZY"), FPodmiotGospodarczyId)) {
        // The new catalogue is the last one entered.
        SetCurrentRow(RowCount() - 1);
    }
}

void TfrmRakotwKatalog::addPosition(int kind)
{
    if (FKatalogSelectedRowId <= 0) {
        messages().information(this,
                               QStringLiteral("Brak wybranego katalogu, dla którego można stworzyć rekord! "
                                              "Wybierz katalog na liście."));
        return;
    }
    TfrmBaseEditWindow *window = kind == 0
        ? static_cast<TfrmBaseEditWindow *>(
            new TfrmRakotwCzynnikEdit(Database(), UserID(), FPodmiotGospodarczyId, this))
        : new TfrmRakotwProcesEdit(Database(), UserID(), FPodmiotGospodarczyId, this);
    openEdit(window, 0, QStringLiteral("ID_INFORMACJE_CZYNN_RAKOTW"), FKatalogSelectedRowId);
}

void TfrmRakotwKatalog::addExposure(TSelectedType type)
{
    if (FCzynnSubstSelectedRowId <= 0) {
        messages().information(this,
                               QStringLiteral("Brak czynnika lub procesu, dla którego można stworzyć rekord! "
                                              "Zaznacz proces lub czynnik na liście."));
        return;
    }
    TfrmBaseEditWindow *window = nullptr;
    if (type == TSelectedType::stCzynnSubst)
        window = new TfrmRakotwCzynnikSubstEdit(Database(), UserID(), this);
    else if (type == TSelectedType::stCzynnBiolog)
        window = new TfrmRakotwCzynnikBiologEdit(Database(), UserID(), this);
    else
        window = new TfrmRakotwCzynnikPromEdit(Database(), UserID(), this);
    openEdit(window, 0, QStringLiteral("ID_INFORMACJE_CZYNN_STANOW"), FCzynnSubstSelectedRowId);
}

void TfrmRakotwKatalog::actEditExecute()
{
    switch (FSelectedType) {
    case TSelectedType::stKatalog:
        if (RowCount() > 0)
            openEdit(new TfrmRakotwKatalogEdit(Database(), UserID(), this), CurrentKey(), {}, {});
        return;
    case TSelectedType::stCzynnik:
    case TSelectedType::stProces: {
        const int key = positionValue(QStringLiteral("ID_INFORMACJE_CZYNN_STANOW")).toInt();
        if (key <= 0)
            return;
        TfrmBaseEditWindow *window = FSelectedType == TSelectedType::stCzynnik
            ? static_cast<TfrmBaseEditWindow *>(
                new TfrmRakotwCzynnikEdit(Database(), UserID(), FPodmiotGospodarczyId, this))
            : new TfrmRakotwProcesEdit(Database(), UserID(), FPodmiotGospodarczyId, this);
        openEdit(window, key, {}, {});
        return;
    }
    default: {
        const int key = exposureValue(QStringLiteral("ID")).toInt();
        if (key <= 0)
            return;
        TfrmBaseEditWindow *window = nullptr;
        if (FSelectedType == TSelectedType::stCzynnSubst)
            window = new TfrmRakotwCzynnikSubstEdit(Database(), UserID(), this);
        else if (FSelectedType == TSelectedType::stCzynnBiolog)
            window = new TfrmRakotwCzynnikBiologEdit(Database(), UserID(), this);
        else
            window = new TfrmRakotwCzynnikPromEdit(Database(), UserID(), this);
        openEdit(window, key, {}, {});
    }
    }
}

void TfrmRakotwKatalog::gridDblClick()
{
    setLevel(grid);
    actEditExecute();
}

void TfrmRakotwKatalog::actDeleteExecute()
{
    QString table;
    QVariant key;
    QString question;
    QString name;
    QList<std::pair<QString, QString>> below;
    switch (FSelectedType) {
    case TSelectedType::stKatalog:
        if (RowCount() == 0)
            return;
        table = QStringLiteral("INFORMACJE_CZYNN_RAKOTW");
        key = CurrentKey();
        question = QStringLiteral("Na pewno usunąć wybrany katalog ");
        name = CurrentValue(QStringLiteral("NAZWA_ZBIORU")).toString();
        below = {{QStringLiteral("select count(*) from INFORMACJE_CZYNN_STANOW where ID_INFORMACJE_CZYNN_RAKOTW = :K"),
                  QStringLiteral("stanowiska")},
                 {QStringLiteral("select count(*) from RAKOTWORCZE where ID_INFORMACJE_CZYNN_RAKOTW = :K"),
                  QStringLiteral("informacja ogólna")}};
        break;
    case TSelectedType::stCzynnik:
    case TSelectedType::stProces:
        table = QStringLiteral("INFORMACJE_CZYNN_STANOW");
        key = positionValue(QStringLiteral("ID_INFORMACJE_CZYNN_STANOW"));
        question = FSelectedType == TSelectedType::stCzynnik
            ? QStringLiteral("Na pewno usunąć wybrany czynnik dla stanowiska ")
            : QStringLiteral("Na pewno usunąć wybrany proces dla stanowiska ");
        name = positionValue(QStringLiteral("NAZWA")).toString();
        below = {{QStringLiteral("select count(*) from INFORMACJE_CZYNN_SUBST where ID_INFORMACJE_CZYNN_STANOW = :K"),
                  QStringLiteral("substancje chemiczne")},
                 {QStringLiteral("select count(*) from INFORMACJE_CZYNN_BIOLOG where ID_INFORMACJE_CZYNN_STANOW = :K"),
                  QStringLiteral("czynniki biologiczne")},
                 {QStringLiteral("select count(*) from INFORMACJE_CZYNN_PROM where ID_INFORMACJE_CZYNN_STANOW = :K"),
                  QStringLiteral("promieniowanie")}};
        break;
    default: {
        const ExposureKind &kind = exposureKind(FSelectedType);
        table = QLatin1String(kind.table);
        key = exposureValue(QStringLiteral("ID"));
        question = QString::fromUtf8(kind.question);
        name = exposureValue(QStringLiteral("NAZWA")).toString();
        if (FSelectedType == TSelectedType::stCzynnProm)
            below = {{QStringLiteral(
                          "select (select count(*) from PROMIENIOWANIE_IZOTOPOWE where ID_INFORMACJE_CZYNN_PROM = :K) "
                          "+ (select count(*) from PROMIENIOWANIE_URZADZ where ID_INFORMACJE_CZYNN_PROM = :K) "
                          "+ (select count(*) from PROMIENIOWANIE_NATUR where ID_INFORMACJE_CZYNN_PROM = :K) "
                          "from RDB$DATABASE"),
                      QStringLiteral("źródła promieniowania")}};
    }
    }
    if (!key.isValid() || key.toInt() <= 0)
        return;
    const QString keyColumn = QStringLiteral("ID_") + table;
    QString text = question + name + QStringLiteral(" ?");
    const QString goes = rowsBelow(Database(), below, key);
    if (!goes.isEmpty())
        text += QStringLiteral("\nRazem z nim zostaną usunięte: ") + goes + QLatin1Char('.');
    if (!messages().question(this, windowTitle(), text))
        return;
    try {
        const QList<ReferringRows> referring = referringRows(Database(), table, keyColumn, key);
        if (!referring.isEmpty()) {
            messages().warning(this, deleteRefusalMessage(referring));
            return;
        }
        Transaction transaction(Database());
        execSqlNamed(Database(), QStringLiteral("DELETE FROM %1 WHERE %2 = :%2").arg(table, keyColumn),
                     {{keyColumn, key}});
        transaction.commit();
    } catch (const DatabaseError &e) {
        Application::showUnhandled(e); // rolled back by the guard; nothing changes
        return;
    }
    if (FSelectedType == TSelectedType::stCzynnik || FSelectedType == TSelectedType::stProces
        || FSelectedType == TSelectedType::stKatalog) {
        FSelectedType = TSelectedType::stKatalog;
        FCzynnSubstSelectedRowId = 0;
    }
    RefreshAll();
}

void TfrmRakotwKatalog::openGeneralInformation()
{
    if (FKatalogSelectedRowId <= 0)
        return;
    const int key = singleValue(Database(), QStringLiteral("RAKOTWORCZE"), QStringLiteral("ID_RAKOTWORCZE"),
                                QStringLiteral("ID_INFORMACJE_CZYNN_RAKOTW"), FKatalogSelectedRowId)
                        .toInt();
    TfrmRakotwKatalogOgolneEdit window(Database(), UserID(), this);
    window.SetForeignKeyName(QStringLiteral("ID_INFORMACJE_CZYNN_RAKOTW"));
    window.SetForeignKeyValue(FKatalogSelectedRowId);
    if (key > 0)
        window.SetIndexID(key);
    window.exec();
}

} // namespace Ochronix
