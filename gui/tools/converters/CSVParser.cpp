#include "CSVParser.h"

namespace {
enum class State { Plain, Quoted, Amount };
} // namespace

QList<QStringList> CSVParser::parse(QString text)
{
    QList<QStringList> rows;
    if (text.isEmpty())
        return rows;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (!text.endsWith(QLatin1Char('\n')))
        text.append(QLatin1Char('\n'));

    QString field;
    QStringList row;
    State state = State::Plain;
    const auto endField = [&] {
        row.append(field);
        field.clear();
    };
    const auto endRow = [&] {
        endField();
        rows.append(row);
        row.clear();
    };

    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = text.at(i);
        switch (state) {
        case State::Plain:
            if (c == QLatin1Char('\n')) {
                endRow();
            } else if (c == QLatin1Char(',')) {
                endField();
            } else if (c == QLatin1Char('"') && field.isEmpty()) {
                state = State::Quoted;
            } else {
                if (c == QLatin1Char('$') && field.isEmpty())
                    state = State::Amount;
                field.append(c);
            }
            break;
        case State::Quoted:
            if (c == QLatin1Char('"')) {
                // The text ends with "\n", so a quote always has a successor.
                if (text.at(i + 1) == QLatin1Char('"')) {
                    field.append(c);
                    ++i;
                } else {
                    state = State::Plain;
                }
            } else {
                field.append(c);
            }
            break;
        case State::Amount:
            if (c.isDigit() && c.unicode() < 128) {
                field.append(c);
            } else if (c == QLatin1Char('.')) {
                field.append(c);
            } else if (c == QLatin1Char(',')) {
                if (field.contains(QLatin1Char('.'))) {
                    endField();
                    state = State::Plain;
                } else {
                    field.append(c);
                }
            } else if (c == QLatin1Char('\n')) {
                endRow();
                state = State::Plain;
            } else {
                field.append(c);
                state = State::Plain;
            }
            break;
        }
    }
    // A quoted field still open here leaves its row out of the result.
    return rows;
}
