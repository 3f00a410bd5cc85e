#include "common/LocalServer.h"
#include "common/RecordFixture.h"
#include "common/RecordTestSetup.h"
#include "common/SessionFixture.h"

#include <QColor>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

// ChatFixture (module ferrow.testing): the shared record fixture and a
// message a driver writes into a channel.
class ChatFixture : public RecordFixture
{
    Q_OBJECT

public:
    explicit ChatFixture(SessionFixture &session)
        : RecordFixture(session, QStringLiteral("CH"))
    { }

    // The new message's id, 0 when the service refused it.
    Q_INVOKABLE qint64 driverWrites(qint64 channelId, qint64 driverId, const QString &body)
    {
        const QJsonObject message { { "driverId", driverId }, { "body", body } };
        const auto reply = session().server().exchange("POST",
            QStringLiteral("/test/chat/channels/%1/messages").arg(channelId).toUtf8(),
            QJsonDocument(message).toJson(QJsonDocument::Compact));
        if (reply.status != 201)
            return 0;
        return QJsonDocument::fromJson(reply.body).object().value("id").toInteger();
    }

    // A picture of that size in the test's folder; its path.
    Q_INVOKABLE QString writeImage(const QString &name, int width, int height) const
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(QStringLiteral("steelblue")));
        const QString path = tempPath(name);
        return image.save(path) ? path : QString();
    }
};

// The chat tests reach the service through the record fixture.
class Setup : public RecordTestSetup
{
    Q_OBJECT

public:
    Setup()
        : RecordTestSetup(
            "ChatFixture", [](SessionFixture &session) { return std::make_unique<ChatFixture>(session); })
    { }
};

QUICK_TEST_MAIN_WITH_SETUP(chat, Setup)
#include "setup.moc"
