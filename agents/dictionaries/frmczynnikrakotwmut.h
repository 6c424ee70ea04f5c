#pragma once
// The dictionaries of agents: carcinogenic or mutagenic substances, mixtures, agents and
// processes (CZYNN_RAKOTW_MUTAGEN, chosen by the catalogue's exposures and the carcinogen
// register) and harmful biological agents (CZYNN_RAKOTW_MUTAGEN_B, chosen by the biological
// register). Both are listed by name and category, searched by any part of the name in any
// letter case ("Nazwa czynnika:"), and edited in one edit window opened on their table. The
// rows supplied with the database are the statutory lists (db/data).

#include "framework/frmbaseeditwindow.h"
#include "framework/frmbasegridwindow.h"
#include "framework/picker.h"

class QLineEdit;

namespace Ochronix {

class TfrmCzynnikRakotwMut : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmCzynnikRakotwMut(Connection &database, int userID, TModeType mode = TModeType::mtSelected,
                         QWidget *parent = nullptr);

    /// The agent as a key (ID_CZYNN_RAKOTW_MUTAGEN) with its name shown under the caption.
    static PickerSpec Picker(const QString &caption = QStringLiteral("Nazwa czynnika:"));
    /// The agent's name copied as text (the summary lists of the general information).
    static PickerSpec NamePicker();

    QLineEdit *edNazwa = nullptr;

protected:
    /// The dictionary of another table (the biological agents).
    TfrmCzynnikRakotwMut(Connection &database, int userID, TModeType mode, QWidget *parent, const QString &table);
    TfrmBaseEditWindow *CreateEditWindow() override;

private:
    QString m_table;
};

class TfrmCzynnikRakotwMutBiolog : public TfrmCzynnikRakotwMut
{
    Q_OBJECT
public:
    TfrmCzynnikRakotwMutBiolog(Connection &database, int userID, TModeType mode = TModeType::mtSelected,
                               QWidget *parent = nullptr);

    /// The biological agent as a key (ID_CZYNN_RAKOTW_MUTAGEN_B) with its name.
    static PickerSpec Picker();
};

class TfrmCzynnikRakotwMutEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmCzynnikRakotwMutEdit(Connection &database, int userID, const QString &table, QWidget *parent = nullptr);

    QLineEdit *edNazwa = nullptr;
    QLineEdit *edKategoria = nullptr;
};

} // namespace Ochronix
