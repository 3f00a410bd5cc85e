/*
 * Keeps an unbilled mark and a hold reason per movement beside the base list's rows, keyed by the
 * id in each row's first cell, and turns them into the row's colour and tool tip. appendRow()
 * fills the marks, and clear() must drop them along with the rows, or a later fill would show old
 * ones.
 */
#include "SettlementOrdersListModel.h"

SettlementOrdersListModel::SettlementOrdersListModel(QObject *parent)
    : SettlementItemsListModel(parent)
{ }

int SettlementOrdersListModel::appendRow(
    const QList<QVariant> &row, bool paid, bool unbilled, bool hold, const QString &holdReason)
{
    const int id = row.isEmpty() ? 0 : row.constFirst().toInt();
    m_unbilled.insert(id, unbilled);
    if (hold)
        m_holdReasons.insert(id, holdReason);
    return SettlementItemsListModel::appendRow(row, paid);
}

void SettlementOrdersListModel::clear()
{
    m_unbilled.clear();
    m_holdReasons.clear();
    SettlementItemsListModel::clear();
}

QString SettlementOrdersListModel::rowColor(int row) const
{
    if (row < 0 || row >= dataSet.size())
        return {};
    const int id = idOfRow(row);
    if (paidMark(id))
        return QStringLiteral("#787878");
    if (m_unbilled.value(id, false) || m_holdReasons.contains(id))
        return QStringLiteral("#eb5858");
    return {};
}

// Paid hides the unbilled text, but the hold reason is added in either case: a paid order on hold
// gives two lines, though its colour stays grey.
QString SettlementOrdersListModel::rowToolTip(int row) const
{
    if (row < 0 || row >= dataSet.size())
        return {};
    const int id = idOfRow(row);
    QString text;
    if (paidMark(id))
        text = tr("Marked As Paid");
    else if (m_unbilled.value(id, false))
        text = tr("Order is not billed yet");
    const auto hold = m_holdReasons.constFind(id);
    if (hold != m_holdReasons.constEnd()) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += tr("This Order is on Hold. Reason - %1").arg(*hold);
    }
    return text;
}

#include "moc_SettlementOrdersListModel.cpp"
