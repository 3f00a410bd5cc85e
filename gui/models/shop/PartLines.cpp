/*
 * Keeps part lines sorted through every change, so a row number means the same line to all who
 * read the list. Changes that can affect the order sort again; a new quantity or price does not.
 * Since a sort can move any line, a row number kept across a change is looked up anew through
 * rowOf or rowOfKey.
 */
#include "PartLines.h"

#include "tools/converters/QVariantHelper.h"

#include <algorithm>

namespace {

bool partLinesBefore(const PartLines::Line &a, const PartLines::Line &b)
{
    const QVariant left(a.name);
    const QVariant right(b.name);
    if (QVariantHelper::isLess(left, right))
        return true;
    if (QVariantHelper::isLess(right, left))
        return false;
    // An empty id converts to 0, so among equal names new lines stand before stored ones, and
    // arrival decides between two new lines.
    const qulonglong leftId = a.id.toULongLong();
    const qulonglong rightId = b.id.toULongLong();
    if (leftId != rightId)
        return leftId < rightId;
    return a.arrival < b.arrival;
}

} // namespace

void PartLines::sort()
{
    std::stable_sort(m_lines.begin(), m_lines.end(), partLinesBefore);
}

void PartLines::append(Line line)
{
    // The counter starts at 1 and is not reset by replace or clear, so the arrival number of a
    // removed line is not given out again.
    line.arrival = ++m_arrivals;
    m_lines.append(line);
    sort();
}

void PartLines::replace(const QList<Line> &lines)
{
    m_lines.clear();
    for (Line line : lines) {
        line.arrival = ++m_arrivals;
        m_lines.append(line);
    }
    sort();
}

void PartLines::removeAt(int row)
{
    if (inRange(row))
        m_lines.removeAt(row);
}

void PartLines::setQuantity(int row, double quantity)
{
    if (inRange(row))
        m_lines[row].quantity = quantity;
}

void PartLines::setPrice(int row, double price)
{
    if (inRange(row))
        m_lines[row].price = price;
}

void PartLines::rename(int row, const QString &name, const QString &make, const QString &partNumber)
{
    if (!inRange(row))
        return;
    Line &line = m_lines[row];
    line.name = name;
    line.make = make;
    line.partNumber = partNumber;
    sort();
}

int PartLines::find(const QString &partId, const QString &serialNumber) const
{
    for (int row = 0; row < m_lines.size(); ++row)
        if (m_lines.at(row).partId == partId && m_lines.at(row).serialNumber == serialNumber)
            return row;
    return -1;
}

int PartLines::rowOf(const Line &line) const
{
    for (int row = 0; row < m_lines.size(); ++row) {
        const Line &own = m_lines.at(row);
        if (!line.id.isEmpty() ? own.id == line.id : own.arrival == line.arrival)
            return row;
    }
    return -1;
}

QString PartLines::key(int row) const
{
    if (!inRange(row))
        return QString();
    const Line &line = m_lines.at(row);
    return line.id.isEmpty() ? QStringLiteral("new:%1").arg(line.arrival) : line.id;
}

int PartLines::rowOfKey(const QString &key) const
{
    if (key.isEmpty())
        return -1;
    for (int row = 0; row < m_lines.size(); ++row)
        if (this->key(row) == key)
            return row;
    return -1;
}
