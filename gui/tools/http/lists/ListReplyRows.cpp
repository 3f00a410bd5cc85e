/*
 * Makes QVariants on demand from the compact cells the reader filled. row() and cell() both locate
 * a cell by row * columns + column and leave its decoding to valueOf, which looks into the body,
 * numbers or kept according to the cell's kind.
 */
#include "ListReplyRows.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <bit>

namespace {
const QVariant &nullVariant()
{
    // A JSON null gives a valid variant holding a null, distinct from the invalid one of a missing
    // member.
    static const QVariant null = QJsonValue(QJsonValue::Null).toVariant();
    return null;
}
} // namespace

ListReplyRows::ListReplyRows(const QByteArray &body, qsizetype columns, const DisplayTimeConverter &dates)
    : m_body(body)
    , m_columns(columns)
    , m_dates(dates)
{ }

qsizetype ListReplyRows::rowCount() const
{
    return rows;
}

QVariantList ListReplyRows::row(qsizetype index) const
{
    QVariantList values;
    values.reserve(m_columns);
    // Unlike cell(), this does not check its range: index must be from 0 to rows - 1. With 4
    // columns, row 2 starts at cell 8.
    const Cell *first = cells.data() + index * m_columns;
    for (qsizetype column = 0; column < m_columns; ++column)
        values.append(valueOf(first[column]));
    return values;
}

QVariant ListReplyRows::cell(qsizetype row, qsizetype column) const
{
    if (row < 0 || row >= rows || column < 0 || column >= m_columns)
        return {};
    return valueOf(cells[std::size_t(row * m_columns + column)]);
}

QVariant ListReplyRows::valueOf(Cell cell) const
{
    switch (cell.kind()) {
    case Kind::Missing:
        return {};
    case Kind::Null:
        return nullVariant();
    case Kind::False:
        return QVariant(false);
    case Kind::True:
        return QVariant(true);
    case Kind::SmallInteger:
        // The cast restores the sign: -1 is stored as 4294967295 and would otherwise come out as
        // that number.
        return QVariant(qlonglong(std::int32_t(cell.at)));
    case Kind::Integer:
        return QVariant(qlonglong(std::bit_cast<qint64>(numbers[cell.at])));
    case Kind::Real:
        return QVariant(std::bit_cast<double>(numbers[cell.at]));
    case Kind::Text:
        return textValue(QString::fromUtf8(m_body.constData() + cell.at, qsizetype(cell.size())));
    case Kind::EscapedText: {
        // Rare: Qt's own reading unescapes it, exactly as the generic parser.
        QByteArray quoted;
        // The 4 extra bytes are the bracket and quote added at each end, which make the still
        // escaped text a complete JSON document.
        quoted.reserve(qsizetype(cell.size()) + 4);
        quoted.append("[\"").append(m_body.constData() + cell.at, qsizetype(cell.size())).append("\"]");
        return textValue(QJsonDocument::fromJson(quoted).array().at(0).toString());
    }
    case Kind::Kept:
        return kept[cell.at];
    }
    return {};
}

QVariant ListReplyRows::textValue(const QString &text) const
{
    if (!DisplayTimeConverter::mayBeDateTime(text.constData(), text.size()))
        return QVariant(text);
    // Taken only after the cheap check above, so ordinary texts never wait for the converter.
    const std::lock_guard lock(m_datesLock);
    return m_dates.convert(text).toVariant();
}
