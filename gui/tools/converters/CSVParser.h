#pragma once

#include <QList>
#include <QLoggingCategory>
#include <QStringList>

// Splits CSV text into rows of fields: comma separated, double-quote quoting
// with doubled quotes inside, "\r\n" read as "\n". An unquoted field that
// begins with "$" is a dollar amount and keeps its thousands separators until
// its decimal point. Fields are never trimmed.
//
// A quoted field still open at the end of the text has taken in every line
// after its quote: that last row is left out, and `unclosedQuoteLine`, when
// given, receives the line (from 1) on which the quote opened, or 0 when
// every quote was closed, so that a reader can say which line it dropped.
class CSVParser
{
public:
    CSVParser() = default;

    static QList<QStringList> parse(QString text, int *unclosedQuoteLine = nullptr);
    // The rows of the UTF-8 file at `path` (none when it cannot be read); a
    // row left out for its unclosed quote is named, with the file and line,
    // in a warning of `category`.
    static QList<QStringList> parseFile(const QString &path, const QLoggingCategory &category);
};
