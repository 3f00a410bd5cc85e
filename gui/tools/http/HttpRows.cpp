#include "HttpRows.h"

#include <limits>

HttpRows::HttpRows(std::initializer_list<QVariantList> rows)
{
    reserve(qsizetype(rows.size()));
    for (const QVariantList &row : rows)
        append(row);
}

HttpRows::HttpRows(const QList<QVariantList> &rows)
{
    reserve(rows.size());
    for (const QVariantList &row : rows)
        append(row);
}

QVariantList HttpRows::at(qsizetype index) const
{
    Q_ASSERT_X(index >= 0 && index < size(), "HttpRows::at", "index out of range");
    const Slot slot = m_slots[std::size_t(index)];
    if (slot.source < 0)
        return m_own.at(slot.index);
    return m_sources[std::size_t(slot.source)]->row(slot.index);
}

QVariantList HttpRows::value(qsizetype index) const
{
    if (index < 0 || index >= size())
        return {};
    return at(index);
}

QVariant HttpRows::cell(qsizetype row, qsizetype column) const
{
    if (row < 0 || row >= size() || column < 0)
        return {};
    const Slot slot = m_slots[std::size_t(row)];
    if (slot.source < 0)
        return m_own.at(slot.index).value(column);
    return m_sources[std::size_t(slot.source)]->cell(slot.index, column);
}

QVariantList &HttpRows::operator[](qsizetype index)
{
    Q_ASSERT_X(index >= 0 && index < size(), "HttpRows::operator[]", "index out of range");
    Slot &slot = m_slots[std::size_t(index)];
    if (slot.source >= 0) {
        m_own.append(m_sources[std::size_t(slot.source)]->row(slot.index));
        slot = Slot { -1, qint32(m_own.size() - 1) };
    }
    return m_own[slot.index];
}

void HttpRows::append(const QVariantList &row)
{
    m_own.append(row);
    m_slots.push_back(Slot { -1, qint32(m_own.size() - 1) });
}

void HttpRows::append(QVariantList &&row)
{
    m_own.append(std::move(row));
    m_slots.push_back(Slot { -1, qint32(m_own.size() - 1) });
}

void HttpRows::append(std::shared_ptr<const HttpRowSource> source)
{
    if (!source)
        return;
    const qsizetype count = source->rowCount();
    Q_ASSERT(count <= std::numeric_limits<qint32>::max());
    m_sources.push_back(std::move(source));
    const qint32 sourceIndex = qint32(m_sources.size() - 1);
    m_slots.reserve(m_slots.size() + std::size_t(count));
    for (qint32 i = 0; i < qint32(count); ++i)
        m_slots.push_back(Slot { sourceIndex, i });
}

void HttpRows::reserve(qsizetype size)
{
    m_slots.reserve(std::size_t(size));
}

void HttpRows::resize(qsizetype newSize)
{
    if (newSize <= size()) {
        m_slots.resize(std::size_t(std::max<qsizetype>(newSize, 0)));
        return;
    }
    while (size() < newSize)
        append(QVariantList());
}

void HttpRows::clear()
{
    m_slots.clear();
    m_own.clear();
    m_sources.clear();
}

QList<QVariantList> HttpRows::toList() const
{
    QList<QVariantList> list;
    list.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        list.append(at(i));
    return list;
}

namespace {
template<typename Rows> bool sameRows(const HttpRows &a, const Rows &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.at(i) != b.at(i))
            return false;
    }
    return true;
}
} // namespace

bool operator==(const HttpRows &a, const HttpRows &b)
{
    return sameRows(a, b);
}

bool operator==(const HttpRows &a, const QList<QVariantList> &b)
{
    return sameRows(a, b);
}
