#pragma once
// The one error type of the report engine; its message is Polish and meant for the user.

#include <QString>

#include <stdexcept>

namespace Ochronix::Druk {

class ReportError : public std::runtime_error
{
public:
    explicit ReportError(const QString &message)
        : std::runtime_error(message.toStdString())
    { }
    QString message() const { return QString::fromStdString(what()); }
};

} // namespace Ochronix::Druk
