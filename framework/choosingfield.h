#pragma once
// A choosing field of an edit window: a link to a row of another table, held as that row's key
// in a hidden, read-only "Id:" field bound to the link column, with read-only fields beside it
// showing the linked row, a button that opens the row's list window for choosing and "Wyczyść",
// which empties key and display (the link column is then saved as NULL).
//
//     auto *zawod = new ChoosingField(edIdZawod, {edKodZawodu, edZawod}, this);
//     zawod->SetLookup(ChoosingField::QueryLookup(Database(),
//         "SELECT KOD, NAZWA FROM ZAWOD WHERE ID_ZAWOD = :ID_ZAWOD", "ID_ZAWOD"));
//     zawod->SetChooser([this](QWidget *parent) { return new TfrmZawod(Database(), UserID(),
//                                                                      TModeType::mtSelected, parent); });
//     zawod->SetButtons(btnWybierzZawod, btnWyczyscZawod);
//     ...after the generic load: zawod->Refresh();
//
// Choosing opens the list window in choosing mode positioned on the current key; when the user
// chooses a row the link is first cleared, then the key (the chosen row's first column) is set
// and the shown fields are filled by the lookup, or - with SetShownFromChosenRow - taken from
// the chosen row's columns. Closing the list without choosing changes nothing. A key whose row
// no longer exists shows empty fields and is kept.

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <functional>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace Ochronix {

class Connection;
class TfrmBaseGridWindow;

class ChoosingField : public QObject
{
    Q_OBJECT
public:
    /// Creates the list window to choose from (in mode mtSelected), owned by the caller.
    using Chooser = std::function<TfrmBaseGridWindow *(QWidget *parent)>;
    /// The values of the shown fields for a key, in their order (an empty list: no row).
    using Lookup = std::function<QList<QVariant>(const QVariant &key)>;

    ChoosingField(QLineEdit *idField, const QList<QLineEdit *> &shownFields, QWidget *owner);

    void SetChooser(Chooser chooser) { m_chooser = std::move(chooser); }
    void SetLookup(Lookup lookup) { m_lookup = std::move(lookup); }
    /// Takes the shown fields from these columns of the chosen row (each only when not NULL).
    void SetShownFromChosenRow(const QStringList &columns) { m_rowColumns = columns; }
    /// Connects the choose and the clear button (either may be nullptr).
    void SetButtons(QAbstractButton *choose, QAbstractButton *clear);

    /// The linked key; an invalid QVariant when the link is empty.
    QVariant Key() const;
    /// Sets the key and fills the shown fields.
    void SetKey(const QVariant &key);
    /// Fills the shown fields for the current key (emptied when there is none).
    void Refresh();
    /// Empties the key and the shown fields ("Wyczyść").
    void Clear();
    /// Opens the chooser; true when a row was chosen.
    bool Choose();

    QLineEdit *IdField() const { return m_idField; }
    QList<QLineEdit *> ShownFields() const { return m_shown; }

    /// A lookup running one query with the key as its one parameter; its columns fill the shown
    /// fields in order (NULL as empty text).
    static Lookup QueryLookup(Connection &connection, const QString &sql, const QByteArray &parameter);

Q_SIGNALS:
    /// The key was set, chosen or cleared.
    void Changed();

private:
    void fill(const QList<QVariant> &values);

    QLineEdit *m_idField;
    QList<QLineEdit *> m_shown;
    QWidget *m_owner;
    Chooser m_chooser;
    Lookup m_lookup;
    QStringList m_rowColumns;
};

} // namespace Ochronix
