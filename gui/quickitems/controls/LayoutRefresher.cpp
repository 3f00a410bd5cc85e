#include "quickitems/controls/LayoutRefresher.h"

#include <utility>

namespace {

// The layout classes are not public: they are known by name.
bool isLayout(const QQuickItem *item)
{
    return item != nullptr && item->inherits("QQuickLayout");
}

void polishShownLayouts(QQuickItem *item)
{
    if (!item->isVisible())
        return;
    if (isLayout(item))
        item->polish();
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        polishShownLayouts(child);
}

} // namespace

LayoutRefresher::LayoutRefresher(QObject *parent)
    : QObject(parent)
{ }

QQuickItem *LayoutRefresher::target() const
{
    return m_target;
}

void LayoutRefresher::setTarget(QQuickItem *target)
{
    if (m_target == target)
        return;
    m_target = target;
    emit targetChanged();
}

void LayoutRefresher::refresh(QQuickItem *part)
{
    QQuickItem *root = part != nullptr ? part : m_target.data();
    if (root == nullptr)
        return;
    follow(root);
    polishShownLayouts(root);
}

void LayoutRefresher::follow(QQuickItem *item)
{
    // Only a layout inside another one is left invalid: an outermost
    // layout arranges itself whenever it is invalidated.
    if (isLayout(item) && isLayout(item->parentItem()))
        connect(item, &QQuickItem::visibleChanged, this, &LayoutRefresher::layoutShown, Qt::UniqueConnection);
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        follow(child);
}

void LayoutRefresher::layoutShown()
{
    auto *layout = qobject_cast<QQuickItem *>(sender());
    if (layout == nullptr || !layout->isVisible())
        return;
    // A tab switch shows many layouts at once: one pass for them all.
    if (m_shown.isEmpty())
        QMetaObject::invokeMethod(this, &LayoutRefresher::polishShown, Qt::QueuedConnection);
    m_shown.append(layout);
}

void LayoutRefresher::polishShown()
{
    const auto shown = std::exchange(m_shown, {});
    for (const auto &layout : shown) {
        if (layout)
            polishShownLayouts(layout);
    }
}
