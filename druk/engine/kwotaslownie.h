#pragma once
// An amount of money in Polish words, as printed on forms: "jeden tys. dwieście trzydzieści
// cztery zł i 56/100".

#include <QString>

namespace Ochronix::Druk {

/// The amount is rounded to whole grosze first; a negative amount starts with "minus", an
/// amount below one złoty with "zero"; one billion złoty or more (either sign) gives 30 asterisks.
QString kwotaSlownie(double amount);

} // namespace Ochronix::Druk
