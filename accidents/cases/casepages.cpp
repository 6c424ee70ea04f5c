#include "accidents/cases/casepages.h"
#include "accidents/cases/caserules.h"
#include "accidents/cases/frmwypadkiprzypracyswiadekedit.h"

#include "core/connection.h"
#include "core/messageservice.h"
#include "framework/columnbinding.h"
#include "framework/detailgrid.h"
#include "framework/fields.h"
#include "framework/formbuilder.h"

#include <QCheckBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace Ochronix {

QWidget *CasePages::Host(FormBuilder &form, const char *name)
{
    auto *widget = new QWidget;
    widget->setObjectName(QLatin1String(name));
    form.AddWidget(widget);
    return widget;
}

QTabWidget *CasePages::Tabs(FormBuilder &form, const char *name)
{
    auto *tabs = new QTabWidget;
    tabs->setObjectName(QLatin1String(name));
    form.AddWidget(tabs);
    return tabs;
}

// --- Notification to the health-and-safety unit

TZgloszenieBhpEdit::TZgloszenieBhpEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmZgloszenieBhpEdit"));
    setWindowTitle(QStringLiteral("Zgłoszenie do komórki BHP"));
    SetTableName(QStringLiteral("WYPADKI_PP_ZGLOSZ"));
    SetForeignKeyName(QStringLiteral("ID_WYPADKI_PRZY_PRACY"));
    FormBuilder form(this);
    form.Group("gbZgloszenie", {}, 2);
    cbZgloszenie = new QCheckBox(QStringLiteral("Zgłoszenie do komórki BHP"));
    cbZgloszenie->setObjectName(QStringLiteral("cbZgloszenie"));
    form.AddWidget(cbZgloszenie, {}, 2);
    form.Add(
        {{.name = "edNazwaKomorki",
          .column = "NAZWA_KOMORKI",
          .caption = QStringLiteral("Zgłaszający wypadek:"),
          .filter = KeyFilter::CharsOnly},
         {.name = "dtpData", .column = "DATA", .caption = QStringLiteral("Data zgłoszenia:"), .kind = FieldKind::Date},
         {.name = "cbZgloszenieDo",
          .column = "ZGLOSZENIE_DO",
          .caption = QStringLiteral("Do:"),
          .kind = FieldKind::List,
          .items = {QString(), QStringLiteral("Inspektora BHP"), QStringLiteral("Specjalisty BHP")}},
         {.name = "edMiejscowosc", .column = "MIEJSCOWOSC", .caption = QStringLiteral("Miejscowość:")}});
    connect(cbZgloszenie, &QCheckBox::toggled, this, [this](bool on) {
        enableFields();
        if (!on && IndexID() != 0 && !IsLoading())
            ShowBalloonHint(cbZgloszenie, QStringLiteral("Usuniesz wcześniej wprowadzone zgłoszenie."));
    });
    enableFields();
}

void TZgloszenieBhpEdit::enableFields()
{
    for (const char *name : {"edNazwaKomorki", "dtpData", "cbZgloszenieDo", "edMiejscowosc"}) {
        QWidget *field = findChild<QWidget *>(QLatin1String(name));
        field->setEnabled(cbZgloszenie->isChecked());
        if (QLabel *label = Binding::labelFor(field))
            label->setEnabled(cbZgloszenie->isChecked());
    }
}

void TZgloszenieBhpEdit::LoadData()
{
    TfrmBaseEditWindow::LoadData();
    const QSignalBlocker block(cbZgloszenie);
    cbZgloszenie->setChecked(IndexID() != 0);
    enableFields();
}

void TZgloszenieBhpEdit::SavePart(const QVariant &parentKey)
{
    m_deleted = false;
    m_saved = cbZgloszenie->isChecked();
    if (m_saved) {
        TfrmBaseEditWindow::SavePart(parentKey);
        return;
    }
    if (IndexID() != 0) {
        execSql(Database(), QStringLiteral("DELETE FROM WYPADKI_PP_ZGLOSZ WHERE ID_WYPADKI_PP_ZGLOSZ=:ID"),
                {{"ID", IndexID()}});
        m_deleted = true;
    }
}

void TZgloszenieBhpEdit::SaveRolledBack()
{
    if (m_saved)
        TfrmBaseEditWindow::SaveRolledBack();
    m_deleted = false;
}

void TZgloszenieBhpEdit::SaveCommitted()
{
    if (m_deleted)
        SetIndexID(0);
    else if (m_saved)
        TfrmBaseEditWindow::SaveCommitted();
    m_deleted = false;
}

// --- Site inspection

TOgledzinyEdit::TOgledzinyEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmOgledzinyEdit"));
    setWindowTitle(QStringLiteral("Protokół z oględzin miejsca wypadku"));
    SetTableName(QStringLiteral("WYPADKI_PP_PROTOKOL"));
    SetForeignKeyName(QStringLiteral("ID_WYPADKU_PRZY_PRACY"));
    FormBuilder form(this);
    form.Group("gbOgledziny", {}, 2);
    form.Add({{.name = "dtpDataPrzeprowadzenia",
               .column = "DATA_PRZEPROWADZENIA",
               .caption = QStringLiteral("Data przeprowadzenia:"),
               .kind = FieldKind::Date},
              {.name = "edGodzina",
               .column = "GODZINA",
               .caption = QStringLiteral("Godzina przeprowadzenia:"),
               .filter = KeyFilter::NumericTime}});
    form.Group("gbOpis", {}, 1, {.stretch = 1});
    auto *memOpis = form.Add<QPlainTextEdit>({.name = "memOpisOgledzin", .column = "OPIS", .kind = FieldKind::Memo});
    memOpis->installEventFilter(this);
}

void TOgledzinyEdit::NewRecord()
{
    auto *memOpis = findChild<QPlainTextEdit *>(QStringLiteral("memOpisOgledzin"));
    memOpis->setPlainText(CaseRules::InspectionTemplate());
    memOpis->document()->setModified(false);
}

bool TOgledzinyEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        auto *memo = qobject_cast<QPlainTextEdit *>(watched);
        if (memo && !memo->document()->isModified())
            QTimer::singleShot(0, memo, [memo] { memo->selectAll(); });
    }
    return TfrmBaseEditWindow::eventFilter(watched, event);
}

// --- Witnesses

TSwiadkowieTabs::TSwiadkowieTabs(TfrmBaseWindow *owner, const QString &table, const QString &caseColumn,
                                 const Factory &create, const QString &addCaption, QWidget *parent)
    : TEditorTabs(owner,
                  {.table = table,
                   .key = QStringLiteral("ID_") + table,
                   .foreignKey = caseColumn,
                   .create = [create](QWidget *page) -> TfrmBaseEditWindow * { return create(page); },
                   .newCaption = QStringLiteral("Nowy świadek"),
                   .addCaption = addCaption,
                   .removeCaption = QStringLiteral("Usuń wybranego świadka"),
                   .partCaption = QStringLiteral("Informacje od świadków"),
                   .tabsName = QStringLiteral("pcSwiadki")},
                  parent)
    , pcSwiadki(pcTabs)
    , btnDodajSwiadka(btnDodaj)
    , btnUsunSwiadka(btnUsun)
{
    setObjectName(QStringLiteral("pnlSwiadkowie"));
    btnDodajSwiadka->setObjectName(QStringLiteral("btnDodajSwiadka"));
    btnUsunSwiadka->setObjectName(QStringLiteral("btnUsunSwiadka"));
}

TSwiadkowieTabs *TSwiadkowieTabs::OfWorkAccident(TfrmBaseWindow *owner, int entityID)
{
    return new TSwiadkowieTabs(owner, QStringLiteral("WYPADKI_PP_SWIADKOWIE"), QStringLiteral("ID_WYPADKI_PRZY_PRACY"),
                               [owner, entityID](QWidget *page) -> TWitnessEdit * {
                                   return new TfrmWypadkiPrzyPracySwiadekEdit(owner->Database(), owner->UserID(),
                                                                              entityID, page);
                               });
}

TWitnessEdit *TSwiadkowieTabs::AddWitness()
{
    return static_cast<TWitnessEdit *>(Add());
}

QList<TWitnessEdit *> TSwiadkowieTabs::Witnesses() const
{
    QList<TWitnessEdit *> windows;
    for (TfrmBaseEditWindow *window : Editors())
        windows << static_cast<TWitnessEdit *>(window);
    return windows;
}

// --- Post-accident team

static const QString chairman = QStringLiteral("Przewodniczący");
static const QString member = QStringLiteral("Członek");

TZespolPowypadkowy::TZespolPowypadkowy(TfrmBaseWindow *owner, QWidget *parent)
    : QWidget(parent)
    , m_owner(owner)
{
    setObjectName(QStringLiteral("pnlZespol"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *fields = new QGridLayout;
    edMiasto = new QLineEdit(this);
    edMiasto->setObjectName(QStringLiteral("edMiasto"));
    edMiasto->setMaxLength(60);
    dtpMiastoData = new DateEdit(this);
    dtpMiastoData->setObjectName(QStringLiteral("dtpMiastoData"));
    dtpData = new DateEdit(this);
    dtpData->setObjectName(QStringLiteral("dtpData"));
    fields->addWidget(new QLabel(QStringLiteral("Miejscowość:"), this), 0, 0);
    fields->addWidget(edMiasto, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Data:"), this), 0, 2);
    fields->addWidget(dtpMiastoData, 0, 3);
    fields->addWidget(new QLabel(QStringLiteral("Powołuje zespół powypadkowy z dniem:"), this), 1, 0, 1, 3);
    fields->addWidget(dtpData, 1, 3);
    fields->setColumnStretch(4, 1);
    layout->addLayout(fields);
    const QList<DetailColumn> columns{
        {.caption = QStringLiteral("Lp."), .kind = CellKind::RowNumber},
        {.field = QStringLiteral("FUNKCJA"),
         .caption = QStringLiteral("Funkcja"),
         .kind = CellKind::Choice,
         .items = {chairman, member},
         .counts = false},
        {.field = QStringLiteral("IMIE"), .caption = QStringLiteral("Imię")},
        {.field = QStringLiteral("NAZWISKO"), .caption = QStringLiteral("Nazwisko")},
        {.caption = QStringLiteral("Usuń"), .kind = CellKind::Delete},
        {.field = QStringLiteral("MIASTO"), .counts = false, .hidden = true},
        {.field = QStringLiteral("MIASTO_DATA"), .kind = CellKind::Date, .counts = false, .hidden = true},
        {.field = QStringLiteral("DATA"), .kind = CellKind::Date, .counts = false, .hidden = true},
    };
    m_grid = new TDetailGrid(owner, QStringLiteral("WYPADKI_PP_ZESPOL"), QStringLiteral("ID_WYPADKI_PRZY_PRACY"),
                             columns, this);
    m_grid->setObjectName(QStringLiteral("xsgZespol"));
    m_grid->SetPartCaption(PartCaption());
    m_grid->SetMinimumLines(2);
    // The chairman first, then the members in the order they were stored.
    m_grid->SetOrderBy(QStringLiteral("CASE WHEN FUNKCJA = 'Przewodniczący' THEN 0 ELSE 1 END, ID_WYPADKI_PP_ZESPOL"));
    layout->addWidget(m_grid, 1);
    auto *btnPowieksz = new QPushButton(QStringLiteral("Powiększ zespół powypadkowy"), this);
    btnPowieksz->setObjectName(QStringLiteral("btnPowiekszZespol"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnPowieksz);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(btnPowieksz, &QPushButton::clicked, this, [this] { AddMember(); });
    connect(m_grid, &TDetailGrid::Changed, this, &TZespolPowypadkowy::resetFunctions);
    Load(0);
}

void TZespolPowypadkowy::resetFunctions()
{
    // An emptied line takes its function back: chairman on line 1, member elsewhere.
    if (m_resetting)
        return;
    m_resetting = true;
    for (int line = 0; line < m_grid->LineCount(); ++line)
        if (m_grid->Text(line, QStringLiteral("FUNKCJA")).isEmpty() || m_grid->IsLineEmpty(line))
            m_grid->SetValue(line, QStringLiteral("FUNKCJA"), line == 0 ? chairman : member);
    m_resetting = false;
}

void TZespolPowypadkowy::Load(int caseKey)
{
    m_grid->Load(caseKey == 0 ? QVariant() : QVariant(caseKey));
    edMiasto->clear();
    dtpMiastoData->setDate(QDate());
    dtpData->setDate(QDate());
    if (m_grid->LineCount() > 0 && m_grid->Key(0).isValid()) {
        edMiasto->setText(m_grid->Text(0, QStringLiteral("MIASTO")));
        dtpMiastoData->setDate(m_grid->Value(0, QStringLiteral("MIASTO_DATA")).toDate());
        dtpData->setDate(m_grid->Value(0, QStringLiteral("DATA")).toDate());
    }
    resetFunctions();
}

int TZespolPowypadkowy::AddMember()
{
    const int line = m_grid->AddLine();
    m_grid->SetValue(line, QStringLiteral("FUNKCJA"), member);
    return line;
}

bool TZespolPowypadkowy::ValidateForSave()
{
    for (const auto &[field, name] : {std::pair<DateEdit *, QString>{dtpMiastoData, QStringLiteral("Data:")},
                                      {dtpData, QStringLiteral("Powołuje zespół powypadkowy z dniem:")}}) {
        if (field->isInvalid()) {
            messages().warning(m_owner,
                               QStringLiteral("Pole „%1” zespołu powypadkowego nie zawiera poprawnej daty: „%2”.\n"
                                              "Popraw datę (dd.mm.rrrr) albo wyczyść pole.")
                                   .arg(name, field->text()));
            TfrmBaseEditWindow::BringForward(field);
            return false;
        }
    }
    return m_grid->ValidateForSave();
}

void TZespolPowypadkowy::SavePart(const QVariant &parentKey)
{
    const QVariant miasto = edMiasto->text().trimmed().isEmpty() ? QVariant() : QVariant(edMiasto->text().trimmed());
    const QVariant miastoData = dtpMiastoData->date().isValid() ? QVariant(dtpMiastoData->date()) : QVariant();
    const QVariant data = dtpData->date().isValid() ? QVariant(dtpData->date()) : QVariant();
    m_resetting = true;
    for (int line = 0; line < m_grid->LineCount(); ++line) {
        m_grid->SetValue(line, QStringLiteral("MIASTO"), miasto);
        m_grid->SetValue(line, QStringLiteral("MIASTO_DATA"), miastoData);
        m_grid->SetValue(line, QStringLiteral("DATA"), data);
    }
    m_resetting = false;
    m_grid->SavePart(parentKey);
}

// --- Photographs

TZdjecia::TZdjecia(TfrmBaseWindow *owner, QWidget *parent)
    : QWidget(parent)
    , m_owner(owner)
{
    setObjectName(QStringLiteral("pnlZdjecia"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *left = new QVBoxLayout;
    lbZdjecia = new QListWidget(this);
    lbZdjecia->setObjectName(QStringLiteral("lbZdjecia"));
    auto *btnDodaj = new QPushButton(QStringLiteral("Dodaj zdjęcie"), this);
    btnDodaj->setObjectName(QStringLiteral("btnDodajZdjecie"));
    auto *btnUsun = new QPushButton(QStringLiteral("Usuń zdjęcie"), this);
    btnUsun->setObjectName(QStringLiteral("btnUsunZdjecie"));
    left->addWidget(lbZdjecia, 1);
    left->addWidget(btnDodaj);
    left->addWidget(btnUsun);
    layout->addLayout(left);
    imgZdjecie = new QLabel(this);
    imgZdjecie->setObjectName(QStringLiteral("imgZdjecie"));
    imgZdjecie->setMinimumSize(320, 240);
    imgZdjecie->setAlignment(Qt::AlignCenter);
    layout->addWidget(imgZdjecie, 1);
    connect(btnDodaj, &QPushButton::clicked, this, &TZdjecia::AddFromFile);
    connect(btnUsun, &QPushButton::clicked, this, &TZdjecia::RemoveSelected);
    connect(lbZdjecia, &QListWidget::currentRowChanged, this, &TZdjecia::showSelected);
}

void TZdjecia::Load(int caseKey)
{
    m_pictures.clear();
    lbZdjecia->clear();
    if (caseKey != 0) {
        QSqlQuery q =
            execSql(m_owner->Database(),
                    QStringLiteral("SELECT ID_WYPADKI_PP_FOTO, OPIS, FOTO FROM WYPADKI_PP_FOTO WHERE "
                                   "ID_WYPADKI_PRZY_PRACY=:ID_WYPADKI_PRZY_PRACY ORDER BY ID_WYPADKI_PP_FOTO"),
                    {{"ID_WYPADKI_PRZY_PRACY", caseKey}});
        while (q.next()) {
            m_pictures.append({q.value(1).toString(), q.value(2).toByteArray(), q.value(0).toInt()});
            lbZdjecia->addItem(q.value(1).toString());
        }
    }
    if (!m_pictures.isEmpty())
        lbZdjecia->setCurrentRow(0);
    showSelected();
}

void TZdjecia::AddFromFile()
{
    const QString file = QFileDialog::getOpenFileName(
        this, QStringLiteral("Wybierz zdjęcie lub szkic, które chcesz dołączyć do protokołu z miejsca wypadku"),
        QString(),
        QStringLiteral("Wszystkie (*.jpg *.jpeg);;Obraz w formacie JPEG (*.jpg);;Obraz w formacie JPEG (*.jpeg)"));
    if (file.isEmpty())
        return;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        messages().warning(this, QStringLiteral("Nie można odczytać pliku %1.").arg(QFileInfo(file).fileName()),
                           QStringLiteral("Błąd"));
        return;
    }
    const QByteArray bytes = f.readAll();
    if (QImage::fromData(bytes, "JPEG").isNull()) {
        messages().warning(this,
                           QStringLiteral("Plik %1 nie jest obrazem w formacie JPEG.").arg(QFileInfo(file).fileName()),
                           QStringLiteral("Błąd"));
        return;
    }
    bool ok = false;
    const QString description = QInputDialog::getText(this, QStringLiteral("Fotografia z miejsca wypadku"),
                                                      QStringLiteral("Podaj opis tego zdjęcia."), QLineEdit::Normal,
                                                      QFileInfo(file).fileName(), &ok);
    if (!ok)
        return;
    AddPicture(bytes, description.left(250));
}

void TZdjecia::AddPicture(const QByteArray &bytes, const QString &description)
{
    m_pictures.append({description, bytes, 0});
    lbZdjecia->addItem(description);
    lbZdjecia->setCurrentRow(lbZdjecia->count() - 1);
    showSelected();
}

void TZdjecia::RemoveSelected()
{
    const int row = lbZdjecia->currentRow();
    if (row < 0 || row >= m_pictures.size())
        return;
    m_pictures[row].toDelete = true;
    lbZdjecia->item(row)->setText(QStringLiteral(" -- do usunięcia --"));
    showSelected();
}

void TZdjecia::showSelected()
{
    const int row = lbZdjecia->currentRow();
    if (row < 0 || row >= m_pictures.size() || m_pictures[row].toDelete) {
        imgZdjecie->clear();
        return;
    }
    QImage image = QImage::fromData(m_pictures[row].bytes, "JPEG");
    if (image.isNull()) {
        imgZdjecie->setText(QStringLiteral("Nie można wyświetlić zdjęcia."));
        return;
    }
    imgZdjecie->setPixmap(
        QPixmap::fromImage(image).scaled(imgZdjecie->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TZdjecia::SavePart(const QVariant &parentKey)
{
    m_beforeSave = m_pictures;
    QList<Picture> kept;
    for (Picture &picture : m_pictures) {
        if (picture.toDelete) {
            if (picture.key != 0)
                execSql(m_owner->Database(),
                        QStringLiteral("DELETE FROM WYPADKI_PP_FOTO WHERE ID_WYPADKI_PP_FOTO = :ID_WYPADKI_PP_FOTO"),
                        {{"ID_WYPADKI_PP_FOTO", picture.key}});
            continue;
        }
        if (picture.key != 0) {
            execSql(m_owner->Database(),
                    QStringLiteral("UPDATE WYPADKI_PP_FOTO SET OPIS=:OPIS, FOTO=:FOTO WHERE "
                                   "ID_WYPADKI_PP_FOTO=:ID_WYPADKI_PP_FOTO"),
                    {{"OPIS", picture.description}, {"FOTO", picture.bytes}, {"ID_WYPADKI_PP_FOTO", picture.key}});
        } else {
            const int key = m_owner->Database().nextKey(QStringLiteral("WYPADKI_PP_FOTO"));
            execSql(m_owner->Database(),
                    QStringLiteral("INSERT INTO WYPADKI_PP_FOTO (ID_WYPADKI_PP_FOTO, ID_WYPADKI_PRZY_PRACY, OPIS, "
                                   "FOTO) VALUES (:ID_WYPADKI_PP_FOTO, :ID_WYPADKI_PRZY_PRACY, :OPIS, :FOTO)"),
                    {{"ID_WYPADKI_PP_FOTO", key},
                     {"ID_WYPADKI_PRZY_PRACY", parentKey},
                     {"OPIS", picture.description},
                     {"FOTO", picture.bytes}});
            picture.key = key;
        }
    }
}

void TZdjecia::SaveRolledBack()
{
    if (m_beforeSave.size() == m_pictures.size())
        m_pictures = m_beforeSave;
}

} // namespace Ochronix
