#include "training/documents/frmdokumentyszkoleniowe.h"

#include "training/documents/frmdokumentyszkolenioweedit.h"
#include "training/documents/frmdokumentyszkolenioweprint.h"

#include <QAction>

namespace Ochronix {

TfrmDokumentySzkoleniowe::TfrmDokumentySzkoleniowe(Connection &database, int userID, int entityID, TModeType mode,
                                                   QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
{
    setObjectName(QStringLiteral("frmDokumentySzkoleniowe"));
    setWindowTitle(QStringLiteral("Dokumenty szkoleniowe"));
    SetListQuery(QStringLiteral("select ID_BHP_SZKOLENIA, DATA_WPROWADZENIA, RODZAJ_SZKOLENIA, FORMA_SZKOLEN, "
                                "DATA_SZKOLENIA_OD, DATA_SZKOLENIA_DO, DATA_EGZAMINU, NAST_SZKOLENIE "
                                "from BHP_SZKOLENIA where ID_PODMIOT_GOSPODARCZY = :ID_PODMIOT_GOSPODARCZY"));
    SetListParam(QStringLiteral("ID_PODMIOT_GOSPODARCZY"), entityID);
    AddColumn(QStringLiteral("DATA_WPROWADZENIA"), QStringLiteral("Data wprowadzenia"));
    AddColumn(QStringLiteral("RODZAJ_SZKOLENIA"), QStringLiteral("Rodzaj szkolenia"));
    AddColumn(QStringLiteral("FORMA_SZKOLEN"), QStringLiteral("Forma szkolenia"));
    AddColumn(QStringLiteral("DATA_SZKOLENIA_OD"), QStringLiteral("Data szkolenia od"));
    AddColumn(QStringLiteral("DATA_SZKOLENIA_DO"), QStringLiteral("Data szkolenia do"));
    AddColumn(QStringLiteral("DATA_EGZAMINU"), QStringLiteral("Data egzaminu"));
    AddColumn(QStringLiteral("NAST_SZKOLENIE"), QStringLiteral("Data następnego szkolenia"));
    for (const char *field :
         {"DATA_WPROWADZENIA", "DATA_SZKOLENIA_OD", "DATA_SZKOLENIA_DO", "DATA_EGZAMINU", "NAST_SZKOLENIE"})
        SetColumnFormat(QLatin1String(field), ColumnFormat::Date);
    SetEditWindow<TfrmDokumentySzkolenioweEdit>(QStringLiteral("BHP_SZKOLENIA"));
    SetEditForeignKey(QStringLiteral("ID_PODMIOT_GOSPODARCZY"), entityID);
    actMenagerWydrukow = CreateAction("actMenagerWydrukow", QStringLiteral("Menager wydruków ..."),
                                      QStringLiteral("Dokumenty wybranego szkolenia do wydruku"));
    AddReportAction(actMenagerWydrukow);
    connect(actMenagerWydrukow, &QAction::triggered, this, [this] { RunGuarded([this] { OpenPrintManager(); }); });
}

void TfrmDokumentySzkoleniowe::OpenPrintManager()
{
    if (RowCount() == 0 || CurrentKey() <= 0)
        return;
    TfrmDokumentySzkoleniowePrint manager(Database(), UserID(), CurrentKey(), this);
    manager.exec();
}

QString TfrmDokumentySzkoleniowe::DeleteQuestion()
{
    return TfrmBaseGridWindow::DeleteQuestion()
        + QStringLiteral("\nUsunięte zostaną także wykłady, uczestnicy i komisja egzaminacyjna szkolenia.");
}

} // namespace Ochronix
