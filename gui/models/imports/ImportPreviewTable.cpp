/*
 * Keeps locked rows from being ticked, whether singly, as a range or all at once: each way asks
 * canCheck(), and rowColor() tints the rows it refuses.
 */
#include "ImportPreviewTable.h"

ImportPreviewTable::ImportPreviewTable(QObject *parent)
    : TableModel(parent)
{ }

void ImportPreviewTable::lockUnchecked(int position)
{
    if (position < 0)
        return;
    // Held by row id, not by position. A tick already set isn't taken away here.
    m_locked.insert(rowId(position, false));
}

bool ImportPreviewTable::canCheck(int row) const
{
    return m_locked.isEmpty() || !m_locked.contains(rowId(row, true));
}

QString ImportPreviewTable::rowColor(int row) const
{
    return canCheck(row) ? TableModel::rowColor(row) : QStringLiteral("#fbe3e1");
}

void ImportPreviewTable::setChecked(int row, bool checked)
{
    // Unticking goes through for a locked row too.
    TableModel::setChecked(row, checked && canCheck(row));
}

void ImportPreviewTable::setCheckedRange(const QList<int> &rowList, bool checked)
{
    if (!checked || m_locked.isEmpty()) {
        TableModel::setCheckedRange(rowList, checked);
        return;
    }
    // Of rows 1, 2 and 3 with 2 locked, the base gets 1 and 3.
    QList<int> open;
    for (int row : rowList) {
        if (canCheck(row))
            open.append(row);
    }
    TableModel::setCheckedRange(open, checked);
}

void ImportPreviewTable::checkAll()
{
    if (m_locked.isEmpty()) {
        TableModel::checkAll();
        return;
    }
    QList<int> open;
    for (int row = 0; row < rowCount(); ++row) {
        if (canCheck(row))
            open.append(row);
    }
    TableModel::setCheckedRange(open, true);
}

#include "moc_ImportPreviewTable.cpp"
