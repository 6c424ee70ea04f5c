#include "company/ppe/frmbhpsrodkiwykaz.h"

#include "core/messageservice.h"
#include "framework/fields.h"
#include "framework/formbuilder.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace Ochronix {

namespace {

/// Gives a tool-bar action a drop-down of further actions (the main part still runs its own).
void addDropDown(TfrmBaseToolbarWindow &window, QAction *action, std::initializer_list<QAction *> entries)
{
    auto *menu = new QMenu(&window);
    for (QAction *entry : entries)
        menu->addAction(entry);
    action->setMenu(menu);
    if (auto *button = qobject_cast<QToolButton *>(window.tbMain->widgetForAction(action)))
        button->setPopupMode(QToolButton::MenuButtonPopup);
}

} // namespace

TfrmBHPSrodkiWykaz::TfrmBHPSrodkiWykaz(Connection &database, int userID, TModeType mode, QWidget *parent)
    : TfrmBaseCategoryListWindow(database, userID, mode, parent)
{
    setObjectName(QStringLiteral("frmBHPSrodkiWykaz"));
    setWindowTitle(QStringLiteral("Odzież i środki BHP - wykaz"));
    SetCategoryQuery(QStringLiteral("SELECT ID_BHP_GRUPA, NAZWA FROM BHP_GRUPA ORDER BY NAZWA"),
                     QStringLiteral("Rodzaj:"));
    SetListQuery(QStringLiteral("select ID_BHP_RODZAJ, ID_BHP_GRUPA, NAZWA, ILOSC, JEDNOSTKA_ILOSC, OKRES_UZYWANIA, "
                                "JEDNOSTKA_OKRES from BHP_RODZAJ where ID_BHP_GRUPA = :ID_BHP_GRUPA"));
    SetListOrder(QStringLiteral("order by NAZWA"));
    AddColumn(QStringLiteral("NAZWA"), QStringLiteral("Nazwa"));
    AddColumn(QStringLiteral("ILOSC"), QStringLiteral("Ilość"));
    AddColumn(QStringLiteral("JEDNOSTKA_ILOSC"), QStringLiteral("j.m."));
    AddColumn(QStringLiteral("OKRES_UZYWANIA"), QStringLiteral("Okres używania"));
    AddColumn(QStringLiteral("JEDNOSTKA_OKRES"), QStringLiteral("j.m."));
    SetColumnFormat(QStringLiteral("ILOSC"), ColumnFormat::Number);
    SetEditWindow<TfrmBHPSrodkiWykazRodzajEdit>(QStringLiteral("BHP_RODZAJ"));
    SetCheckReferencesOnDelete(true);
    connect(this, &TfrmBaseCategoryListWindow::CategoryChanged, this,
            [this](const QVariant &key) { SetEditForeignKey(QStringLiteral("ID_BHP_GRUPA"), key); });

    actAddGrupa = CreateAction("actAddGrupa", QStringLiteral("Dodaj rodzaj"), QStringLiteral("Dodaj rodzaj"));
    actEditGrupa = CreateAction("actEditGrupa", QStringLiteral("Edytuj rodzaj"), QStringLiteral("Edytuj rodzaj"));
    actDeleteGrupa = CreateAction("actDeleteGrupa", QStringLiteral("Usuń rodzaj"), QStringLiteral("Usuń rodzaj"));
    actAddRodzaj = CreateAction("actAddRodzaj", QStringLiteral("Dodaj odzież lub środek"),
                                QStringLiteral("Dodaj odzież lub środek BHP"));
    actEditRodzaj = CreateAction("actEditRodzaj", QStringLiteral("Edytuj odzież lub środek"),
                                 QStringLiteral("Edytuj odzież lub środek BHP"));
    actDeleteRodzaj = CreateAction("actDeleteRodzaj", QStringLiteral("Usuń odzież lub środek"),
                                   QStringLiteral("Usuń odzież lub środek BHP"));
    connect(actAddGrupa, &QAction::triggered, this, [this] { RunGuarded([this] { AddCategory(); }); });
    connect(actEditGrupa, &QAction::triggered, this, [this] { RunGuarded([this] { EditCategory(); }); });
    connect(actDeleteGrupa, &QAction::triggered, this, [this] { RunGuarded([this] { DeleteCategory(); }); });
    // Run directly: without a category the grid is empty and "Popraw" disabled, yet the
    // entries say what to choose first.
    connect(actAddRodzaj, &QAction::triggered, this, [this] { RunGuarded([this] { actAddExecute(); }); });
    connect(actEditRodzaj, &QAction::triggered, this, [this] { RunGuarded([this] { actEditExecute(); }); });
    connect(actDeleteRodzaj, &QAction::triggered, actDelete, &QAction::trigger);
    addDropDown(*this, actAdd, {actAddGrupa, actAddRodzaj});
    addDropDown(*this, actEdit, {actEditGrupa, actEditRodzaj});
    addDropDown(*this, actDelete, {actDeleteGrupa, actDeleteRodzaj});
    // The category commands on the category list's own context menu as well.
    lbKategorie->setContextMenuPolicy(Qt::ActionsContextMenu);
    lbKategorie->addActions({actAddGrupa, actEditGrupa, actDeleteGrupa});

    pnlDataWydania = new QWidget(this);
    pnlDataWydania->setObjectName(QStringLiteral("pnlDataWydania"));
    auto *row = new QHBoxLayout(pnlDataWydania);
    row->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(QStringLiteral("Data wydania:"), pnlDataWydania);
    dtDataWydania = new DateEdit(pnlDataWydania);
    dtDataWydania->setObjectName(QStringLiteral("dtDataWydania"));
    label->setBuddy(dtDataWydania);
    row->addWidget(label);
    row->addWidget(dtDataWydania);
    row->addStretch();
    Body()->addWidget(pnlDataWydania);
    pnlDataWydania->hide();
}

void TfrmBHPSrodkiWykaz::ShowIssueDate(const QDate &date)
{
    dtDataWydania->setDate(date);
    if (!date.isValid())
        dtDataWydania->clear();
    pnlDataWydania->show();
}

QVariant TfrmBHPSrodkiWykaz::IssueDate() const
{
    const QDate date = dtDataWydania->date();
    return date.isValid() ? QVariant(date) : QVariant(QMetaType(QMetaType::QDate));
}

void TfrmBHPSrodkiWykaz::FormShow()
{
    // Opened on an item: its category is chosen and the grid stands on the item.
    if (!SelectedFieldValue().isEmpty() && SelectedFieldName().isEmpty()) {
        const QVariant category = singleValue(Database(), QStringLiteral("BHP_RODZAJ"), QStringLiteral("ID_BHP_GRUPA"),
                                              QStringLiteral("ID_BHP_RODZAJ"), SelectedFieldValue().toInt());
        ReloadCategories();
        SelectCategory(category);
    }
    TfrmBaseCategoryListWindow::FormShow();
}

bool TfrmBHPSrodkiWykaz::openCategoryEdit(int key)
{
    TfrmBHPSrodkiWykazGrupaEdit window(Database(), UserID(), this);
    if (key != 0)
        window.SetIndexID(key);
    if (window.exec() != QDialog::Accepted)
        return false;
    ReloadCategories();
    return true;
}

void TfrmBHPSrodkiWykaz::AddCategory()
{
    openCategoryEdit(0);
}

void TfrmBHPSrodkiWykaz::EditCategory()
{
    if (!CurrentCategory().isValid()) {
        messages().information(this, QStringLiteral("Zaznacz rodzaj, który chcesz edytować."));
        return;
    }
    openCategoryEdit(CurrentCategory().toInt());
}

void TfrmBHPSrodkiWykaz::DeleteCategory()
{
    const QVariant category = CurrentCategory();
    if (!category.isValid()) {
        messages().information(this, QStringLiteral("Zaznacz rodzaj, który chcesz usunąć."));
        return;
    }
    QSqlQuery count =
        execSql(Database(), QStringLiteral("SELECT COUNT(*) FROM BHP_RODZAJ WHERE ID_BHP_GRUPA = :ID_BHP_GRUPA"),
                {{"ID_BHP_GRUPA", category}});
    const int itemCount = count.next() ? count.value(0).toInt() : 0;
    if (itemCount > 0) {
        messages().information(this,
                               QStringLiteral("Rodzaju „%1” nie można usunąć: należy do niego odzież lub "
                                              "środki BHP (%2). Najpierw usuń je z wykazu.")
                                   .arg(CurrentCategoryName())
                                   .arg(itemCount));
        return;
    }
    if (!messages().question(this, QStringLiteral("Usuwanie"),
                             QStringLiteral("Czy usunąć rodzaj „%1”?").arg(CurrentCategoryName())))
        return;
    Transaction transaction(Database());
    execSql(Database(), QStringLiteral("DELETE FROM BHP_GRUPA WHERE ID_BHP_GRUPA = :ID_BHP_GRUPA"),
            {{"ID_BHP_GRUPA", category}});
    transaction.commit();
    SelectCategory(QVariant());
    ReloadCategories();
}

void TfrmBHPSrodkiWykaz::actAddExecute()
{
    if (!CurrentCategory().isValid()) {
        messages().information(this,
                               QStringLiteral("Zaznacz rodzaj, dla którego zostanie stworzona odzież lub środek BHP."));
        return;
    }
    if (!messages().question(
            this, QStringLiteral("Informacja"),
            QStringLiteral("Czy wprowadzić odzież lub środek BHP dla rodzaju %1?").arg(CurrentCategoryName())))
        return;
    TfrmBaseCategoryListWindow::actAddExecute();
}

void TfrmBHPSrodkiWykaz::actEditExecute()
{
    if (!CurrentCategory().isValid()) {
        messages().information(
            this, QStringLiteral("Najpierw zaznacz rodzaj, a następnie odzież lub środek BHP, który chcesz edytować."));
        return;
    }
    TfrmBaseCategoryListWindow::actEditExecute();
}

// --- Edit windows

TfrmBHPSrodkiWykazGrupaEdit::TfrmBHPSrodkiWykazGrupaEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmBHPSrodkiWykazGrupaEdit"));
    setWindowTitle(QStringLiteral("Rodzaj odzieży i środka BHP - edycja"));
    SetTableName(QStringLiteral("BHP_GRUPA"));
    FormBuilder form(this);
    form.Add(
        edNazwa,
        {.name = "edNazwa", .column = "NAZWA", .caption = QStringLiteral("Rodzaj:"), .required = true, .width = 40});
}

TfrmBHPSrodkiWykazRodzajEdit::TfrmBHPSrodkiWykazRodzajEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmBHPSrodkiWykazRodzajEdit"));
    setWindowTitle(QStringLiteral("Odzież lub środek BHP - edycja"));
    SetTableName(QStringLiteral("BHP_RODZAJ"));
    FormBuilder form(this);
    form.Add(
        edNazwa,
        {.name = "edNazwa", .column = "NAZWA", .caption = QStringLiteral("Nazwa:"), .required = true, .width = 50});
    form.Group("pnlIlosc", {}, 2);
    form.Add(edIlosc, {.name = "edIlosc", .column = "ILOSC", .caption = QStringLiteral("Ilość:"), .width = 8});
    form.Add(edJednostkaIlosc,
             {.name = "edJednostkaIlosc", .column = "JEDNOSTKA_ILOSC", .caption = QStringLiteral("j.m."), .width = 8});
    form.Add(edOkresUzywania,
             {.name = "edOkresUzywania",
              .column = "OKRES_UZYWANIA",
              .caption = QStringLiteral("Okres używania:"),
              .width = 12});
    form.Add(edJednostkaOkres,
             {.name = "edJednostkaOkres", .column = "JEDNOSTKA_OKRES", .caption = QStringLiteral("j.m."), .width = 8});
}

} // namespace Ochronix
