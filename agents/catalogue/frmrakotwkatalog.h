#pragma once
// "Informacje o czynnikach rakotwórczych": the yearly information on carcinogenic agents of one
// business entity, kept in catalogues. Three grids in step, one below the other:
//  - the catalogues (INFORMACJE_CZYNN_RAKOTW);
//  - the position rows of the current catalogue (INFORMACJE_CZYNN_STANOW), "Czynnik na" a
//    position where carcinogenic factors occur, "Proces na" one where a process emits them;
//  - the exposures of the current position row: chemical substances, biological agents and
//    ionising radiation (with its sources, edited in the radiation window).
// The level the commands act on is the grid last used, by mouse or keyboard. "Dodaj" drops down
// the add commands of every level; an exposure is added to the current position row, a position
// row to the current catalogue. "Czynniki rakotwórcze" opens the general information of the
// current catalogue (one RAKOTWORCZE row, created at its first "OK").
//
// Rows below a deleted row go with it (the schema's cascades); the question says how many. A
// delete the database refuses is rolled back and reported, and nothing changes.
//
// The documents window embeds it (mtFrame) through the module registry ("frmRakotwKatalog").

#include "framework/frmbasegridwindow.h"

class QTableView;

namespace Ochronix {

class RecordListModel;

enum class TSelectedType { stKatalog, stCzynnik, stProces, stCzynnSubst, stCzynnBiolog, stCzynnProm };

class TfrmRakotwKatalog : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmRakotwKatalog(Connection &database, int userID, int entityID, TModeType mode = TModeType::mtFrame,
                      QWidget *parent = nullptr);

    TSelectedType SelectedType() const { return FSelectedType; }
    int KatalogSelectedRowId() const { return FKatalogSelectedRowId; }
    int CzynnSubstSelectedRowId() const { return FCzynnSubstSelectedRowId; }

    /// Reads the three levels again, keeping the current row of each.
    void RefreshAll();

    QTableView *gridStanowiska = nullptr;
    QTableView *gridNarazenia = nullptr;
    RecordListModel *Stanowiska() const { return m_positions; }
    RecordListModel *Narazenia() const { return m_exposures; }

    QAction *actDodajKatalog = nullptr;
    QAction *actDodajCzynnik = nullptr;
    QAction *actDodajProces = nullptr;
    QAction *actDodajSubstancje = nullptr;
    QAction *actDodajBiolog = nullptr;
    QAction *actDodajPromieniowanie = nullptr;
    QAction *actCzynnikiRakotworcze = nullptr;

protected:
    void actAddExecute() override;
    void actEditExecute() override;
    void actDeleteExecute() override;
    void gridDblClick() override;
    void RefreshData() override;
    void runListQuery() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setLevel(QTableView *view);
    void catalogueMoved();
    void positionMoved();
    void exposureMoved();
    void loadPositions(const QVariant &keepKey);
    void loadExposures(const QVariant &keepId, const QVariant &keepKind);
    void addCatalogue();
    void addPosition(int kind);
    void addExposure(TSelectedType type);
    void openGeneralInformation();
    bool openEdit(TfrmBaseEditWindow *window, int key, const QString &foreignKey, const QVariant &foreignValue);
    QVariant positionValue(const QString &field) const;
    QVariant exposureValue(const QString &field) const;

    int FPodmiotGospodarczyId;
    TSelectedType FSelectedType = TSelectedType::stKatalog;
    int FKatalogSelectedRowId = 0;
    int FCzynnSubstSelectedRowId = 0;
    RecordListModel *m_positions = nullptr;
    RecordListModel *m_exposures = nullptr;
    bool m_refreshing = false;
};

} // namespace Ochronix
