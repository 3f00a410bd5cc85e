#pragma once

#include "HttpRowSource.h"

#include <QList>
#include <QVariantList>

#include <initializer_list>
#include <iterator>
#include <memory>
#include <vector>

// The rows of a parsed result, read like a QList<QVariantList>. A row is
// either a list of values of its own or a row of a source that makes its
// values when it is read (a list reply keeps its bytes and makes a row's
// values on demand), so reading gives rows by value. Code that edits a row
// through operator[] turns it into a row of its own first.
class HttpRows
{
public:
    class const_iterator
    {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = QVariantList;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = QVariantList;

        const_iterator() = default;
        const_iterator(const HttpRows *rows, qsizetype index)
            : m_rows(rows)
            , m_index(index)
        { }

        QVariantList operator*() const { return m_rows->at(m_index); }
        QVariantList operator[](difference_type n) const { return m_rows->at(m_index + n); }
        const_iterator &operator++() { return ++m_index, *this; }
        const_iterator operator++(int) { return const_iterator(m_rows, m_index++); }
        const_iterator &operator--() { return --m_index, *this; }
        const_iterator operator--(int) { return const_iterator(m_rows, m_index--); }
        const_iterator &operator+=(difference_type n) { return m_index += n, *this; }
        const_iterator &operator-=(difference_type n) { return m_index -= n, *this; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator &a, const const_iterator &b)
        {
            return a.m_index - b.m_index;
        }
        friend bool operator==(const const_iterator &a, const const_iterator &b) = default;
        friend auto operator<=>(const const_iterator &a, const const_iterator &b)
        {
            return a.m_index <=> b.m_index;
        }

    private:
        const HttpRows *m_rows = nullptr;
        qsizetype m_index = 0;
    };
    using iterator = const_iterator;
    using value_type = QVariantList;
    using size_type = qsizetype;

    HttpRows() = default;
    HttpRows(std::initializer_list<QVariantList> rows);
    HttpRows(const QList<QVariantList> &rows); // NOLINT: reads as the list it replaces

    qsizetype size() const { return qsizetype(m_slots.size()); }
    qsizetype count() const { return size(); }
    qsizetype length() const { return size(); }
    bool isEmpty() const { return m_slots.empty(); }
    bool empty() const { return m_slots.empty(); }

    // Out of range: at() and operator[] assert, value() gives an empty row.
    QVariantList at(qsizetype index) const;
    QVariantList value(qsizetype index) const;
    QVariantList operator[](qsizetype index) const { return at(index); }
    QVariantList first() const { return at(0); }
    QVariantList last() const { return at(size() - 1); }
    QVariantList constFirst() const { return first(); }
    QVariantList constLast() const { return last(); }
    // One value without the rest of its row; invalid out of range.
    QVariant cell(qsizetype row, qsizetype column) const;

    QVariantList &operator[](qsizetype index);

    void append(const QVariantList &row);
    void append(QVariantList &&row);
    void push_back(const QVariantList &row) { append(row); }
    // Every row of the source, in its order.
    void append(std::shared_ptr<const HttpRowSource> source);
    void reserve(qsizetype size);
    // Drops rows from the end or adds empty ones.
    void resize(qsizetype size);
    void clear();

    QList<QVariantList> toList() const;
    operator QList<QVariantList>() const { return toList(); } // NOLINT

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }
    const_iterator constBegin() const { return begin(); }
    const_iterator constEnd() const { return end(); }

    friend bool operator==(const HttpRows &a, const HttpRows &b);
    friend bool operator==(const HttpRows &a, const QList<QVariantList> &b);

private:
    // A row of its own (source -1, index into m_own) or a source's row.
    struct Slot
    {
        qint32 source;
        qint32 index;
    };

    std::vector<Slot> m_slots;
    QList<QVariantList> m_own;
    std::vector<std::shared_ptr<const HttpRowSource>> m_sources;
};
