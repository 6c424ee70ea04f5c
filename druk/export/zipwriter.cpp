#include "zipwriter.h"
#include "druk/engine/reporterror.h"

#include <QDateTime>
#include <QtEndian>

#include <zlib.h>

namespace Ochronix::Druk {

namespace {

void put16(QByteArray &out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void put32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

QByteArray rawDeflate(const QByteArray &data)
{
    z_stream s{};
    if (deflateInit2(&s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw ReportError(QStringLiteral("Nie można skompresować danych."));
    QByteArray out;
    out.resize(int(deflateBound(&s, uLong(data.size()))));
    s.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    s.avail_in = uInt(data.size());
    s.next_out = reinterpret_cast<Bytef *>(out.data());
    s.avail_out = uInt(out.size());
    const int rc = deflate(&s, Z_FINISH);
    deflateEnd(&s);
    if (rc != Z_STREAM_END)
        throw ReportError(QStringLiteral("Nie można skompresować danych."));
    out.resize(int(s.total_out));
    return out;
}

} // namespace

void ZipWriter::add(const QString &name, const QByteArray &data, bool store)
{
    const QByteArray fileName = name.toUtf8();
    const quint32 crc = quint32(crc32(0L, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size())));
    const QByteArray body = store ? data : rawDeflate(data);
    const quint16 method = store ? 0 : 8;
    const QDateTime now = QDateTime::currentDateTime();
    const quint16 time = quint16((now.time().hour() << 11) | (now.time().minute() << 5) | (now.time().second() / 2));
    const quint16 date = quint16(((now.date().year() - 1980) << 9) | (now.date().month() << 5) | now.date().day());
    const quint32 offset = quint32(m_out.size());

    put32(m_out, 0x04034b50);
    put16(m_out, 20);
    put16(m_out, 0x0800); // names are UTF-8
    put16(m_out, method);
    put16(m_out, time);
    put16(m_out, date);
    put32(m_out, crc);
    put32(m_out, quint32(body.size()));
    put32(m_out, quint32(data.size()));
    put16(m_out, quint16(fileName.size()));
    put16(m_out, 0);
    m_out += fileName;
    m_out += body;

    put32(m_central, 0x02014b50);
    put16(m_central, 20);
    put16(m_central, 20);
    put16(m_central, 0x0800);
    put16(m_central, method);
    put16(m_central, time);
    put16(m_central, date);
    put32(m_central, crc);
    put32(m_central, quint32(body.size()));
    put32(m_central, quint32(data.size()));
    put16(m_central, quint16(fileName.size()));
    put16(m_central, 0);
    put16(m_central, 0);
    put16(m_central, 0);
    put16(m_central, 0);
    put32(m_central, 0);
    put32(m_central, offset);
    m_central += fileName;
    ++m_count;
}

QByteArray ZipWriter::finish()
{
    QByteArray out = m_out;
    const quint32 centralOffset = quint32(out.size());
    out += m_central;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, quint16(m_count));
    put16(out, quint16(m_count));
    put32(out, quint32(m_central.size()));
    put32(out, centralOffset);
    put16(out, 0);
    return out;
}

} // namespace Ochronix::Druk
