#include "accidents/cases/injuredpersons.h"
#include "accidents/card/frmwypadkiprzypracyposzkodkartastatedit.h"
#include "accidents/cases/caserules.h"
#include "accidents/cases/frmwypadkiprzypracyposzkodprotokoledit.h"
#include "accidents/cases/frmwypadkiprzypracyposzkodwyjasnedit.h"
#include "accidents/cases/frmwypadkiprzypracyposzkodzusedit.h"

#include "core/connection.h"
#include "core/messageservice.h"
#include "framework/choosers.h"
#include "framework/detailgrid.h"
#include "framework/frmbasegridwindow.h"

#include <QSqlQuery>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace Ochronix {

namespace {
const char *const documentNames[4] = {"wyjaśnienia", "protokół powypadkowy", "statystyczna karta wypadku",
                                      "pismo do ZUS"};
QString text(const QVariant &value)
{
    return value.isValid() && !value.isNull() ? value.toString() : QString();
}
} // namespace

TPoszkodowani::TPoszkodowani(TfrmBaseWindow *owner, int entityID, std::array<QTabWidget *, 4> documentTabs,
                             QWidget *parent)
    : QWidget(parent)
    , m_owner(owner)
    , m_entityID(entityID)
    , m_tabs(documentTabs)
{
    setObjectName(QStringLiteral("pnlPoszkodowani"));
    const QList<DetailColumn> columns{
        {.caption = QStringLiteral("Lp."), .kind = CellKind::RowNumber},
        {.field = QStringLiteral("IMIE"), .caption = QStringLiteral("Imię")},
        {.field = QStringLiteral("NAZWISKO"), .caption = QStringLiteral("Nazwisko")},
        {.field = QStringLiteral("PESEL"), .caption = QStringLiteral("Pesel")},
        {.caption = QStringLiteral("..."),
         .kind = CellKind::Chooser,
         .choose = [this](TDetailGrid &, int line) { chooseEmployee(line); },
         .counts = false},
        {.field = QStringLiteral("RODZAJ_WYPADKU"),
         .caption = QStringLiteral("Rodzaj wypadku"),
         .kind = CellKind::Choice,
         .items = CaseRules::Severities(),
         .counts = false},
        {.field = QStringLiteral("DNI_NIEZDOLN_DO_PRACY"),
         .caption = QStringLiteral("Dni niezdolności do pracy"),
         .counts = false},
        {.caption = QStringLiteral("Usuń"),
         .kind = CellKind::Chooser,
         .choose = [this](TDetailGrid &, int line) { RemovePerson(line); },
         .counts = false},
        {.field = QStringLiteral("ID_PRACOWNIK"),
         .caption = QStringLiteral("id_PRACOWNIK"),
         .counts = false,
         .hidden = true},
    };
    m_grid = new TDetailGrid(owner, QStringLiteral("WYPADKI_PP_POSZKOD"), QStringLiteral("ID_WYPADKI_PRZY_PRACY"),
                             columns, this);
    m_grid->setObjectName(QStringLiteral("xsgPoszkodowani"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
    connect(m_grid, &TDetailGrid::Changed, this, [this] {
        if (m_matching)
            return;
        matchEmployees();
        updateCaptions();
        Q_EMIT Changed();
    });
}

QString TPoszkodowani::cell(int line, const char *field) const
{
    return m_grid->Text(line, QLatin1String(field)).trimmed();
}

int TPoszkodowani::Count() const
{
    return int(m_persons.size());
}

void TPoszkodowani::addLine()
{
    const int line = m_grid->AddLine();
    m_matching = true;
    m_grid->SetValue(line, QStringLiteral("RODZAJ_WYPADKU"), m_defaultSeverity);
    m_matching = false;
    Person person;
    for (int kind = 0; kind < 4; ++kind) {
        auto *page = new QWidget;
        TfrmBaseEditWindow *window = nullptr;
        switch (kind) {
        case 0:
            window = new TfrmWypadkiPrzyPracyPoszkodWyjasnEdit(m_owner->Database(), m_owner->UserID(), page);
            break;
        case 1:
            window = new TfrmWypadkiPrzyPracyPoszkodProtokolEdit(m_owner->Database(), m_owner->UserID(), page);
            break;
        case 2:
            window =
                new TfrmWypadkiPrzyPracyPoszkodKartaStatEdit(m_owner->Database(), m_owner->UserID(), m_entityID, page);
            break;
        default:
            window = new TfrmWypadkiPrzyPracyPoszkodZUSEdit(m_owner->Database(), m_owner->UserID(), page);
            break;
        }
        window->EmbedIn(page);
        window->Bind(QVariant(), 0);
        m_tabs[kind]->addTab(page, QString());
        person.documents[kind] = window;
    }
    m_persons.append(person);
}

void TPoszkodowani::removeLastLine()
{
    const int line = int(m_persons.size()) - 1;
    const Person person = m_persons.takeLast();
    if (person.key != 0)
        m_toDelete << person.key;
    for (int kind = 0; kind < 4; ++kind) {
        QWidget *page = m_tabs[kind]->widget(line);
        m_tabs[kind]->removeTab(line);
        page->deleteLater();
    }
    m_grid->SetDeleteRemovesLine(true);
    m_grid->DeleteLine(line);
}

int TPoszkodowani::SetCount(int n)
{
    int removed = 0;
    while (m_persons.size() > n) {
        if (m_persons.last().key != 0)
            ++removed;
        removeLastLine();
    }
    while (m_persons.size() < n)
        addLine();
    updateCaptions();
    return removed;
}

int TPoszkodowani::Load(int caseKey)
{
    m_toDelete.clear();
    if (caseKey == 0)
        return Count();
    QSqlQuery q = execSql(
        m_owner->Database(),
        QStringLiteral("SELECT po.ID_WYPADKI_PP_POSZKOD, po.ID_PRACOWNIK, pr.IMIE, pr.NAZWISKO, pr.PESEL, "
                       "po.RODZAJ_WYPADKU, po.DNI_NIEZDOLN_DO_PRACY FROM WYPADKI_PP_POSZKOD AS po LEFT OUTER JOIN "
                       "PRACOWNIK AS pr ON po.ID_PRACOWNIK=pr.ID_PRACOWNIK WHERE "
                       "po.ID_WYPADKI_PRZY_PRACY=:ID_WYPADKI_PRZY_PRACY ORDER BY po.ID_WYPADKI_PP_POSZKOD"),
        {{"ID_WYPADKI_PRZY_PRACY", caseKey}});
    int line = 0;
    m_matching = true;
    while (q.next()) {
        if (line >= Count())
            addLine();
        m_persons[line].key = q.value(0).toInt();
        m_grid->SetValue(line, QStringLiteral("ID_PRACOWNIK"), text(q.value(1)));
        m_grid->SetValue(line, QStringLiteral("IMIE"), text(q.value(2)));
        m_grid->SetValue(line, QStringLiteral("NAZWISKO"), text(q.value(3)));
        m_grid->SetValue(line, QStringLiteral("PESEL"), text(q.value(4)));
        m_grid->SetValue(line, QStringLiteral("RODZAJ_WYPADKU"), text(q.value(5)));
        m_grid->SetValue(line, QStringLiteral("DNI_NIEZDOLN_DO_PRACY"), text(q.value(6)));
        bindDocuments(line);
        ++line;
    }
    m_matching = false;
    updateCaptions();
    return Count();
}

void TPoszkodowani::bindDocuments(int line)
{
    const int key = m_persons[line].key;
    for (TfrmBaseEditWindow *window : m_persons[line].documents) {
        if (key == 0)
            window->Bind(QVariant(), 0);
        else
            window->BindToParent(key);
    }
}

void TPoszkodowani::updateCaptions()
{
    for (int line = 0; line < Count(); ++line) {
        const QString surname = cell(line, "NAZWISKO");
        const QString firstName = cell(line, "IMIE");
        const QString caption = surname.isEmpty() && firstName.isEmpty()
            ? QStringLiteral("%1 -  ").arg(line + 1)
            : QStringLiteral("%1 - %2 %3").arg(line + 1).arg(surname, firstName);
        for (int kind = 0; kind < 4; ++kind) {
            m_tabs[kind]->setTabText(line, caption);
            m_persons[line].documents[kind]->SetPartCaption(
                QStringLiteral("%1 (%2)").arg(m_persons[line].documents[kind]->windowTitle(), caption));
        }
    }
}

QStringList TPoszkodowani::Severities() const
{
    QStringList severities;
    for (int line = 0; line < Count(); ++line)
        severities << m_grid->Text(line, QStringLiteral("RODZAJ_WYPADKU"));
    return severities;
}

void TPoszkodowani::SetPerson(int line, const QString &firstName, const QString &surname, const QString &pesel)
{
    m_grid->SetValue(line, QStringLiteral("IMIE"), firstName);
    m_grid->SetValue(line, QStringLiteral("NAZWISKO"), surname);
    m_grid->SetValue(line, QStringLiteral("PESEL"), pesel);
}

void TPoszkodowani::SetEmployee(int line, int employee)
{
    QSqlQuery q =
        execSql(m_owner->Database(),
                QStringLiteral("SELECT IMIE, NAZWISKO, PESEL FROM PRACOWNIK WHERE ID_PRACOWNIK=:ID_PRACOWNIK"),
                {{"ID_PRACOWNIK", employee}});
    if (!q.next())
        return;
    m_matching = true;
    m_grid->SetValue(line, QStringLiteral("ID_PRACOWNIK"), QString::number(employee));
    SetPerson(line, text(q.value(0)), text(q.value(1)), text(q.value(2)));
    m_matching = false;
    updateCaptions();
    Q_EMIT Changed();
}

void TPoszkodowani::SetSeverity(int line, const QString &severity)
{
    m_grid->SetValue(line, QStringLiteral("RODZAJ_WYPADKU"), severity);
}

void TPoszkodowani::SetDays(int line, const QString &days)
{
    m_grid->SetValue(line, QStringLiteral("DNI_NIEZDOLN_DO_PRACY"), days);
}

int TPoszkodowani::PersonKey(int line) const
{
    return m_persons.value(line).key;
}

int TPoszkodowani::EmployeeKey(int line) const
{
    return cell(line, "ID_PRACOWNIK").toInt();
}

TfrmBaseEditWindow *TPoszkodowani::Document(int line, int kind) const
{
    return m_persons.value(line).documents[kind];
}

void TPoszkodowani::chooseEmployee(int line)
{
    const std::unique_ptr<TfrmBaseGridWindow> list = Choosers::chooseRow(
        QStringLiteral("frmPracownik"), *m_owner, m_entityID, QStringLiteral("Lista pracowników nie jest dostępna."),
        EmployeeKey(line) != 0 ? QVariant(EmployeeKey(line)) : QVariant());
    if (!list)
        return;
    SetEmployee(line, list->CurrentValue(QStringLiteral("ID_PRACOWNIK")).toInt());
}

int TPoszkodowani::matchEmployee(int line) const
{
    QString sql = QStringLiteral("SELECT ID_PRACOWNIK FROM PRACOWNIK WHERE "
                                 "ID_PODMIOT_GOSPODARCZY=:ID_PODMIOT_GOSPODARCZY ");
    NamedParams params{{QStringLiteral("ID_PODMIOT_GOSPODARCZY"), m_entityID}};
    for (const char *column : {"IMIE", "NAZWISKO", "PESEL"}) {
        const QString name = QLatin1String(column);
        const QString value = cell(line, column);
        if (value.isEmpty()) {
            sql += QStringLiteral("AND (%1 IS NULL OR %1 = '') ").arg(name);
        } else {
            sql += QStringLiteral("AND %1=:%1 ").arg(name);
            params.append({name, value});
        }
    }
    sql += QStringLiteral("ORDER BY ID_PRACOWNIK");
    QSqlQuery q = execSqlNamed(m_owner->Database(), sql, params);
    return q.next() ? q.value(0).toInt() : 0;
}

void TPoszkodowani::completeFromEmployee(int line)
{
    // The typed cells name exactly one employee of the entity: the empty ones are filled from it.
    QString sql = QStringLiteral("SELECT p.ID_PRACOWNIK, p.IMIE, p.NAZWISKO, p.PESEL FROM PRACOWNIK p WHERE "
                                 "p.ID_PODMIOT_GOSPODARCZY=:ID_PODMIOT_GOSPODARCZY ");
    NamedParams params{{QStringLiteral("ID_PODMIOT_GOSPODARCZY"), m_entityID}};
    for (const char *column : {"IMIE", "NAZWISKO", "PESEL"}) {
        const QString value = cell(line, column);
        if (!value.isEmpty()) {
            sql += QStringLiteral("AND p.%1=:%1 ").arg(QLatin1String(column));
            params.append({QLatin1String(column), value});
        }
    }
    QSqlQuery q = execSqlNamed(m_owner->Database(), sql + QStringLiteral("ROWS 2"), params);
    if (!q.next())
        return;
    const QStringList values{text(q.value(1)), text(q.value(2)), text(q.value(3))};
    if (q.next())
        return;
    const char *columns[] = {"IMIE", "NAZWISKO", "PESEL"};
    for (int c = 0; c < 3; ++c)
        if (cell(line, columns[c]).isEmpty())
            m_grid->SetValue(line, QLatin1String(columns[c]), values[c]);
}

void TPoszkodowani::matchEmployees()
{
    m_matching = true;
    for (int line = 0; line < Count(); ++line) {
        if (cell(line, "IMIE").isEmpty() && cell(line, "NAZWISKO").isEmpty() && cell(line, "PESEL").isEmpty()) {
            m_grid->SetValue(line, QStringLiteral("ID_PRACOWNIK"), QString());
            continue;
        }
        // A cell the user has just emptied is not filled again.
        const QStringList now{cell(line, "IMIE"), cell(line, "NAZWISKO"), cell(line, "PESEL")};
        const QStringList before = m_typed.value(line, now);
        bool emptied = false;
        for (int c = 0; c < 3; ++c)
            emptied = emptied || (now[c].isEmpty() && !before[c].isEmpty());
        if (EmployeeKey(line) == 0 && !emptied)
            completeFromEmployee(line);
        const int employee = matchEmployee(line);
        m_grid->SetValue(line, QStringLiteral("ID_PRACOWNIK"), employee ? QString::number(employee) : QString());
    }
    m_typed.clear();
    for (int line = 0; line < Count(); ++line)
        m_typed << QStringList{cell(line, "IMIE"), cell(line, "NAZWISKO"), cell(line, "PESEL")};
    m_matching = false;
}

void TPoszkodowani::RemovePerson(int line, bool ask)
{
    if (line < 0 || line >= Count())
        return;
    Person &person = m_persons[line];
    if (ask && person.key != 0) {
        QStringList stored;
        for (int kind = 0; kind < 4; ++kind)
            if (person.documents[kind]->IndexID() != 0)
                stored << QString::fromUtf8(documentNames[kind]);
        const QString name = (cell(line, "IMIE") + QLatin1Char(' ') + cell(line, "NAZWISKO")).trimmed();
        QString question = QStringLiteral("Usunąć poszkodowanego %1 z listy poszkodowanych w wypadku?").arg(name);
        if (!stored.isEmpty())
            question += QStringLiteral("\nRazem z nim zostaną usunięte jego dokumenty: %1.")
                            .arg(stored.join(QStringLiteral(", ")));
        if (!messages().question(m_owner, QStringLiteral("Usuwanie"), question))
            return;
    }
    if (person.key != 0)
        m_toDelete << person.key;
    person.key = 0;
    m_matching = true;
    for (const char *field : {"IMIE", "NAZWISKO", "PESEL", "DNI_NIEZDOLN_DO_PRACY", "ID_PRACOWNIK"})
        m_grid->SetValue(line, QLatin1String(field), QString());
    m_grid->SetValue(line, QStringLiteral("RODZAJ_WYPADKU"), QString());
    m_matching = false;
    bindDocuments(line);
    updateCaptions();
    Q_EMIT Changed();
}

bool TPoszkodowani::ValidateForSave()
{
    for (int line = 0; line < Count(); ++line) {
        if (!CaseRules::IncapacityDays(cell(line, "DNI_NIEZDOLN_DO_PRACY"))) {
            messages().warning(m_owner,
                               QStringLiteral("Liczba dni niezdolności do pracy poszkodowanego %1 (\"%2\") musi być "
                                              "liczbą całkowitą od 0 do 32767.")
                                   .arg(line + 1)
                                   .arg(cell(line, "DNI_NIEZDOLN_DO_PRACY")),
                               QStringLiteral("Błąd"));
            m_grid->SetCurrentLine(line);
            return false;
        }
    }
    for (const Person &person : std::as_const(m_persons))
        for (TfrmBaseEditWindow *window : person.documents)
            if (!window->ValidateForSave())
                return false;
    return true;
}

void TPoszkodowani::SavePart(const QVariant &parentKey)
{
    Connection &db = m_owner->Database();
    m_personsBeforeSave = m_persons;
    m_toDeleteBeforeSave = m_toDelete;
    m_employeesBeforeSave.clear();
    m_savedLines.clear();
    for (int line = 0; line < Count(); ++line)
        m_employeesBeforeSave << EmployeeKey(line);

    // The documents of a removed person go with it (the tables cascade).
    for (const int key : std::as_const(m_toDelete))
        execSql(db, QStringLiteral("DELETE FROM WYPADKI_PP_POSZKOD WHERE ID_WYPADKI_PP_POSZKOD=:ID_WYPADKI_PP_POSZKOD"),
                {{"ID_WYPADKI_PP_POSZKOD", key}});
    m_toDelete.clear();

    m_matching = true;
    for (int line = 0; line < Count(); ++line) {
        const QString firstName = cell(line, "IMIE");
        const QString surname = cell(line, "NAZWISKO");
        const QString pesel = cell(line, "PESEL");
        int employee = EmployeeKey(line);
        if (employee == 0 && firstName.isEmpty() && surname.isEmpty() && pesel.isEmpty())
            continue;
        if (employee == 0)
            employee = matchEmployee(line);
        if (employee == 0) {
            employee = db.nextKey(QStringLiteral("PRACOWNIK"));
            execSql(
                db,
                QStringLiteral("INSERT INTO PRACOWNIK (ID_PRACOWNIK, ID_PODMIOT_GOSPODARCZY, IMIE, NAZWISKO, PESEL) "
                               "VALUES (:ID_PRACOWNIK, :ID_PODMIOT_GOSPODARCZY, :IMIE, :NAZWISKO, :PESEL)"),
                {{"ID_PRACOWNIK", employee},
                 {"ID_PODMIOT_GOSPODARCZY", m_entityID},
                 {"IMIE", firstName.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : firstName.left(50)},
                 {"NAZWISKO", surname.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : surname.left(100)},
                 {"PESEL", pesel.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : pesel.left(11)}});
        }
        m_grid->SetValue(line, QStringLiteral("ID_PRACOWNIK"), QString::number(employee));
        const int days = CaseRules::IncapacityDays(cell(line, "DNI_NIEZDOLN_DO_PRACY")).value_or(0);
        const QString severity = m_grid->Text(line, QStringLiteral("RODZAJ_WYPADKU"));
        int &key = m_persons[line].key;
        if (key != 0) {
            execSql(db,
                    QStringLiteral("UPDATE WYPADKI_PP_POSZKOD SET ID_PRACOWNIK=:ID_PRACOWNIK, "
                                   "RODZAJ_WYPADKU=:RODZAJ_WYPADKU, DNI_NIEZDOLN_DO_PRACY=:DNI_NIEZDOLN_DO_PRACY "
                                   "WHERE ID_WYPADKI_PP_POSZKOD=:ID_WYPADKI_PP_POSZKOD"),
                    {{"ID_PRACOWNIK", employee},
                     {"RODZAJ_WYPADKU", severity},
                     {"DNI_NIEZDOLN_DO_PRACY", days},
                     {"ID_WYPADKI_PP_POSZKOD", key}});
        } else {
            key = db.nextKey(QStringLiteral("WYPADKI_PP_POSZKOD"));
            execSql(db,
                    QStringLiteral("INSERT INTO WYPADKI_PP_POSZKOD (ID_WYPADKI_PP_POSZKOD, ID_WYPADKI_PRZY_PRACY, "
                                   "ID_PRACOWNIK, RODZAJ_WYPADKU, DNI_NIEZDOLN_DO_PRACY) VALUES "
                                   "(:ID_WYPADKI_PP_POSZKOD, :ID_WYPADKI_PRZY_PRACY, :ID_PRACOWNIK, :RODZAJ_WYPADKU, "
                                   ":DNI_NIEZDOLN_DO_PRACY)"),
                    {{"ID_WYPADKI_PP_POSZKOD", key},
                     {"ID_WYPADKI_PRZY_PRACY", parentKey},
                     {"ID_PRACOWNIK", employee},
                     {"RODZAJ_WYPADKU", severity},
                     {"DNI_NIEZDOLN_DO_PRACY", days}});
        }
        m_savedLines << line;
        for (TfrmBaseEditWindow *window : m_persons[line].documents)
            window->SavePart(key);
    }
    m_matching = false;
}

void TPoszkodowani::SaveRolledBack()
{
    m_matching = true;
    for (int line = 0; line < Count() && line < m_employeesBeforeSave.size(); ++line) {
        m_grid->SetValue(line, QStringLiteral("ID_PRACOWNIK"),
                         m_employeesBeforeSave[line] ? QString::number(m_employeesBeforeSave[line]) : QString());
        if (m_savedLines.contains(line))
            for (TfrmBaseEditWindow *window : m_persons[line].documents)
                window->SaveRolledBack();
    }
    m_matching = false;
    if (m_personsBeforeSave.size() == m_persons.size())
        m_persons = m_personsBeforeSave;
    m_toDelete = m_toDeleteBeforeSave;
}

void TPoszkodowani::SaveCommitted()
{
    for (const int line : std::as_const(m_savedLines))
        for (TfrmBaseEditWindow *window : m_persons[line].documents)
            window->SaveCommitted();
}

} // namespace Ochronix
