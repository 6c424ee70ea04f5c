#include "company/entities/frmurzad.h"

#include "framework/formbuilder.h"

#include <QLineEdit>

namespace Ochronix {

TfrmUrzad::TfrmUrzad(Connection &database, int userID, TModeType mode, QWidget *parent, const QString &name,
                     const QString &caption, const QString &table)
    : TfrmBaseGridWindow(database, userID, mode, parent)
    , m_table(table)
{
    setObjectName(name);
    setWindowTitle(caption);
    checkIdentifier(table);
    SetListQuery(QStringLiteral("select * from ") + table);
    AddColumn(QStringLiteral("MIEJSCOWOSC"), QStringLiteral("Miejscowość"));
    AddColumn(QStringLiteral("KOD_POCZTOWY"), QStringLiteral("Kod pocztowy"));
    AddColumn(QStringLiteral("ULICA"), QStringLiteral("Ulica"));
    AddColumn(QStringLiteral("NUMER"), QStringLiteral("Numer"));
    SetCheckReferencesOnDelete(true);
}

TfrmUrzadEdit::TfrmUrzadEdit(Connection &database, int userID, QWidget *parent, const QString &name,
                             const QString &caption, const QString &table)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(name);
    setWindowTitle(caption);
    SetTableName(table);
    FormBuilder form(this);
    form.Add(edUlica, {.name = "edUlica", .column = "ULICA", .caption = QStringLiteral("Ulica:"), .width = 35});
    form.Add(edNumer, {.name = "edNumer", .column = "NUMER", .caption = QStringLiteral("Numer:")});
    form.Add(edKodPocztowy,
             {.name = "edKodPocztowy",
              .column = "KOD_POCZTOWY",
              .caption = QStringLiteral("Kod pocztowy:"),
              .kind = FieldKind::PostCode});
    form.Add(edMiejscowosc,
             {.name = "edMiejscowosc", .column = "MIEJSCOWOSC", .caption = QStringLiteral("Miejscowość:")});
}

// The constructors of the five pairs: object names, caption and table.
#define OCHRONIX_AUTHORITY(List, Edit, name, table, caption)                                                           \
    Edit::Edit(Connection &database, int userID, QWidget *parent)                                                      \
        : TfrmUrzadEdit(database, userID, parent, QStringLiteral(name "Edit"), QStringLiteral(caption " - edycja"),    \
                        QStringLiteral(table))                                                                         \
    { }                                                                                                                \
    List::List(Connection &database, int userID, TModeType mode, QWidget *parent)                                      \
        : TfrmUrzad(database, userID, mode, parent, QStringLiteral(name), QStringLiteral(caption),                     \
                    QStringLiteral(table))                                                                             \
    {                                                                                                                  \
        SetEditWindow<Edit>(QStringLiteral(table));                                                                    \
    }

OCHRONIX_AUTHORITY(TfrmSadPracy, TfrmSadPracyEdit, "frmSadPracy", "SAD_PRACY", "Sąd pracy")
OCHRONIX_AUTHORITY(TfrmProkuraturaRejonowa, TfrmProkuraturaRejonowaEdit, "frmProkuraturaRejonowa",
                   "PROKURATURA_REJONOWA", "Prokuratura rejonowa")
OCHRONIX_AUTHORITY(TfrmPanstwowaInspekcjaPracy, TfrmPanstwowaInspekcjaPracyEdit, "frmPanstwowaInspekcjaPracy",
                   "PANSTW_INSPEKCJA_PRACY", "Państwowa Inspekcja Pracy")
OCHRONIX_AUTHORITY(TfrmZUS, TfrmZUSEdit, "frmZUS", "ZAKLAD_UBEZP_SPOLECZNYCH", "Zakład Ubezpieczeń Społecznych")
OCHRONIX_AUTHORITY(TfrmFormUrzadStatystyczny, TfrmFormUrzadStatystycznyEdit, "frmFormUrzadStatystyczny",
                   "URZAD_STATYSTYCZNY", "Urząd Statystyczny")

#undef OCHRONIX_AUTHORITY

} // namespace Ochronix
