#pragma once
// The fixed texts and codes of the occupational-disease case pages.

#include "framework/codedchoice.h"

#include <QStringList>

namespace Ochronix::DiseaseLists {

/// The 16 voivodeships by their official names ("kujawsko-pomorskie").
QStringList Voivodeships();
/// "Stan cywilny:".
QStringList MaritalStatuses();
/// "Rodzaj umowy:".
QStringList ContractKinds();
/// "Płeć:": "brak danych" (NULL), "mężczyzna" 0, "kobieta" 1.
const CodedChoice &Sex();
/// "Rodzaj dokumentu:": "Brak" 0, "Dowód osobisty" 1, "Paszport" 2; any other value is "Brak".
const CodedChoice &DocumentKind();
/// A decision: "Brak danych" (NULL), "Tak" 1, "Nie" 0; any other value is "Brak danych".
const CodedChoice &Decision();
/// "Renta z tytułu:": "Brak danych" (NULL), "Częściowej" 0, "Całkowitej" 1.
const CodedChoice &PensionTitle();
/// "Dotyczy:": "Brak danych" (NULL), "Pracownik" 0, "Rencista" 1, "Emeryt" 2, "Bezrobotny" 3.
const CodedChoice &PersonKind();
/// "Status pracy:" of the notification, stored as its text: an empty item, then the four kinds.
QStringList WorkStatuses();

} // namespace Ochronix::DiseaseLists
