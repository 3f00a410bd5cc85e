#include "common/LocalServer.h"
#include "common/RecordFixture.h"
#include "common/RecordTestSetup.h"
#include "common/SessionFixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtQuickTest>

#include <memory>

// SmsFixture (module ferrow.testing): the record fixture and a text a
// driver sends the company.
class SmsFixture : public RecordFixture
{
    Q_OBJECT

public:
    explicit SmsFixture(SessionFixture &session)
        : RecordFixture(session, QStringLiteral("SM"))
    { }

    // The new text's id, 0 when the service refused it.
    Q_INVOKABLE qint64 inbound(qint64 driverId, const QString &body)
    {
        const QJsonObject text { { "driverId", driverId }, { "body", body } };
        const auto reply = session().server().exchange(
            "POST", "/test/sms/inbound", QJsonDocument(text).toJson(QJsonDocument::Compact));
        if (reply.status != 201)
            return 0;
        return QJsonDocument::fromJson(reply.body).object().value("id").toInteger();
    }
};

class Setup : public RecordTestSetup
{
    Q_OBJECT

public:
    Setup()
        : RecordTestSetup(
            "SmsFixture", [](SessionFixture &session) { return std::make_unique<SmsFixture>(session); })
    { }
};

QUICK_TEST_MAIN_WITH_SETUP(sms, Setup)
#include "setup.moc"
