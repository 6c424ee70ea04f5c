#include "insuredselection.h"

#include "core/identifiers.h"

#include <QHash>

#include <algorithm>

namespace Ochronix {

bool PayrollCodes::is(const QString &value, const QString &code)
{
    return value.compare(code, Qt::CaseInsensitive) == 0;
}

InsuredSelection selectInsured(const QList<int> &insuredIds, const QList<PayrollIdentity> &identities,
                               const QList<PayrollAddressRow> &addresses)
{
    using namespace PayrollCodes;
    QHash<int, const PayrollAddress *> registered;
    QHash<int, const PayrollAddress *> correspondence;
    for (const PayrollAddressRow &row : addresses) {
        if (!is(row.status, Current))
            continue;
        if (is(row.type, Registered) && !registered.contains(row.insuredId))
            registered.insert(row.insuredId, &row.address);
        else if (is(row.type, Correspondence) && !correspondence.contains(row.insuredId))
            correspondence.insert(row.insuredId, &row.address);
    }
    QMultiHash<int, const PayrollIdentity *> current;
    for (const PayrollIdentity &identity : identities)
        if (is(identity.status, Current))
            current.insert(identity.insuredId, &identity);

    InsuredSelection selection;
    selection.persons.reserve(insuredIds.size());
    for (int id : insuredIds) {
        QList<const PayrollIdentity *> rows = current.values(id);
        if (rows.isEmpty()) {
            ++selection.withoutIdentity;
            continue;
        }
        const PayrollAddress *z = registered.value(id);
        const PayrollAddress *k = correspondence.value(id);
        if (!z || !k) {
            ++selection.withoutAddress;
            continue;
        }
        // QMultiHash returns the most recently inserted value first: restore file order.
        std::reverse(rows.begin(), rows.end());
        for (const PayrollIdentity *identity : rows)
            selection.persons.append({id, identity->pesel, identity->nip, identity->nazwisko, identity->imie,
                                      identity->dataUrodzenia, identity->dataUrodzeniaText, *z, *k});
    }
    return selection;
}

namespace {

// Letters, digits, punctuation and blanks; not control characters, the replacement character of
// undecodable bytes, unassigned or private code points, or halves of a surrogate pair.
bool printable(QChar c)
{
    if (c == QChar::ReplacementCharacter || c.isSurrogate())
        return false;
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_NotAssigned:
    case QChar::Other_PrivateUse:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        return true;
    }
}

bool printable(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return printable(c); });
}

} // namespace

QString dataProblem(const InsuredPerson &p, const QDate &today)
{
    const std::pair<const char *, const QString *> texts[] = {
        {"nazwisko", &p.nazwisko},
        {"imię", &p.imie},
        {"PESEL", &p.pesel},
        {"NIP", &p.nip},
        {"data urodzenia", &p.dataUrodzeniaText},
        {"telefon (adres zameldowania)", &p.zameldowania.telefon},
        {"gmina (adres zameldowania)", &p.zameldowania.gmina},
        {"ulica (adres zameldowania)", &p.zameldowania.ulica},
        {"numer domu (adres zameldowania)", &p.zameldowania.numerDomu},
        {"numer lokalu (adres zameldowania)", &p.zameldowania.numerLokalu},
        {"kod pocztowy (adres zameldowania)", &p.zameldowania.kodPocztowy},
        {"miejscowość (adres zameldowania)", &p.zameldowania.miejscowosc},
        {"ulica (adres do korespondencji)", &p.korespondencji.ulica},
        {"numer domu (adres do korespondencji)", &p.korespondencji.numerDomu},
        {"numer lokalu (adres do korespondencji)", &p.korespondencji.numerLokalu},
        {"kod pocztowy (adres do korespondencji)", &p.korespondencji.kodPocztowy},
        {"miejscowość (adres do korespondencji)", &p.korespondencji.miejscowosc},
    };
    for (const auto &[field, value] : texts)
        if (!printable(*value))
            return QStringLiteral("Niedozwolony znak w polu „%1”.").arg(QString::fromUtf8(field));
    if (p.nazwisko.trimmed().isEmpty())
        return QStringLiteral("Brak nazwiska.");
    if (p.pesel.isEmpty())
        return QStringLiteral("Brak numeru PESEL.");
    if (const QString problem = identifierProblem(IdentifierKind::Pesel, p.pesel); !problem.isEmpty())
        return problem;
    if (const QString problem = identifierProblem(IdentifierKind::Nip, p.nip); !problem.isEmpty())
        return problem;
    if (!p.dataUrodzeniaText.isEmpty() && !p.dataUrodzenia.isValid())
        return QStringLiteral("Nieczytelna data urodzenia „%1”.").arg(p.dataUrodzeniaText);
    if (p.dataUrodzenia.isValid()) {
        const QString shown = p.dataUrodzenia.toString(QStringLiteral("dd.MM.yyyy"));
        if (p.dataUrodzenia < QDate(1900, 1, 1) || p.dataUrodzenia > today)
            return QStringLiteral("Niemożliwa data urodzenia %1.").arg(shown);
        if (decodePesel(p.pesel).birthDate != p.dataUrodzenia)
            return QStringLiteral("Data urodzenia %1 nie zgadza się z numerem PESEL.").arg(shown);
    }
    return {};
}

QString personLabel(const InsuredPerson &p)
{
    QString text = QStringLiteral("%1 %2 (PESEL %3)").arg(p.nazwisko, p.imie, p.pesel);
    for (QChar &c : text)
        if (!printable(c))
            c = QLatin1Char('?');
    return text;
}

DuplicateFilter::DuplicateFilter(QSet<QString> existingPesels)
    : m_present(std::move(existingPesels))
{ }

bool DuplicateFilter::accept(const QString &pesel)
{
    if (m_present.contains(pesel))
        return false;
    m_present.insert(pesel);
    return true;
}

} // namespace Ochronix
