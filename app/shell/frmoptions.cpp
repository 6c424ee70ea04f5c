#include "frmoptions.h"

#include "core/messageservice.h"
#include "core/settingsstore.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace Ochronix {

TfrmOptions::TfrmOptions(Connection &database, int userID, QWidget *parent)
    : TfrmBaseWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Opcje"));
    SetDialogStyle(true);

    tbPages = new QToolBar(this);
    tbPages->setObjectName(QStringLiteral("tbPages"));
    tbPages->setOrientation(Qt::Vertical);
    tbPages->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    actInterfejs = tbPages->addAction(QStringLiteral("Interfejs"));
    actInterfejs->setObjectName(QStringLiteral("actInterfejs"));
    actInterfejs->setCheckable(true);

    pcPages = new QStackedWidget(this);
    pcPages->setObjectName(QStringLiteral("pcPages"));
    tsInterfejs = new QWidget(pcPages);
    tsInterfejs->setObjectName(QStringLiteral("tsInterfejs"));
    pcPages->addWidget(tsInterfejs);
    connect(actInterfejs, &QAction::triggered, this, [this] {
        pcPages->setCurrentWidget(tsInterfejs);
        actInterfejs->setChecked(true);
    });

    auto checkBox = [this](const char *name, const QString &caption) {
        auto *box = new QCheckBox(caption, tsInterfejs);
        box->setObjectName(QLatin1String(name));
        box->setChecked(true);
        return box;
    };
    cbShowModuly = checkBox("cbShowModuly", QStringLiteral("Pokaż pasek 'Moduły'"));
    cbShowNarzedzia = checkBox("cbShowNarzedzia", QStringLiteral("Pokaż pasek 'Narzędzia'"));
    cbShowKonfiguracja = checkBox("cbShowKonfiguracja", QStringLiteral("Pokaż pasek 'Konfiguracja'"));
    cbAutoBestFit = checkBox("cbAutoBestFit", QStringLiteral("Dopasuj szerokość kolumn w tabelach do zawartości"));
    cbPrintPreview = checkBox("cbPrintPreview", QStringLiteral("Przed wydrukiem pokaż podgląd wydruku"));
    cbShowKalendarz = checkBox("cbShowKalendarz", QStringLiteral("Pokazuj kalendarz"));

    gbPlacement = new QGroupBox(QStringLiteral("Automatyczne zapisywanie pozycji okien i kontrolek"), tsInterfejs);
    gbPlacement->setObjectName(QStringLiteral("gbPlacement"));
    auto *placementText =
        new QLabel(QStringLiteral("Pozycja okien, pasków narzędzi, szerokości i kolejności kolumn w listach "
                                  "jest automatycznie zapisywana i odtwarzana."),
                   gbPlacement);
    placementText->setWordWrap(true);
    btnWyczysc = new QPushButton(QStringLiteral("Wyczyść"), gbPlacement);
    btnWyczysc->setObjectName(QStringLiteral("btnWyczysc"));
    btnWyczysc->setAutoDefault(false);
    auto *placementRow = new QHBoxLayout;
    placementRow->addWidget(new QLabel(QStringLiteral("Wyczyść ustawienia formularzy"), gbPlacement));
    placementRow->addStretch();
    placementRow->addWidget(btnWyczysc);
    auto *placementLayout = new QVBoxLayout(gbPlacement);
    placementLayout->addWidget(placementText);
    placementLayout->addLayout(placementRow);

    auto label = [this](const char *name, const QString &caption) {
        auto *l = new QLabel(caption, tsInterfejs);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    auto days = [this](const char *name) {
        auto *spin = new QSpinBox(tsInterfejs);
        spin->setObjectName(QLatin1String(name));
        spin->setRange(0, 9999);
        spin->setValue(0);
        return spin;
    };
    lblKalendarzNa = label("lblKalendarzNa", QStringLiteral("a w nim zdarzenia na"));
    edKalendarzBefore = days("edKalendarzBefore");
    lblKalendarzWstecz = label("lblKalendarzWstecz", QStringLiteral("dni wstecz i"));
    edKalendarzAfter = days("edKalendarzAfter");
    lblKalendarzNaprzod = label("lblKalendarzNaprzod", QStringLiteral("dni naprzód od daty bieżącej"));
    auto *daysRow = new QHBoxLayout;
    daysRow->addSpacing(20);
    for (QWidget *w : {static_cast<QWidget *>(lblKalendarzNa), static_cast<QWidget *>(edKalendarzBefore),
                       static_cast<QWidget *>(lblKalendarzWstecz), static_cast<QWidget *>(edKalendarzAfter),
                       static_cast<QWidget *>(lblKalendarzNaprzod)})
        daysRow->addWidget(w);
    daysRow->addStretch();

    auto *page = new QVBoxLayout(tsInterfejs);
    page->addWidget(cbShowModuly);
    page->addWidget(cbShowNarzedzia);
    page->addWidget(cbShowKonfiguracja);
    page->addWidget(gbPlacement);
    page->addWidget(cbAutoBestFit);
    page->addWidget(cbPrintPreview);
    page->addWidget(cbShowKalendarz);
    page->addLayout(daysRow);
    page->addStretch();

    auto *buttons = new QDialogButtonBox(this);
    btnOK = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnZastosuj = buttons->addButton(QStringLiteral("Zastosuj"), QDialogButtonBox::ApplyRole);
    btnZastosuj->setObjectName(QStringLiteral("btnZastosuj"));
    btnCancel = buttons->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnOK, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnOKClick(); }); });
    connect(btnZastosuj, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnZastosujClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnWyczysc, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnWyczyscClick(); }); });
    connect(cbShowKalendarz, &QCheckBox::toggled, this, &TfrmOptions::cbShowKalendarzChange);

    auto *body = new QHBoxLayout;
    body->addWidget(tbPages);
    body->addWidget(pcPages, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(buttons);

    LoadOptions();
}

void TfrmOptions::FormShow()
{
    TfrmBaseWindow::FormShow();
    actInterfejs->trigger();
}

void TfrmOptions::LoadOptions()
{
    if (SettingsStore::keyExists(QLatin1String(Settings::ProgramKey))) {
        cbShowModuly->setChecked(SettingsStore::boolean(Settings::ShowModuly));
        cbShowNarzedzia->setChecked(SettingsStore::boolean(Settings::ShowNarzedzia));
        cbShowKonfiguracja->setChecked(SettingsStore::boolean(Settings::ShowKonfiguracja));
        cbAutoBestFit->setChecked(SettingsStore::boolean(Settings::AutoBestFit));
        cbPrintPreview->setChecked(SettingsStore::boolean(Settings::PrintPreview));
        cbShowKalendarz->setChecked(SettingsStore::boolean(Settings::ShowKalendarz));
        edKalendarzBefore->setValue(SettingsStore::integer(Settings::KalendarzBefore));
        edKalendarzAfter->setValue(SettingsStore::integer(Settings::KalendarzAfter));
    }
    cbShowKalendarzChange();
}

void TfrmOptions::SaveOptions()
{
    SettingsStore::setBoolean(Settings::ShowModuly, cbShowModuly->isChecked());
    SettingsStore::setBoolean(Settings::ShowNarzedzia, cbShowNarzedzia->isChecked());
    SettingsStore::setBoolean(Settings::ShowKonfiguracja, cbShowKonfiguracja->isChecked());
    SettingsStore::setBoolean(Settings::AutoBestFit, cbAutoBestFit->isChecked());
    SettingsStore::setBoolean(Settings::PrintPreview, cbPrintPreview->isChecked());
    SettingsStore::setBoolean(Settings::ShowKalendarz, cbShowKalendarz->isChecked());
    SettingsStore::setInteger(Settings::KalendarzBefore, edKalendarzBefore->value());
    SettingsStore::setInteger(Settings::KalendarzAfter, edKalendarzAfter->value());
    Q_EMIT OptionsSaved();
}

void TfrmOptions::btnOKClick()
{
    SaveOptions();
    accept();
}

void TfrmOptions::btnZastosujClick()
{
    SaveOptions();
}

void TfrmOptions::btnWyczyscClick()
{
    SettingsStore::deleteKey(QLatin1String(Settings::PlacementKey));
    messages().information(this,
                           QStringLiteral("Ustawienia formularzy zostały wyczyszczone. Okna i listy otrzymają "
                                          "położenie i układ domyślny przy następnym otwarciu."));
}

void TfrmOptions::cbShowKalendarzChange()
{
    const bool on = cbShowKalendarz->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(lblKalendarzNa), static_cast<QWidget *>(edKalendarzBefore),
                       static_cast<QWidget *>(lblKalendarzWstecz), static_cast<QWidget *>(edKalendarzAfter),
                       static_cast<QWidget *>(lblKalendarzNaprzod)})
        w->setEnabled(on);
}

} // namespace Ochronix
