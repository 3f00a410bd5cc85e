/*
 * Each setter returns early when the value is unchanged; otherwise it stores the value and emits
 * the property's own signal. Where the property also has a model role, updateParentModel follows,
 * so bindings on the element and views on the TabPanelModel both see the change. The QObject
 * parent is the only link from a tab to its model.
 */
#include "TabPanelElement.h"

#include "TabPanelModel.h"

TabPanelElement::TabPanelElement(QObject *parent)
    : QObject(parent)
{ }

void TabPanelElement::setText(const QString &text)
{
    if (text == m_text)
        return;
    // Stored before the signal, because a slot run by textChanged reads the new text through
    // text().
    m_text = text;
    Q_EMIT textChanged();
    updateParentModel(TabPanelModel::TextRole);
}

void TabPanelElement::setIconName(const QString &iconName)
{
    if (iconName == m_iconName)
        return;
    m_iconName = iconName;
    Q_EMIT iconNameChanged();
    updateParentModel(TabPanelModel::IconNameRole);
}

void TabPanelElement::setAnalyticsName(const QString &analyticsName)
{
    if (analyticsName == m_analyticsName)
        return;
    m_analyticsName = analyticsName;
    // The model has no role for this name, so this signal is the only notice of a change.
    Q_EMIT analyticsNameChanged();
}

void TabPanelElement::setToolTip(const QString &toolTip)
{
    if (toolTip == m_toolTip)
        return;
    m_toolTip = toolTip;
    Q_EMIT toolTipChanged();
    // The tab bar reads the tool tip through the model.
    updateParentModel(TabPanelModel::ToolTipRole);
}

void TabPanelElement::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    Q_EMIT enabledChanged();
    updateParentModel(TabPanelModel::EnabledRole);
}

void TabPanelElement::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    Q_EMIT visibleChanged();
    updateParentModel(TabPanelModel::VisibleRole);
}

void TabPanelElement::setToolTipVisible(bool toolTipVisible)
{
    if (toolTipVisible == m_toolTipVisible)
        return;
    m_toolTipVisible = toolTipVisible;
    Q_EMIT toolTipVisibleChanged();
    updateParentModel(TabPanelModel::ToolTipVisibleRole);
}

void TabPanelElement::setForceSendAnalitycs(bool force)
{
    if (force == m_forceSendAnalitycs)
        return;
    m_forceSendAnalitycs = force;
    Q_EMIT forceSendAnalitycsChanged();
}

void TabPanelElement::setCounter(int counter)
{
    if (counter == m_counter)
        return;
    m_counter = counter;
    Q_EMIT counterChanged();
    updateParentModel(TabPanelModel::CounterRole);
}

void TabPanelElement::updateParentModel(int role)
{
    // The cast gives null when there is no parent or it is another kind of object, and the refresh
    // is then skipped.
    auto *model = qobject_cast<TabPanelModel *>(parent());
    if (model)
        model->refreshRole(role);
}

#include "moc_TabPanelElement.cpp"
