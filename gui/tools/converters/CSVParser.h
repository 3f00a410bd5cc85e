#pragma once

#include <QList>
#include <QStringList>

// Splits CSV text into rows of fields: comma separated, double-quote quoting
// with doubled quotes inside, "\r\n" read as "\n". An unquoted field that
// begins with "$" is a dollar amount and keeps its thousands separators until
// its decimal point. Fields are never trimmed.
//
// A quoted field still open at the end of the text keeps what it holds (up
// to the last line end) as the last field of the last row, so one stray
// quote loses no row; `unclosedQuoteLine`, when given, receives the line
// (from 1) on which that quote opened, or 0 when every quote was closed.
class CSVParser
{
public:
    CSVParser() = default;

    static QList<QStringList> parse(QString text, int *unclosedQuoteLine = nullptr);
};
