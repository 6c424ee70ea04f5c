#include "accidents/dictionaries/cardcodes.h"

#include <QFile>
#include <QHash>
#include <QTextStream>

#include <stdexcept>

namespace Ochronix::CardCodes {

namespace {
struct Description
{
    CardDictionary dictionary;
    const char *file;
    const char *window;
    const char *caption;
    int codeWidth;
};

// clang-format off
const Description descriptions[] = {
    {CardDictionary::Obywatelstwo, "obywatelstwo", "frmSlownikObywatelstwo",
     "Obywatelstwo - klasyfikacja i oznaczenia kodowe (pytanie 03)", 1},
    {CardDictionary::StatusZatrudnienia, "status_zatrudnienia", "frmSlownikStatusZatrudnienia",
     "Status zatrudnienia - klasyfikacja i oznaczenia kodowe (pytanie 04)", 3},
    {CardDictionary::LiczbaPracujacych, "liczba_pracujacych", "frmSlownikLiczbaPracujacych",
     "Kody - Liczba pracujących", 1},
    {CardDictionary::RodzajUrazu, "rodzaj_urazu", "frmSlownikRodzajUrazu",
     "Rodzaj urazu - klasyfikacja i oznaczenia kodowe (pytanie 08)", 3},
    {CardDictionary::UmiejscowienieUrazu, "umiejscowienie_urazu", "frmSlownikUmiejscowienieUrazu",
     "Umiejscowienie urazu - klasyfikacja i oznaczenia kodowe (pytanie 09)", 2},
    {CardDictionary::MiejsceWypadku, "miejsce_wypadku", "frmSlownikMiejsceWypadku",
     "Miejsce powstania wypadku (pytanie 18)", 3},
    {CardDictionary::ProcesPracy, "proces_pracy", "frmSlownikProcesPracy", "Proces pracy (pytanie 19)", 2},
    {CardDictionary::RodzajMiejsca, "rodzaj_miejsca", "frmSlownikRodzajMiejsca", "Rodzaj miejsca wypadku (pytanie 20)", 1},
    {CardDictionary::Czynnosc, "czynnosc", "frmSlownikCzynnosc",
     "Czynność wykonywana przez poszkodowanego w chwili wypadku (pytanie 21)", 2},
    {CardDictionary::CzynnikMaterialny, "czynnik_materialny", "frmSlownikCzynnikMaterialny", "Czynnik materialny", 4},
    {CardDictionary::Odchylenie, "odchylenie", "frmSlownikOdchylenie",
     "Wydarzenie będące odchyleniem od stanu normalnego (pytanie 23)", 2},
    {CardDictionary::WydarzenieUraz, "wydarzenie_uraz", "frmSlownikWydarzenieUraz",
     "Wydarzenie powodujące uraz (pytanie 25)", 2},
    {CardDictionary::PrzyczynyWypadku, "przyczyny_wypadku", "frmSlownikPrzyczynyWypadku",
     "Przyczyny wypadku (pytanie 27)", 3},
    {CardDictionary::OkreslenieWypadku, "okreslenie_wypadku", "frmSlownikOkreslenieWypadku", "Określenie wypadku", 2},
};
// clang-format on

const Description &describe(CardDictionary dictionary)
{
    for (const Description &d : descriptions)
        if (d.dictionary == dictionary)
            return d;
    throw std::logic_error("unknown accident card dictionary");
}

QList<CardCode> read(const Description &d)
{
    QFile file(QStringLiteral(":/accidents/dictionaries/%1.tsv").arg(QLatin1String(d.file)));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Brak listy kodów %1").arg(file.fileName()).toStdString());
    QList<CardCode> rows;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    in.readLine(); // the header
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty())
            continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        rows.append({cells.value(0), cells.value(1), cells.value(2)});
    }
    return rows;
}
} // namespace

QList<CardDictionary> All()
{
    QList<CardDictionary> all;
    for (const Description &d : descriptions)
        all << d.dictionary;
    return all;
}

QString Caption(CardDictionary dictionary)
{
    return QString::fromUtf8(describe(dictionary).caption);
}

QString WindowName(CardDictionary dictionary)
{
    return QLatin1String(describe(dictionary).window);
}

int CodeWidth(CardDictionary dictionary)
{
    return describe(dictionary).codeWidth;
}

QString Separator(CardDictionary dictionary)
{
    return dictionary == CardDictionary::OkreslenieWypadku ? QStringLiteral(" ") : QStringLiteral(" - ");
}

const QList<CardCode> &Rows(CardDictionary dictionary)
{
    static QHash<int, QList<CardCode>> cache;
    const int key = int(dictionary);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, read(describe(dictionary)));
    return *it;
}

QStringList Codes(CardDictionary dictionary)
{
    QStringList codes;
    for (const CardCode &row : Rows(dictionary))
        if (!row.IsHeading())
            codes << row.code;
    return codes;
}

QString TextOf(CardDictionary dictionary, const QString &code)
{
    if (code.isEmpty())
        return {};
    for (const CardCode &row : Rows(dictionary))
        if (row.code == code)
            return row.text;
    return {};
}

QList<DictionaryLine> Lines(CardDictionary dictionary)
{
    const QString separator = Separator(dictionary);
    QList<DictionaryLine> lines;
    DictionaryLine *heading = nullptr;
    for (const CardCode &row : Rows(dictionary)) {
        if (row.IsHeading()) {
            lines.append({row.text, {}});
            heading = &lines.last();
            continue;
        }
        DictionaryLine line{row.code + separator + row.text, {}, row.note};
        if (heading)
            heading->children.append(line);
        else
            lines.append(line);
    }
    return lines;
}

} // namespace Ochronix::CardCodes
