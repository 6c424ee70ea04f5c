#pragma once
// The payroll program's Access database: its payers and the insured persons of one payer.
// Only the tables PLATNIK, UBEZPIECZONY, UBEZP_IDENT and UBEZP_ADRES are read, and of them
// only the columns the import needs.

#include "import/insuredselection.h"
#include "import/mdbreader.h"

#include <QList>
#include <QString>

namespace Ochronix {

struct Payer
{
    int id = 0;
    QString shortName; // NAZWASKR
};

class PlatnikDatabase
{
public:
    /// Opens the file; throws ImportError with a message for the user. The database password
    /// is not needed: libmdb reads Access files without it.
    explicit PlatnikDatabase(const QString &path);

    QString path() const { return m_reader.path(); }

    /// All payers, ordered by their short names.
    QList<Payer> payers();
    /// The insured persons of the payer chosen by the import rules.
    InsuredSelection insured(int payerId);

private:
    MdbReader m_reader;
};

} // namespace Ochronix
