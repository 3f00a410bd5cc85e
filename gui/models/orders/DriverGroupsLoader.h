#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <vector>

class HttpRequest;
class HttpResult;
class MultiComboBoxModel;

// Fills a record model's driver-group choices from "drivers/groups" once per
// model: a load that finds the request running waits for it, one that comes
// after a success goes on at once, and a failure drops the request so that
// the next load asks again.
class DriverGroupsLoader : public QObject
{
    Q_OBJECT

public:
    DriverGroupsLoader(MultiComboBoxModel *groups, QObject *parent);
    // The same over another group list ("trucks/groups"), with its own
    // text for a failure that comes without one.
    DriverGroupsLoader(
        MultiComboBoxModel *groups, const QString &path, const QString &failureText, QObject *parent);

    // Runs `next` once the groups are there (or failed); a failure reports
    // its text through failed() first.
    void load(std::function<void()> next);
    // Checks exactly the groups of a reply's "driverGroups" array (objects
    // with an "id"); nothing while the choices are not loaded.
    void checkGroups(const QVariant &replyGroups);
    // Whether the choices have been fetched (a failed fetch has not).
    bool isLoaded() const;

Q_SIGNALS:
    void failed(const QString &errorText);

protected:
    // The text failed() reports: the request's own, else the list's.
    virtual QString failureOf(const HttpResult &result) const;

    const QString failureText;

private:
    void handle(const HttpResult &result);

    MultiComboBoxModel *groups;
    QString path;
    QPointer<HttpRequest> request;
    bool finished = false;
    // The loads waiting for the running request, in the order they came.
    std::vector<std::function<void()>> waiting;
};
