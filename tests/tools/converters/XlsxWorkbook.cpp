/*
 * Decodes the sheets of an XLSX held in memory, in workbook order, with their cell values, formats
 * and column widths. The constructor writes the bytes to a temporary file, loads the shared
 * strings, styles and relations, and then resolves each listed sheet through its relation id to
 * the part that readSheet() parses. The lookups by name work on the sheets collected there.
 * entry() depends on the temporary file, which is gone once the constructor returns.
 */
#include "XlsxWorkbook.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QXmlStreamReader>

#include <unzip.h>

namespace {
struct Style
{
    int numberFormat = 0;
    int font = 0;
    // Horizontal alignment, empty when the style names none.
    QString alignment;
};

// Cells refer to these strings by position, so each si element adds exactly one entry, even an
// empty one. The runs of a formatted string are joined into it.
QStringList sharedStrings(const QByteArray &xml)
{
    QStringList strings;
    QXmlStreamReader reader(xml);
    QString current;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"si")
            current.clear();
        else if (reader.isStartElement() && reader.name() == u"t")
            current += reader.readElementText();
        else if (reader.isEndElement() && reader.name() == u"si")
            strings.append(current);
    }
    return strings;
}

// The parts of the style sheet that cells need. Fonts and cell styles are kept in file order
// because they are referred to by position, while number formats are looked up by their id.
struct Styles
{
    QHash<int, QString> formats;
    QList<bool> boldFonts;
    QList<Style> cellStyles;

    explicit Styles(const QByteArray &xml)
    {
        QXmlStreamReader reader(xml);
        // The two flags limit the counting to the sections that indexes refer to; fonts and xf
        // elements elsewhere in the part would shift the positions.
        bool inFonts = false;
        bool inCellXfs = false;
        while (!reader.atEnd()) {
            reader.readNext();
            const auto name = reader.name();
            const QXmlStreamAttributes attributes = reader.attributes();
            if (reader.isStartElement()) {
                if (name == u"numFmt")
                    formats.insert(
                        attributes.value("numFmtId").toInt(), attributes.value("formatCode").toString());
                else if (name == u"fonts")
                    inFonts = true;
                else if (inFonts && name == u"font")
                    boldFonts.append(false);
                else if (inFonts && name == u"b" && !boldFonts.isEmpty())
                    boldFonts.last() = true;
                else if (name == u"cellXfs")
                    inCellXfs = true;
                else if (inCellXfs && name == u"xf")
                    cellStyles.append(
                        { attributes.value("numFmtId").toInt(), attributes.value("fontId").toInt(), {} });
                else if (inCellXfs && name == u"alignment" && !cellStyles.isEmpty())
                    cellStyles.last().alignment = attributes.value("horizontal").toString();
            } else if (reader.isEndElement()) {
                if (name == u"fonts")
                    inFonts = false;
                else if (name == u"cellXfs")
                    inCellXfs = false;
            }
        }
    }

    // Follows the cell's style index to its format and font. For example, a style with format id
    // 164 and font 1 gives the cell the format code stored under 164 and the bold flag of the
    // second font.
    void apply(int index, XlsxWorkbook::Cell &cell) const
    {
        // An index outside the list leaves the cell with its defaults.
        if (index < 0 || index >= cellStyles.size())
            return;
        const Style &style = cellStyles.at(index);
        // Ids of built-in formats have no entry here and give an empty text.
        cell.numberFormat = formats.value(style.numberFormat);
        cell.bold = boldFonts.value(style.font);
        cell.alignment = style.alignment;
    }
};

// Targets of the workbook's relations by id ("rId1" -> "xl/worksheets/sheet1.xml").
QHash<QString, QString> relations(const QByteArray &xml)
{
    QHash<QString, QString> targets;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"Relationship") {
            QString target = reader.attributes().value("Target").toString();
            // A target is either absolute in the archive or relative to the workbook's folder.
            // Both "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" become
            // "xl/worksheets/sheet1.xml", the form entry() looks up.
            target = target.startsWith(QLatin1Char('/')) ? target.mid(1) : QStringLiteral("xl/") + target;
            targets.insert(reader.attributes().value("Id").toString(), target);
        }
    }
    return targets;
}

// Adds the cells and column widths of one worksheet part to the sheet, taking texts from the
// shared strings and formats from the styles.
void readSheet(
    const QByteArray &xml, const QStringList &strings, const Styles &styles, XlsxWorkbook::Sheet &sheet)
{
    QXmlStreamReader reader(xml);
    // These outlive a single loop step because a cell is spread over several elements: its start
    // tag sets them, its value element fills them, and its end tag stores the cell. A styled cell
    // without a value is therefore stored too.
    XlsxWorkbook::Cell cell;
    QString reference;
    QString type;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) {
            if (reader.isEndElement() && reader.name() == u"c")
                sheet.cells.insert(reference, cell);
            continue;
        }
        const auto name = reader.name();
        const QXmlStreamAttributes attributes = reader.attributes();
        // One element can cover a range of columns, counted from 1: min 2 and max 4 store the same
        // width for columns 2, 3 and 4.
        if (name == u"col") {
            for (int column = attributes.value("min").toInt(); column <= attributes.value("max").toInt();
                 ++column)
                sheet.widths.insert(column, attributes.value("width").toDouble());
        } else if (name == u"c") {
            // Without this reset an empty cell would take over the value and format of the one
            // before it.
            cell = {};
            reference = attributes.value("r").toString();
            type = attributes.value("t").toString();
            // A cell without a style attribute uses the first style, index 0.
            styles.apply(attributes.hasAttribute("s") ? attributes.value("s").toInt() : 0, cell);
        } else if (name == u"v") {
            const QString text = reader.readElementText();
            // For a shared string the text is a position in the list, so "0" means the first
            // string. An index out of range gives an empty text.
            if (type == u"s")
                cell.value = strings.value(text.toInt());
            else if (type == u"str" || type == u"inlineStr")
                cell.value = text;
            else if (type == u"b")
                cell.value = text == u"1";
            else
                cell.value = text.toDouble();
        } else if (name == u"t" && type == u"inlineStr") {
            // Inline text sits in a text element instead of a value element.
            cell.value = reader.readElementText();
        }
    }
}
} // namespace

XlsxWorkbook::XlsxWorkbook(const QByteArray &xlsx)
{
    QTemporaryFile file;
    if (xlsx.isEmpty() || !file.open() || file.write(xlsx) != xlsx.size())
        return;
    file.close();
    // The unzip library takes a C string, so the name is converted to the bytes the file system
    // uses.
    m_file = QFile::encodeName(file.fileName());

    const QByteArray workbook = entry(QStringLiteral("xl/workbook.xml"));
    if (workbook.isEmpty())
        return;
    const QStringList strings = sharedStrings(entry(QStringLiteral("xl/sharedStrings.xml")));
    const Styles styles(entry(QStringLiteral("xl/styles.xml")));
    // Counts the cell styles, not the number formats.
    m_formatCount = int(styles.cellStyles.size());
    const QHash<QString, QString> targets = relations(entry(QStringLiteral("xl/_rels/workbook.xml.rels")));

    QXmlStreamReader reader(workbook);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.name() != u"sheet")
            continue;
        Sheet sheet;
        sheet.name = reader.attributes().value("name").toString();
        QString id;
        // name() is the part after the namespace prefix, so "r:id" is found under any prefix,
        // while "sheetId" does not match.
        for (const QXmlStreamAttribute &attribute : reader.attributes()) {
            if (attribute.name() == u"id")
                id = attribute.value().toString();
        }
        const QByteArray xml = entry(targets.value(id));
        // One sheet without a readable part ends the reading before m_valid is set, although
        // sheets read earlier stay in the list.
        if (xml.isEmpty())
            return;
        readSheet(xml, strings, styles, sheet);
        m_sheets.append(sheet);
    }
    m_valid = !reader.hasError() && !m_sheets.isEmpty();
}

QStringList XlsxWorkbook::sheetNames() const
{
    QStringList names;
    for (const Sheet &sheet : m_sheets)
        names.append(sheet.name);
    return names;
}

// Returns a copy of the first sheet with this name, or an empty sheet if there is none, so a wrong
// name looks like a sheet without cells.
XlsxWorkbook::Sheet XlsxWorkbook::sheet(const QString &name) const
{
    for (const Sheet &sheet : m_sheets) {
        if (sheet.name == name)
            return sheet;
    }
    return {};
}

// Opens the archive anew for each part. An archive that does not open and a part that does not
// exist both give empty bytes, which the constructor tests for.
QByteArray XlsxWorkbook::entry(const QString &name) const
{
    unzFile zip = unzOpen(m_file.constData());
    if (!zip)
        return {};
    QByteArray bytes;
    if (unzLocateFile(zip, name.toUtf8().constData(), 0) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
        char buffer[16384];
        int read = 0;
        // Stops at the end of the part or at a negative error code, keeping the bytes read so far.
        while ((read = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, read);
        unzCloseCurrentFile(zip);
    }
    unzClose(zip);
    return bytes;
}
