/*
 * Passes created items between holders through a static table of free items, keyed by scope
 * object. Activation leads to acquire(), which searches the scope's list by source and falls back
 * to make(); deactivation leads to release(), which puts the item on that list. A holder that
 * activates before another has let go cannot get that one's item, and makes a second if no other
 * is free.
 */
#include "SharedItem.h"

#include "tools/logging/Logging.h"

#include <QHash>
#include <QList>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace {

struct SharedItemFree
{
    QUrl source;
    QPointer<QQuickItem> item;
};

// The free items of each scope, on the thread of the user interface.
QHash<QObject *, QList<SharedItemFree>> &sharedItemPools()
{
    static QHash<QObject *, QList<SharedItemFree>> pools;
    return pools;
}

} // namespace

SharedItem::SharedItem(QObject *parent)
    : QObject(parent)
{ }

void SharedItem::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    Q_EMIT activeChanged();
    // While the document is still setting properties, holder and source may be unset;
    // componentComplete() acquires instead.
    if (m_completing)
        return;
    if (active)
        acquire();
    else
        release();
}

QQuickItem *SharedItem::holder() const
{
    return m_holder;
}

void SharedItem::setHolder(QQuickItem *holder)
{
    if (m_holder == holder)
        return;
    m_holder = holder;
    Q_EMIT holderChanged();
}

QQuickItem *SharedItem::item() const
{
    return m_item;
}

void SharedItem::setSource(const QUrl &source)
{
    if (m_source == source)
        return;
    m_source = source;
    Q_EMIT sourceChanged();
}

void SharedItem::classBegin()
{
    m_completing = true;
}

void SharedItem::componentComplete()
{
    m_completing = false;
    if (m_active)
        acquire();
}

void SharedItem::acquire()
{
    if (m_item || !m_holder || m_source.isEmpty())
        return;
    QObject *scope = findScope();
    QQuickItem *item = nullptr;
    if (scope) {
        QList<SharedItemFree> &free = sharedItemPools()[scope];
        // Its own item when that is still free, else the first free one.
        qsizetype found = -1;
        // With free items A under holder 1 and B under holder 2, both of this source, holder 2
        // gets B although A comes first, and holder 3 gets A.
        for (qsizetype i = 0; i < free.size(); ++i) {
            if (!free.at(i).item || free.at(i).source != m_source)
                continue;
            if (found < 0)
                found = i;
            if (free.at(i).item->parentItem() == m_holder) {
                found = i;
                break;
            }
        }
        if (found >= 0)
            item = free.takeAt(found).item;
        // A free item is still a child of the holder that gave it up and dies with it, which
        // leaves a null entry. Pruning comes after takeAt(), as it would shift the found index.
        free.removeIf([](const SharedItemFree &entry) { return !entry.item; });
    }
    if (!item)
        item = make();
    if (!item)
        return;
    if (item->property("host").value<QQuickItem *>() != m_holder)
        item->setProperty("host", QVariant::fromValue<QQuickItem *>(m_holder));
    if (item->parentItem() != m_holder) {
        item->setParent(m_holder);
        item->setParentItem(m_holder);
    }
    m_item = item;
    // Without a scope m_shared is false, so release() leaves m_item set and the next acquire()
    // returns at its first test.
    m_scope = scope;
    m_shared = scope != nullptr;
    Q_EMIT itemChanged();
}

void SharedItem::release()
{
    // Outside a scope, or its scope going: the holder keeps it.
    if (!m_item || !m_shared || !m_scope)
        return;
    // Listed before itemChanged is emitted, so a holder activated by a handler of that signal can
    // already take it.
    sharedItemPools()[m_scope].append({ m_source, m_item });
    m_item = nullptr;
    Q_EMIT itemChanged();
}

QQuickItem *SharedItem::make()
{
    QQmlEngine *engine = qmlEngine(m_holder);
    if (!engine)
        engine = qmlEngine(this);
    if (!engine)
        return nullptr;
    QQmlComponent component(engine, m_source);
    if (!component.isReady()) {
        qCWarning(lcUi) << "Shared item: not made:" << m_source << component.errorString();
        return nullptr;
    }
    // In the engine's own context: the item outlives the holder that made it.
    QObject *object = component.beginCreate(engine->rootContext());
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        qCWarning(lcUi) << "Shared item: not made:" << m_source << "its root is not an item";
        if (object) {
            component.completeCreate();
            delete object;
        }
        return nullptr;
    }
    // Host and parents are set before completeCreate(), so the item's first bindings and
    // completion handlers already see them.
    component.setInitialProperties(item, { { QStringLiteral("host"), QVariant::fromValue<QQuickItem *>(m_holder) } });
    item->setParent(m_holder);
    item->setParentItem(m_holder);
    component.completeCreate();
    return item;
}

QObject *SharedItem::findScope() const
{
    for (QQuickItem *ancestor = m_holder ? m_holder->parentItem() : nullptr; ancestor;
         ancestor = ancestor->parentItem()) {
        if (!ancestor->property("sharedItemScope").toBool())
            continue;
        // acquire() adds the scope's entry right after this, so the connection is made once per
        // scope. Removing the entry keeps a later object at the same address from inheriting the
        // list.
        if (!sharedItemPools().contains(ancestor)) {
            connect(ancestor, &QObject::destroyed, ancestor,
                [ancestor] { sharedItemPools().remove(ancestor); });
        }
        return ancestor;
    }
    return nullptr;
}

#include "moc_SharedItem.cpp"
