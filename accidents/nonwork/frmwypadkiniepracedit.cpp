/*
 * Edits one non-work accident of a business entity across five pages: report, injured persons,
 * witnesses, inspection protocol and accident cards. Injured persons and witnesses are tab sets
 * with one editor per child row keyed by ID_WYPADKI_NIEPRACOWN. Each injured tab has a companion
 * card tab in pcKarty, and the protocol is its own edit window embedded in a page. LoadData loads
 * the accident and then hands its key to the children. Accept refuses while any injured person is
 * incomplete, then syncs the count and saves, with the parts written in the order they were added.
 */
#include "accidents/nonwork/frmwypadkiniepracedit.h"
#include "accidents/cases/casepages.h"
#include "accidents/nonwork/nonworkeditors.h"

#include "core/messageservice.h"
#include "framework/editortabs.h"
#include "framework/formbuilder.h"

#include <QSpinBox>
#include <QTabWidget>

namespace Ochronix {

TfrmWypadkiNiepracEdit::TfrmWypadkiNiepracEdit(int entityID, int userID, Connection &database, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmWypadkiNiepracEdit"));
    setWindowTitle(QStringLiteral("Wypadki niepracownicze - edycja"));
    SetTableName(QStringLiteral("WYPADKI_NIEPRACOWN"));
    SetForeignKeyName(QStringLiteral("ID_PODMIOT_GOSPODARCZY"));
    // A new accident is tied to the entity given at construction.
    SetForeignKeyValue(entityID);
    FormBuilder form(this);

    form.Page("tsZgloszenie", QStringLiteral("Zgłoszenie wypadku"));
    form.Group("gbWypadek", {}, 2);
    // Both accident-type lists start with an empty item, so no type may be chosen.
    form.Add({{.name = "dtpDataZajscia",
               .column = "DATA_ZAJSCIA",
               .caption = QStringLiteral("Data zajścia wypadku:"),
               .kind = FieldKind::Date},
              {.name = "edGodzinaWypadku",
               .column = "GODZINA_WYPADKU",
               .caption = QStringLiteral("Godzina wypadku:"),
               .filter = KeyFilter::NumericTime},
              {.name = "edNrAktDochodzenia",
               .column = "NR_AKT_DOCHODZENIA",
               .caption = QStringLiteral("Nr akt. dochodzenia:")},
              {.name = "seLiczbaPoszkodow", .column = "LICZBA_POSZKODOW", .kind = FieldKind::Spin, .hidden = true},
              {.name = "cbRodzajWypadku",
               .column = "RODZAJ_WYPADKU",
               .caption = QStringLiteral("Rodzaj wypadku:"),
               .kind = FieldKind::FixedList,
               .items = {QString(), QStringLiteral("indywidualny"), QStringLiteral("zbiorowy")}},
              {.name = "cbRodzajWypadku2",
               .column = "RODZAJ_WYPADKU_2",
               .kind = FieldKind::FixedList,
               .items = {QString(), QStringLiteral("ciężki"), QStringLiteral("śmiertelny"),
                         QStringLiteral("powodujący czasową niezdolność do pracy")}},
              {.name = "edMiejsceWypadku",
               .column = "MIEJSCE_WYPADKU",
               .caption = QStringLiteral("Miejsce wypadku:"),
               .span = 2},
              {.name = "memOpisWypadku",
               .column = "OPIS_WYPADKU",
               .caption = QStringLiteral("Opis wypadku i skutków:"),
               .kind = FieldKind::Memo,
               .span = 2,
               .captionAbove = true}});
    // The hidden, disabled spin box holds the number of injured persons. It is set from the tab
    // count, never typed, and its range allows up to 100000.
    seLiczbaPoszkodow = qobject_cast<QSpinBox *>(form.Field("seLiczbaPoszkodow"));
    seLiczbaPoszkodow->setRange(0, 100000);
    seLiczbaPoszkodow->setEnabled(false);
    form.Group("gbZglosil", QStringLiteral("Wypadek zgłosił"), 2);
    form.Add({{.name = "edImieZglosil", .column = "IMIE_ZGLOSIL", .caption = QStringLiteral("Imię:")},
              {.name = "edNazwiskoZglosil", .column = "NAZWISKO_ZGLOSIL", .caption = QStringLiteral("Nazwisko:")},
              {.name = "edAdresZglosil",
               .column = "ADRES_ZGLOSIL",
               .caption = QStringLiteral("Adres zamieszkania:"),
               .span = 2},
              {.name = "cbSposobZgloszenia",
               .column = "SPOSOB_ZGLOSZENIA",
               .caption = QStringLiteral("Sposób zgłoszenia:"),
               .kind = FieldKind::List,
               .items = {QString(), QStringLiteral("osobiście"), QStringLiteral("telefonicznie"),
                         QStringLiteral("faxem"), QStringLiteral("telegraficznie")}},
              {.name = "dtpDataZgloszenia",
               .column = "DATA_ZGLOSZENIA",
               .caption = QStringLiteral("Data zgłoszenia:"),
               .kind = FieldKind::Date}});

    form.Page("tsPoszkodowani", QStringLiteral("Poszkodowani w wypadku"));
    form.Group("gbPoszkodowani", {}, 1, {.stretch = 1});
    // Each new injured tab gets its own editor. UserID() and Database() are read when the tab is
    // created, and entityID is captured from the constructor.
    poszkodowani = new TEditorTabs(this,
                                   {.table = QStringLiteral("WYPADKI_NP_POSZK"),
                                    .key = QStringLiteral("ID_WYPADKI_NP_POSZK"),
                                    .foreignKey = QStringLiteral("ID_WYPADKI_NIEPRACOWN"),
                                    .create = [this, entityID](QWidget *page) -> TfrmBaseEditWindow * {
                                        return new TfrmWypadkiNiepracPoszkodEdit(entityID, UserID(), Database(), page);
                                    },
                                    .newCaption = QStringLiteral("Nowy poszkodowany"),
                                    .addCaption = QStringLiteral("Dodaj poszkodowanego"),
                                    .removeCaption = QStringLiteral("Usuń wybranego poszkodowanego"),
                                    .partCaption = QStringLiteral("Poszkodowani w wypadku"),
                                    .tabsName = QStringLiteral("pcPoszkodowani")});
    poszkodowani->setObjectName(QStringLiteral("pnlPoszkodowani"));
    form.AddWidget(poszkodowani);

    form.Page("tsSwiadkowie", QStringLiteral("Świadkowie"));
    form.Group("gbSwiadkowie", {}, 1, {.stretch = 1});
    // Witness tabs over WYPADKI_NP_SWIADKOWIE, linked by the same accident key.
    swiadkowie = new TSwiadkowieTabs(
        this, QStringLiteral("WYPADKI_NP_SWIADKOWIE"), QStringLiteral("ID_WYPADKI_NIEPRACOWN"),
        [this, entityID](QWidget *page) -> TWitnessEdit * {
            return new TfrmWypadkiNiepracSwiadekEdit(entityID, UserID(), Database(), page);
        },
        QStringLiteral("Dodaj świadka"));
    form.AddWidget(swiadkowie);

    form.Page("tsProtokol", QStringLiteral("Protokół z oględzin miejsca wypadku"));
    form.Group("gbProtokol", {}, 1, {.stretch = 1});
    // The protocol is a separate edit window placed inside the host widget named pnlProtokol.
    frmProtokol = new TfrmWypadkiNiepracProtokolEdit(entityID, userID, database);
    frmProtokol->EmbedIn(CasePages::Host(form, "pnlProtokol"));

    // tsKarty is kept so the page-change handler can recognise the cards page.
    QWidget *tsKarty = form.Page("tsKarty", QStringLiteral("Karty wypadku"));
    form.Group("gbKarty", {}, 1, {.stretch = 1});
    pcKarty = CasePages::Tabs(form, "pcKarty");
    // Pairs the card tabs with the injured tabs, giving pcKarty a factory for card editors
    // captioned "Karta wypadku".
    poszkodowani->SetCompanion(
        pcKarty,
        [this](QWidget *page) -> TfrmBaseEditWindow * {
            return new TfrmWypadkiNiepracPoszkodKartaEdit(Database(), UserID(), page);
        },
        QStringLiteral("Karta wypadku"));

    SetPageNavigation();
    // Entering the cards page always shows the first card. The count check skips this when there
    // are no cards.
    connect(PageControl(), &QTabWidget::currentChanged, this, [this, tsKarty](int) {
        if (PageControl()->currentWidget() == tsKarty && pcKarty->count() > 0)
            pcKarty->setCurrentIndex(0);
    });
    // Keeps the hidden count in step as injured tabs are added or removed.
    connect(poszkodowani, &TEditorTabs::CountChanged, seLiczbaPoszkodow, &QSpinBox::setValue);

    // The parts of the save, in the order they are written (each person followed by his card).
    AddSavePart(poszkodowani);
    AddSavePart(swiadkowie);
    AddSavePart(frmProtokol);
}

void TfrmWypadkiNiepracEdit::LoadData()
{
    TfrmBaseEditWindow::LoadData();
    // The children load by the accident key. For a new accident IndexID() is 0, and the protocol
    // receives a null QVariant instead of 0.
    poszkodowani->Load(IndexID());
    swiadkowie->Load(IndexID());
    frmProtokol->BindToParent(IndexID() == 0 ? QVariant() : QVariant(IndexID()));
    // Every load reopens the window on the report page.
    if (PageControl()->count() > 0)
        PageControl()->setCurrentIndex(0);
}

bool TfrmWypadkiNiepracEdit::Accept()
{
    // Returns false without calling the base Accept, so nothing is saved while any injured person
    // lacks a surname.
    if (!poszkodowani->AllComplete()) {
        messages().information(this,
                               QStringLiteral("Niektórzy z poszkodowanych nie mają wypełnionych wymaganych danych. "
                                              "Wszyscy poszkodowani muszą mieć podane nazwiska."),
                               QStringLiteral("Wypełnianie danych"));
        return false;
    }
    // The count is set again just before saving, so the stored LICZBA_POSZKODOW matches the tabs
    // even when no CountChanged was emitted since loading.
    seLiczbaPoszkodow->setValue(poszkodowani->Count());
    return TfrmBaseEditWindow::Accept();
}

} // namespace Ochronix
