#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>

// Reads back the first sheet of an XLSX file for tests, with minizip's own
// unzip API (never QuaZip: it clashes with libxlsxwriter in one process).
class XlsxReader
{
public:
    struct Cell
    {
        QVariant value;       // a double for number cells, else the text
        QString numberFormat; // the cell's custom number format, if any
        bool bold = false;
    };

    explicit XlsxReader(const QByteArray &xlsx);

    bool isValid() const { return m_valid; }
    // Cells by reference ("A1", "C7").
    const QHash<QString, Cell> &cells() const { return m_cells; }
    Cell cell(const QString &reference) const { return m_cells.value(reference); }
    int sheetCount() const { return m_sheets; }

private:
    QByteArray entry(const QString &name) const;

    QByteArray m_file;
    bool m_valid = false;
    int m_sheets = 0;
    QHash<QString, Cell> m_cells;
};
