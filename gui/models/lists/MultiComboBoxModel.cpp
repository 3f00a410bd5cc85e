/*
 * Keeps a flat list of item pointers and announces changes to it as model signals. A tick from a
 * view comes in through setData for one row, while setCheckedValues, restoreValues and uncheckAll
 * all go through applyChecked, which matches items by the text of their value. displayText and the
 * checked getters walk the list on each call and keep nothing, so each change of ticks that is to
 * show in the closed box has to emit displayTextChanged.
 */
#include "MultiComboBoxModel.h"

#include "tools/configuration/ConfigurationManager.h"

#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <utility>

MultiComboBoxModel::MultiComboBoxModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

int MultiComboBoxModel::rowCount(const QModelIndex &) const
{
    return int(m_items.size());
}

QVariant MultiComboBoxModel::data(const QModelIndex &index, int role) const
{
    // The model test turns away an index of a proxy, whose row 2 may be another item than row 2
    // here.
    if (!index.isValid() || index.model() != this || index.row() < 0 || index.column() < 0
        || index.row() >= m_items.size())
        return {};
    const MultiComboBoxItem *item = m_items.at(index.row());
    switch (role) {
    case NameRole:
        return item->name();
    case CheckedRole:
        return item->checked();
    case ToolTipRole:
        return item->toolTip();
    case ValueRole:
        return item->value();
    default:
        return {};
    }
}

bool MultiComboBoxModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // The old value is read through data(), so writing the tick an item already has emits nothing.
    if (role != CheckedRole || data(index, role) == value)
        return false;
    // An invalid index gets this far with a real value, because data() answers it with an empty
    // QVariant that differs from true and false. Its row is -1, which this test stops before at()
    // is reached.
    if (index.row() < 0 || index.row() >= m_items.size())
        return false;
    m_items.at(index.row())->setChecked(value.toBool());
    Q_EMIT displayTextChanged();
    Q_EMIT dataChanged(index, index, { CheckedRole });
    return true;
}

QHash<int, QByteArray> MultiComboBoxModel::roleNames() const
{
    return { { NameRole, "name" }, { CheckedRole, "checked" }, { ToolTipRole, "toolTip" } };
}

void MultiComboBoxModel::appendItem(MultiComboBoxItem *item)
{
    // The old size is the new row: with 3 items in the list, the added one is announced as row 3
    // before it is stored.
    const int row = int(m_items.size());
    beginInsertRows(QModelIndex(), row, row);
    m_items.append(item);
    endInsertRows();
    Q_EMIT displayTextChanged();
    Q_EMIT listDataChanged();
}

void MultiComboBoxModel::add(const QString &name, const QVariant &value, bool checked)
{
    appendItem(new MultiComboBoxItem(name, value, checked, this));
}

void MultiComboBoxModel::add(
    const QString &name, const QString &shortText, const QVariant &value, bool checked)
{
    appendItem(new MultiComboBoxItem(name, shortText, value, checked, this));
}

void MultiComboBoxModel::add(const QString &name, const QString &shortText, const QString &toolTip,
    const QVariant &value, bool checked)
{
    appendItem(new MultiComboBoxItem(name, shortText, toolTip, value, checked, this));
}

void MultiComboBoxModel::clear()
{
    beginResetModel();
    m_items.clear();
    // The list is already empty here, so a listener that reads displayText() gets an empty text.
    Q_EMIT displayTextChanged();
    endResetModel();
}

QString MultiComboBoxModel::displayText() const
{
    QStringList texts;
    for (const MultiComboBoxItem *item : m_items)
        if (item->checked())
            texts.append(item->displayName());
    return texts.join(QStringLiteral(", "));
}

QList<MultiComboBoxModel::NamedValue> MultiComboBoxModel::checkedItems() const
{
    QList<NamedValue> out;
    for (const MultiComboBoxItem *item : m_items)
        if (item->checked())
            out.append({ item->name(), item->value() });
    return out;
}

QVariantList MultiComboBoxModel::checkedValues() const
{
    QVariantList out;
    out.reserve(m_items.size());
    for (const MultiComboBoxItem *item : m_items)
        if (item->checked())
            out.append(item->value());
    return out;
}

QVariantList MultiComboBoxModel::checkedVariantList(const QString &key) const
{
    // With the key "id" and the ticked values 7 and "12" the result is {"id": 7} and {"id": 12}.
    QVariantList out;
    for (const MultiComboBoxItem *item : m_items)
        if (item->checked())
            out.append(QVariant(QJsonObject { { key, item->value().toInt() } }));
    return out;
}

bool MultiComboBoxModel::containsValue(const QVariant &value) const
{
    // QVariant would convert a text to a number; here a text never equals a number.
    const bool isText = value.typeId() == QMetaType::QString;
    // The type test comes first, so a text is compared just with texts: the value 5 is found by 5
    // but not by "5".
    return std::any_of(m_items.cbegin(), m_items.cend(), [&](const MultiComboBoxItem *item) {
        return (item->value().typeId() == QMetaType::QString) == isText && item->value() == value;
    });
}

// Sets each tick to the answer for the item's value text, so it unticks as well as ticks. Each row
// is announced, changed or not, and the display text once after the last row, when all ticks are
// final.
void MultiComboBoxModel::applyChecked(const std::function<bool(const QString &)> &isChecked)
{
    for (int row = 0; row < m_items.size(); ++row) {
        MultiComboBoxItem *item = m_items.at(row);
        item->setChecked(isChecked(item->valueText()));
        const QModelIndex at = index(row);
        Q_EMIT dataChanged(at, at, { CheckedRole });
    }
    Q_EMIT displayTextChanged();
}

void MultiComboBoxModel::setCheckedValues(const QList<QString> &values)
{
    // An empty list gives an empty set, which unticks every item; duplicates make no difference.
    const QSet<QString> wanted(values.cbegin(), values.cend());
    applyChecked([&](const QString &text) { return wanted.contains(text); });
}

void MultiComboBoxModel::setCheckedValues(const QList<QVariant> &values)
{
    QSet<QString> wanted;
    for (const QVariant &value : values)
        wanted.insert(value.toString());
    applyChecked([&](const QString &text) { return wanted.contains(text); });
}

void MultiComboBoxModel::uncheckAll()
{
    applyChecked([](const QString &) { return false; });
}

void MultiComboBoxModel::storeValues(QString name)
{
    // The ticked values 3 and 8 are stored as "3,8". A value text must hold no comma, because
    // restoreValues splits there.
    QStringList texts;
    for (const MultiComboBoxItem *item : m_items)
        if (item->checked())
            texts.append(item->valueText());
    ConfigurationManager::getInstance()->setLocalValue(name, texts.join(u','), false);
}

void MultiComboBoxModel::restoreValues(QString name)
{
    const QString stored = ConfigurationManager::getInstance()->getLocalValue(name).toString();
    const QStringList parts = stored.split(u',', Qt::SkipEmptyParts, Qt::CaseSensitive);
    // With no parts there is nothing to restore, and the ticks the items were added with stay.
    if (!parts.isEmpty())
        setCheckedValues(QList<QString>(parts));
}

QList<MultiComboBoxModel::NamedValue> MultiComboBoxModel::items() const
{
    QList<NamedValue> out;
    out.reserve(m_items.size());
    for (const MultiComboBoxItem *item : m_items)
        out.append({ item->name(), item->value() });
    return out;
}

void MultiComboBoxModel::appendItems(const QList<MultiComboBoxItem *> &items)
{
    // Without items the last row announced below would be first - 1, a range beginInsertRows does
    // not accept.
    if (items.isEmpty())
        return;
    const int first = int(m_items.size());
    // The last row is inclusive: 2 items added to a list of 5 are rows 5 to 6.
    beginInsertRows(QModelIndex(), first, first + int(items.size()) - 1);
    m_items.append(items);
    endInsertRows();
}

void MultiComboBoxModel::resetItems(const QList<MultiComboBoxItem *> &items)
{
    beginResetModel();
    // The former pointers are dropped, not deleted: the caller passes them in again, as
    // setInitialCheckedValues does, or deletes them itself.
    m_items = items;
    endResetModel();
}

MultiComboBoxItem *MultiComboBoxModel::takeItem(int row)
{
    // A row outside the list gives null, so a caller that may pass one has to test the result.
    if (row < 0 || row >= m_items.size())
        return nullptr;
    beginRemoveRows(QModelIndex(), row, row);
    MultiComboBoxItem *item = m_items.takeAt(row);
    endRemoveRows();
    return item;
}

void MultiComboBoxModel::sortItemsByName()
{
    if (m_items.size() < 2)
        return;
    // Sorted by keys held beside the items, so that comparing reads no item.
    QList<std::pair<QString, MultiComboBoxItem *>> keyed;
    keyed.reserve(m_items.size());
    for (MultiComboBoxItem *item : std::as_const(m_items))
        keyed.append({ item->name(), item });
    // Stable, so items with the same name keep their order.
    std::stable_sort(
        keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (qsizetype i = 0; i < keyed.size(); ++i)
        m_items[i] = keyed.at(i).second;
    // The rows are reported as changed in place, not as moved. A proxy with dynamic filtering off
    // does not look at them again by itself, which is why sortCheckedToTop calls refilter() after
    // this.
    Q_EMIT dataChanged(index(0), index(int(m_items.size()) - 1), {});
}

void MultiComboBoxModel::uncheckAllAtOnce()
{
    // The range runs from the first to the last ticked row: ticks in rows 2 and 5 are announced as
    // 2 to 5, with the unticked rows between. When nothing is ticked, first stays -1 and no signal
    // goes out.
    int first = -1;
    int last = -1;
    for (int row = 0; row < m_items.size(); ++row) {
        MultiComboBoxItem *item = m_items.at(row);
        if (!item->checked())
            continue;
        item->setChecked(false);
        if (first < 0)
            first = row;
        last = row;
    }
    if (first >= 0)
        Q_EMIT dataChanged(index(first), index(last), { CheckedRole });
}

QQmlListProperty<MultiComboBoxItem> MultiComboBoxModel::listData()
{
    // The address of m_items travels as the list's data pointer, and the four static functions
    // cast it back to the same list type.
    return QQmlListProperty<MultiComboBoxItem>(this, &m_items, &appendData, &countData, &atData, &clearData);
}

void MultiComboBoxModel::appendData(QQmlListProperty<MultiComboBoxItem> *list, MultiComboBoxItem *item)
{
    if (item)
        static_cast<QList<MultiComboBoxItem *> *>(list->data)->append(item);
}

qsizetype MultiComboBoxModel::countData(QQmlListProperty<MultiComboBoxItem> *list)
{
    return static_cast<QList<MultiComboBoxItem *> *>(list->data)->size();
}

MultiComboBoxItem *MultiComboBoxModel::atData(QQmlListProperty<MultiComboBoxItem> *list, qsizetype index)
{
    const auto *items = static_cast<QList<MultiComboBoxItem *> *>(list->data);
    // A position outside the list gives null.
    return index >= 0 && index < items->size() ? items->at(index) : nullptr;
}

void MultiComboBoxModel::clearData(QQmlListProperty<MultiComboBoxItem> *list)
{
    auto *items = static_cast<QList<MultiComboBoxItem *> *>(list->data);
    // The list is emptied before any item is given up, so it holds no pointer to an item about to
    // go. deleteLater leaves the items alive until the event loop runs, for callers still using
    // them.
    const QList<MultiComboBoxItem *> removed = std::exchange(*items, {});
    for (MultiComboBoxItem *item : removed)
        item->deleteLater();
}

#include "moc_MultiComboBoxModel.cpp"
