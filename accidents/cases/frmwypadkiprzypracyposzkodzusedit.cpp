#include "accidents/cases/frmwypadkiprzypracyposzkodzusedit.h"
#include "accidents/cases/caserules.h"

#include "framework/choosers.h"
#include "framework/formbuilder.h"
#include "framework/picker.h"

#include <QLabel>

namespace Ochronix {

static const PickerSpec &zusPicker()
{
    static const PickerSpec spec{
        .lookup = QStringLiteral("SELECT ULICA, KOD_POCZTOWY, MIEJSCOWOSC, NUMER FROM ZAKLAD_UBEZP_SPOLECZNYCH "
                                 "WHERE ID_ZAKLAD_UBEZP_SPOLECZNYCH = :ID_ZAKLAD_UBEZP_SPOLECZNYCH"),
        .chooser = [](TfrmBaseWindow &owner) -> TfrmBaseGridWindow * {
            return Choosers::createList(QStringLiteral("frmZakladUbezpSpolecznych"), owner.Database(), owner.UserID(),
                                        0, &owner);
        },
        .shown = {{QStringLiteral("Ulica:")},
                  {QStringLiteral("Kod pocztowy:")},
                  {QStringLiteral("Miejscowość:")},
                  {QStringLiteral("Numer:")}},
        .chooseCaption = QStringLiteral("Dodaj"),
        .chooseHint = QStringLiteral("Wybierz oddział Zakładu Ubezpieczeń Społecznych"),
        .clearCaption = QStringLiteral("Usuń"),
        .gridColumns = 2,
    };
    return spec;
}

TfrmWypadkiPrzyPracyPoszkodZUSEdit::TfrmWypadkiPrzyPracyPoszkodZUSEdit(Connection &database, int userID,
                                                                       QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmWypadkiPrzyPracyPoszkodZUSEdit"));
    setWindowTitle(QStringLiteral("Pismo do ZUS."));
    SetTableName(QStringLiteral("WYPADKI_PP_ZUS"));
    SetForeignKeyName(QStringLiteral("ID_WYPADKI_PP_POSZKOD"));
    AddExtraField(QStringLiteral("SKLADKI_ZUS"));
    FormBuilder form(this);
    form.Group("gbMiejsce", {}, 2);
    form.Add({{.name = "edMiejscowosc", .column = "MIEJSCOWOSC", .caption = QStringLiteral("Miejscowość:")},
              {.name = "dtpData", .column = "DATA", .caption = QStringLiteral("Dzień:"), .kind = FieldKind::Date}});
    form.Group("gbZus", QStringLiteral("Zakład Ubezpieczeń Społecznych"));
    form.Add(pickZus,
             {.name = "Zus",
              .column = "ID_ZAKLAD_UBEZP_SPOLECZNYCH",
              .caption = QStringLiteral("Id:"),
              .kind = FieldKind::Picker,
              .picker = &zusPicker()});
    form.Group("gbWniosek", {}, 1, {.stretch = 1});
    form.Add({.name = "memWniosek", .column = "WNIOSEK", .kind = FieldKind::Memo});
    form.Group("gbZalaczniki", QStringLiteral("Załączniki"));
    auto *zalaczniki = new QLabel(CaseRules::ZusAttachments().join(QLatin1Char('\n')));
    zalaczniki->setObjectName(QStringLiteral("lblZalaczniki"));
    form.AddWidget(zalaczniki);
    form.Group("gbSwiadczenie", {}, 1, {.stretch = 1});
    form.Add({.name = "memSwiadczenie",
              .column = "SWIADCZENIE",
              .caption = QStringLiteral("Przyznane świadczenia ZUS (do rejestru):"),
              .kind = FieldKind::Memo,
              .captionAbove = true});
}

void TfrmWypadkiPrzyPracyPoszkodZUSEdit::NewRecord()
{
    m_skladki = 0;
}

QVariant TfrmWypadkiPrzyPracyPoszkodZUSEdit::GetExtraFieldValue(const QString &column)
{
    if (column == QLatin1String("SKLADKI_ZUS"))
        return m_skladki.isValid() ? m_skladki : QVariant(0);
    return TfrmBaseEditWindow::GetExtraFieldValue(column);
}

void TfrmWypadkiPrzyPracyPoszkodZUSEdit::SetExtraFieldValue(const QString &column, const QVariant &value)
{
    if (column == QLatin1String("SKLADKI_ZUS"))
        m_skladki = value;
    else
        TfrmBaseEditWindow::SetExtraFieldValue(column, value);
}

} // namespace Ochronix
