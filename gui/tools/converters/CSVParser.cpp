/*
 * Reads CSV text in a single pass with a small state machine and returns its rows. parse() first
 * normalizes line ends, then moves between plain, quoted and amount reading, collecting characters
 * in one field, fields in one row and rows in the result. A row is added only when its newline is
 * reached outside quotes, which is why an unclosed quote costs the last row. parseFile() wraps
 * this for files and turns the reported line into a warning.
 */
#include "CSVParser.h"

#include <QFile>
#include <QStringView>

#include <utility>

namespace {
// Quoted and Amount are entered only from Plain while the field is still empty, and both return to
// Plain.
enum class State { Plain, Quoted, Amount };
} // namespace

QList<QStringList> CSVParser::parse(QString text, int *unclosedQuoteLine)
{
    if (unclosedQuoteLine)
        *unclosedQuoteLine = 0;
    QList<QStringList> rows;
    if (text.isEmpty())
        return rows;
    if (text.contains(QLatin1Char('\r')))
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // The added newline lets the last row end through endRow() like the others; "a,b" would
    // otherwise never be added.
    if (!text.endsWith(QLatin1Char('\n')))
        text.append(QLatin1Char('\n'));

    QString field;
    QStringList row;
    State state = State::Plain;
    qsizetype quoteOpenedAt = -1;
    // The exchange hands over the field and leaves an empty one for the next. An empty line
    // therefore gives a row with one empty field, not an empty row.
    const auto endField = [&] { row.append(std::exchange(field, QString())); };
    const auto endRow = [&] {
        endField();
        const qsizetype fields = row.size();
        rows.append(std::exchange(row, QStringList()));
        // Rows of a file tend to have the same number of fields.
        row.reserve(fields);
    };
    const auto isPlainSpecial = [](QChar c) {
        return c == QLatin1Char(',') || c == QLatin1Char('\n') || c == QLatin1Char('"')
            || c == QLatin1Char('$');
    };

    // Runs of ordinary characters are copied at once; the separators and
    // quotes between them are read one by one.
    const QChar *data = text.constData();
    const qsizetype length = text.size();
    qsizetype i = 0;
    while (i < length) {
        switch (state) {
        case State::Plain: {
            qsizetype end = i;
            while (end < length && !isPlainSpecial(data[end]))
                ++end;
            if (end > i) {
                if (field.isEmpty())
                    field = QString(data + i, end - i);
                else
                    field.append(data + i, end - i);
                i = end;
                continue;
            }
            const QChar c = data[i++];
            if (c == QLatin1Char('\n')) {
                endRow();
            } else if (c == QLatin1Char(',')) {
                endField();
            } else if (c == QLatin1Char('"') && field.isEmpty()) {
                // A quote opens quoting only at the start of a field; in ab"c it is kept as an
                // ordinary character.
                state = State::Quoted;
                quoteOpenedAt = i - 1;
            } else {
                if (c == QLatin1Char('$') && field.isEmpty())
                    state = State::Amount;
                field.append(c);
            }
            break;
        }
        case State::Quoted: {
            // Commas and newlines are part of the run here, so a quoted field can span lines.
            qsizetype end = i;
            while (end < length && data[end] != QLatin1Char('"'))
                ++end;
            if (field.isEmpty())
                field = QString(data + i, end - i);
            else
                field.append(data + i, end - i);
            i = end;
            if (i >= length)
                break;
            // The text ends with "\n", so a quote always has a successor.
            if (data[i + 1] == QLatin1Char('"')) {
                field.append(QLatin1Char('"'));
                i += 2;
            } else {
                // The field isn't ended by its closing quote but goes on in Plain until a
                // separator: "ab"cd followed by a comma gives abcd.
                state = State::Plain;
                ++i;
            }
            break;
        }
        // A comma separates only once the amount has its decimal point: $1,234.50,x gives
        // "$1,234.50" and "x", whereas $5,6 stays one field.
        case State::Amount: {
            const QChar c = data[i++];
            if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.')) {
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
                // Any other character, such as a space, ends the amount reading, and the next
                // comma separates again: "$5 ,x" gives "$5 " and "x".
                field.append(c);
                state = State::Plain;
            }
            break;
        }
        }
    }
    if (state == State::Quoted) {
        // The open field has swallowed the rest of the text: its row is
        // left out, and the line its quote opened on is told.
        if (unclosedQuoteLine)
            *unclosedQuoteLine = int(QStringView(text).first(quoteOpenedAt).count(QLatin1Char('\n'))) + 1;
    }
    return rows;
}

// A file that can't be opened gives no rows and no warning, so callers can't tell it from an empty
// one.
QList<QStringList> CSVParser::parseFile(const QString &path, const QLoggingCategory &category)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    int unclosedQuote = 0;
    const QList<QStringList> rows = parse(QString::fromUtf8(file.readAll()), &unclosedQuote);
    if (unclosedQuote > 0)
        qCWarning(category).noquote() << QStringLiteral("%1: the quote opened on line %2 never closes; the rows "
                                                        "from that line on are left out")
                                             .arg(path)
                                             .arg(unclosedQuote);
    return rows;
}
