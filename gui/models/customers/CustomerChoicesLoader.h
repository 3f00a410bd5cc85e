#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class HttpRequest;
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
    QString path;
    QString failureText;
    MultiComboBoxModel *choices;
    QPointer<HttpRequest> request;
    bool finished = false;
};
