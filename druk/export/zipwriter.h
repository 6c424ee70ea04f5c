#pragma once
// A small ZIP writer (stored and deflated entries) for the office formats.

#include <QByteArray>
#include <QString>

namespace Ochronix::Druk {

class ZipWriter
{
public:
    /// Adds a file; compressed with deflate unless `store` is set (ODF's "mimetype" must be stored).
    void add(const QString &name, const QByteArray &data, bool store = false);
    /// The finished archive.
    QByteArray finish();

private:
    QByteArray m_out;
    QByteArray m_central;
    int m_count = 0;
};

} // namespace Ochronix::Druk
