#include "accidents/cases/frmwypadkiprzypracy.h"
#include "accidents/cases/frmwypadkiprzypracyedit.h"
#include "accidents/printing/frmwypadkiprzypracyprint.h"

#include <QAction>

namespace Ochronix {

TfrmWypadkiPrzyPracy::TfrmWypadkiPrzyPracy(Connection &database, int userID, int entityID, TModeType mode,
                                           QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
    , m_entityID(entityID)
{
    setObjectName(QStringLiteral("frmWypadkiPrzyPracy"));
    setWindowTitle(QStringLiteral("Wypadki przy pracy"));
    SetListQuery(QStringLiteral(
        "SELECT w.ID_WYPADKI_PRZY_PRACY, w.NAZWA, w.DATA_WPROWADZENIA, w.NR_AKT_DOCHODZENIA, w.DATA_ZAJSCIA, "
        "w.LICZBA_POSZKODOWANYCH, p.IMIE, p.NAZWISKO FROM WYPADKI_PRZY_PRACY w "
        "LEFT JOIN WYPADKI_PP_POSZKOD po ON po.ID_WYPADKI_PP_POSZKOD = (SELECT MIN(x.ID_WYPADKI_PP_POSZKOD) FROM "
        "WYPADKI_PP_POSZKOD x WHERE x.ID_WYPADKI_PRZY_PRACY = w.ID_WYPADKI_PRZY_PRACY) "
        "LEFT JOIN PRACOWNIK p ON p.ID_PRACOWNIK = po.ID_PRACOWNIK "
        "WHERE w.ID_PODMIOT_GOSPODARCZY = :ID_PODMIOT_GOSPODARCZY"));
    SetListParam(QStringLiteral("ID_PODMIOT_GOSPODARCZY"), entityID);
    SetListOrder(QStringLiteral("ORDER BY w.DATA_ZAJSCIA DESC, w.ID_WYPADKI_PRZY_PRACY DESC"));
    AddColumn(QStringLiteral("DATA_WPROWADZENIA"), QStringLiteral("Data wprowadzenia"));
    AddColumn(QStringLiteral("NR_AKT_DOCHODZENIA"), QStringLiteral("Nr aktu dochodzenia"));
    AddColumn(QStringLiteral("DATA_ZAJSCIA"), QStringLiteral("Data zajścia wypadku"));
    AddColumn(QStringLiteral("IMIE"), QStringLiteral("Imię poszkodowanego"));
    AddColumn(QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko poszkodowanego"));
    SetColumnFormat(QStringLiteral("DATA_WPROWADZENIA"), ColumnFormat::Date);
    SetColumnFormat(QStringLiteral("DATA_ZAJSCIA"), ColumnFormat::Date);
    SetEditForeignKey(QStringLiteral("ID_PODMIOT_GOSPODARCZY"), entityID);
    // Every document of the chosen case, from its print manager.
    QAction *actMenagerWydrukow = CreateAction("actMenagerWydrukow", QStringLiteral("Menager wydruków ..."),
                                               QStringLiteral("Dokumenty wybranego wypadku do wydruku"));
    AddReportAction(actMenagerWydrukow);
    connect(actMenagerWydrukow, &QAction::triggered, this, [this] {
        RunGuarded([this] {
            if (RowCount() == 0 || CurrentKey() <= 0)
                return;
            TfrmWypadkiPrzyPracyPrint manager(Database(), UserID(), CurrentKey(), this);
            manager.exec();
        });
    });
}

TfrmBaseEditWindow *TfrmWypadkiPrzyPracy::CreateEditWindow()
{
    auto *window = new TfrmWypadkiPrzyPracyEdit(Database(), UserID(), m_entityID, this);
    window->SetTableName(QStringLiteral("WYPADKI_PRZY_PRACY"));
    return window;
}

QString TfrmWypadkiPrzyPracy::DeleteQuestion()
{
    return TfrmBaseGridWindow::DeleteQuestion()
        + QStringLiteral("\nUsunięte zostaną także poszkodowani z ich dokumentami, zespół powypadkowy, świadkowie, "
                         "protokół z oględzin ze zdjęciami i polecenie powypadkowe.");
}

} // namespace Ochronix
