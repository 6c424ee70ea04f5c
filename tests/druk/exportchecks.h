#pragma once
// What the print tests read back from exported files: the text of a PDF (through poppler's
// pdftotext) and the entries of a ZIP archive.

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QtEndian>

#include <zlib.h>

namespace Ochronix::Test {

/// The text of a PDF file as pdftotext lays it out; empty when it cannot be read.
inline QString pdfText(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

/// Reads a ZIP archive written by the exports (central directory, stored and deflated
/// entries) and checks every entry's CRC, so the tests see what an office program would.
/// The entries by name; empty when the archive is damaged.
inline QMap<QString, QByteArray> readZip(const QByteArray &zip)
{
    QMap<QString, QByteArray> entries;
    const int end = int(zip.lastIndexOf(QByteArray("PK\x05\x06", 4)));
    if (end < 0 || end + 22 > zip.size())
        return {};
    auto u16 = [&zip](int at) { return qFromLittleEndian<quint16>(zip.constData() + at); };
    auto u32 = [&zip](int at) { return qFromLittleEndian<quint32>(zip.constData() + at); };
    const int count = u16(end + 10);
    int at = int(u32(end + 16));
    for (int i = 0; i < count; ++i) {
        if (u32(at) != 0x02014b50)
            return {};
        const int method = u16(at + 10);
        const quint32 crc = u32(at + 16);
        const int packed = int(u32(at + 20));
        const int size = int(u32(at + 24));
        const int nameLength = u16(at + 28);
        const int skip = nameLength + u16(at + 30) + u16(at + 32);
        const QString name = QString::fromUtf8(zip.mid(at + 46, nameLength));
        const int local = int(u32(at + 42));
        const int dataAt = local + 30 + u16(local + 26) + u16(local + 28);
        QByteArray data = zip.mid(dataAt, packed);
        if (method == 8) {
            QByteArray out(size, Qt::Uninitialized);
            z_stream s{};
            inflateInit2(&s, -MAX_WBITS);
            s.next_in = reinterpret_cast<Bytef *>(data.data());
            s.avail_in = uInt(data.size());
            s.next_out = reinterpret_cast<Bytef *>(out.data());
            s.avail_out = uInt(out.size());
            const int rc = inflate(&s, Z_FINISH);
            inflateEnd(&s);
            if (rc != Z_STREAM_END)
                return {};
            data = out;
        } else if (method != 0)
            return {};
        if (quint32(crc32(0, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size()))) != crc
            || data.size() != size)
            return {};
        entries.insert(name, data);
        at += 46 + skip;
    }
    return entries;
}

} // namespace Ochronix::Test
