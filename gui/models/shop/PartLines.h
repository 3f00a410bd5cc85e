#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// The part lines of a shop order (stock, work or transition order) in the
// one order that both the order's invokables and its table use: by part
// name as the table compares texts, equal names by line id and then by when
// the line came. Row n of the table is line n, also after a rename, a
// removal or a reload with equal names.
class PartLines
{
public:
    struct Line
    {
        QString id; // the line's own id; empty on a new order
        QString partId;
        double quantity = 0;
        double price = 0;
        QString name;
        QString make;
        QString partNumber;
        QString serialNumber;
        quint64 arrival = 0; // set by the list
    };

    int size() const { return int(m_lines.size()); }
    bool isEmpty() const { return m_lines.isEmpty(); }
    bool inRange(int row) const { return row >= 0 && row < m_lines.size(); }
    const Line &at(int row) const { return m_lines.at(row); }
    // A default line for a row outside the list.
    Line value(int row) const { return inRange(row) ? m_lines.at(row) : Line(); }
    const QList<Line> &lines() const { return m_lines; }

    // Each change keeps the order.
    void append(Line line);
    void replace(const QList<Line> &lines);
    void removeAt(int row);
    void clear() { m_lines.clear(); }
    void setQuantity(int row, double quantity);
    void setPrice(int row, double price);
    void rename(int row, const QString &name, const QString &make, const QString &partNumber);

    // The first row of the part whose serial number is `serialNumber`; -1
    // when there is none.
    int find(const QString &partId, const QString &serialNumber) const;
    // Where a line handed out before stands now: the row with its id, or
    // for a line without one the same line; -1 when it is gone.
    int rowOf(const Line &line) const;

    // A name of the line at the row that finds it again after the lines
    // change ("" for a row outside the list), and the row it names now (-1
    // once the line is gone).
    QString key(int row) const;
    int rowOfKey(const QString &key) const;

private:
    void sort();

    QList<Line> m_lines;
    quint64 m_arrivals = 0;
};
