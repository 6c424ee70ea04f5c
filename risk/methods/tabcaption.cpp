#include "risk/methods/tabcaption.h"

namespace Ochronix::Risk {

namespace {
constexpr int shownLength = 20;
}

QString tabNamePart(const QString &name)
{
    if (name.size() <= shownLength)
        return name;
    const int blank = name.left(shownLength).lastIndexOf(QLatin1Char(' '));
    return name.left(blank >= 0 ? blank + 1 : shownLength);
}

QString tabCaption(int number, const QString &namePart, const QString &separator)
{
    return QString::number(number) + separator + namePart;
}

} // namespace Ochronix::Risk
