/*
 * Holds the rows of one checkable list and keeps four counters, total and selected for rows with
 * and without a QuickBooks link, in step with them. Ticks change through setData(), which the bulk
 * operations also use, so the counters and the label follow each change. A reload can keep the
 * user's choice by calling saveChecked() before clear() and restoreChecked() after the rows are
 * added again. The steps read the selection through idList() for exports and existing() for
 * imports.
 */
#include "QuickBooksItemsModel.h"

QuickBooksItemsModel::QuickBooksItemsModel(LabelType labelType, QObject *parent)
    : QAbstractListModel(parent)
    , m_labelType(labelType)
{ }

// A flat list: a valid parent is a row, and rows have no children.
int QuickBooksItemsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant QuickBooksItemsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return {};
    const Item &item = m_items.at(index.row());
    switch (role) {
    case NameRole:
        return item.name;
    case SelectedRole:
        return item.selected;
    case QBListIdRole:
        return item.qbListId;
    default:
        return {};
    }
}

bool QuickBooksItemsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // An unchanged tick must stop here. The counters below move by one per call, so ticking a
    // ticked row again would count it twice, and unticking an unticked one could take an unsigned
    // counter below zero.
    if (value == data(index, role))
        return false;
    if (role != SelectedRole || !index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return false;
    Item &item = m_items[index.row()];
    item.selected = value.toBool();
    // The link decides which counter moves, by the same test addItem() uses when it counts the
    // row.
    uint &selected = item.qbListId.isEmpty() ? m_newSelected : m_existingSelected;
    if (item.selected)
        ++selected;
    else
        --selected;
    updateLabel();
    Q_EMIT dataChanged(index, index, { SelectedRole });
    return true;
}

QHash<int, QByteArray> QuickBooksItemsModel::roleNames() const
{
    // QBListIdRole has no name here, so a QML delegate cannot read it by name; C++ code still gets
    // it through data().
    return { { NameRole, QByteArrayLiteral("name") }, { SelectedRole, QByteArrayLiteral("selected") } };
}

// The type shapes the label only; idList(), existing() and checkAll() take theirs as an argument.
void QuickBooksItemsModel::setType(uint type)
{
    if (type == m_type)
        return;
    m_type = type;
    updateLabel();
}

void QuickBooksItemsModel::clear()
{
    beginResetModel();
    m_items.clear();
    // The counters must fall to zero together with the rows. The ids kept by saveChecked() are
    // left alone, so they outlast a reload.
    m_newCount = m_newSelected = m_existingCount = m_existingSelected = 0;
    updateLabel();
    endResetModel();
}

void QuickBooksItemsModel::addItem(const QString &id, const QString &name, const QString &qbListId)
{
    const int row = int(m_items.size());
    beginInsertRows(QModelIndex(), row, row);
    // New rows start ticked, which is why both the total and the selected counter rise below.
    m_items.append(Item { id, name, qbListId, true });
    endInsertRows();
    if (qbListId.isEmpty()) {
        ++m_newCount;
        ++m_newSelected;
    } else {
        ++m_existingCount;
        ++m_existingSelected;
    }
    updateLabel();
}

void QuickBooksItemsModel::saveChecked()
{
    m_savedRowCount = rowCount();
    m_savedIds.clear();
    for (const Item &item : std::as_const(m_items))
        if (item.selected)
            m_savedIds.append(item.id);
}

void QuickBooksItemsModel::restoreChecked()
{
    // When every row was ticked, the reloaded rows can stay as addItem() made them, including rows
    // that are new. With 3 of 5 ticked, just those three ids stay ticked and a row unknown at the
    // time of saving is unticked.
    if (m_savedIds.size() == m_savedRowCount)
        return;
    for (int row = 0; row < m_items.size(); ++row)
        setData(index(row), m_savedIds.contains(m_items.at(row).id), SelectedRole);
}

// An empty link means the record is new to QuickBooks. None and unknown types match no row.
bool QuickBooksItemsModel::matches(const Item &item, int type)
{
    switch (type) {
    case IQBProcessor::New:
        return item.qbListId.isEmpty();
    case IQBProcessor::Existing:
    case IQBProcessor::CompleteOrder:
        return !item.qbListId.isEmpty();
    case IQBProcessor::All:
        return true;
    default:
        return false;
    }
}

void QuickBooksItemsModel::checkAll(int type)
{
    if (m_items.isEmpty() || type == IQBProcessor::None)
        return;
    // The first matching row decides for all: if it is ticked, every matching row is unticked,
    // otherwise every one is ticked. Ticks of on, off, off therefore become off, off, off.
    bool target = false;
    for (const Item &item : std::as_const(m_items)) {
        if (matches(item, type)) {
            target = !item.selected;
            break;
        }
    }
    for (int row = 0; row < m_items.size(); ++row)
        if (matches(m_items.at(row), type))
            setData(index(row), target, SelectedRole);
}

void QuickBooksItemsModel::setCheckedRange(const QList<QModelIndex> &indexList, bool checked)
{
    if (m_items.isEmpty())
        return;
    // Indexes outside the list are ignored by setData().
    for (const QModelIndex &index : indexList)
        setData(index, checked, SelectedRole);
}

QStringList QuickBooksItemsModel::idList(IQBProcessor::Type type) const
{
    QStringList ids;
    for (const Item &item : m_items)
        if (item.selected && matches(item, type))
            ids.append(item.id);
    return ids;
}

// Maps record ids to their QuickBooks links, so unlinked rows never appear. New and All take each
// linked row whether ticked or not; Existing and CompleteOrder take only ticked ones. With two
// linked rows, one of them ticked, All gives two entries and Existing one. Of rows sharing an id,
// the last one's link stays.
QMap<QString, QString> QuickBooksItemsModel::existing(IQBProcessor::Type type) const
{
    QMap<QString, QString> map;
    const bool every = type == IQBProcessor::New || type == IQBProcessor::All;
    const bool ticked = type == IQBProcessor::Existing || type == IQBProcessor::CompleteOrder;
    if (!every && !ticked)
        return map;
    for (const Item &item : m_items)
        if (!item.qbListId.isEmpty() && (every || item.selected))
            map.insert(item.id, item.qbListId);
    return map;
}

void QuickBooksItemsModel::updateLabel()
{
    // With 2 of 5 rows ticked the label reads "2/5 selected"; a count of zero makes the list not
    // selectable.
    const auto selectedOf = [this](uint selected, uint count) {
        m_selectable = count != 0;
        m_label = tr("%1/%2 selected").arg(selected).arg(count);
    };
    switch (m_labelType) {
    case NewAndExistingLabel:
        if (m_type == IQBProcessor::None) {
            m_selectable = false;
            m_label = tr("%1 new, %2 existing").arg(m_newCount).arg(m_existingCount);
        } else if (m_type == IQBProcessor::New) {
            selectedOf(m_newSelected, m_newCount);
        } else if (m_type == IQBProcessor::All) {
            // Both groups are added up: 3 of 4 new and 1 of 2 existing give "4/6 selected".
            selectedOf(m_newSelected + m_existingSelected, m_newCount + m_existingCount);
        } else {
            selectedOf(m_existingSelected, m_existingCount);
        }
        break;
    case NewLabel:
        if (m_type == IQBProcessor::None) {
            m_selectable = false;
            m_label = tr("%1 new").arg(m_newCount);
        } else {
            selectedOf(m_newSelected, m_newCount);
        }
        break;
    case ExistingLabel:
        // Here only Existing shows a selection; every other type shows the plain total.
        if (m_type == IQBProcessor::Existing) {
            selectedOf(m_existingSelected, m_existingCount);
        } else {
            m_selectable = false;
            m_label = tr("%1 existing").arg(m_existingCount);
        }
        break;
    case NotPaidLabel:
        if (m_type == IQBProcessor::None) {
            m_selectable = false;
            m_label = tr("%1 not paid").arg(m_existingCount);
        } else {
            selectedOf(m_existingSelected, m_existingCount);
        }
        break;
    }
    Q_EMIT labelChanged();
}

#include "moc_QuickBooksItemsModel.cpp"
