#pragma once

#include <QObject>

// The items of a settlement. For now only the marks an item carries when a
// settlement skips it; the service sends them by key name.
class SettlementItemsListModel : public QObject
{
    Q_OBJECT

public:
    enum SettlementSkipMark {
        NoSkip = 0,
        Paid = 1,
        Hidden = 2,
    };
    Q_ENUM(SettlementSkipMark)

    // -1 for a text that is no key of the marks.
    static int skipMarkFromKey(const QString &key);
};
