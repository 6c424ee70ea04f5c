#include "framework/application.h"
#include "framework/celleditors.h"
#include "framework/fields.h"
#include "framework/frmbaseconfigurationwindow.h"
#include "framework/frmbaseinformationwindow.h"
#include "framework/frmbasemdiwindow.h"
#include "framework/frmdefaultdictionary.h"
#include "framework/moduleregistry.h"
#include "tests/support/testsupport.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

using namespace Ochronix;
using namespace Ochronix::Test;

namespace {

QTreeWidgetItem *findLine(QTreeWidget *tree, const QString &start)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(0).startsWith(start))
            return *it;
    return nullptr;
}

const QStringList materialLines = {
    QStringLiteral("Budynki, konstrukcje, powierzchnie"),
    QStringLiteral("\t0101 - Budynki, konstrukcje i ich elementy - drzwi, ściany, okna, przepierzenia itp."),
    QStringLiteral("\t0102 - Powierzchnie poziome na poziomie gruntu - stałe"),
    QStringLiteral("0001 - Czynnik materialny nie występuje"),
};

} // namespace

class TestSmallWindows : public DatabaseTestCase
{
    Q_OBJECT

private Q_SLOTS:
    // Qt's own texts are Polish: the standard buttons of dialogs and the file dialog's captions.
    void standardDialogsInPolish()
    {
        QVERIFY(installPolishTranslations(*QCoreApplication::instance()));
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Open);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Anuluj"));
        QCOMPARE(buttons.button(QDialogButtonBox::Open)->text().remove(QLatin1Char('&')), QStringLiteral("Otwórz"));
        QLineEdit field;
        std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        QStringList texts;
        for (const QAction *action : menu->actions())
            texts << action->text().section(QLatin1Char('\t'), 0, 0); // without the shortcut
        QVERIFY2(texts.contains(QStringLiteral("&Wklej")), qPrintable(texts.join(QLatin1Char('|'))));
    }

    void linesFromText()
    {
        const QList<DictionaryLine> lines = TfrmDefaultDictionary::LinesFromText(
            {QStringLiteral("A"), QStringLiteral("\tA1"), QStringLiteral("\t\tA1x"), QStringLiteral("\tA2"),
             QStringLiteral(""), QStringLiteral("B")});
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].children.size(), 2);
        QCOMPARE(lines[0].children[0].children[0].text, QStringLiteral("A1x"));
        QCOMPARE(lines[0].children[1].text, QStringLiteral("A2"));
        QCOMPARE(lines[1].text, QStringLiteral("B"));
    }

    void dictionaryPicks_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("value");
        QTest::newRow("member") << "\t0101"
                                << "0101"
                                << "Budynki, konstrukcje i ich elementy - drzwi, ściany, okna, przepierzenia itp.";
        QTest::newRow("top-level code") << "0001"
                                        << "0001"
                                        << "Czynnik materialny nie występuje";
        QTest::newRow("group heading") << "Budynki"
                                       << ""
                                       << "";
    }
    void dictionaryPicks()
    {
        QFETCH(QString, line);
        QFETCH(QString, code);
        QFETCH(QString, value);
        TfrmDefaultDictionary dictionary(db(), 1);
        dictionary.SetDictionary(QStringLiteral("frmSlownikCzynnikMaterialny"), QStringLiteral("Czynnik materialny"), 4,
                                 8, TfrmDefaultDictionary::LinesFromText(materialLines));
        dictionary.show();
        QCOMPARE(dictionary.windowTitle(), QStringLiteral("Czynnik materialny"));
        QVERIFY(dictionary.edCode->isReadOnly() && dictionary.edValue->isReadOnly());
        QVERIFY(!dictionary.btnOK->isEnabled()); // nothing chosen yet
        dictionary.tvLines->setCurrentItem(findLine(dictionary.tvLines, line.trimmed()));
        QCOMPARE(dictionary.edCode->text(), code);
        QCOMPARE(dictionary.edValue->text(), value);
        QCOMPARE(dictionary.btnOK->isEnabled(), !code.isEmpty());
        dictionary.btnOK->click();
        QCOMPARE(dictionary.result() == QDialog::Accepted, !code.isEmpty());
        QVERIFY(msgs().shown.isEmpty());
    }

    void dictionaryOpensOnTheCurrentCodeAndCancels()
    {
        TfrmDefaultDictionary dictionary(db(), 1);
        dictionary.SetDictionary(QStringLiteral("frmSlownikFormaPrawnaPodstawowa"),
                                 QStringLiteral("Forma prawna podstawowa"), 1, 3,
                                 TfrmDefaultDictionary::LinesFromText(
                                     {QStringLiteral("1 osoba prawna"),
                                      QStringLiteral("2 jednostka organizacyjna niemająca osobowości prawnej"),
                                      QStringLiteral("9 osoba fizyczna")}));
        dictionary.SetCode(QStringLiteral("2"));
        dictionary.show();
        QCOMPARE(dictionary.Code(), QStringLiteral("2"));
        QCOMPARE(dictionary.Value(), QStringLiteral("jednostka organizacyjna niemająca osobowości prawnej"));
        QVERIFY(dictionary.btnOK->isEnabled());
        msgs().answers = {MessageService::Answer::Yes};
        dictionary.btnCancel->click();
        QCOMPARE(dictionary.result(), int(QDialog::Rejected));
        QCOMPARE(msgs().shown.size(), 1); // the edit window's question
        QVERIFY(msgs().shown[0].question);
    }

    void dictionaryStartsWithTheCurrentCodeAndText()
    {
        TfrmDefaultDictionary dictionary(db(), 1);
        dictionary.SetDictionary(QStringLiteral("frmSlownikCzynnikMaterialny"), QStringLiteral("Czynnik materialny"), 4,
                                 8, TfrmDefaultDictionary::LinesFromText(materialLines));
        // A code the tree does not have (an older classification) is shown as the caller has it.
        dictionary.SetCurrent(QStringLiteral("9999"), QStringLiteral("Dawny czynnik"));
        dictionary.show();
        QCOMPARE(dictionary.edCode->text(), QStringLiteral("9999"));
        QCOMPARE(dictionary.edValue->text(), QStringLiteral("Dawny czynnik"));
        QVERIFY(dictionary.btnOK->isEnabled());
        // Choosing a group heading leaves them as they are.
        dictionary.tvLines->setCurrentItem(findLine(dictionary.tvLines, QStringLiteral("Budynki")));
        QCOMPARE(dictionary.edCode->text(), QStringLiteral("9999"));
        QCOMPARE(dictionary.edValue->text(), QStringLiteral("Dawny czynnik"));
        // A code the tree has opens on its line.
        TfrmDefaultDictionary second(db(), 1);
        second.SetDictionary(QStringLiteral("frmSlownikCzynnikMaterialny"), QStringLiteral("Czynnik materialny"), 4, 8,
                             TfrmDefaultDictionary::LinesFromText(materialLines));
        second.SetCurrent(QStringLiteral("0102"), QStringLiteral("tekst zapisany"));
        second.show();
        QCOMPARE(second.tvLines->currentItem(), findLine(second.tvLines, QStringLiteral("0102")));
        QCOMPARE(second.edCode->text(), QStringLiteral("0102"));
        second.tvLines->setCurrentItem(findLine(second.tvLines, QStringLiteral("Budynki")));
        QCOMPARE(second.edCode->text(), QStringLiteral("0102"));
    }

    void doubleClickChoosesACodeLine()
    {
        TfrmDefaultDictionary dictionary(db(), 1);
        dictionary.SetDictionary(QStringLiteral("frmSlownikCzynnikMaterialny"), QStringLiteral("Czynnik materialny"), 4,
                                 8, TfrmDefaultDictionary::LinesFromText(materialLines));
        dictionary.show();
        QTreeWidgetItem *heading = findLine(dictionary.tvLines, QStringLiteral("Budynki"));
        Q_EMIT dictionary.tvLines->itemDoubleClicked(heading, 0);
        QVERIFY(dictionary.isVisible());
        QTreeWidgetItem *line = findLine(dictionary.tvLines, QStringLiteral("0102"));
        dictionary.tvLines->setCurrentItem(line);
        Q_EMIT dictionary.tvLines->itemDoubleClicked(line, 0);
        QCOMPARE(dictionary.result(), int(QDialog::Accepted));
        QCOMPARE(dictionary.Code(), QStringLiteral("0102"));
    }

    void informationWindow()
    {
        TfrmBaseInformationWindow window(db(), 1);
        window.SetInformation(QStringLiteral("Następne szkolenie"));
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("Informacja"));
        QCOMPARE(window.lblInfo->text(), QStringLiteral("Następne szkolenie"));
        QVERIFY(window.btnOK->isDefault());
        QCOMPARE(window.minimumSize(), window.maximumSize()); // fixed size
        window.btnOK->click();
        QCOMPARE(window.result(), int(QDialog::Accepted));
    }

    void configurationWindow()
    {
        struct TfrmProbeConfig : TfrmBaseConfigurationWindow
        {
            using TfrmBaseConfigurationWindow::TfrmBaseConfigurationWindow;
            int work = 0;
            void btnOKClick() override
            {
                ++work;
                TfrmBaseConfigurationWindow::btnOKClick();
            }
        };
        TfrmProbeConfig window(db(), 1);
        window.show();
        window.btnCancel->click();
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QCOMPARE(window.work, 0);
        window.show();
        window.btnOK->click();
        QCOMPARE(window.work, 1);
        QCOMPARE(window.result(), int(QDialog::Accepted));
    }

    void mdiWindowKnowsItsEntity()
    {
        auto *window = new TfrmBaseMDIWindow(db(), 3, 17);
        QCOMPARE(window->EntityID(), 17);
        QCOMPARE(window->UserID(), 3);
        QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
        delete window;
    }

    void dateCellEditor()
    {
        TDateCellEditor editor;
        QVERIFY(editor.windowFlags() & Qt::FramelessWindowHint);
        editor.show();
        QCOMPARE(editor.edDate->date(), QDate::currentDate()); // offered when empty
        editor.resize(180, 40);
        QCOMPARE(editor.edDate->size(), QSize(180, 40));
        editor.setProperty("Text", QStringLiteral("01.02.2020"));
        QCOMPARE(editor.edDate->date(), QDate(2020, 2, 1));
    }

    void maskNoCellEditor()
    {
        TMaskNoCellEditor editor;
        editor.show();
        QTest::keyClicks(editor.edNumber, QStringLiteral("1234/5678x"));
        QCOMPARE(editor.text(), QStringLiteral("1234/5678"));
        editor.resize(150, 30);
        QCOMPARE(editor.edNumber->size(), QSize(150, 30));
    }

    void cellEditorsWorkInAGrid()
    {
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), QStringLiteral("03.04.2021"));
        QTableView view;
        view.setModel(&model);
        view.setItemDelegateForColumn(0, new CellEditorDelegate<TDateCellEditor>(&view));
        view.show();
        view.edit(model.index(0, 0));
        auto *editor = view.findChild<TDateCellEditor *>();
        QVERIFY(editor);
        QCOMPARE(editor->edDate->date(), QDate(2021, 4, 3));
        editor->edDate->setText(QStringLiteral("05.06.2022"));
        view.itemDelegateForColumn(0)->setModelData(editor, &model, model.index(0, 0));
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("05.06.2022"));
    }

    void moduleRegistry()
    {
        ModuleRegistry registry;
        int created = 0;
        auto factory = [&](Connection &, int, int entity, QWidget *) -> QWidget * {
            ++created;
            auto *w = new QWidget;
            w->setProperty("entity", entity);
            return w;
        };
        registry.add({.name = QStringLiteral("frmPracownik"),
                      .kind = ModuleEntry::Kind::MdiChild,
                      .needsEntity = true,
                      .create = factory});
        registry.add({.name = QStringLiteral("frmRejestr"),
                      .kind = ModuleEntry::Kind::ModalRegister,
                      .needsEntity = true,
                      .create = factory});
        // the same name again replaces the first entry
        registry.add({.name = QStringLiteral("frmPracownik"),
                      .kind = ModuleEntry::Kind::ModalRegister,
                      .needsEntity = false,
                      .create = factory});
        QCOMPARE(registry.entries().size(), 2);
        QCOMPARE(registry.entries().first().kind, ModuleEntry::Kind::ModalRegister);
        QVERIFY(!registry.entries().first().needsEntity);
        const ModuleEntry *entry = registry.find(QStringLiteral("frmRejestr"));
        QVERIFY(entry && entry->kind == ModuleEntry::Kind::ModalRegister);
        std::unique_ptr<QWidget> window(entry->create(db(), 1, 42, nullptr));
        QCOMPARE(window->property("entity").toInt(), 42);
        QCOMPARE(created, 1);
        QVERIFY(!registry.find(QStringLiteral("frmNieMa")));
    }
};

QTEST_MAIN(TestSmallWindows)
#include "tst_smallwindows.moc"
