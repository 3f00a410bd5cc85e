#include "common/RecordFixture.h"
#include "common/RecordTestSetup.h"
#include "common/SessionFixture.h"

#include "tools/highlights/HighligtsManager.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/support/HttpTestSupport.h"
#include "tools/rights/RightsChecker.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

// DriverFixture (module ferrow.testing): the record fixture with the rights
// of a made-up user, the company's highlight rules, and pictures on disk.
class DriverFixture : public RecordFixture
{
    Q_OBJECT

public:
    using RecordFixture::RecordFixture;

    // The id of the first record of the list whose `field` holds `value`, or "".
    Q_INVOKABLE QString idOf(const QString &path, const QString &field, const QString &value) const
    {
        HttpRequest request;
        request.setUrlQueryItems(
            { { QStringLiteral("search"), QStringLiteral("{\"%1\":{\"$eq\":\"%2\"}}").arg(field, value) } });
        request.get(path + QStringLiteral("/list"));
        const HttpResult result = HttpTestSupport::waitForResult(request);
        if (!result.isSuccess())
            qWarning("%s refused: %s", qPrintable(path), qPrintable(result.errorText));
        const QVariantList items
            = result.parser ? result.parser->first().value(QStringLiteral("items")).toList() : QVariantList();
        return items.isEmpty() ? QString() : items.first().toMap().value(QStringLiteral("id")).toString();
    }
    // The signed-in user becomes a custom user holding exactly these rights
    // (their numbers) on the client; the service keeps the user's own.
    Q_INVOKABLE void useRights(const QVariantList &rights)
    {
        QList<RightsChecker::Right> list;
        for (const QVariant &right : rights)
            list.append(RightsChecker::Right(right.toInt()));
        RightsChecker::getInstance()->setUserType(0);
        RightsChecker::getInstance()->setUserRights(RightsChecker::rightsToHexString(list));
    }
    // A rule of the company's highlights, by its number (18: licence expiration).
    Q_INVOKABLE void setHighlight(int name, bool active, const QString &warn, const QString &early)
    {
        HighligtsManager *highlights = HighligtsManager::getInstance();
        const auto rule = HighligtsManager::HighlightName(name);
        highlights->setActive(rule, active);
        highlights->setValue(rule, warn);
        highlights->setEarlyValue(rule, early);
    }
    // A picture of width x height in one colour, as a file of the fixture's
    // folder in `format` ("PNG", "JPEG"); its path.
    Q_INVOKABLE QString pictureFile(const QString &name, int width, int height, const QString &colour,
        const QString &format = QStringLiteral("PNG")) const
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(colour));
        const QString path = QDir(folder()).filePath(name);
        return image.save(path, format.toLatin1().constData(), 90) ? path : QString();
    }
};

// Starts the local service and signs the Northwind administrator in, as
// after the sign-in page.
class Setup : public RecordTestSetup
{
    Q_OBJECT

public:
    Setup()
        : RecordTestSetup("DriverFixture", [](SessionFixture &session) {
            return std::make_unique<DriverFixture>(session, QStringLiteral("DP"));
        })
    { }
};

QUICK_TEST_MAIN_WITH_SETUP(driverpage, Setup)
#include "setup.moc"
