// ochronix-icongen SIZE FILE.png
// Draws the program's icon (a green shield with a white cross, the sign of safety at work) at
// one size, so that no picture needs to be kept in the repository.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "Użycie: ochronix-icongen ROZMIAR PLIK.png\n");
        return 2;
    }
    const int size = QString::fromLocal8Bit(argv[1]).toInt();
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "Nieprawidłowy rozmiar: %s\n", argv[1]);
        return 2;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);

    // The shield.
    QPainterPath shield;
    shield.moveTo(32, 3);
    shield.cubicTo(42, 9, 52, 10, 58, 10);
    shield.cubicTo(58, 36, 50, 52, 32, 61);
    shield.cubicTo(14, 52, 6, 36, 6, 10);
    shield.cubicTo(12, 10, 22, 9, 32, 3);
    shield.closeSubpath();
    QLinearGradient fill(0, 0, 0, 64);
    fill.setColorAt(0, QColor(0x2e, 0x9d, 0x4f));
    fill.setColorAt(1, QColor(0x17, 0x60, 0x2e));
    p.setPen(QPen(QColor(0x0f, 0x40, 0x1f), 2));
    p.setBrush(fill);
    p.drawPath(shield);

    // The cross.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(27, 16, 10, 32), 1.5, 1.5);
    p.drawRoundedRect(QRectF(16, 27, 32, 10), 1.5, 1.5);
    p.end();
    return image.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
