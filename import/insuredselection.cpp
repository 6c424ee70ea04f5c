#include "insuredselection.h"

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
                                      identity->dataUrodzenia, *z, *k});
    }
    return selection;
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
