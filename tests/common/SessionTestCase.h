#pragma once

#include "SessionFixture.h"

#include <QObject>

#include <memory>

class TableModel;

// The base of a test class whose cases run against one signed-in session of
// the local service: the session starts once, and every case begins with no
// armed fault and an empty request log.
class SessionTestCase : public QObject
{
    Q_OBJECT

protected:
    std::unique_ptr<SessionFixture> session;
    LocalServer &server() { return session->server(); }
    QString tenant() const { return session->tenant(); }
    // Stores one record of `kind` for the signed-in company; its id, 0 when refused.
    qint64 add(const char *kind, const QVariantMap &fields);
    // Stores records as the service books them, with the fields it owns (an
    // order's number, a movement's places and dates; `path` may name the
    // records a record holds, "orders/5/movements"); their values as a page
    // holds them (date-times in display time, as a request sends them). Their
    // ids in order.
    QStringList storeAsService(const QString &path, const QVariantList &records);
    // Selects and waits up to 10 s for the model reset of the answer.
    static bool selectAndWait(TableModel &table);
    // Signs in as the page's user would be: the tokens, the company's
    // settings of the reply and the user id are kept.
    // Signs in as one of the demo accounts; with `tenantId`, into that one of
    // its companies.
    static bool signInAs(const char *email, const char *tenantId = nullptr);

protected Q_SLOTS:
    void initTestCase();
    void init();
};
