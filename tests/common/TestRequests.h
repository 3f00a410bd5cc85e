#pragma once

#include <QObject>

// The client's requests to the service in flight, for the Qt Quick tests
// (TestRequests in ferrow.testing): a test waits until a page's requests
// have answered before it acts, as a user waits for the page to fill. The
// usage analytics events go through the analytics client's own network
// access, outside that count: they are counted apart.
class TestRequests : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int inFlight READ inFlight NOTIFY inFlightChanged)
    Q_PROPERTY(bool idle READ idle NOTIFY inFlightChanged)

public:
    explicit TestRequests(QObject *parent = nullptr);
    ~TestRequests() override;

    // Sends not answered yet: from a verb until its answer was delivered.
    int inFlight() const;
    bool idle() const { return inFlight() == 0; }
    // How many times the count has fallen to nothing: a wait that saw idle
    // twice with the same number saw no request begin between.
    Q_INVOKABLE int idleTimes() const { return m_idleTimes; }
    // Analytics events posted and not answered yet (none while no analytics
    // host is set).
    Q_INVOKABLE int analyticsPosts() const;
    // What is in flight now, each send by its verb, path and age: what a
    // wait that gives up names.
    Q_INVOKABLE QStringList sendsInFlight() const;

    // The one object of the program, registered once on every engine.
    static TestRequests *instance();

Q_SIGNALS:
    void inFlightChanged();
    // The last request in flight has answered.
    void becameIdle();

private:
    int m_idleTimes = 0;
};
