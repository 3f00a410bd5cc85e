/*
 * Builds a column from its definition, using the given width, index and sort order for both the
 * current state and the defaults.
 */
#include "SqlTableColumn.h"

SqlTableColumn::SqlTableColumn(QObject *parent)
    : QObject(parent)
{ }

SqlTableColumn::SqlTableColumn(const int &index, const QString &title, const QString &name, const int &width,
    const QFlags<SqlTableColumn::Attribute> &attributes, const QFlags<Qt::AlignmentFlag> &alignment,
    const SqlTableColumn::Type &type, const int &precision, const QString &toolTip, unsigned int sortOrder)
    : m_title(title)
    , m_name(name)
    , m_toolTip(toolTip)
    , m_width(width)
    , m_defaultWidth(width)
    , m_id(index)
    , m_baseIndex(index)
    , m_visualIndex(index)
    , m_sortOrder(int(sortOrder))
    , m_defaultSortOrder(int(sortOrder))
    , m_precision(precision)
    , m_defaultSorted(attributes.testFlag(SortedColumn))
    , m_alignment(alignment)
    , m_type(type)
    , m_attributes(attributes)
{
    // Sortable alone (0x001) becomes 0x003, while Sortable with VisibleByDefault (0x009) stays as
    // it is. Hidden given together with VisibleByDefault is kept too.
    if (!m_attributes.testFlag(VisibleByDefault))
        m_attributes |= Hidden;
}

#include "moc_SqlTableColumn.cpp"
