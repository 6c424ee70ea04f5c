#pragma once
// The sixteen voivodeships in the order the "Województwo:" lists offer them.

#include <QStringList>

namespace Ochronix {

inline QStringList voivodeships()
{
    return {QStringLiteral("dolnośląskie"),   QStringLiteral("kujawsko-pomorskie"),
            QStringLiteral("lubelskie"),      QStringLiteral("lubuskie"),
            QStringLiteral("łódzkie"),        QStringLiteral("małopolskie"),
            QStringLiteral("mazowieckie"),    QStringLiteral("opolskie"),
            QStringLiteral("podkarpackie"),   QStringLiteral("podlaskie"),
            QStringLiteral("pomorskie"),      QStringLiteral("śląskie"),
            QStringLiteral("świętokrzyskie"), QStringLiteral("warmińsko-mazurskie"),
            QStringLiteral("wielkopolskie"),  QStringLiteral("zachodniopomorskie")};
}

} // namespace Ochronix
