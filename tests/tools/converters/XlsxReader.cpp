/*
 * Unpacks an XLSX from memory and decodes the cells of its first worksheet part. The constructor
 * does all the work: it writes the bytes to a temporary file, loads the shared strings and styles,
 * and then walks the sheet, replacing the indexes in each cell with what they refer to. entry()
 * opens that file by name for each part, so it is of use only during construction, as the file is
 * removed when the constructor ends.
 */
#include "XlsxReader.h"

#include <QList>
#include <QTemporaryFile>
#include <QXmlStreamReader>

#include <unzip.h>

namespace {
// Both members are references, not values: a number format id and a position in the font list.
struct Style
{
    int numberFormat = 0;
    int font = 0;
};
} // namespace

XlsxReader::XlsxReader(const QByteArray &xlsx)
{
    QTemporaryFile file;
    if (!file.open() || file.write(xlsx) != xlsx.size())
        return;
    // Closing flushes the data, so that unzip, which opens the file by name, sees all of it. The
    // file stays on disk until the object is destroyed.
    file.close();
    m_file = file.fileName().toLocal8Bit();

    QStringList shared;
    QXmlStreamReader strings(entry("xl/sharedStrings.xml"));
    QString current;
    while (!strings.atEnd()) {
        strings.readNext();
        // A string may be split into several formatted runs, each with its own text element. They
        // are joined, so "Mo" and "del" give "Model".
        if (strings.isStartElement() && strings.name() == u"si")
            current.clear();
        else if (strings.isStartElement() && strings.name() == u"t")
            current += strings.readElementText();
        else if (strings.isEndElement() && strings.name() == u"si")
            shared.append(current);
    }

    QHash<int, QString> formats;
    QList<bool> boldFonts;
    QList<Style> styles;
    QXmlStreamReader stylesXml(entry("xl/styles.xml"));
    // Fonts and xf elements also occur in other sections of the styles part. Cells refer to
    // positions within these two sections only, so counting others would shift the indexes.
    bool inCellXfs = false;
    bool inFonts = false;
    while (!stylesXml.atEnd()) {
        stylesXml.readNext();
        const auto name = stylesXml.name();
        if (stylesXml.isStartElement()) {
            if (name == u"numFmt")
                formats.insert(stylesXml.attributes().value("numFmtId").toInt(),
                    stylesXml.attributes().value("formatCode").toString());
            else if (name == u"fonts")
                inFonts = true;
            else if (inFonts && name == u"font")
                boldFonts.append(false);
            else if (inFonts && name == u"b" && !boldFonts.isEmpty())
                boldFonts.last() = true;
            else if (name == u"cellXfs")
                inCellXfs = true;
            else if (inCellXfs && name == u"xf")
                styles.append({ stylesXml.attributes().value("numFmtId").toInt(),
                    stylesXml.attributes().value("fontId").toInt() });
        } else if (stylesXml.isEndElement()) {
            if (name == u"fonts")
                inFonts = false;
            else if (name == u"cellXfs")
                inCellXfs = false;
        }
    }

    const QByteArray workbook = entry("xl/workbook.xml");
    // The trailing space keeps the enclosing "<sheets>" element from being counted.
    m_sheets = int(workbook.count("<sheet "));

    QXmlStreamReader sheet(entry("xl/worksheets/sheet1.xml"));
    while (!sheet.atEnd()) {
        sheet.readNext();
        if (!sheet.isStartElement() || sheet.name() != u"c")
            continue;
        const QString reference = sheet.attributes().value("r").toString();
        const QString type = sheet.attributes().value("t").toString();
        const int styleIndex = sheet.attributes().value("s").toInt();
        Cell cell;
        if (styleIndex >= 0 && styleIndex < styles.size()) {
            // Only custom formats are in this table, so a built-in format id leaves the text
            // empty.
            cell.numberFormat = formats.value(styles.at(styleIndex).numberFormat);
            cell.bold = boldFonts.value(styles.at(styleIndex).font);
        }
        // The atEnd() test ends the loop on broken XML, where the closing tag never comes.
        while (!(sheet.isEndElement() && sheet.name() == u"c") && !sheet.atEnd()) {
            sheet.readNext();
            if (sheet.isStartElement() && sheet.name() == u"t" && type == u"inlineStr") {
                cell.value = sheet.readElementText();
            } else if (sheet.isStartElement() && sheet.name() == u"v") {
                const QString text = sheet.readElementText();
                if (type == u"s")
                    cell.value = shared.value(text.toInt());
                else if (type == u"b")
                    cell.value = text == u"1";
                else
                    cell.value = text.toDouble();
            }
        }
        m_cells.insert(reference, cell);
    }
    // A missing sheet part reads as empty bytes, which the XML reader reports as an error, so the
    // result is invalid then too.
    m_valid = !sheet.hasError() && m_sheets > 0;
}

QByteArray XlsxReader::entry(const QString &name) const
{
    unzFile zip = unzOpen(m_file.constData());
    if (!zip)
        return {};
    QByteArray content;
    if (unzLocateFile(zip, name.toUtf8().constData(), 0) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
        char buffer[16384];
        int read = 0;
        // Ends at 0, the end of the entry, or at a negative error code.
        while ((read = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
            content.append(buffer, read);
        unzCloseCurrentFile(zip);
    }
    unzClose(zip);
    return content;
}
