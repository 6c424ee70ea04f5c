#include "training/documents/frmdokumentyszkolenioweuczestnicywybierz.h"

#include "framework/fields.h"

#include <QGridLayout>
#include <QLabel>

namespace Ochronix {

TfrmDokumentySzkolenioweUczestnicyWybierz::TfrmDokumentySzkolenioweUczestnicyWybierz(Connection &database, int userID,
                                                                                     int entityID, QWidget *parent)
    : TfrmBaseMultiChooser(database, userID, parent)
{
    setObjectName(QStringLiteral("frmDokumentySzkolenioweUczestnicyWybierz"));
    setWindowTitle(QStringLiteral("Szkolenia BHP - wyszukiwanie pracowników"));
    // The latest periodic training of each employee, beside the count of them.
    SetListQuery(QStringLiteral(
        "select * from (select p.ID_PRACOWNIK, p.ID_PODMIOT_GOSPODARCZY, p.NAZWISKO, p.IMIE, "
        "coalesce(p.IMIE, '') || ' ' || coalesce(p.NAZWISKO, '') as DANE_PRACOWNIKA, s.NAZWA as NAZWA_STANOWISKA, "
        "(select count(*) from SZKOLENIA_BHP sb where sb.ID_PRACOWNIK = p.ID_PRACOWNIK and sb.RODZAJ = 'Okresowe') "
        "as OKRESOWE, "
        "(select first 1 sb.DATA_NASTEPNEGO from SZKOLENIA_BHP sb where sb.ID_PRACOWNIK = p.ID_PRACOWNIK "
        "and sb.RODZAJ = 'Okresowe' order by sb.ID_SZKOLENIA_BHP desc) as DATA_NASTEPNEGO "
        "from PRACOWNIK p left join STANOWISKO s on s.ID_STANOWISKO = p.ID_STANOWISKO_PRACY) c "
        "where c.ID_PODMIOT_GOSPODARCZY = :ID_PODMIOT_GOSPODARCZY "));
    SetListParam(QStringLiteral("ID_PODMIOT_GOSPODARCZY"), entityID);
    SetListOrder(QStringLiteral("order by c.NAZWISKO, c.IMIE"));
    AddColumn(QStringLiteral("DANE_PRACOWNIKA"), QStringLiteral("Dane pracownika"));
    AddColumn(QStringLiteral("NAZWA_STANOWISKA"), QStringLiteral("Nazwa stanowiska"));
    SetChosenCaption(QStringLiteral("Lista uczestników szkolenia:"));

    QGridLayout *panel = FilterPanel();
    dtTerminOd = new DateEdit(this);
    dtTerminOd->setObjectName(QStringLiteral("dtTerminOd"));
    dtTerminDo = new DateEdit(this);
    dtTerminDo->setObjectName(QStringLiteral("dtTerminDo"));
    panel->addWidget(new QLabel(QStringLiteral("Termin szkolenia mija od:"), this), 0, 0);
    panel->addWidget(dtTerminOd, 0, 1);
    panel->addWidget(new QLabel(QStringLiteral("Do:"), this), 0, 2);
    panel->addWidget(dtTerminDo, 0, 3);
    const auto dateOf = [](DateEdit *field) {
        return [field]() -> QVariant {
            const QDate date = field->date();
            return date.isValid() ? QVariant(date) : QVariant();
        };
    };
    AddCondition(QStringLiteral("and (c.OKRESOWE = 0 or c.DATA_NASTEPNEGO >= :TERMIN_OD) "),
                 QStringLiteral("TERMIN_OD"), dateOf(dtTerminOd));
    AddCondition(QStringLiteral("and (c.OKRESOWE = 0 or c.DATA_NASTEPNEGO <= :TERMIN_DO) "),
                 QStringLiteral("TERMIN_DO"), dateOf(dtTerminDo));
    for (DateEdit *field : {dtTerminOd, dtTerminDo})
        connect(field, &QLineEdit::returnPressed, actRefresh, &QAction::trigger);
}

} // namespace Ochronix
