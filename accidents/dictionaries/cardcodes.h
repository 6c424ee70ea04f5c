#pragma once
// The code lists of the statistical accident card (GUS Z-KW), carried by the program as data
// files (accidents/dictionaries/data/*.tsv, one per list, compiled in as resources): each row a
// code, its text as the card's classification prints it, and a note; the note "niepotwierdzony"
// marks a text no source at hand confirmed (accidents/dictionaries/data/SOURCES.md), which the
// dictionary window shows beside the line. A row without a code is a group heading (material
// agent); the rows after it, up to the next heading, are its items.

#include "framework/frmdefaultdictionary.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Ochronix {

enum class CardDictionary {
    Obywatelstwo,
    StatusZatrudnienia,
    LiczbaPracujacych,
    RodzajUrazu,
    UmiejscowienieUrazu,
    MiejsceWypadku,
    ProcesPracy,
    RodzajMiejsca,
    Czynnosc,
    CzynnikMaterialny,
    Odchylenie,
    WydarzenieUraz,
    PrzyczynyWypadku,
    OkreslenieWypadku,
};

struct CardCode
{
    /// Empty for a group heading.
    QString code;
    QString text;
    /// "niepotwierdzony" when the text is not confirmed by a source; empty otherwise.
    QString note;
    bool IsHeading() const { return code.isEmpty(); }
};

namespace CardCodes {

/// Every list, in the order of the card.
QList<CardDictionary> All();
/// The caption of the list's dictionary window.
QString Caption(CardDictionary dictionary);
/// The object name of its dictionary window ("frmSlownikCzynnikMaterialny").
QString WindowName(CardDictionary dictionary);
/// The number of characters of its codes.
int CodeWidth(CardDictionary dictionary);
/// What stands between code and text in a tree line (" - ", a blank for "Określenie wypadku").
QString Separator(CardDictionary dictionary);

/// The rows of a list in their order, headings included (read once).
const QList<CardCode> &Rows(CardDictionary dictionary);
/// The codes of a list in their order (no headings).
QStringList Codes(CardDictionary dictionary);
/// The text of a code; empty when the list has no such code.
QString TextOf(CardDictionary dictionary, const QString &code);
/// The tree lines of the dictionary window: code + separator + text, items under their
/// headings, unconfirmed texts with their note.
QList<DictionaryLine> Lines(CardDictionary dictionary);

} // namespace CardCodes
} // namespace Ochronix
