#include "frmabout.h"
#include "environment.h"
#include "shellpictures.h"

#include "core/connection.h"
#include "core/schemaversion.h"
#include "core/settingsstore.h"

#include <QDialogButtonBox>
#include <QEnterEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace Ochronix {

namespace {

// A label that opens an address when clicked; underlined and blue while the mouse is over it.
class LinkLabel : public QLabel
{
public:
    LinkLabel(const QString &text, const QUrl &url, QWidget *parent)
        : QLabel(text, parent)
        , m_url(url)
    {
        setCursor(Qt::PointingHandCursor);
        setToolTip(url.toString());
    }

protected:
    void enterEvent(QEnterEvent *event) override
    {
        setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
        QLabel::enterEvent(event);
    }
    void leaveEvent(QEvent *event) override
    {
        setStyleSheet(QString());
        QLabel::leaveEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            Environment::openUrl(m_url);
        QLabel::mouseReleaseEvent(event);
    }

private:
    QUrl m_url;
};

struct Contact
{
    QStringList postal;
    QString telephone;
    QString email;
};

Contact parseContact(const QStringList &lines)
{
    Contact c;
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        if (line.contains(QLatin1Char('@')))
            c.email = line;
        else if (line.startsWith(QLatin1String("tel"), Qt::CaseInsensitive))
            c.telephone = line;
        else
            c.postal << line;
    }
    return c;
}

QUrl mapUrl(const QStringList &postal)
{
    QUrl url(QStringLiteral("https://www.openstreetmap.org/search"));
    url.setQuery(QStringLiteral("query=")
                 + QString::fromLatin1(QUrl::toPercentEncoding(postal.join(QStringLiteral(", ")))));
    return url;
}

} // namespace

TfrmAbout::TfrmAbout(Connection &database, int userID, QWidget *parent)
    : TfrmBaseWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("O programie"));
    SetDialogStyle(true);

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(ShellPictures::logo());
    lblProduct = new QLabel(QStringLiteral("Ochronix 3.0"), this);
    lblProduct->setObjectName(QStringLiteral("lblProduct"));
    QFont productFont = lblProduct->font();
    productFont.setPointSize(productFont.pointSize() + 6);
    productFont.setBold(true);
    lblProduct->setFont(productFont);
    lblVersion = new QLabel(QStringLiteral("wersja programu: ") + programVersion(), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));

    // The maker's part, then the seller's after a blank line (the maker's when there is none).
    const QString text = SettingsStore::string(Settings::Contact).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QStringList sections = text.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    const Contact maker = parseContact(sections.value(0).split(QLatin1Char('\n')));
    const Contact seller = sections.size() > 1 ? parseContact(sections.at(1).split(QLatin1Char('\n'))) : maker;

    auto postalGroup = [this](const char *name, const QString &caption, const Contact &contact) {
        auto *group = new QGroupBox(caption, this);
        group->setObjectName(QLatin1String(name));
        auto *layout = new QVBoxLayout(group);
        if (!contact.postal.isEmpty())
            layout->addWidget(AddLink(group, contact.postal.join(QLatin1Char('\n')), mapUrl(contact.postal)));
        return group;
    };
    QGroupBox *gbProducent = postalGroup("gbProducent", QStringLiteral("Producent"), maker);
    QGroupBox *gbSprzedaz = postalGroup("gbSprzedaz", QStringLiteral("Sprzedaż"), seller);

    auto *gbKontakt = new QGroupBox(QStringLiteral("Dane kontaktowe"), this);
    gbKontakt->setObjectName(QStringLiteral("gbKontakt"));
    auto *contactLayout = new QVBoxLayout(gbKontakt);
    const QString telephone = seller.telephone.isEmpty() ? maker.telephone : seller.telephone;
    if (!telephone.isEmpty())
        contactLayout->addWidget(new QLabel(telephone, gbKontakt));
    const QString site = SettingsStore::string(Settings::HelpSite);
    if (!site.isEmpty())
        contactLayout->addWidget(AddLink(gbKontakt, site, QUrl(site)));
    const QString email = seller.email.isEmpty() ? maker.email : seller.email;
    if (!email.isEmpty())
        contactLayout->addWidget(AddLink(gbKontakt, email, QUrl(QStringLiteral("mailto:") + email)));

    auto *buttons = new QDialogButtonBox(this);
    btnZamknij = buttons->addButton(QStringLiteral("Zamknij"), QDialogButtonBox::RejectRole);
    btnZamknij->setObjectName(QStringLiteral("btnZamknij"));
    btnZamknij->setDefault(true);
    connect(btnZamknij, &QPushButton::clicked, this, &QDialog::accept);

    auto *header = new QVBoxLayout;
    header->addWidget(lblProduct);
    header->addWidget(lblVersion);
    auto *top = new QHBoxLayout;
    top->addWidget(imgLogo);
    top->addLayout(header, 1);
    auto *groups = new QHBoxLayout;
    groups->addWidget(gbProducent);
    groups->addWidget(gbSprzedaz);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(groups);
    layout->addWidget(gbKontakt);
    layout->addWidget(buttons);

    try {
        lblVersion->setText(QStringLiteral("wersja programu: %1, wersja bazy danych: %2")
                                .arg(programVersion(), readDatabaseVersion(Database())));
    } catch (const DatabaseError &) {
        // The line keeps its design text.
    }
}

QLabel *TfrmAbout::AddLink(QWidget *parent, const QString &text, const QUrl &url)
{
    auto *label = new LinkLabel(text, url, parent);
    label->setObjectName(QStringLiteral("lblLink%1").arg(m_links.size() + 1));
    m_links << label;
    return label;
}

} // namespace Ochronix
