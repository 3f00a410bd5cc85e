#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

// Reads a whole XLSX file back for tests: every sheet in workbook order
// with its cells, their formats and the column widths. Unpacked with
// minizip's own unzip API (never QuaZip: it clashes with libxlsxwriter in
// one process) and read with QXmlStreamReader.
class XlsxWorkbook
{
public:
    struct Cell
    {
        QVariant value;       // a double for number cells, else the text
        QString numberFormat; // the custom number format, if any
        bool bold = false;
        QString alignment; // "left", "center", "right" or empty
    };
    struct Sheet
    {
        QString name;
        QHash<QString, Cell> cells; // by reference ("A1", "C7")
        QMap<int, double> widths;   // by column, from 1
        Cell cell(const QString &reference) const { return cells.value(reference); }
    };

    explicit XlsxWorkbook(const QByteArray &xlsx);

    bool isValid() const { return m_valid; }
    const QList<Sheet> &sheets() const { return m_sheets; }
    QStringList sheetNames() const;
    // Cell formats the workbook defines.
    int formatCount() const { return m_formatCount; }
    // The sheet of that name; an empty sheet when there is none.
    Sheet sheet(const QString &name) const;

private:
    QByteArray entry(const QString &name) const;

    QByteArray m_file;
    bool m_valid = false;
    QList<Sheet> m_sheets;
    int m_formatCount = 0;
};
