#include "accidents/cases/caserules.h"

namespace Ochronix::CaseRules {

const QStringList &Severities()
{
    static const QStringList items{QString(), QStringLiteral("Ciężki"), QStringLiteral("Śmiertelny"),
                                   QStringLiteral("Powodujący czasową niezdolność do pracy")};
    return items;
}

const QStringList &ReportWays()
{
    static const QStringList items{QStringLiteral("Osobiście"), QStringLiteral("Telefonicznie"),
                                   QStringLiteral("Faxem"), QStringLiteral("Telegraficznie"), QStringLiteral("E-Mail")};
    return items;
}

static bool grave(const QString &severity)
{
    return severity == QStringLiteral("Ciężki") || severity == QStringLiteral("Śmiertelny");
}

bool NotifiesInspectorate(int injured, const QString &caseSeverity, const QStringList &personSeverities)
{
    if (injured >= 2 || grave(caseSeverity))
        return true;
    for (const QString &severity : personSeverities)
        if (grave(severity))
            return true;
    return false;
}

QString AccidentKind(int injured)
{
    return injured <= 1 ? QStringLiteral("Indywidualny") : QStringLiteral("Zbiorowy");
}

QString RemovedPersonsHint(int count)
{
    const QString word = count == 1 ? QStringLiteral("osobę wcześniej zapisaną")
        : count >= 5                ? QStringLiteral("osób wcześniej zapisanych")
                                    : QStringLiteral("osoby wcześniej zapisane");
    return QStringLiteral("Usuniesz %1 %2 na liście poszkodowanych w wypadku.").arg(count).arg(word);
}

QVariant ProtocolNumber(const QString &first, const QString &second)
{
    const QString a = first.trimmed();
    const QString b = second.trimmed();
    if (a.isEmpty() && b.isEmpty())
        return QVariant(QMetaType(QMetaType::QString));
    if (b.isEmpty())
        return a;
    return a + QLatin1Char('/') + b;
}

std::pair<QString, QString> SplitProtocolNumber(const QVariant &stored)
{
    if (stored.isNull() || !stored.isValid())
        return {};
    const QString text = stored.toString();
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return {text, QString()};
    return {text.left(slash), text.mid(slash + 1)};
}

std::optional<int> IncapacityDays(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const int days = t.toInt(&ok);
    if (!ok || days < 0 || days > 32767)
        return std::nullopt;
    return days;
}

const QStringList &ZusAttachments()
{
    static const QStringList lines{
        QStringLiteral("1. Protokół powypadkowy z załącznikami (oryginał)."),
        QStringLiteral("2. Zaświadczenie o stanie (pogorszeniu stanu) zdrowia poszkodowanego (N-9) (oryginał)."),
        QStringLiteral("3. Kopia umowy o pracę."),
        QStringLiteral("4. Wniosek poszkodowanego(ej) o skierowanie do lekarza orzecznika.")};
    return lines;
}

QString InspectionTemplate()
{
    static const QStringList paragraphs{
        QStringLiteral("Dokładne określenie miejsca wypadku (podać warunki na stanowisku pracy)"),
        QStringLiteral("Sytuacja po wypadku (podać dokładne miejsce z określeniem sytuacji w terenie bezpośrednio po "
                       "zaistniałym wypadku, oświetlenie w terenie i miejscu wypadku itp.)"),
        QStringLiteral(
            "Organizacja pracy (czy odpowiadała ona obowiązującym wymogom, podać dokładnie jak zorganizowano "
            "pracę, czy była właściwa, zgodna z obowiązującymi zasadami bhp, regulaminami, instrukcjami "
            "itp.)"),
        QStringLiteral("Warunki pracy (czy odpowiadały obowiązującym normom)"),
        QStringLiteral("Osoby odpowiadające za nadzór:(podać czy zostały spełnione przez nadzór warunki określone w "
                       "art.234 i 235 k.p., organizacja stanowisk pracy zgodnie z zasadami bhp, środki ochrony "
                       "osobistej z dopilnowaniem stosowania w pracy, organizacja pracy w sposób zabezpieczający przed "
                       "wypadkiem oraz gdzie był nadzór)"),
        QStringLiteral("Ubranie poszkodowanego (podać dokładnie opis odzieży, obuwia, ochron osobistych z ewentualnym "
                       "ich uszkodzeniem w związku z wypadkiem)"),
        QStringLiteral("Stan narzędzi, urządzeń, maszyn mających związek z wypadkiem"),
        QStringLiteral("Osoba udzielająca pierwszej pomocy poszkodowanemu"),
        QStringLiteral("Świadkowie wypadku i osoby, które powinny być wysłuchane w toku dochodzenia (podać nazwiska i "
                       "imiona, ewentualnie stanowisko pracy)")};
    QStringList lines;
    for (const QString &p : paragraphs)
        lines << QStringLiteral("* ") + p;
    return lines.join(QStringLiteral("\n\n"));
}

} // namespace Ochronix::CaseRules
