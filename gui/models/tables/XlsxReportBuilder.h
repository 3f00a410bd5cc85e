#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringEncoder>
#include <QStringList>
#include <QVariant>

#include <memory>

class ExportedTable;
class QDateTime;
class QTemporaryDir;
class TableModel;
struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// Writes tables and lines of text into an XLSX workbook, one sheet per
// named table, and hands back the file's bytes. Rows and columns count from
// 1. The workbook is written by libxlsxwriter, which can only write files:
// generate() closes it into an owner-only temporary folder, reads the file
// back and removes the folder.
//
// Sheet names that the format refuses are mended: the characters
// []:*?/\ (and an apostrophe at either end) become "_", a name is cut to 31
// characters, and a name already in use gets " (2)", " (3)", ... Cell texts are cut at 32,767 characters; a
// table too long for a sheet makes generate() fail with errorString().
class XlsxReportBuilder
{
public:
    XlsxReportBuilder();
    ~XlsxReportBuilder();
    XlsxReportBuilder(const XlsxReportBuilder &) = delete;
    XlsxReportBuilder &operator=(const XlsxReportBuilder &) = delete;

    // A non-empty name starts a new sheet; an empty one writes into the
    // current sheet from row 1, over what is there. Afterwards the next
    // text() lands in column 1 under the table.
    XlsxReportBuilder &table(const QString &sheetName, const TableModel *model);
    XlsxReportBuilder &table(const QString &sheetName, const ExportedTable &table);
    // Writes a non-empty text at the current cell and moves to column 1 of
    // the next row.
    XlsxReportBuilder &text(const QString &text);

    // The XLSX file; empty when it could not be written (errorString()).
    QByteArray generate();
    QString errorString() const { return m_error; }

private:
    enum class Alignment { General, Left, Center, Right };

    lxw_worksheet *currentSheet();
    void addSheet(const QString &name);
    QString uniqueSheetName(const QString &name) const;
    lxw_format *format(bool bold, Alignment alignment, const QString &numberFormat);
    void writeString(int row, int column, const QString &text, lxw_format *format);
    void writeNumber(int row, int column, double number, lxw_format *format);
    void writeDateTime(int row, int column, const QDateTime &at, lxw_format *format);
    // A display value as it stands: numbers as numbers, the rest as text.
    void writeValue(int row, int column, const QVariant &value, lxw_format *format);
    bool checkRow(int row);
    void fail(const QString &error);

    int pixelsPerCharacter = 6;
    int currentRow = 1;
    int currentColumn = 1;

    std::unique_ptr<QTemporaryDir> m_folder;
    QByteArray m_path;
    QByteArray m_tmpdir;
    lxw_workbook *m_workbook = nullptr;
    lxw_worksheet *m_sheet = nullptr;
    QStringList m_sheetNames;
    // One format per distinct look, shared by every cell that has it.
    QHash<QString, lxw_format *> m_formats;
    QStringEncoder m_encoder { QStringEncoder::Utf8, QStringEncoder::Flag::Stateless };
    QByteArray m_utf8;
    QByteArray m_bytes;
    QString m_error;
    bool m_generated = false;
};
