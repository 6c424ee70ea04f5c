#pragma once
// TfrmDefaultDictionary: the code-tree dictionary with which a user picks a code of an official
// classification. One window serves every classification; it is fed with its lines:
//
//     TfrmDefaultDictionary dictionary(db, userID, this);
//     dictionary.SetDictionary("frmSlownikCzynnikMaterialny", "Czynnik materialny", 4, 8,
//                              TfrmDefaultDictionary::LinesFromText(lines));
//     dictionary.SetCode(edKod->text());          // opens on the current code
//     if (dictionary.exec() == QDialog::Accepted)
//         edKod->setText(dictionary.edCode->text());
//
// Each line reads code + separator + description; "Kod:" takes the first L characters of the
// chosen line and "Wartość:" the line from (1-based) position P on. The dictionary opens with
// "Kod:" and "Wartość:" filled with the caller's current code and text (SetCurrent), on the
// code's line when the tree has it. Group headings are the lines that have members
// (children): they cannot be chosen - selecting one leaves "Kod:" and "Wartość:" as they are.
// "OK" is enabled while "Kod:" holds a code. A double-click on a code line chooses it.
// A dictionary that shows other texts for some codes overrides ValueOf(). A line with a note
// (a text not confirmed by the classification's source) shows the note in a second column and
// as its tool tip; the note is never part of the chosen text.

#include "framework/frmbaseeditwindow.h"

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace Ochronix {

struct DictionaryLine
{
    QString text;
    QList<DictionaryLine> children;
    /// Shown beside the line ("niepotwierdzony"); empty for most lines.
    QString note = {};
};

class TfrmDefaultDictionary : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmDefaultDictionary(Connection &database, int userID, QWidget *parent = nullptr);

    void SetDictionary(const QString &name, const QString &caption, int codeLength, int descriptionStart,
                       const QList<DictionaryLine> &lines);
    /// Lines from text lines; leading tabs give a line's level below the line before it.
    static QList<DictionaryLine> LinesFromText(const QStringList &lines);

    /// Fills "Kod:" with the code and selects its first line (when the tree has one).
    void SetCode(const QString &code);
    /// Fills "Kod:" and "Wartość:" with the caller's current code and text and selects the
    /// code's line (which then shows the line's text).
    void SetCurrent(const QString &code, const QString &value);
    QString Code() const;
    QString Value() const;

    void LoadData() override { }
    bool SaveData() override { return true; }
    bool Accept() override;

    QLineEdit *edCode = nullptr;
    QLineEdit *edValue = nullptr;
    QTreeWidget *tvLines = nullptr;

protected:
    /// The description of a line: from position P on.
    virtual QString ValueOf(const QString &line) const;
    QString CodeOf(const QString &line) const;
    bool IsHeading(const QTreeWidgetItem *item) const;

private:
    void lineSelected();
    int m_codeLength = 1;
    int m_descriptionStart = 3;
};

} // namespace Ochronix
