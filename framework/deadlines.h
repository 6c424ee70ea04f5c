#pragma once
// The deadline categories of the desktop calendar panel and the deadline overview. Each module
// registers the categories of its own tables (examinations, training, registers, ...), so the
// calendar knows no module's tables.
//
// Every category is one query of the same shape, returning IMIE_NAZWISKO (person, last name
// first, or "-"), RODZAJ (kind) and DATA (the due date), with the parameters
//  - ID_PODMIOT_GOSPODARCZY: the business entity,
//  - DNI: days ahead; a deadline is listed when it lies at most DNI days after the server's
//    current date,
//  - TODAY: the client's date minus the days back; a deadline before it is not listed.
// The condition "date <= CURRENT_DATE + CAST(:DNI AS INTEGER)" beside "date - CURRENT_DATE <= :DNI"
// lets the date's index bound the read from both sides.

#include <QList>
#include <QString>

namespace Ochronix {

struct DeadlineCategory
{
    /// Place among the categories: lower first (the panel and the list keep this order).
    int order = 0;
    /// Heading on the desktop panel ("Badania profilaktyczne").
    QString heading;
    /// Entry of the deadline list's drop-down ("Badanie profilaktyczne").
    QString listEntry;
    /// The query, of the shape above.
    QString sql;
};

class DeadlineRegistry
{
public:
    /// The program's registry.
    static DeadlineRegistry &instance();

    /// Adds a category; one with the same heading replaces the earlier one.
    void add(const DeadlineCategory &category);
    /// The categories in their order.
    const QList<DeadlineCategory> &categories() const { return m_categories; }
    void clear() { m_categories.clear(); }

private:
    QList<DeadlineCategory> m_categories;
};

} // namespace Ochronix
