#include "platnikdatabase.h"

#include <QCollator>
#include <QLocale>
#include <QSet>

#include <algorithm>

namespace Ochronix {

PlatnikDatabase::PlatnikDatabase(const QString &path)
    : m_reader(path)
{ }

QList<Payer> PlatnikDatabase::payers()
{
    QList<Payer> result;
    m_reader.forEachRow("PLATNIK", {"ID", "NAZWASKR"}, [&](const MdbReader::Row &row) {
        result.append({row.integer(0), row.text(1)});
    });
    QCollator collator{QLocale(QLocale::Polish, QLocale::Poland)};
    std::stable_sort(result.begin(), result.end(),
                     [&](const Payer &a, const Payer &b) { return collator.compare(a.shortName, b.shortName) < 0; });
    return result;
}

InsuredSelection PlatnikDatabase::insured(int payerId)
{
    QList<int> ids;
    QSet<int> ofPayer;
    m_reader.forEachRow("UBEZPIECZONY", {"ID", "ID_PLATNIK"}, [&](const MdbReader::Row &row) {
        bool ok = false;
        if (row.integer(1, &ok) == payerId && ok) {
            ids.append(row.integer(0));
            ofPayer.insert(ids.last());
        }
    });

    QList<PayrollIdentity> identities;
    m_reader.forEachRow("UBEZP_IDENT",
                        {"ID_UBEZPIECZONY", "status_dane", "PESEL", "NIP", "NAZWISKO", "IMIEPIERW", "DATAURODZ"},
                        [&](const MdbReader::Row &row) {
                            const int id = row.integer(0);
                            if (ofPayer.contains(id))
                                identities.append({id, row.text(1), row.text(2), row.text(3), row.text(4), row.text(5),
                                                   row.date(6), row.text(6)});
                        });

    QList<PayrollAddressRow> addresses;
    m_reader.forEachRow("UBEZP_ADRES",
                        {"ID_UBEZPIECZONY", "TYP_ADRESU", "status_dane", "TELEFON", "GMINA", "ULICA", "NUMERDOMU",
                         "NUMERLOKALU", "KODPOCZTOWY", "MIEJSCOWOSC"},
                        [&](const MdbReader::Row &row) {
                            const int id = row.integer(0);
                            if (ofPayer.contains(id))
                                addresses.append({id,
                                                  row.text(1),
                                                  row.text(2),
                                                  {row.text(3), row.text(4), row.text(5), row.text(6), row.text(7),
                                                   row.text(8), row.text(9)}});
                        });

    return selectInsured(ids, identities, addresses);
}

} // namespace Ochronix
