#pragma once

#include <QObject>
#include <QString>

class QQmlEngine;
class QJSEngine;

// The enumerations of scheduled jobs (pay-run exports and sends, invoicing
// exports and factoring submissions that the service runs at a set time),
// with their display texts and the list tables their items live in.
// QML reads the enumerations through the singleton "ScheduledJobManager",
// which is this process-wide object.
class ScheduledJobManager : public QObject
{
    Q_OBJECT

public:
    enum class Status {
        None = 0,
        Scheduled = 1,
        Successful = 2,
        Error = 3,
        Canceled = 4,
    };
    Q_ENUM(Status)

    enum class Type {
        None = 0,
        Settlements = 1,
        Invoicing = 2,
    };
    Q_ENUM(Type)

    enum class Action {
        None = 0,
        SettlementsExport = 1,
        InvoicingExport = 2,
        SettlementsSending = 3,
        InvoicingFactoring = 4,
    };
    Q_ENUM(Action)

    static ScheduledJobManager *instance();
    static ScheduledJobManager *qmlInstance(QQmlEngine *, QJSEngine *);

    // The translated display name; empty for None and for any number that
    // is no status.
    Q_INVOKABLE static QString getStatusName(ScheduledJobManager::Status status);

    // The list table of the items a job of this type works on; empty for
    // None and for any number that is no type.
    Q_INVOKABLE static QString getItemsTablename(ScheduledJobManager::Type type);

private:
    ScheduledJobManager() = default;
};
