#include "druk/ui/desktopservices.h"

#include "core/messageservice.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace Ochronix::Desktop {

namespace {
UrlOpener &opener()
{
    static UrlOpener installed;
    return installed;
}
} // namespace

void setUrlOpener(UrlOpener installed)
{
    opener() = std::move(installed);
}

bool openUrl(const QUrl &url)
{
    if (opener())
        return opener()(url);
    return QDesktopServices::openUrl(url);
}

bool open(QWidget *parent, const QUrl &url)
{
    if (openUrl(url))
        return true;
    QString text;
    if (url.isLocalFile()) {
        const QString file = QDir::toNativeSeparators(url.toLocalFile());
        text = file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)
            ? QStringLiteral("Nie można otworzyć pliku \"%1\": w systemie nie ma programu do przeglądania plików PDF. "
                             "Zainstaluj przeglądarkę PDF albo otwórz plik samodzielnie.")
                  .arg(file)
            : QStringLiteral("Nie można otworzyć \"%1\": w systemie nie ma programu do otwierania takich plików.")
                  .arg(file);
    } else {
        text = QStringLiteral("Nie można otworzyć strony \"%1\": w systemie nie ma przeglądarki internetowej. Otwórz "
                              "ten adres samodzielnie.")
                   .arg(url.toString());
    }
    messages().warning(parent, text);
    return false;
}

void fileWritten(QWidget *parent, const QString &path)
{
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    const int choice =
        messages().choose(parent, QStringLiteral("Informacja"), QStringLiteral("Zapisano plik:\n%1").arg(shown),
                          {QStringLiteral("Otwórz"), QStringLiteral("Otwórz folder"), QStringLiteral("OK")}, 2);
    if (choice == 0)
        open(parent, QUrl::fromLocalFile(path));
    else if (choice == 1)
        open(parent, QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

} // namespace Ochronix::Desktop
