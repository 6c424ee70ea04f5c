#include "training/documents/frmdokumentyszkolenioweprint.h"

#include "training/documents/trainingkinds.h"

#include <QLabel>

namespace Ochronix {

TfrmDokumentySzkoleniowePrint::TfrmDokumentySzkoleniowePrint(Connection &database, int userID, int trainingID,
                                                             QWidget *parent)
    : TfrmBasePrintManager(database, userID, parent)
{
    setObjectName(QStringLiteral("frmDokumentySzkoleniowePrint"));
    setWindowTitle(QStringLiteral("Dokumenty szkoleniowe - menager wydruku"));
    const NamedParams training{{"ID_BHP_SZKOLENIA", trainingID}};
    const QVariant kind = singleValue(Database(), QStringLiteral("BHP_SZKOLENIA"), QStringLiteral("RODZAJ_SZKOLENIA"),
                                      QStringLiteral("ID_BHP_SZKOLENIA"), trainingID);
    m_initial = Training::isInitialTraining(kind.toString());
    const bool exists = RowExists(
        QStringLiteral("SELECT FIRST 1 1 FROM BHP_SZKOLENIA WHERE ID_BHP_SZKOLENIA=:ID_BHP_SZKOLENIA"), training);
    const std::pair<const char *, const char *> documents[] = {
        {"Dziennik szkoleń", DziennikTemplate},
        {"Lista obecności", ListaObecnosciTemplate},
        {"Protokół z przebiegu egzaminu", ProtokolTemplate},
    };
    for (const auto &[caption, file] : documents)
        AddItem({.caption = QString::fromUtf8(caption),
                 .templateFile = QString::fromUtf8(file),
                 .key = trainingID,
                 .enabled = exists});
    lblUczestnicy = AddHeading(m_initial ? QStringLiteral("Karty szkoleń wstępnych")
                                         : QStringLiteral("Zaświadczenia o szkoleniu BHP :"));
    AddItemsFromQuery(QStringLiteral("SELECT ID_BHP_SZKOLENIA_UCZESTN, IMIE, NAZWISKO FROM BHP_SZKOLENIA_UCZESTN "
                                     "WHERE ID_BHP_SZKOLENIA=:ID_BHP_SZKOLENIA ORDER BY ID_BHP_SZKOLENIA_UCZESTN"),
                      training, QString::fromUtf8(m_initial ? KartaTemplate : ZaswiadczenieTemplate),
                      [](const QSqlRecord &r) {
                          return (r.value(1).toString() + QLatin1Char(' ') + r.value(2).toString()).trimmed();
                      });
    CheckAll();
}

} // namespace Ochronix
