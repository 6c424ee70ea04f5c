#include "company/documents/documentlist.h"

#include "core/messageservice.h"
#include "framework/frmbaseeditwindow.h"
#include "framework/listcommands.h"
#include "framework/recordlistmodel.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTableView>
#include <QToolButton>

#include <memory>

namespace Ochronix {

QString notAvailableText(const QString &caption)
{
    return QStringLiteral("„%1” nie jest jeszcze dostępne w tej wersji programu.").arg(caption);
}

TfrmDokumentyLista::TfrmDokumentyLista(Connection &database, int userID, int entityID, TModeType mode, QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
    , m_entityID(entityID)
{
    connect(Model(), &QAbstractItemModel::modelReset, this, &TfrmDokumentyLista::currentChanged);
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TfrmDokumentyLista::currentChanged);
}

QMenu *TfrmDokumentyLista::CreateCommandsButton(const char *name, const QString &caption)
{
    m_menu = new QMenu(caption, this);
    m_menu->setObjectName(QStringLiteral("pm") + QLatin1String(name));
    m_button = new QToolButton(this);
    m_button->setObjectName(QStringLiteral("btn") + QLatin1String(name));
    m_button->setText(caption);
    m_button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_button->setPopupMode(QToolButton::InstantPopup);
    m_button->setMenu(m_menu);
    InsertToolWidget(m_button);
    currentChanged();
    return m_menu;
}

QAction *TfrmDokumentyLista::AddCommand(QMenu *menu, const char *name, const QString &caption,
                                        std::function<void()> run)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    connect(action, &QAction::triggered, this, [this, run]() { RunGuarded(run); });
    return action;
}

QAction *TfrmDokumentyLista::Command(const QString &caption) const
{
    if (!m_menu)
        return nullptr;
    for (QAction *action : m_menu->findChildren<QAction *>())
        if (action->text() == caption && !action->menu())
            return action;
    return nullptr;
}

void TfrmDokumentyLista::currentChanged()
{
    if (RowCount() > 0 && CurrentRow() >= 0)
        m_subject = CurrentValue(1).toInt();
    const bool enabled = RowCount() > 0;
    if (m_menu)
        m_menu->setEnabled(enabled);
    if (m_button)
        m_button->setEnabled(enabled);
}

void TfrmDokumentyLista::editSubjectRow(TfrmBaseEditWindow *window, const QString &table, const QString &foreignKey)
{
    window->SetTableName(table);
    window->SetForeignKeyName(foreignKey);
    window->SetForeignKeyValue(SubjectKey());
    const int existing = window->FindByForeignKey(SubjectKey());
    if (existing > 0)
        window->SetIndexID(existing);
    window->SetPrevCaption(RowCaption());
    window->exec();
}

void TfrmDokumentyLista::RunSubjectCommand(const QString &window, const QString &caption)
{
    if (SubjectKey() <= 0)
        return;
    for (const ListCommand &command : ListCommands::forWindow(window)) {
        if (command.caption != caption || !command.run)
            continue;
        std::unique_ptr<TfrmBaseGridWindow> list(CreateSubjectList());
        list->OpenList();
        if (list->Locate(SubjectColumn(), SubjectKey()))
            command.run(*list);
        return;
    }
    messages().information(this, notAvailableText(caption), windowTitle());
}

} // namespace Ochronix
