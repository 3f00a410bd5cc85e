#pragma once

#include <QObject>
#include <QString>

// The badge on the program's icon that shows the count of unread
// notifications. The root window holds one and passes every new count.
class TaskbarButton : public QObject
{
    Q_OBJECT

public:
    explicit TaskbarButton(QObject *parent = nullptr);

    Q_INVOKABLE void updateCounter(int count);

    // The badge text of a count: empty for 0 (no badge), the count up to
    // 99, "99+" above; a negative count as it is.
    static QString badgeText(int count);
};
