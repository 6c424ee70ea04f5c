#include "agents/common/childgrid.h"

#include "framework/formbuilder.h"
#include "framework/frmbaseeditwindow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace Ochronix {

TDetailGrid *AddChildGrid(FormBuilder &form, TfrmBaseEditWindow *window, const QString &table,
                          const QString &parentKeyColumn, const QList<DetailColumn> &columns, const QString &caption,
                          const QString &objectName)
{
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *buttons = new QHBoxLayout;
    auto *add = new QPushButton(QStringLiteral("Dodaj"), panel);
    add->setObjectName(QStringLiteral("btnDodaj") + objectName);
    auto *remove = new QPushButton(QStringLiteral("Usuń"), panel);
    remove->setObjectName(QStringLiteral("btnUsun") + objectName);
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    layout->addLayout(buttons);

    auto *grid = new TDetailGrid(window, table, parentKeyColumn, columns, panel);
    grid->setObjectName(objectName);
    grid->SetPartCaption(caption);
    grid->SetDeleteRemovesLine(true);
    grid->SetOrderBy(QStringLiteral("ID_") + table);
    layout->addWidget(grid, 1);
    QObject::connect(add, &QPushButton::clicked, grid, [grid] { grid->SetCurrentLine(grid->NextFreeLine()); });
    QObject::connect(remove, &QPushButton::clicked, grid, [grid] {
        if (grid->CurrentLine() >= 0)
            grid->DeleteLine(grid->CurrentLine());
    });
    window->AddSavePart(grid);
    form.AddWidget(panel);
    return grid;
}

} // namespace Ochronix
