/*
 * Builds the print list for one non-work accident case and fills it in a fixed order: the site
 * inspection, the notification, the witnesses' statements, then one heading and three documents
 * per injured person. Case-level items are keyed by the case key and per-person items by the
 * person's key. CheckAll runs last, once every item is in the list.
 */
#include "accidents/nonwork/frmwypadkiniepracprint.h"
#include "accidents/cases/caseprints.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace Ochronix {

TfrmWypadkiNiepracPrint::TfrmWypadkiNiepracPrint(Connection &database, int caseKey, int userID, QWidget *parent)
    : TfrmBasePrintManager(database, userID, parent)
{
    setObjectName(QStringLiteral("frmWypadkiNiepracPrint"));
    setWindowTitle(QStringLiteral("Wypadki niepracownicze - menager wydruku"));
    // Enabled only when at least one WYPADKI_NP_PROTOKOL row exists for the case; that table links
    // through ID_WYPADKU_NIEPRACOWN, not ID_WYPADKI_NIEPRACOWN.
    AddItem({.caption = QStringLiteral("Protokół z oględzin miejsca wypadku"),
             .templateFile = QStringLiteral("Protokół z oględzin miejsca wypadku niepracownicze.fr3"),
             .key = caseKey,
             .enabled = RowExists(QStringLiteral("SELECT FIRST 1 1 FROM WYPADKI_NP_PROTOKOL WHERE "
                                                 "ID_WYPADKU_NIEPRACOWN=:ID_WYPADKU_NIEPRACOWN"),
                                  {{QStringLiteral("ID_WYPADKU_NIEPRACOWN"), caseKey}})});
    AddItem({.caption = QStringLiteral("Zgłoszenie wypadku"),
             .templateFile = QStringLiteral("Zgłoszenie wypadku niepracownicze.fr3"),
             .key = caseKey});
    const NamedParams ofCase{{QStringLiteral("ID_WYPADKI_NIEPRACOWN"), caseKey}};
    // The witness statements are added by the shared helper, with the table, its case column and
    // this case's template.
    CasePrints::AddWitnesses(*this, QStringLiteral("WYPADKI_NP_SWIADKOWIE"), QStringLiteral("ID_WYPADKI_NIEPRACOWN"),
                             caseKey, QStringLiteral("Informacje od świadka niepracownicze.fr3"));
    // Ordering by the person's key puts the headings in the order the person rows were inserted.
    QSqlQuery persons = execSqlNamed(Database(),
                                     QStringLiteral("SELECT ID_WYPADKI_NP_POSZK, IMIE, NAZWISKO FROM WYPADKI_NP_POSZK "
                                                    "WHERE ID_WYPADKI_NIEPRACOWN=:ID_WYPADKI_NIEPRACOWN ORDER BY "
                                                    "ID_WYPADKI_NP_POSZK"),
                                     ofCase);
    while (persons.next()) {
        const int person = persons.value(0).toInt();
        // Surname first, then the first name, joined by one space; this text appears in both the
        // heading and each hint.
        const QString names = persons.value(2).toString() + QLatin1Char(' ') + persons.value(1).toString();
        AddHeading(QStringLiteral("Poszkodowany w wypadku: ") + names);
        const struct
        {
            const char *caption;
            const char *templateFile;
        } documents[] = {{"Okładka", "Okładka niepracownicze.fr3"},
                         {"Karta wypadku", "Karta wypadku niepracownicze.fr3"},
                         {"Wyjaśnienia poszkodowanego", "Wyjaśnienia poszkodowanego niepracownicze.fr3"}};
        // Adds the cover, the card and the explanations for each person, each keyed by that
        // person's row key; the hint repeats the caption followed by the person's names.
        for (const auto &document : documents)
            AddItem({.caption = QString::fromUtf8(document.caption),
                     .templateFile = QString::fromUtf8(document.templateFile),
                     .key = person,
                     .hint = QString::fromUtf8(document.caption) + QStringLiteral(": ") + names});
    }
    // Called only after every item has been added.
    CheckAll();
}

} // namespace Ochronix
