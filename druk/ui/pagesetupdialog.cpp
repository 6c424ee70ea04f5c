#include "pagesetupdialog.h"

#include "core/messageservice.h"
#include "core/settingsstore.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Ochronix::Druk {

namespace {

struct Paper
{
    const char *name;
    double width, height; ///< mm, upright
};

constexpr Paper Papers[] = {
    {"A3 (297 × 420 mm)", 297, 420},
    {"A4 (210 × 297 mm)", 210, 297},
    {"A5 (148 × 210 mm)", 148, 210},
    {"B5 (176 × 250 mm)", 176, 250},
    {"Letter (215,9 × 279,4 mm)", 215.9, 279.4},
    {"Legal (215,9 × 355,6 mm)", 215.9, 355.6},
};

bool same(double a, double b)
{
    return qAbs(a - b) < 0.05;
}

QDoubleSpinBox *marginBox(const char *name, QWidget *parent)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(0, 100);
    box->setDecimals(1);
    box->setSingleStep(1);
    box->setSuffix(QStringLiteral(" mm"));
    return box;
}

QString templateKey(const QString &templateFile)
{
    // One key per template; the file name without its folder names it.
    return QString::fromLatin1(Settings::ProgramKey) + QStringLiteral("\\Wydruki\\")
        + QFileInfo(templateFile).fileName();
}

QString number(double v)
{
    return QString::number(v, 'g', 6);
}

} // namespace

PageSetupDialog::PageSetupDialog(const PageSetup &setup, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PageSetupDialog"));
    setWindowTitle(QStringLiteral("Ustawienia strony"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto *layout = new QVBoxLayout(this);

    auto *form = new QFormLayout;
    m_paper = new QComboBox(this);
    m_paper->setObjectName(QStringLiteral("cbPapier"));
    for (const Paper &p : Papers)
        m_paper->addItem(QString::fromUtf8(p.name), QSizeF(p.width, p.height));
    form->addRow(QStringLiteral("Papier:"), m_paper);
    layout->addLayout(form);

    auto *orientation = new QGroupBox(QStringLiteral("Orientacja"), this);
    auto *orientationLayout = new QHBoxLayout(orientation);
    m_portrait = new QRadioButton(QStringLiteral("Pionowa"), orientation);
    m_portrait->setObjectName(QStringLiteral("rbPionowa"));
    m_landscape = new QRadioButton(QStringLiteral("Pozioma"), orientation);
    m_landscape->setObjectName(QStringLiteral("rbPozioma"));
    orientationLayout->addWidget(m_portrait);
    orientationLayout->addWidget(m_landscape);
    layout->addWidget(orientation);

    auto *margins = new QGroupBox(QStringLiteral("Marginesy"), this);
    auto *marginsForm = new QFormLayout(margins);
    m_left = marginBox("edMarginesLewy", margins);
    m_top = marginBox("edMarginesGorny", margins);
    m_right = marginBox("edMarginesPrawy", margins);
    m_bottom = marginBox("edMarginesDolny", margins);
    marginsForm->addRow(QStringLiteral("Lewy:"), m_left);
    marginsForm->addRow(QStringLiteral("Górny:"), m_top);
    marginsForm->addRow(QStringLiteral("Prawy:"), m_right);
    marginsForm->addRow(QStringLiteral("Dolny:"), m_bottom);
    layout->addWidget(margins);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &PageSetupDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setSetup(setup);
}

void PageSetupDialog::setSetup(const PageSetup &setup)
{
    int index = -1;
    for (int i = 0; i < m_paper->count(); ++i) {
        const QSizeF size = m_paper->itemData(i).toSizeF();
        if (same(size.width(), setup.paper.width()) && same(size.height(), setup.paper.height()))
            index = i;
    }
    if (index < 0) {
        // The template's own paper, when it is none of the usual ones.
        m_paper->addItem(QStringLiteral("Papier szablonu (%1 × %2 mm)")
                             .arg(QString::number(setup.paper.width()), QString::number(setup.paper.height())),
                         setup.paper);
        index = m_paper->count() - 1;
    }
    m_paper->setCurrentIndex(index);
    (setup.landscape ? m_landscape : m_portrait)->setChecked(true);
    m_left->setValue(setup.margins.left());
    m_top->setValue(setup.margins.top());
    m_right->setValue(setup.margins.right());
    m_bottom->setValue(setup.margins.bottom());
}

PageSetup PageSetupDialog::setup() const
{
    PageSetup s;
    s.paper = m_paper->currentData().toSizeF();
    s.landscape = m_landscape->isChecked();
    s.margins = QMarginsF(m_left->value(), m_top->value(), m_right->value(), m_bottom->value());
    return s;
}

void PageSetupDialog::accept()
{
    const QString problem = setup().problem();
    if (!problem.isEmpty()) {
        messages().warning(this, problem, windowTitle());
        return;
    }
    QDialog::accept();
}

std::optional<PageSetup> rememberedPageSetup(const QString &templateFile)
{
    const QString key = templateKey(templateFile);
    if (!SettingsStore::valueExists(key, QStringLiteral("Szerokosc")))
        return std::nullopt;
    auto value = [&key](const char *name, double def) {
        bool ok = false;
        const double v = SettingsStore::readString(key, QString::fromLatin1(name)).toDouble(&ok);
        return ok ? v : def;
    };
    PageSetup s;
    s.paper = QSizeF(value("Szerokosc", 210), value("Wysokosc", 297));
    s.landscape = SettingsStore::readBoolean(key, QStringLiteral("Pozioma"), false);
    s.margins = QMarginsF(value("MarginesLewy", 10), value("MarginesGorny", 10), value("MarginesPrawy", 10),
                          value("MarginesDolny", 10));
    if (s.paper.width() <= 0 || s.paper.height() <= 0 || !s.problem().isEmpty())
        return std::nullopt; // a damaged entry is not applied
    return s;
}

void rememberPageSetup(const QString &templateFile, const PageSetup &setup)
{
    const QString key = templateKey(templateFile);
    SettingsStore::writeString(key, QStringLiteral("Szerokosc"), number(setup.paper.width()));
    SettingsStore::writeString(key, QStringLiteral("Wysokosc"), number(setup.paper.height()));
    SettingsStore::writeBoolean(key, QStringLiteral("Pozioma"), setup.landscape);
    SettingsStore::writeString(key, QStringLiteral("MarginesLewy"), number(setup.margins.left()));
    SettingsStore::writeString(key, QStringLiteral("MarginesGorny"), number(setup.margins.top()));
    SettingsStore::writeString(key, QStringLiteral("MarginesPrawy"), number(setup.margins.right()));
    SettingsStore::writeString(key, QStringLiteral("MarginesDolny"), number(setup.margins.bottom()));
}

void applyRememberedPageSetup(ReportJob &job)
{
    if (const std::optional<PageSetup> setup = rememberedPageSetup(job.fileName()))
        job.setPageSetup(*setup);
}

} // namespace Ochronix::Druk
