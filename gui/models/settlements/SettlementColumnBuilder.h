/*
 * Collects the columns of a table one call at a time. The constructor makes the ColumnsModel, each
 * add() appends a column and returns the builder so that calls chain, and columns() hands the
 * model out. The order of the add() calls is the order of the columns.
 */
#pragma once

#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"

#include <QCoreApplication>

// Builds the column set of a preparation table: each column takes the next
// index and its title is translated in the context of the payee's model.
class SettlementColumnBuilder
{
public:
    using C = SqlTableColumn;
    static constexpr QFlags<C::Attribute> shown = C::Sortable | C::VisibleByDefault;
    static constexpr QFlags<C::Attribute> required = C::Sortable | C::Required | C::VisibleByDefault;
    // Lacks only VisibleByDefault; such a column can still be sorted.
    static constexpr QFlags<C::Attribute> hidden = C::Sortable;
    static constexpr QFlags<Qt::AlignmentFlag> left = Qt::AlignLeft;
    static constexpr QFlags<Qt::AlignmentFlag> right = Qt::AlignRight;
    static constexpr QFlags<Qt::AlignmentFlag> centre = Qt::AlignHCenter | Qt::AlignVCenter;

    SettlementColumnBuilder(const char *context, QObject *parent)
        : m_context(context)
        , m_columns(new ColumnsModel(parent))
    { }

    SettlementColumnBuilder &add(const char *title, const QString &key, int width,
        QFlags<C::Attribute> attributes = shown, QFlags<Qt::AlignmentFlag> align = left,
        C::Type type = C::None, int precision = 2)
    {
        // The title arrives untranslated and is looked up in m_context here.
        m_columns->addColumn(new C(C::AUTO_ID, QCoreApplication::translate(m_context, title), key, width,
            attributes, align, type, precision));
        return *this;
    }
    ColumnsModel *columns() const { return m_columns; }

private:
    // Only the pointer is kept, so the text must outlive the last add(); a string literal does.
    const char *m_context;
    ColumnsModel *m_columns;
};
