/*
 * Keeps a paid mark per row id beside the rows of a table and turns it into a grey colour and a
 * tooltip. appendRow stores the mark and then hands the row to TableModel; the colour and tooltip
 * lookups go from row number to id to mark. Checking a row clears its mark and refreshes that
 * row's look.
 */
#include "SettlementItemsListModel.h"

#include <QMetaEnum>

namespace {
const QString paidColor = QStringLiteral("#787878");
}

SettlementItemsListModel::SettlementItemsListModel(QObject *parent)
    : TableModel(parent)
{ }

int SettlementItemsListModel::skipMarkFromKey(const QString &key)
{
    if (key.isEmpty())
        return -1;
    bool ok = false;
    const int value = QMetaEnum::fromType<SettlementSkipMark>().keyToValue(key.toLatin1().constData(), &ok);
    return ok ? value : -1;
}

int SettlementItemsListModel::idOfRow(int row) const
{
    if (row < 0 || row >= dataSet.size() || dataSet.at(row).isEmpty())
        return 0;
    return dataSet.at(row).constFirst().toInt();
}

int SettlementItemsListModel::appendRow(const QList<QVariant> &row, bool paid)
{
    // Before the insertion: the table reads the new row's colour as it goes in.
    m_paid.insert(row.isEmpty() ? 0 : row.constFirst().toInt(), paid);
    return TableModel::appendRow(row);
}

void SettlementItemsListModel::clear()
{
    // Without this, isHidden would still answer true for paid ids whose rows are gone.
    m_paid.clear();
    TableModel::clear();
}

bool SettlementItemsListModel::isHidden(int id) const
{
    return paidMark(id);
}

QString SettlementItemsListModel::rowColor(int row) const
{
    if (row < 0 || row >= dataSet.size())
        return {};
    return paidMark(idOfRow(row)) ? paidColor : QString();
}

QString SettlementItemsListModel::rowToolTip(int row) const
{
    if (row < 0 || row >= dataSet.size())
        return {};
    return paidMark(idOfRow(row)) ? tr("Marked As Paid") : QString();
}

void SettlementItemsListModel::setChecked(int row, bool checked)
{
    TableModel::setChecked(row, checked);
    if (!checked || row < 0 || row >= dataSet.size())
        return;
    const int id = idOfRow(row);
    if (!paidMark(id))
        return;
    // The mark must go before rowColor is asked again, which then answers an empty string for this
    // row. The tooltip reads the same mark, so its role is announced as changed too.
    m_paid.insert(id, false);
    QStringList colors = rowColors();
    if (row < colors.size()) {
        colors[row] = rowColor(row);
        setRowColors(colors);
    }
    Q_EMIT rowColorsChanged();
    if (columnCount() > 0)
        Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1), { Qt::ToolTipRole });
}

#include "moc_SettlementItemsListModel.cpp"
