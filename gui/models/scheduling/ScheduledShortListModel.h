#pragma once

#include "tools/scheduling/ScheduledJobManager.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QString>

class HttpResult;

// The latest scheduled jobs of one type and action, as the "Scheduled"
// drop-down of the pay-run and invoicing screens lists them: the waiting
// ones first, then the latest finished, each with the service's HTML line
// (images and other remote resources taken out), its date and status.
class ScheduledShortListModel : public QAbstractListModel
{
    Q_OBJECT
    // Values of ScheduledJobManager::Type and ::Action (QML hands them over
    // as numbers of the ScheduledJobManager singleton).
    Q_PROPERTY(int type READ typeNumber WRITE setTypeNumber)
    Q_PROPERTY(int action READ actionNumber WRITE setActionNumber)

public:
    enum Role {
        MessageRole = Qt::UserRole + 1,
        DateRole,
        IdRole,
        StatusRole,
    };

    struct Job
    {
        uint id = 0;
        QString message;
        QDateTime scheduledDate;
        ScheduledJobManager::Status status = ScheduledJobManager::Status::None;
    };

    explicit ScheduledShortListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    ScheduledJobManager::Type type() const { return m_type; }
    void setType(ScheduledJobManager::Type type) { m_type = type; }
    ScheduledJobManager::Action action() const { return m_action; }
    void setAction(ScheduledJobManager::Action action) { m_action = action; }
    int typeNumber() const { return int(m_type); }
    void setTypeNumber(int type) { m_type = ScheduledJobManager::Type(type); }
    int actionNumber() const { return int(m_action); }
    void setActionNumber(int action) { m_action = ScheduledJobManager::Action(action); }

    // Asks the service again; the answer replaces every row (an answer
    // without jobs empties the list). Only the latest call's answer counts:
    // one that comes after a later call was sent is dropped.
    Q_INVOKABLE void select();
    // Removes every row.
    void clear();

Q_SIGNALS:
    void error(QString errorText);

private:
    void applyReply(const HttpResult &result);

    QList<Job> m_jobs;
    // Counts the select() calls; an answer to an older one is stale.
    quint64 m_selection = 0;
    ScheduledJobManager::Type m_type = ScheduledJobManager::Type::None;
    ScheduledJobManager::Action m_action = ScheduledJobManager::Action::None;
};
