#include "frmimport.h"

#include "core/messageservice.h"
#include "core/settingsstore.h"
#include "framework/workprogress.h"
#include "import/employeeimport.h"
#include "import/platnikdatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Ochronix {

namespace {

QLabel *label(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setBuddy(buddy);
    return l;
}

class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

TfrmImport::TfrmImport(QWidget *parent)
    : QDialog(parent)
    , edSciezka(new QLineEdit(this))
    , btnSciezka(new QToolButton(this))
    , edHaslo(new QLineEdit(this))
    , btnPolacz(new QPushButton(QStringLiteral("Połącz"), this))
    , cbPlatnik(new QComboBox(this))
    , cbZaklad(new QComboBox(this))
    , btnImport(new QPushButton(QStringLiteral("Import"), this))
    , m_connection(QStringLiteral("ochronix_import"))
{
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(QStringLiteral("Import z Płatnika do Ochronix3.0"));
    edSciezka->setObjectName(QStringLiteral("edSciezka"));
    btnSciezka->setObjectName(QStringLiteral("btnSciezka"));
    btnSciezka->setText(QStringLiteral("..."));
    edHaslo->setObjectName(QStringLiteral("edHaslo"));
    edHaslo->setEchoMode(QLineEdit::Password);
    edHaslo->setStyleSheet(QStringLiteral("lineedit-password-character: 42;")); // "*"
    btnPolacz->setObjectName(QStringLiteral("btnPolacz"));
    cbPlatnik->setObjectName(QStringLiteral("cbPlatnik"));
    cbZaklad->setObjectName(QStringLiteral("cbZaklad"));
    btnImport->setObjectName(QStringLiteral("btnImport"));
    btnPolacz->setAutoDefault(false);
    btnImport->setAutoDefault(false);

    auto *path = new QHBoxLayout;
    path->addWidget(edSciezka, 1);
    path->addWidget(btnSciezka);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label(QStringLiteral("Ścieżka do bazy danych płatnika (plik mdb)"), edSciezka, this));
    layout->addLayout(path);
    layout->addWidget(label(QStringLiteral("Hasło bazy"), edHaslo, this));
    layout->addWidget(edHaslo);
    layout->addWidget(btnPolacz, 0, Qt::AlignRight);
    layout->addWidget(label(QStringLiteral("Wybierz płatnika (Płatnik)"), cbPlatnik, this));
    layout->addWidget(cbPlatnik);
    layout->addWidget(label(QStringLiteral("Wybierz zakład (Ochronix)"), cbZaklad, this));
    layout->addWidget(cbZaklad);
    layout->addWidget(btnImport, 0, Qt::AlignRight);
    setMinimumWidth(480);

    connect(btnSciezka, &QToolButton::clicked, this, &TfrmImport::btnSciezkaClick);
    connect(btnPolacz, &QPushButton::clicked, this, &TfrmImport::btnPolaczClick);
    connect(btnImport, &QPushButton::clicked, this, &TfrmImport::btnImportClick);
}

TfrmImport::~TfrmImport() = default;

template<typename Fn>
bool TfrmImport::guarded(Fn &&fn)
{
    try {
        fn();
        return true;
    } catch (const ImportError &e) {
        messages().error(this, e.message());
    } catch (const DatabaseError &e) {
        messages().error(this, QStringLiteral("Błąd bazy danych Ochronix:\n%1").arg(e.message()));
    } catch (const SettingsError &e) {
        messages().error(this, e.message());
    } catch (const WorkCancelled &) {
        messages().information(this, QStringLiteral("Import przerwano. Nie zapisano żadnych danych."));
    }
    return false;
}

void TfrmImport::btnSciezkaClick()
{
    const QString file =
        QFileDialog::getOpenFileName(this, QString(), edSciezka->text(), QStringLiteral("Pliki mdb (*.mdb)"));
    if (!file.isEmpty())
        edSciezka->setText(QDir::toNativeSeparators(file));
}

void TfrmImport::btnPolaczClick()
{
    // A new connect replaces what an earlier one listed.
    cbPlatnik->clear();
    cbZaklad->clear();
    m_platnik.reset();
    guarded([&] {
        WaitCursor wait;
        // The settings are read at every connect: the user may have changed them meanwhile.
        m_connection.close();
        configureFromProgramSettings(m_connection);
        openOchronix(m_connection);
        // The password is not needed to read the file (see PlatnikDatabase).
        auto platnik = std::make_unique<PlatnikDatabase>(QDir::fromNativeSeparators(edSciezka->text().trimmed()));
        const QList<Payer> payers = platnik->payers();
        const QList<Entity> entities = readEntities(m_connection);
        for (const Payer &p : payers)
            cbPlatnik->addItem(p.shortName, p.id);
        for (const Entity &e : entities)
            cbZaklad->addItem(e.shortName, e.id);
        m_platnik = std::move(platnik);
    });
}

void TfrmImport::btnImportClick()
{
    if (!m_platnik) {
        messages().warning(this, QStringLiteral("Najpierw wskaż plik bazy danych płatnika i naciśnij „Połącz”."));
        return;
    }
    if (cbPlatnik->currentIndex() < 0) {
        messages().warning(this,
                           cbPlatnik->count() == 0
                               ? QStringLiteral("W bazie danych płatnika nie ma żadnego płatnika.")
                               : QStringLiteral("Wybierz płatnika, którego ubezpieczonych chcesz zaimportować."));
        return;
    }
    if (cbZaklad->currentIndex() < 0) {
        messages().warning(this,
                           cbZaklad->count() == 0
                               ? QStringLiteral("W bazie danych Ochronix nie ma żadnego zakładu. "
                                                "Dodaj zakład w programie Ochronix.")
                               : QStringLiteral("Wybierz zakład, do którego mają trafić pracownicy."));
        return;
    }
    const int payerId = cbPlatnik->currentData(KeyRole).toInt();
    const int entityId = cbZaklad->currentData(KeyRole).toInt();
    ImportCounts counts;
    const bool done = guarded([&] {
        WorkProgress progress(this, QStringLiteral("Odczyt bazy danych płatnika..."));
        const InsuredSelection selection = m_platnik->insured(payerId);
        progress.setTotal(int(selection.persons.size()));
        progress.setText(QStringLiteral("Zapisywanie pracowników (%1 osób)...").arg(selection.persons.size()));
        counts = importEmployees(m_connection, entityId, selection, [&](int persons) { progress.step(persons); });
    });
    if (done)
        messages().information(this, QStringLiteral("Koniec importu danych\n\n") + countLines(counts).join(u'\n'));
}

} // namespace Ochronix
