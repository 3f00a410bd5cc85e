#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QUrl>

class QQuickItem;

// An item made from a document and shared by the holders of one scope that
// show it one at a time, as the bars below the tables of a record's tabs,
// of which only the shown tab's is seen. A holder that becomes active takes
// a free item of its scope (the one it held before when it is still free)
// or makes one, becomes its parent and sets itself as the item's `host`; a
// holder that goes inactive leaves the item where it is, free for the next
// holder of its scope. The scope is the holder's nearest ancestor whose
// `sharedItemScope` property is true: everything under it is in one state
// (enabled, read-only) for the item to carry from holder to holder. A
// holder outside any scope keeps the item it made.
class SharedItem : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    // Whether the holder shows the item.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    // The item that shows it while active: its parent then, and its `host`.
    Q_PROPERTY(QQuickItem *holder READ holder WRITE setHolder NOTIFY holderChanged REQUIRED)
    // The item while the holder has it; null before and once it went to the
    // scope's free items.
    Q_PROPERTY(QQuickItem *item READ item NOTIFY itemChanged)
    // The document of the item, whose root has a `host` property.
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged REQUIRED)

public:
    explicit SharedItem(QObject *parent = nullptr);

    bool active() const { return m_active; }
    void setActive(bool active);
    QQuickItem *holder() const;
    void setHolder(QQuickItem *holder);
    QQuickItem *item() const;
    QUrl source() const { return m_source; }
    void setSource(const QUrl &source);

    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void activeChanged();
    void holderChanged();
    void itemChanged();
    void sourceChanged();

private:
    // Takes a free item of the scope or makes one, once active.
    void acquire();
    // Gives the item to the scope's free items.
    void release();
    QQuickItem *make();
    QObject *findScope() const;

    QPointer<QQuickItem> m_holder;
    QPointer<QQuickItem> m_item;
    // The scope the item came from and goes back to; m_shared tells a scope
    // that went from none.
    QPointer<QObject> m_scope;
    QUrl m_source;
    bool m_active = false;
    bool m_shared = false;
    bool m_completing = false;
};
