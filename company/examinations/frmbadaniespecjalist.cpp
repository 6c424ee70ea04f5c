#include "company/examinations/frmbadaniespecjalist.h"

#include "framework/application.h"
#include "framework/columnbinding.h"

#include <QAction>
#include <QFormLayout>
#include <QLineEdit>
#include <QToolBar>

#include <memory>

namespace Ochronix {

TfrmBadanieSpecjalist::TfrmBadanieSpecjalist(Connection &database, int userID, TModeType mode, QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
{
    setObjectName(QStringLiteral("frmBadanieSpecjalist"));
    setWindowTitle(QStringLiteral("Badania specjalistyczne"));
    SetListQuery(QStringLiteral("select * from BADANIA_SPEC"));
    AddColumn(QStringLiteral("NAZWA"), QStringLiteral("Nazwa"));
    SetEditWindow<TfrmBadanieSpecjalistEdit>(QStringLiteral("BADANIA_SPEC"));
}

bool TfrmBadanieSpecjalist::ChooseInto(TfrmBaseWindow *owner, QLineEdit *field)
{
    auto list =
        std::make_unique<TfrmBadanieSpecjalist>(owner->Database(), owner->UserID(), TModeType::mtSelected, owner);
    if (!field->text().isEmpty()) {
        list->SetSelectedFieldName(QStringLiteral("NAZWA"));
        list->SetSelectedFieldValue(field->text());
    }
    list->exec();
    if (!list->IsSelection())
        return false;
    const QString chosen = list->CurrentValue(1).toString();
    field->clear();
    field->setText(chosen);
    return true;
}

TfrmBadanieSpecjalistEdit::TfrmBadanieSpecjalistEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmBadanieSpecjalistEdit"));
    setWindowTitle(QStringLiteral("Badanie specjalistyczne - edycja"));
    edNazwa = Binding::create<QLineEdit>(Contents(), "edNazwa", "NAZWA");
    edNazwa->setMinimumWidth(360);
    auto *form = new QFormLayout(Contents());
    form->addRow(QStringLiteral("Nazwa:"), edNazwa);
    SetTableName(QStringLiteral("BADANIA_SPEC"));
}

QToolBar *createSpecialistExamChoice(TfrmBaseEditWindow *window, QLineEdit *field)
{
    field->setReadOnly(true);
    auto *bar = new QToolBar(window->Contents());
    bar->setObjectName(QStringLiteral("tbBadanie"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction *choose = bar->addAction(QStringLiteral("Wybierz rodzaj badania"));
    choose->setObjectName(QStringLiteral("actWybierzBadanie"));
    choose->setToolTip(QStringLiteral("Wybierz rodzaj badania z listy"));
    QAction *clear = bar->addAction(QStringLiteral("Wyczyść"));
    clear->setObjectName(QStringLiteral("actWyczyscBadanie"));
    clear->setToolTip(QStringLiteral("Wyczyść rodzaj badania"));
    QObject::connect(choose, &QAction::triggered, window, [window, field] {
        try {
            TfrmBadanieSpecjalist::ChooseInto(window, field);
        } catch (const std::exception &e) {
            Application::showUnhandled(e);
        }
    });
    QObject::connect(clear, &QAction::triggered, field, &QLineEdit::clear);
    return bar;
}

} // namespace Ochronix
