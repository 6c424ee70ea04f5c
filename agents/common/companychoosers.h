#pragma once
// Employees and positions of a business entity as pickers of this module's edit windows. The
// lists belong to the company module, which offers them for choosing by name ("frmPracownik",
// "frmStanowisko", framework/choosers.h); without one, choosing says the list is not available.

#include "framework/picker.h"

#include <functional>

namespace Ochronix::AgentChoosers {

/// The employee: "Imię:", "Nazwisko:", "PESEL:" (in this order) from PRACOWNIK.
PickerSpec Employee(std::function<int()> entity);
/// The position: its name from STANOWISKO.
PickerSpec Position(std::function<int()> entity, const QString &caption = QStringLiteral("Stanowisko:"));

} // namespace Ochronix::AgentChoosers
