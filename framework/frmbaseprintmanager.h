#pragma once
// TfrmBasePrintManager: the check-list of the documents one record can print (a training, an
// accident case, the issues of protective equipment). At the top "Przed wydrukiem pokaż podgląd
// wydruku" (from the setting "PrintPreview", ticked when it is missing), "Zaznacz wszystkie"
// and "Odznacz wszystkie"; the items in a scrolling area, each a tick box and - unless said
// otherwise - a "Drukuj teraz" button; at the bottom "Drukuj zaznaczone" and "Zamknij".
//
//     AddItem({.caption = "Dziennik szkoleń", .templateFile = "Dziennik szkoleń.fr3", .key = id,
//              .enabled = RowExists("SELECT FIRST 1 1 FROM BHP_SZKOLENIA WHERE ...", {...})});
//     AddHeading("Zaświadczenia o szkoleniu BHP :");
//     AddItemsFromQuery("SELECT ID_BHP_SZKOLENIA_UCZESTN, IMIE, NAZWISKO FROM ...", {...},
//                       "Zaświadczenie ze szkolenia BHP.fr3",
//                       [](const QSqlRecord &r) { return r.value(1).toString() + ' ' + r.value(2).toString(); });
//     CheckAll();
//
// Items made from a query (one per child row) carry the row's key (its first column); fixed
// items carry the record's key and are enabled by a condition. "Zaznacz wszystkie" ticks every
// enabled item, "Odznacz wszystkie" unticks every item (the preview box is never touched).
// "Drukuj zaznaczone" runs BeforePrintChecked, then prints the ticked enabled items in their
// order (by printRank first, when items set one); a print goes to the print library with the
// item's template and key, as a preview when
// the preview box is ticked, and the dialog mode of the setting "ShowPrntDialog".

#include "core/connection.h"
#include "framework/frmbasewindow.h"

#include <QList>
#include <QSqlRecord>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace Ochronix {

struct PrintItem
{
    QString caption;
    QString templateFile;
    int key = 0;
    QString hint = {};
    bool enabled = true;
    /// Whether the item has its own "Drukuj teraz" button.
    bool printNow = true;
    /// Where "Drukuj zaznaczone" prints it when that differs from the shown order: lower ranks
    /// first, items of one rank in their shown order.
    int printRank = 0;
};

class TfrmBasePrintManager : public TfrmBaseWindow
{
    Q_OBJECT
public:
    TfrmBasePrintManager(Connection &database, int userID, QWidget *parent = nullptr);

    /// Adds an item; returns its index.
    int AddItem(const PrintItem &item);
    QLabel *AddHeading(const QString &text);
    /// One item per row of a query (its first column the key); returns how many were added.
    int AddItemsFromQuery(const QString &sql, const NamedParams &params, const QString &templateFile,
                          const std::function<QString(const QSqlRecord &)> &caption,
                          const std::function<QString(const QSqlRecord &)> &hint = {}, bool printNow = true);
    /// Whether a query finds a row (the condition of a fixed item).
    bool RowExists(const QString &sql, const NamedParams &params) const;

    int ItemCount() const { return int(m_items.size()); }
    const PrintItem &Item(int index) const { return m_items[index]; }
    QCheckBox *ItemBox(int index) const { return m_boxes.value(index); }
    QPushButton *ItemPrintButton(int index) const { return m_printButtons.value(index); }
    void SetItemEnabled(int index, bool enabled);
    /// Where "Drukuj zaznaczone" prints an item (PrintItem::printRank).
    void SetItemRank(int index, int rank);
    bool IsChecked(int index) const;

    void CheckAll();
    void UncheckAll();
    /// Prints one item now.
    void PrintItemNow(int index);
    /// Prints the ticked enabled items in their order (by printRank, then as shown).
    void PrintChecked();
    bool Preview() const;
    /// The one printout "Drukuj zaznaczone" prints, the ticks selecting its rows.
    void SetSelectionPrintout(const QString &templateFile, int key);

    QCheckBox *cbPodglad = nullptr;
    QPushButton *btnZaznaczWszystkie = nullptr;
    QPushButton *btnOdznaczWszystkie = nullptr;
    QPushButton *btnDrukujZaznaczone = nullptr;
    QPushButton *btnZamknij = nullptr;

protected:
    /// Run by "Drukuj zaznaczone" before printing (writing the ticks back, ...).
    virtual void BeforePrintChecked() { }
    /// Prints a template for a key (the print library); tests and special windows override it.
    virtual void PrintTemplate(const QString &templateFile, int key);

private:
    void updateButtons();

    QList<PrintItem> m_items;
    QList<QCheckBox *> m_boxes;
    QList<QPushButton *> m_printButtons;
    QWidget *m_itemsPanel = nullptr;
    QVBoxLayout *m_itemsLayout = nullptr;
    QString m_selectionTemplate;
    int m_selectionKey = 0;
};

} // namespace Ochronix
