#include "training/documents/frmdokumentyszkoleniowe.h"

#include "training/documents/frmdokumentyszkolenioweedit.h"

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
}

QString TfrmDokumentySzkoleniowe::DeleteQuestion()
{
    return TfrmBaseGridWindow::DeleteQuestion()
        + QStringLiteral("\nUsunięte zostaną także wykłady, uczestnicy i komisja egzaminacyjna szkolenia.");
}

} // namespace Ochronix
