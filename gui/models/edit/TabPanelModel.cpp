/*
 * Serves a list of TabPanelElement pointers both as a QML list property, through four static
 * callbacks, and as a flat list model with one row per element. Elements report their own changes
 * through refreshRole, while click and hover go the other way and emit signals on the element of
 * the given row. The save dialog flag belongs to the model and decides where a click ends up.
 */
#include "TabPanelModel.h"

#include "TabPanelElement.h"

TabPanelModel::TabPanelModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

QQmlListProperty<TabPanelElement> TabPanelModel::data()
{
    // Passing `this` as the list's object is what lets the static callbacks cast list->object back
    // to the model.
    return { this, nullptr, &TabPanelModel::appendElement, &TabPanelModel::elementCount,
        &TabPanelModel::elementAt, &TabPanelModel::clearElements };
}

void TabPanelModel::appendElement(QQmlListProperty<TabPanelElement> *list, TabPanelElement *element)
{
    static_cast<TabPanelModel *>(list->object)->elements.append(element);
}

qsizetype TabPanelModel::elementCount(QQmlListProperty<TabPanelElement> *list)
{
    return static_cast<TabPanelModel *>(list->object)->elements.size();
}

TabPanelElement *TabPanelModel::elementAt(QQmlListProperty<TabPanelElement> *list, qsizetype index)
{
    // value() gives null for an index out of range, where at() would assert.
    return static_cast<TabPanelModel *>(list->object)->elements.value(index);
}

void TabPanelModel::clearElements(QQmlListProperty<TabPanelElement> *list)
{
    auto *model = static_cast<TabPanelModel *>(list->object);
    // The model deletes its elements here, so a pointer to a tab must not be used after the list
    // is cleared.
    qDeleteAll(model->elements);
    model->elements.clear();
}

void TabPanelModel::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    // The model's flag is written through to the tabs and their own earlier states are not kept: a
    // tab disabled by itself is enabled again when the model is.
    for (TabPanelElement *element : std::as_const(elements)) {
        if (element && element->enabled() != enabled)
            element->setEnabled(enabled);
    }
    Q_EMIT enabledChanged();
}

void TabPanelModel::setShowSaveDialog(bool show)
{
    if (show == m_showSaveDialog)
        return;
    m_showSaveDialog = show;
    Q_EMIT showSaveDialogChanged();
}

int TabPanelModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, so a valid parent counts none.
    return parent.isValid() ? 0 : int(elements.size());
}

QVariant TabPanelModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= elements.size())
        return {};
    const TabPanelElement *element = elements.at(index.row());
    if (!element)
        return {};
    switch (role) {
    case TextRole:
        return element->text();
    case IconNameRole:
        return element->iconName();
    case EnabledRole:
        return element->enabled();
    case VisibleRole:
        return element->visible();
    case CounterRole:
        return element->counter();
    case ToolTipRole:
        return element->toolTip();
    case ToolTipVisibleRole:
        return element->toolTipVisible();
    case ShowSaveDialogRole:
        // This value comes from the model, so it is the same in each row.
        return m_showSaveDialog;
    default:
        return {};
    }
}

QHash<int, QByteArray> TabPanelModel::roleNames() const
{
    // Delegates find a role by these names, so a role added to data() needs an entry here too.
    return { { TextRole, "text" }, { IconNameRole, "iconName" }, { EnabledRole, "enabled" },
        { VisibleRole, "visible" }, { CounterRole, "counter" }, { ToolTipRole, "toolTip" },
        { ToolTipVisibleRole, "toolTipVisible" }, { ShowSaveDialogRole, "showSaveDialog" } };
}

void TabPanelModel::click(int row)
{
    if (row < 0 || row >= elements.size() || !elements.at(row))
        return;
    // With showSaveDialog set, click(2) emits openSaveDialog(2) and the tab's clicked() stays
    // silent; click(0) still reaches the first tab.
    if (row != 0 && m_showSaveDialog) {
        Q_EMIT openSaveDialog(row);
        return;
    }
    Q_EMIT elements.at(row)->clicked();
}

void TabPanelModel::hover(int row, bool hovered)
{
    if (row < 0 || row >= elements.size() || !elements.at(row))
        return;
    if (hovered)
        Q_EMIT elements.at(row)->entered();
    else
        Q_EMIT elements.at(row)->exited();
}

void TabPanelModel::refreshRole(int role)
{
    // Without this check an empty list would announce a range ending at row -1.
    if (elements.isEmpty())
        return;
    Q_EMIT dataChanged(index(0), index(int(elements.size()) - 1), { role });
}

#include "moc_TabPanelModel.cpp"
