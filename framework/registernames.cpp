#include "registernames.h"

#include <QHash>

namespace Ochronix::RegisterNames {

namespace {
const QHash<QString, QString> &captions()
{
    static const QHash<QString, QString> names{
        {QStringLiteral("REJESTR_CZYNN_BIOL"),
         QStringLiteral("Rejestr pracowników narażonych na czynniki biologiczne")},
        {QStringLiteral("REJESTR_CZYNN_RAKOTW"),
         QStringLiteral("Rejestr pracowników narażonych na czynniki rakotwórcze")},
        {QStringLiteral("REJESTR_INSTAL_ODGROM"), QStringLiteral("Rejestr pomiarów instalacji odgromowej")},
        {QStringLiteral("REJESTR_OCHRON_PRZECIW"), QStringLiteral("Rejestr pomiarów ochrony przeciwporażeniowej")},
        {QStringLiteral("REJESTR_PRZEGLAD_GASNIC"), QStringLiteral("Rejestr przeglądów gaśnic")},
        {QStringLiteral("REJESTR_SZCZEPIEN"), QStringLiteral("Rejestr szczepień")},
        {QStringLiteral("REJESTR_SZKOLENIA_KWALIF"), QStringLiteral("Rejestr szkoleń kwalifikacyjnych")},
        {QStringLiteral("REJESTR_WYP_UCZNIOW"),
         QStringLiteral("Rejestr wypadków w publicznych i niepublicznych szkołach i placówkach")},
    };
    return names;
}
} // namespace

QString caption(const QString &table)
{
    return captions().value(table.toUpper());
}

QString inSentence(const QString &table)
{
    QString name = caption(table);
    if (!name.isEmpty())
        name[0] = name[0].toLower();
    return name;
}

} // namespace Ochronix::RegisterNames
