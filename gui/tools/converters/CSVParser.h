#pragma once

#include <QList>
#include <QStringList>

// Splits CSV text into rows of fields: comma separated, double-quote quoting
// with doubled quotes inside, "\r\n" read as "\n". An unquoted field that
// begins with "$" is a dollar amount and keeps its thousands separators until
// its decimal point. Fields are never trimmed.
class CSVParser
{
public:
    CSVParser() = default;

    static QList<QStringList> parse(QString text);
};
