#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class HttpRequest;
class HttpResult;
class MultiComboBoxModel;

// Fills one checkable choice list of a customer ("customers/users",
// "customers/groups") once per model: a load that finds the request running
// waits for it, one that comes after a success goes on at once, and a
// failure drops the request so that the next load asks again.
class CustomerChoicesLoader : public QObject
{
    Q_OBJECT

public:
    CustomerChoicesLoader(
        const QString &path, const QString &failureText, MultiComboBoxModel *choices, QObject *parent);

    // Runs `next` once the list is there (or failed); a failure reports its
    // text through failed() first.
    void load(std::function<void()> next);

Q_SIGNALS:
    void failed(const QString &errorText);

private:
    void handle(const HttpResult &result);

    QString path;
    QString failureText;
    MultiComboBoxModel *choices;
    QPointer<HttpRequest> request;
    bool finished = false;
    // The loads waiting for the running request, in the order they came.
    std::vector<std::function<void()>> waiting;
};
