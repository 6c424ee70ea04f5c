#pragma once
// List windows of two recurring shapes:
//
// TfrmBaseLinkListWindow - the items of a catalogue linked to one parent row (the protective
// equipment required on a position or due to an employee): the list shows the link rows joined
// with their items; "Dodaj" opens the catalogue for choosing and links the chosen item, "Popraw"
// opens it on the linked item and links the chosen one instead, "Usuń" deletes the link (the
// item stays in the catalogue). Links get their keys from the link table's generator.
//
//     SetListQuery("select l.ID_BHP_SRODKI_STANOW, ..., br.NAZWA from BHP_SRODKI_STANOW l ... "
//                  "where l.ID_STANOWISKA = :ID_STANOWISKA");
//     SetListParam("ID_STANOWISKA", positionID);
//     SetLink("BHP_SRODKI_STANOW", "ID_STANOWISKA", positionID, "ID_BHP_RODZAJ",
//             [](TfrmBaseWindow &owner) { return new TfrmBHPSrodkiWykaz(...mtSelected...); });
//
// A window that writes more with a link (an issue date) returns it from LinkValues, and
// prepares the catalogue in PrepareChooser.
//
// TfrmBaseCategoryListWindow - a list of categories above the grid of the items of the chosen
// category (the catalogue of protective equipment): the grid's query names the category's key
// as a parameter called like the first column of the category query; choosing a category shows
// its items, and without one the grid is empty.

#include "framework/frmbasegridwindow.h"
#include "framework/picker.h"

class QLabel;
class QListWidget;
class QSplitter;

namespace Ochronix {

class TfrmBaseLinkListWindow : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmBaseLinkListWindow(Connection &database, int userID, TModeType mode = TModeType::mtNormal,
                           QWidget *parent = nullptr);

    void SetLink(const QString &table, const QString &parentColumn, const QVariant &parentKey,
                 const QString &itemColumn, PickerSpec::Chooser chooser);
    QString LinkTable() const { return m_table; }
    QVariant ParentKey() const { return m_parentKey; }

    /// Links an item (a new link row); returns the link's key. Throws DatabaseError.
    int LinkItem(const QVariant &item, const NamedParams &values = {});
    /// Links another item in an existing link row. Throws DatabaseError.
    void RelinkItem(int linkKey, const QVariant &item, const NamedParams &values = {});

protected:
    void actAddExecute() override;
    void actEditExecute() override;
    /// Further columns written with the link, read from the chooser after it closed with a row.
    virtual NamedParams LinkValues(TfrmBaseGridWindow &chooser, bool adding);
    /// Prepares the chooser before it is shown (adding: no current item).
    virtual void PrepareChooser(TfrmBaseGridWindow &chooser, bool adding);

private:
    bool chooseAndLink(bool adding);

    QString m_table;
    QString m_parentColumn;
    QVariant m_parentKey;
    QString m_itemColumn;
    PickerSpec::Chooser m_chooser;
};

class TfrmBaseCategoryListWindow : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmBaseCategoryListWindow(Connection &database, int userID, TModeType mode = TModeType::mtNormal,
                               QWidget *parent = nullptr);

    /// "SELECT <key>, <name> FROM ... ORDER BY <name>" and the caption above the categories.
    void SetCategoryQuery(const QString &sql, const QString &caption);
    /// Reads the categories again, keeping the chosen one when it is still there.
    void ReloadCategories();
    /// Chooses a category (an invalid key: none) and shows its items.
    void SelectCategory(const QVariant &key);
    QVariant CurrentCategory() const;
    QString CurrentCategoryName() const;

    QLabel *lblKategorie = nullptr;
    QListWidget *lbKategorie = nullptr;
    QSplitter *spKategorie = nullptr;

Q_SIGNALS:
    void CategoryChanged(const QVariant &key);

protected:
    void FormShow() override;

private:
    void categoryChosen();

    QString m_categoryQuery;
    QString m_categoryParam;
    bool m_filling = false;
};

} // namespace Ochronix
