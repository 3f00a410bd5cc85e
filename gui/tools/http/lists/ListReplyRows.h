#pragma once

#include "tools/http/DisplayTimeConverter.h"
#include "tools/http/HttpRowSource.h"

#include <QByteArray>

#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

// The rows of a list reply as ListReplyReader leaves them: the reply's bytes
// and, per row, one small cell per field telling what its value is and where
// it lies. A value is made when it is read, as the generic parser makes it
// (texts unescaped, date-times in display time with the converter of the
// parse); numbers, whole objects and arrays, and texts that repeat in a
// column are made once during the parse and kept.
class ListReplyRows : public HttpRowSource
{
public:
    enum class Kind : std::uint8_t {
        Missing, // no such member: an invalid QVariant
        Null,
        False,
        True,
        SmallInteger, // `at` holds the number
        Integer,      // `at` indexes numbers
        Real,         // `at` indexes numbers
        Text,         // bytes at `at`, `size` long, without escapes
        EscapedText,  // the same with escapes
        Kept,         // `at` indexes kept
    };

    // Eight bytes: where the value lies (or the value itself) and its kind.
    struct Cell
    {
        std::uint32_t at = 0;
        std::uint32_t sizeAndKind = 0;

        static constexpr std::uint32_t maximumSize = (1u << 28) - 1;
        static Cell of(Kind kind, std::uint32_t at = 0, std::uint32_t size = 0)
        {
            return Cell { at, (size << 4) | std::uint32_t(kind) };
        }
        Kind kind() const { return Kind(sizeAndKind & 0xf); }
        std::uint32_t size() const { return sizeAndKind >> 4; }
        friend bool operator==(const Cell &, const Cell &) = default;
    };

    ListReplyRows(const QByteArray &body, qsizetype columns, const DisplayTimeConverter &dates);

    qsizetype rowCount() const override;
    QVariantList row(qsizetype index) const override;
    QVariant cell(qsizetype row, qsizetype column) const override;

    qsizetype columns() const { return m_columns; }
    // The body the cells point into.
    const char *bytes() const { return m_body.constData(); }

    // Filled by the reader: `rows` rows of `columns` cells each.
    qsizetype rows = 0;
    std::vector<Cell> cells;
    std::vector<std::uint64_t> numbers;
    std::vector<QVariant> kept;

    // The value of a cell; for the reader's texts that repeat as well.
    QVariant valueOf(Cell cell) const;
    // Makes a value to keep and gives the cell that points to it (inline:
    // the reader in the simdjson module calls it).
    Cell keep(QVariant value)
    {
        kept.push_back(std::move(value));
        return Cell::of(Kind::Kept, std::uint32_t(kept.size() - 1));
    }

private:
    QVariant textValue(const QString &text) const;

    QByteArray m_body;
    qsizetype m_columns;
    DisplayTimeConverter m_dates;
    // The converter remembers its last zone stretch: one reader at a time.
    mutable std::mutex m_datesLock;
};
