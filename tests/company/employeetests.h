#pragma once
// Helpers of the employee and spreadsheet-import tests, beside those of companytest.h.

#include "tests/company/companytest.h"

#include <QDate>

namespace Ochronix::Test {

/// An employee of an entity with a first name "Jan" and, where given, a date of birth, an end of
/// employment and a PESEL; its key.
inline int addEmployee(Connection &db, int entity, const QString &surname, const QDate &birth = {},
                       const QDate &dismissed = {}, const QString &pesel = {})
{
    const int id = insertEmployee(db, entity, surname);
    execSql(db,
            QStringLiteral("UPDATE PRACOWNIK SET IMIE = 'Jan', DATA_URODZENIA = :B, DATA_ROZWIAZANIA = :D, PESEL = :P "
                           "WHERE ID_PRACOWNIK = :ID"),
            {{"ID", id},
             {"B", birth.isValid() ? QVariant(birth) : QVariant()},
             {"D", dismissed.isValid() ? QVariant(dismissed) : QVariant()},
             {"P", pesel.isEmpty() ? QVariant() : QVariant(pesel)}});
    return id;
}

/// A file of tests/company/data.
inline QString fixture(const QString &name)
{
    return qEnvironmentVariable("OCHRONIX_SOURCE_DIR") + QStringLiteral("/tests/company/data/") + name;
}

} // namespace Ochronix::Test
