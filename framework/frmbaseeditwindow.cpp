#include "frmbaseeditwindow.h"
#include "changehistory.h"
#include "columnbinding.h"
#include "druk/ui/desktopservices.h"
#include "fields.h"
#include "picker.h"

#include "core/connection.h"
#include "core/messageservice.h"
#include "core/settingsstore.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace Ochronix {

namespace {
const char closeQuestion[] = "Okno zostanie zamknięte bez zapisywania danych. Czy zakończyć edycję?";

QLineEdit *lineEditOf(QWidget *control)
{
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return combo->lineEdit();
    return qobject_cast<QLineEdit *>(control);
}

// A save refused because another workstation changed the row since it was loaded.
class RowChangedError : public DatabaseError
{
public:
    using DatabaseError::DatabaseError;
};

const char changedByOther[] = "Ten rekord został w międzyczasie zmieniony przez innego użytkownika";

// The stored value as the messages show it.
QString shownValue(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("(puste)");
    if (value.typeId() == QMetaType::QByteArray)
        return blobText(value);
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    QString text = value.toString();
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text.isEmpty() ? QStringLiteral("(puste)") : text;
}

// Whether two values read from the same column are the same.
bool sameStored(const QVariant &a, const QVariant &b)
{
    const bool nullA = !a.isValid() || a.isNull();
    const bool nullB = !b.isValid() || b.isNull();
    if (nullA || nullB)
        return nullA == nullB;
    if (a.typeId() == QMetaType::QByteArray || b.typeId() == QMetaType::QByteArray)
        return blobText(a) == blobText(b);
    if (a.typeId() == b.typeId() && a == b)
        return true;
    return a.toString() == b.toString();
}

QString plainClassName(const QObject *object)
{
    const QString name = QString::fromLatin1(object->metaObject()->className());
    const int colons = name.lastIndexOf(QLatin1String("::"));
    return colons < 0 ? name : name.mid(colons + 2);
}

// The name a message gives a field: its caption without the colon, or its object name.
QString fieldName(QWidget *control)
{
    if (QLabel *label = Binding::labelFor(control)) {
        QString caption = label->text();
        caption.remove(QLatin1Char('&'));
        caption = caption.trimmed();
        while (caption.endsWith(QLatin1Char(':')))
            caption.chop(1);
        if (!caption.isEmpty())
            return caption;
    }
    return control->objectName();
}

// Shows the page of a tab widget that holds a control, and gives the control the focus.
void bringForward(QWidget *control)
{
    for (QWidget *w = control->parentWidget(); w; w = w->parentWidget()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr)) {
            const int index = tabs->indexOf(w);
            if (index >= 0)
                tabs->setCurrentIndex(index);
        }
        if (w->isWindow())
            break;
    }
    control->setFocus();
}
} // namespace

TfrmBaseEditWindow::TfrmBaseEditWindow(Connection &database, int userID, QWidget *parent)
    : TfrmBaseWindow(database, userID, parent)
{
    SetDialogStyle(false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);

    m_scrollBox = new QScrollArea(this);
    m_scrollBox->setObjectName(QStringLiteral("sbMain"));
    m_scrollBox->setWidgetResizable(true);
    m_scrollBox->setFrameShape(QFrame::NoFrame);
    m_contents = new QWidget(m_scrollBox);
    m_contents->setObjectName(QStringLiteral("pnlContents"));
    m_scrollBox->setWidget(m_contents);

    m_footer = new QWidget(this);
    m_footer->setObjectName(QStringLiteral("pnlFooter"));
    btnPomocPrawna = new QToolButton(m_footer);
    btnPomocPrawna->setObjectName(QStringLiteral("btnPomocPrawna"));
    btnPomocPrawna->setText(QStringLiteral("Pomoc prawna"));
    btnPomocPrawna->setPopupMode(QToolButton::InstantPopup);
    btnPomocPrawna->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_helpMenu = new QMenu(btnPomocPrawna);
    m_helpMenu->setObjectName(QStringLiteral("pmPomocPrawna"));
    btnPomocPrawna->setMenu(m_helpMenu);
    btnPomocPrawna->hide();

    btnOK = new QPushButton(QStringLiteral("OK"), m_footer);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnOK->setEnabled(false);
    btnCancel = new QPushButton(QStringLiteral("Anuluj"), m_footer);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnOK, &QPushButton::clicked, this, &TfrmBaseEditWindow::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmBaseEditWindow::reject);

    m_footerLayout = new QHBoxLayout(m_footer);
    m_footerLayout->setContentsMargins(0, 0, 0, 0);
    m_footerLayout->addWidget(btnPomocPrawna);
    m_footerLayout->addStretch();
    m_footerLayout->addWidget(btnOK);
    m_footerLayout->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_scrollBox, 1);
    layout->addWidget(m_footer);
}

TfrmBaseEditWindow::~TfrmBaseEditWindow() = default;

QTabWidget *TfrmBaseEditWindow::PageControl()
{
    if (!m_pageControl) {
        m_pageControl = new QTabWidget(m_contents);
        m_pageControl->setObjectName(QStringLiteral("pcMain"));
        QLayout *layout = m_contents->layout();
        if (!layout) {
            layout = new QVBoxLayout(m_contents);
            layout->setContentsMargins(0, 0, 0, 0);
        }
        layout->addWidget(m_pageControl);
    }
    return m_pageControl;
}

QWidget *TfrmBaseEditWindow::AddPage(const char *objectName, const QString &caption)
{
    auto *page = new QWidget(PageControl());
    page->setObjectName(QLatin1String(objectName));
    PageControl()->addTab(page, caption);
    return page;
}

void TfrmBaseEditWindow::SetPageNavigation()
{
    QTabWidget *pages = PageControl();
    pages->setTabPosition(QTabWidget::West);
    if (btnPoprzednie)
        return;
    btnPoprzednie = new QPushButton(QStringLiteral("<< Poprzednie"), m_footer);
    btnPoprzednie->setObjectName(QStringLiteral("btnPoprzednie"));
    btnPoprzednie->setAutoDefault(false);
    btnDalej = new QPushButton(QStringLiteral("Dalej >>"), m_footer);
    btnDalej->setObjectName(QStringLiteral("btnDalej"));
    btnDalej->setAutoDefault(false);
    m_footerLayout->insertWidget(1, btnPoprzednie);
    m_footerLayout->insertWidget(2, btnDalej);
    connect(btnPoprzednie, &QPushButton::clicked, this, &TfrmBaseEditWindow::PreviousPage);
    connect(btnDalej, &QPushButton::clicked, this, &TfrmBaseEditWindow::NextPage);
    connect(pages, &QTabWidget::currentChanged, this, &TfrmBaseEditWindow::updatePageButtons);
    updatePageButtons();
}

void TfrmBaseEditWindow::PreviousPage()
{
    QTabWidget *pages = PageControl();
    for (int i = pages->currentIndex() - 1; i >= 0; --i)
        if (pages->isTabVisible(i) && pages->isTabEnabled(i)) {
            pages->setCurrentIndex(i);
            return;
        }
}

void TfrmBaseEditWindow::NextPage()
{
    QTabWidget *pages = PageControl();
    for (int i = pages->currentIndex() + 1; i < pages->count(); ++i)
        if (pages->isTabVisible(i) && pages->isTabEnabled(i)) {
            pages->setCurrentIndex(i);
            return;
        }
}

void TfrmBaseEditWindow::updatePageButtons()
{
    if (!btnPoprzednie)
        return;
    QTabWidget *pages = PageControl();
    bool before = false;
    bool after = false;
    for (int i = 0; i < pages->count(); ++i) {
        if (!pages->isTabVisible(i) || !pages->isTabEnabled(i))
            continue;
        if (i < pages->currentIndex())
            before = true;
        else if (i > pages->currentIndex())
            after = true;
    }
    btnPoprzednie->setEnabled(before);
    btnDalej->setEnabled(after);
}

QString TfrmBaseEditWindow::PrimaryKey() const
{
    return m_primaryKey.isEmpty() ? QStringLiteral("ID_") + m_tableName : m_primaryKey;
}

void TfrmBaseEditWindow::SetForeignKeyName(const QString &column)
{
    m_foreignKeyName = column;
    if (!column.isEmpty())
        AddExtraField(column);
}

void TfrmBaseEditWindow::AddExtraField(const QString &column)
{
    for (const QString &existing : std::as_const(m_extraFields))
        if (existing.compare(column, Qt::CaseInsensitive) == 0)
            return;
    m_extraFields.append(column);
}

const TableInfo &TfrmBaseEditWindow::Columns()
{
    if (!m_columns || m_columns->table() != m_tableName)
        m_columns = TableInfo::read(Database(), m_tableName);
    return *m_columns;
}

QSize TfrmBaseEditWindow::FittedSize() const
{
    QSize content = m_contents->layout() ? m_contents->layout()->totalSizeHint() : m_contents->sizeHint();
    content = content.expandedTo(m_contents->minimumSizeHint());
    const QMargins margins = layout()->contentsMargins();
    const int spacing = qMax(0, layout()->spacing());
    const QSize footer = m_footer->sizeHint();
    int width = qMax(content.width(), footer.width()) + margins.left() + margins.right();
    int height = content.height() + spacing + footer.height() + margins.top() + margins.bottom();

    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        // The window's frame and title bar come on top of this size.
        const QRect free = screen->availableGeometry().adjusted(8, 8, -8, -(8 + 32));
        if (height > free.height()) {
            height = free.height();
            width += style()->pixelMetric(QStyle::PM_ScrollBarExtent); // the content scrolls
        }
        width = qMin(width, free.width());
    }
    return {width, height};
}

void TfrmBaseEditWindow::setVisible(bool visible)
{
    if (visible && !m_sized && isWindow()) {
        m_sized = true;
        if (!testAttribute(Qt::WA_Resized))
            resize(FittedSize());
        setMinimumSize(QSize(qMin(width(), 360), qMin(height(), 240)));
    }
    TfrmBaseWindow::setVisible(visible);
}

void TfrmBaseEditWindow::FormShow()
{
    TfrmBaseWindow::FormShow();
    if (m_embedded)
        return; // loaded when bound to its parent row
    SetBaseInfo();
    LoadData();
    InitHelpLinks();
}

void TfrmBaseEditWindow::SetIndexID(int id)
{
    m_indexID = id;
    btnOK->setEnabled(true);
}

void TfrmBaseEditWindow::SetBaseInfo()
{
    if (m_tableName.isEmpty())
        return;
    const TableInfo &info = Columns();
    for (QWidget *control : Binding::boundControls(this)) {
        const ColumnInfo &column = info.column(Binding::columnOf(control));
        if (m_watched.contains(control)) {
            m_hasRequired = true;
        } else if ((column.notNull || Binding::isRequired(control))
                   && Binding::connectChange(control, this, [this, control] { RequiredChanged(control); })) {
            m_watched.append(control);
            Binding::setRequired(control, true);
            m_hasRequired = true;
            if (QLabel *label = Binding::labelFor(control)) {
                QFont font = label->font();
                font.setBold(true);
                label->setFont(font);
            }
        }
        QLineEdit *edit = lineEditOf(control);
        if (column.isDecimal() && edit && Binding::takesTypedText(control))
            attachKeyFilter(control, KeyFilter::DecimalColumn);
        if (edit && !edit->isReadOnly() && edit->maxLength() == 32767 && column.displayWidth() > 0)
            limitTextLength(control, column.displayWidth());
        else if (edit && edit->maxLength() == 32767 && column.displayWidth() > 0)
            edit->setMaxLength(column.displayWidth());
        if (qobject_cast<QPlainTextEdit *>(control) && column.type == ColumnInfo::Type::Text && column.length > 0)
            limitTextLength(control, column.length);
    }
    m_baseInfoDone = true;
    btnOK->setEnabled(!m_hasRequired || m_indexID != 0);
}

void TfrmBaseEditWindow::RequiredChanged(QWidget *control)
{
    if (m_isLoading)
        return; // what a stored row holds does not change whether "OK" is offered
    if (Binding::isEmpty(control)) {
        btnOK->setEnabled(false);
        return;
    }
    bool complete = true;
    for (QWidget *required : Binding::requiredControls(this))
        if (Binding::isEmpty(required))
            complete = false;
    btnOK->setEnabled(complete);
}

QString TfrmBaseEditWindow::selectText(bool withExtraFields) const
{
    QStringList columns;
    for (QWidget *control : Binding::boundControls(this))
        columns << Binding::columnOf(control);
    if (withExtraFields)
        columns << m_extraFields;
    for (const QString &c : std::as_const(columns))
        checkIdentifier(c);
    const QString key = PrimaryKey();
    checkIdentifier(key);
    checkIdentifier(m_tableName);
    return QStringLiteral("SELECT ") + columns.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + m_tableName
        + QStringLiteral(" WHERE ") + key + QStringLiteral("=:") + key;
}

void TfrmBaseEditWindow::rememberStored(const QSqlQuery &q)
{
    m_stored.clear();
    int i = 0;
    for (QWidget *control : Binding::boundControls(this))
        m_stored.insert(Binding::columnOf(control).toUpper(), q.value(i++));
    for (const QString &extra : std::as_const(m_extraFields))
        m_stored.insert(extra.toUpper(), q.value(i++));
}

void TfrmBaseEditWindow::rememberStoredRow()
{
    m_stored.clear();
    if (m_indexID == 0 || m_tableName.isEmpty())
        return;
    try {
        const QByteArray key = PrimaryKey().toLatin1();
        QSqlQuery q = execSql(Database(), selectText(true), {{key.constData(), m_indexID}});
        if (q.next())
            rememberStored(q);
    } catch (const DatabaseError &) {
        // The save is committed; without the stored values the next save only checks less.
        m_stored.clear();
    }
}

void TfrmBaseEditWindow::checkUnchanged(const QStringList &columns, const QList<QVariant> &values)
{
    QStringList checked;
    for (const QString &column : columns)
        if (m_stored.contains(column.toUpper()))
            checked << column;
    if (checked.isEmpty())
        return;
    const QString key = PrimaryKey();
    // WITH LOCK: from here to the commit no other workstation can change the row.
    QSqlQuery q =
        execSqlNamed(Database(),
                     QStringLiteral("SELECT ") + checked.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + m_tableName
                         + QStringLiteral(" WHERE ") + key + QStringLiteral("=:") + key + QStringLiteral(" WITH LOCK"),
                     {{key, m_indexID}});
    if (!Database().nextWatched(q))
        return; // the UPDATE says that the row is gone
    const QList<QWidget *> controls = Binding::boundControls(this);
    QStringList differences;
    for (int i = 0; i < checked.size(); ++i) {
        const QVariant now = q.value(i);
        if (sameStored(now, m_stored.value(checked[i].toUpper())))
            continue;
        QString name = checked[i];
        for (QWidget *c : controls)
            if (Binding::columnOf(c).compare(checked[i], Qt::CaseInsensitive) == 0) {
                name = fieldName(c);
                break;
            }
        const qsizetype at = columns.indexOf(checked[i]);
        differences << QStringLiteral("%1: zapisane „%2”, twoje „%3”")
                           .arg(name, shownValue(now), at >= 0 ? shownValue(values[at]) : QString());
    }
    q.finish();
    if (differences.isEmpty())
        return;
    QString text = QString::fromUtf8(changedByOther) + QLatin1Char('.');
    const QString who = ChangeHistory::describe(ChangeHistory::lastChange(Database(), m_tableName, m_indexID));
    if (!who.isEmpty())
        text += QLatin1Char('\n') + who + QLatin1Char('.');
    text += QStringLiteral("\n\nRóżniące się pola:\n") + differences.join(QLatin1Char('\n'));
    throw RowChangedError(text);
}

bool TfrmBaseEditWindow::resolveConflict(const QString &description)
{
    const MessageService::Answer answer =
        messages().ask(this, windowTitle(),
                       description
                           + QStringLiteral("\n\nTak – wczytaj rekord ponownie (twoje zmiany zostaną porzucone).\n"
                                            "Nie – zapisz twoje dane w miejsce zapisanych przez innego użytkownika.\n"
                                            "Anuluj – wróć do edycji."),
                       true);
    if (answer == MessageService::Answer::Yes) {
        Bind(m_foreignKeyValue, m_indexID);
        return false;
    }
    if (answer == MessageService::Answer::No
        && messages().question(this, windowTitle(),
                               QStringLiteral("Czy na pewno zapisać twoje dane? Zmiany innego użytkownika w "
                                              "wymienionych polach zostaną zastąpione."))) {
        m_overwrite = true;
        const bool saved = SaveData();
        m_overwrite = false;
        return saved;
    }
    return false;
}

void TfrmBaseEditWindow::LoadData()
{
    if (m_indexID == 0) {
        m_stored.clear();
        NewRecord();
        return;
    }
    struct LoadingFlag
    {
        bool &flag;
        explicit LoadingFlag(bool &f)
            : flag(f)
        {
            flag = true;
        }
        ~LoadingFlag() { flag = false; }
    } loading(m_isLoading);

    const TableInfo &info = Columns();
    const QList<QWidget *> controls = Binding::boundControls(this);
    const QByteArray key = PrimaryKey().toLatin1();
    QSqlQuery q = execSql(Database(), selectText(true), {{key.constData(), m_indexID}});
    m_stored.clear();
    if (!q.next())
        return; // the row is gone; saving will say so
    rememberStored(q);
    int i = 0;
    for (QWidget *control : controls)
        Binding::load(control, q.value(i++), info.column(Binding::columnOf(control)));
    for (const QString &extra : std::as_const(m_extraFields)) {
        const QVariant value = q.value(i++);
        const ColumnInfo &column = info.column(extra);
        SetExtraFieldValue(
            extra, column.type == ColumnInfo::Type::TextBlob && !value.isNull() ? QVariant(blobText(value)) : value);
    }
    for (TPicker *picker : TPicker::InWindow(this))
        picker->Refresh();
}

QStringList TfrmBaseEditWindow::savedColumns() const
{
    QStringList columns;
    auto add = [&](const QString &c) {
        if (c.compare(PrimaryKey(), Qt::CaseInsensitive) == 0 || columns.contains(c, Qt::CaseInsensitive))
            return;
        checkIdentifier(c);
        columns << c;
    };
    for (QWidget *control : Binding::boundControls(this))
        add(Binding::columnOf(control));
    for (const QString &extra : m_extraFields)
        add(extra);
    return columns;
}

void TfrmBaseEditWindow::BringForward(QWidget *control)
{
    bringForward(control);
}

bool TfrmBaseEditWindow::ValidateForSave()
{
    for (QWidget *control : Binding::boundControls(this)) {
        auto *date = qobject_cast<DateEdit *>(control);
        if (!date || !date->isInvalid() || !date->isEnabled())
            continue;
        messages().warning(this,
                           QStringLiteral("Pole „%1” nie zawiera poprawnej daty: „%2”.\n"
                                          "Popraw datę (dd.mm.rrrr) albo wyczyść pole.")
                               .arg(fieldName(date), date->text()));
        bringForward(date);
        return false;
    }
    for (TSavePart *part : std::as_const(m_parts))
        if (!part->ValidateForSave())
            return false;
    return true;
}

void TfrmBaseEditWindow::SaveRow()
{
    const bool inserting = m_indexID == 0;
    const TableInfo &info = Columns();
    const QString key = PrimaryKey();
    checkIdentifier(key);
    checkIdentifier(m_tableName);
    const QStringList columns = savedColumns();

    // Values first: a text that does not fit its column fails before anything is written.
    QList<QVariant> values;
    const QList<QWidget *> controls = Binding::boundControls(this);
    for (const QString &column : columns) {
        QWidget *control = nullptr;
        for (QWidget *c : controls)
            if (Binding::columnOf(c).compare(column, Qt::CaseInsensitive) == 0) {
                control = c;
                break;
            }
        values << info.parameter(column, control ? Binding::save(control) : GetExtraFieldValue(column));
    }

    QString sql;
    if (inserting) {
        QStringList names{key};
        names << columns;
        QStringList params;
        for (const QString &n : std::as_const(names))
            params << QLatin1Char(':') + n;
        sql = QStringLiteral("INSERT INTO ") + m_tableName + QStringLiteral(" (") + names.join(QLatin1Char(','))
            + QStringLiteral(") VALUES (") + params.join(QLatin1Char(',')) + QLatin1Char(')');
    } else {
        QStringList sets;
        for (const QString &c : columns)
            sets << c + QStringLiteral("=:") + c;
        sql = QStringLiteral("UPDATE ") + m_tableName + QStringLiteral(" SET ") + sets.join(QLatin1Char(','))
            + QStringLiteral(" WHERE ") + key + QStringLiteral("=:") + key;
    }

    if (inserting)
        m_indexID = Database().nextKey(m_tableName);
    else if (!m_overwrite)
        checkUnchanged(columns, values);
    NamedParams params{{key, m_indexID}};
    for (int i = 0; i < columns.size(); ++i)
        params.append({columns[i], values[i]});
    QSqlQuery q = execSqlNamed(Database(), sql, params);
    if (!inserting && q.numRowsAffected() == 0)
        throw DatabaseError(QStringLiteral("Zapisywany wiersz nie istnieje już w bazie danych "
                                           "(mógł go usunąć inny użytkownik)."));
    q.finish();
}

bool TfrmBaseEditWindow::SaveData()
{
    if (!ValidateForSave())
        return false;
    m_indexBeforeSave = m_indexID;
    QString failure;
    QString failedPart;
    QString conflict;
    bool lockTimeout = false;
    bool concurrent = false;
    try {
        Transaction transaction(Database());
        SaveRow();
        for (TSavePart *part : std::as_const(m_parts)) {
            failedPart = part->PartCaption();
            part->SavePart(m_indexID);
        }
        failedPart.clear();
        transaction.commit();
        m_retried = false;
        rememberStoredRow();
        for (TSavePart *part : std::as_const(m_parts))
            part->SaveCommitted();
        return true;
    } catch (const RowChangedError &e) {
        conflict = e.message();
    } catch (const DatabaseError &e) {
        failure = e.message();
        lockTimeout = e.isLockTimeout();
        concurrent = e.isConcurrentUpdate();
    } catch (const std::exception &e) {
        failure = QString::fromLocal8Bit(e.what());
    }
    // The guard has rolled back whatever the statements did.
    m_indexID = m_indexBeforeSave;
    for (TSavePart *part : std::as_const(m_parts))
        part->SaveRolledBack();
    if (Database().inTransaction() && (!conflict.isEmpty() || lockTimeout || concurrent)) {
        // Inside a caller's transaction, which is lost now: no new attempt from here.
        messages().error(this, conflict.isEmpty() ? failure : conflict);
        return false;
    }
    if (concurrent && !m_retried) {
        // Another workstation committed a change of the row while this save waited for it: a
        // new transaction sees that change, and the comparison above tells the user about it.
        m_retried = true;
        const bool saved = SaveData();
        m_retried = false;
        return saved;
    }
    if (!conflict.isEmpty()) {
        if (!failedPart.isEmpty())
            conflict = QStringLiteral("%1:\n").arg(failedPart) + conflict;
        return resolveConflict(conflict);
    }
    if (lockTimeout) {
        if (messages().question(this, windowTitle(), failure + QStringLiteral("\n\nCzy ponowić próbę zapisu?")))
            return SaveData();
        return false;
    }
    if (!failedPart.isEmpty())
        failure = QStringLiteral("Nie zapisano: %1.\r\n").arg(failedPart) + failure;
    messages().error(this, QStringLiteral("Komunikat o błędzie: \r\n") + failure);
    SaveFailed();
    return false;
}

// --- parts

void TfrmBaseEditWindow::AddSavePart(TSavePart *part)
{
    if (part && !m_parts.contains(part))
        m_parts.append(part);
}

void TfrmBaseEditWindow::RemoveSavePart(TSavePart *part)
{
    m_parts.removeAll(part);
}

QString TfrmBaseEditWindow::PartCaption() const
{
    return m_partCaption.isEmpty() ? windowTitle() : m_partCaption;
}

void TfrmBaseEditWindow::SavePart(const QVariant &parentKey)
{
    m_indexBeforeSave = m_indexID;
    if (!m_foreignKeyName.isEmpty())
        m_foreignKeyValue = parentKey;
    SaveRow();
    for (TSavePart *part : std::as_const(m_parts))
        part->SavePart(m_indexID);
}

void TfrmBaseEditWindow::SaveRolledBack()
{
    m_indexID = m_indexBeforeSave;
    for (TSavePart *part : std::as_const(m_parts))
        part->SaveRolledBack();
}

void TfrmBaseEditWindow::SaveCommitted()
{
    rememberStoredRow();
    for (TSavePart *part : std::as_const(m_parts))
        part->SaveCommitted();
}

// --- embedded mode

void TfrmBaseEditWindow::EmbedIn(QWidget *host)
{
    m_embedded = true;
    setParent(host, Qt::Widget);
    m_footer->hide();
    layout()->setContentsMargins(0, 0, 0, 0);
    if (!host->layout()) {
        auto *fill = new QVBoxLayout(host);
        fill->setContentsMargins(0, 0, 0, 0);
    }
    host->layout()->addWidget(this);
    show();
}

int TfrmBaseEditWindow::FindByForeignKey(const QVariant &parentKey)
{
    if (!parentKey.isValid() || parentKey.isNull() || parentKey.toInt() == 0 || m_foreignKeyName.isEmpty())
        return 0;
    checkIdentifier(m_tableName);
    checkIdentifier(PrimaryKey());
    checkIdentifier(m_foreignKeyName);
    return singleValue(Database(), m_tableName, PrimaryKey(), m_foreignKeyName, parentKey).toInt();
}

void TfrmBaseEditWindow::BindToParent(const QVariant &parentKey)
{
    Bind(parentKey, FindByForeignKey(parentKey));
}

void TfrmBaseEditWindow::Bind(const QVariant &parentKey, int key)
{
    m_foreignKeyValue = parentKey;
    if (!m_baseInfoDone)
        SetBaseInfo();
    {
        const bool wasLoading = m_isLoading;
        m_isLoading = true;
        for (QWidget *control : Binding::boundControls(this))
            Binding::clear(control);
        for (TPicker *picker : TPicker::InWindow(this))
            picker->Refresh();
        m_isLoading = wasLoading;
    }
    SetIndexID(key);
    LoadData();
}

// --- OK and Cancel

bool TfrmBaseEditWindow::Accept()
{
    return SaveData();
}

void TfrmBaseEditWindow::SaveFailed()
{
    messages().error(this, QStringLiteral("Wystąpił wyjątek w czasie zapisywania danych\r\nNie można zapisać danych."));
}

QVariant TfrmBaseEditWindow::GetExtraFieldValue(const QString &column)
{
    if (!m_foreignKeyName.isEmpty() && column.compare(m_foreignKeyName, Qt::CaseInsensitive) == 0)
        return m_foreignKeyValue;
    return {};
}

void TfrmBaseEditWindow::SetExtraFieldValue(const QString &, const QVariant &) { }

void TfrmBaseEditWindow::btnOKClick()
{
    RunGuarded([this] {
        if (Accept())
            done(QDialog::Accepted);
    });
}

void TfrmBaseEditWindow::reject()
{
    if (!isWindow())
        return; // an embedded editor is closed by its window
    CancelEdit();
    if (!messages().question(this, windowTitle(), QString::fromUtf8(closeQuestion)))
        return;
    QDialog::reject();
}

QUrl TfrmBaseEditWindow::HelpPageUrl(const QString &page)
{
    QString base = SettingsStore::string(Settings::HelpSite);
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    QString name = page;
    while (name.startsWith(QLatin1Char(' ')))
        name.remove(0, 1);
    return QUrl(base + QStringLiteral("ochronix/help/") + QString::fromLatin1(QUrl::toPercentEncoding(name))
                + QStringLiteral(".html"));
}

void TfrmBaseEditWindow::InitHelpLinks()
{
    m_helpMenu->clear();
    QSqlQuery q =
        execSql(Database(), QStringLiteral("SELECT NAME, CAPTION, HINT FROM HELPLINKS WHERE CLASSNAME=:CLASSNAME"),
                {{"CLASSNAME", plainClassName(this)}});
    while (q.next()) {
        QAction *item = m_helpMenu->addAction(q.value(1).toString());
        item->setObjectName(q.value(0).toString());
        item->setToolTip(q.value(2).toString());
        item->setStatusTip(q.value(2).toString());
        const QUrl url = HelpPageUrl(q.value(0).toString());
        item->setData(url);
        connect(item, &QAction::triggered, this, [this, url] { Desktop::open(this, url); });
    }
    btnPomocPrawna->setVisible(!m_helpMenu->isEmpty());
}

} // namespace Ochronix
