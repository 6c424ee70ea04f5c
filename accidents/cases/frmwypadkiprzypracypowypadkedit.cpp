#include "accidents/cases/frmwypadkiprzypracypowypadkedit.h"

#include "core/messageservice.h"
#include "framework/choosers.h"
#include "framework/columnbinding.h"
#include "framework/formbuilder.h"
#include "framework/frmbasegridwindow.h"

#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace Ochronix {

TfrmWypadkiPrzyPracyPowypadkEdit::TfrmWypadkiPrzyPracyPowypadkEdit(Connection &database, int userID, int entityID,
                                                                   QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
    , m_entityID(entityID)
{
    setObjectName(QStringLiteral("frmWypadkiPrzyPracyPowypadkEdit"));
    setWindowTitle(QStringLiteral("Polecenie powypadkowe - edycja"));
    SetTableName(QStringLiteral("WYPADKI_PP_POWYPADKOW"));
    SetForeignKeyName(QStringLiteral("ID_WYPADKI_PRZY_PRACY"));
    FormBuilder form(this);
    form.Group("gbNaglowek", {}, 2);
    form.Add({{.name = "edNrPolecenia", .column = "NR_POLECENIA", .caption = QStringLiteral("Nr polecenia:")},
              {.name = "edMiejscowosc", .column = "MIEJSCOWOSC", .caption = QStringLiteral("Miejscowość:")},
              {.name = "dtpData", .column = "DATA", .caption = QStringLiteral("Data:"), .kind = FieldKind::Date}});
    form.Group("gbOsoba", {}, 2);
    auto *btnWybierz = new QPushButton(QStringLiteral("Wybierz pracownika z listy"));
    btnWybierz->setObjectName(QStringLiteral("btnWybierzPracownika"));
    auto *btnWyczysc = new QPushButton(QStringLiteral("Wyczyść"));
    btnWyczysc->setObjectName(QStringLiteral("btnWyczysc"));
    form.AddWidget(btnWybierz);
    form.AddWidget(btnWyczysc);
    form.Add({{.name = "edNazwisko", .column = "NAZWISKO", .caption = QStringLiteral("Nazwisko:")},
              {.name = "edImie", .column = "IMIE", .caption = QStringLiteral("Imię:")},
              {.name = "edStanowisko",
               .column = "STANOWISKO",
               .caption = QStringLiteral("Zajmowane stanowisko:"),
               .span = 2}});
    form.Group("gbPolecenie", {}, 1, {.stretch = 1});
    form.Add({{.name = "memPolecenie",
               .column = "POLECENIE_WYKONANIA_PRAC",
               .caption = QStringLiteral("Polecenie wykonania niżej wymienionych prac w celu usunięcia stwierdzonych "
                                         "uchybień i braków z zakresu BHP:"),
               .kind = FieldKind::Memo,
               .captionAbove = true},
              {.name = "memOdpowiedzialni",
               .column = "ODPOWIEDZIALNI_ZA_PRACE",
               .caption = QStringLiteral("Odpowiedzialni za wykonanie prac - punkty:"),
               .kind = FieldKind::Memo,
               .captionAbove = true}});
    connect(btnWybierz, &QPushButton::clicked, this, &TfrmWypadkiPrzyPracyPowypadkEdit::WybierzPracownika);
    connect(btnWyczysc, &QPushButton::clicked, this, &TfrmWypadkiPrzyPracyPowypadkEdit::WyczyscDane);
}

void TfrmWypadkiPrzyPracyPowypadkEdit::WyczyscDane()
{
    for (const char *name : {"edImie", "edNazwisko", "edStanowisko"})
        Binding::clear(findChild<QWidget *>(QLatin1String(name)));
}

void TfrmWypadkiPrzyPracyPowypadkEdit::FillFromEmployee(const std::function<QVariant(const QString &column)> &value)
{
    const std::pair<const char *, const char *> fields[] = {
        {"edImie", "IMIE"}, {"edNazwisko", "NAZWISKO"}, {"edStanowisko", "NAZWA"}};
    for (const auto &[name, column] : fields) {
        const QVariant v = value(QLatin1String(column));
        if (v.isValid() && !v.isNull())
            findChild<QLineEdit *>(QLatin1String(name))->setText(v.toString());
    }
}

void TfrmWypadkiPrzyPracyPowypadkEdit::WybierzPracownika()
{
    const std::unique_ptr<TfrmBaseGridWindow> list = Choosers::chooseRow(
        QStringLiteral("frmPracownik"), *this, m_entityID, QStringLiteral("Lista pracowników nie jest dostępna."));
    if (!list)
        return;
    FillFromEmployee([&](const QString &column) { return list->CurrentValue(column); });
}

} // namespace Ochronix
