#pragma once
// The case-level pages of the accident-at-work case window that are not plain bound fields:
// the notification to the health-and-safety unit and the site inspection (embedded editors of
// their one row), the witnesses (one tab and editor each) and the photographs of the site. Each
// is a part of the case's save (savepart.h): written in the case's transaction, rolled back with
// it, and saved again without duplicates.

#include "accidents/cases/witnessedit.h"
#include "framework/detailgrid.h"
#include "framework/editortabs.h"
#include "framework/frmbaseeditwindow.h"

#include <QByteArray>
#include <QList>
#include <QWidget>

#include <functional>

class QCheckBox;
class QLineEdit;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace Ochronix {

class DateEdit;
class FormBuilder;

/// Rows of a case window's form that hold parts: an empty host widget for an embedded editor, a
/// page control for one tab per person.
namespace CasePages {
QWidget *Host(FormBuilder &form, const char *name);
QTabWidget *Tabs(FormBuilder &form, const char *name);
} // namespace CasePages

/// "Zgłoszenie do komórki BHP" (WYPADKI_PP_ZGLOSZ, one row per case): the tick enables the
/// fields; unticked, a stored notification is deleted at the save.
class TZgloszenieBhpEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TZgloszenieBhpEdit(Connection &database, int userID, QWidget *parent = nullptr);
    QCheckBox *cbZgloszenie = nullptr;

    void SavePart(const QVariant &parentKey) override;
    void SaveRolledBack() override;
    void SaveCommitted() override;

protected:
    void LoadData() override;

private:
    void enableFields();
    bool m_deleted = false;
    bool m_saved = false;
};

/// "Protokół z oględzin miejsca wypadku" (WYPADKI_PP_PROTOKOL, one row per case, under the
/// column spelled ID_WYPADKU_PRZY_PRACY); a new record starts from the description template,
/// selected whole when the field is entered untouched so that typing replaces it.
class TOgledzinyEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TOgledzinyEdit(Connection &database, int userID, QWidget *parent = nullptr);

protected:
    void NewRecord() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

/// The witnesses of a case of any kind: one tab per witness with its editor (editortabs.h); a
/// removed tab is only hidden until the save deletes its row.
class TSwiadkowieTabs : public TEditorTabs
{
    Q_OBJECT
public:
    using Factory = std::function<TWitnessEdit *(QWidget *page)>;
    /// The witnesses in `table` under `caseColumn`, each edited by what `create` makes.
    TSwiadkowieTabs(TfrmBaseWindow *owner, const QString &table, const QString &caseColumn, const Factory &create,
                    const QString &addCaption = QStringLiteral("Dodaj kolejnego świadka"), QWidget *parent = nullptr);
    /// The witnesses of an accident at work.
    static TSwiadkowieTabs *OfWorkAccident(TfrmBaseWindow *owner, int entityID);

    /// "Dodaj kolejnego świadka".
    TWitnessEdit *AddWitness();
    QList<TWitnessEdit *> Witnesses() const;

    QTabWidget *pcSwiadki = nullptr;
    QPushButton *btnDodajSwiadka = nullptr;
    QPushButton *btnUsunSwiadka = nullptr;
};

/// The post-accident team (WYPADKI_PP_ZESPOL): place and date of the appointment and the day
/// from which the team is appointed (written to every member row), and the members' grid, the
/// chairman on line 1. A date that is no date stops the save with a message naming the field.
class TZespolPowypadkowy
    : public QWidget
    , public TSavePart
{
    Q_OBJECT
public:
    TZespolPowypadkowy(TfrmBaseWindow *owner, QWidget *parent = nullptr);

    void Load(int caseKey);
    /// "Powiększ zespół powypadkowy".
    int AddMember();
    TDetailGrid *Grid() const { return m_grid; }

    QString PartCaption() const override { return QStringLiteral("Zespół powypadkowy"); }
    bool ValidateForSave() override;
    void SavePart(const QVariant &parentKey) override;
    void SaveRolledBack() override { m_grid->SaveRolledBack(); }
    void SaveCommitted() override { m_grid->SaveCommitted(); }

    QLineEdit *edMiasto = nullptr;
    DateEdit *dtpMiastoData = nullptr;
    DateEdit *dtpData = nullptr;

private:
    void resetFunctions();

    TfrmBaseWindow *m_owner;
    TDetailGrid *m_grid;
    bool m_resetting = false;
};

/// Photographs and sketches of the accident site (WYPADKI_PP_FOTO): JPEG bytes kept unchanged.
class TZdjecia
    : public QWidget
    , public TSavePart
{
    Q_OBJECT
public:
    TZdjecia(TfrmBaseWindow *owner, QWidget *parent = nullptr);

    void Load(int caseKey);
    /// "Dodaj zdjęcie": asks for a JPEG file and its description.
    void AddFromFile();
    /// Adds a picture (bytes of a JPEG file) with its description and selects it.
    void AddPicture(const QByteArray &bytes, const QString &description);
    /// "Usuń zdjęcie": marks the selected picture; it goes at the save.
    void RemoveSelected();
    int Count() const { return int(m_pictures.size()); }

    QString PartCaption() const override { return QStringLiteral("Zdjęcia miejsca wypadku"); }
    void SavePart(const QVariant &parentKey) override;
    void SaveRolledBack() override;

    QListWidget *lbZdjecia = nullptr;
    QLabel *imgZdjecie = nullptr;

private:
    struct Picture
    {
        QString description;
        QByteArray bytes;
        int key = 0;
        bool toDelete = false;
    };
    void showSelected();

    TfrmBaseWindow *m_owner;
    QList<Picture> m_pictures;
    QList<Picture> m_beforeSave;
};

} // namespace Ochronix
