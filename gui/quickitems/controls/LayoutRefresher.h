#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

// Lays out again the Qt Quick layouts of a page when a part of it comes
// back into view. Qt 6.4 leaves a layout inside another layout that was
// invalidated while hidden (a StackLayout's other tabs, a row whose
// `visible` is bound) marked as invalid under a parent that is not: it
// then ignores its own size changes and tells its parent of no implicit
// size change, so its items keep the heights and places they had when it
// was hidden and the sections of a form overlap until the form is made
// again. A polish makes such a layout read its items again and arrange
// them at its size.
class LayoutRefresher : public QObject
{
    Q_OBJECT
    // The item whose layouts are kept: a record page.
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)

public:
    explicit LayoutRefresher(QObject *parent = nullptr);

    QQuickItem *target() const;
    void setTarget(QQuickItem *target);

    // Has every shown layout below `part` (the target when null) arranged
    // again before the next frame, and follows the layouts there that sit
    // in another layout (made since the last call too): when one of them
    // shows again, its own are arranged again.
    Q_INVOKABLE void refresh(QQuickItem *part = nullptr);

Q_SIGNALS:
    void targetChanged();

private:
    void follow(QQuickItem *item);
    void layoutShown();
    void polishShown();

    QPointer<QQuickItem> m_target;
    // The followed layouts shown since the last polish.
    QList<QPointer<QQuickItem>> m_shown;
};
