#include "../../models/files/AttachmentFixtures.h"
#include "catalogue/EditFactory.h"
#include "common/QuickTestSetup.h"
#include "common/RecordFixture.h"
#include "common/SessionFixture.h"
#include "common/TestCustomerModel.h"
#include "models/comments/CarrierCommentsListModel.h"
#include "models/comments/CommentsListHttpModel.h"
#include "models/comments/DriverCommentsListModel.h"
#include "models/comments/TruckCommentsListModel.h"
#include "models/files/FilesListHttpModel.h"
#include "models/files/PhotosHttpModel.h"
#include "models/files/VehicleInspectionPhotosModel.h"
#include "models/tables/ColumnsModel.h"
#include "tools/analytics/GoogleAnalyticsTracker.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/support/HttpTestSupport.h"
#include "tools/rights/RightsChecker.h"

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

// AttachmentsFixture (module ferrow.testing): records of the tests' own with
// files, photos and comments on the local service, the attachment tables a
// record model would hand its tabs, files on disk to add, drop and download,
// and sign-ins of other demo users.
class AttachmentsFixture : public RecordFixture
{
    Q_OBJECT

public:
    explicit AttachmentsFixture(SessionFixture &session)
        : RecordFixture(session)
    {
        // A customer's record window shows the tests' view with a pictures tab.
        const QString view
            = QUrl::fromLocalFile(QStringLiteral(QUICK_TEST_SOURCE_DIR "/PicturesTestView.qml")).toString();
        EditFactory::setTestModel(QStringLiteral("customers"),
            [view](QObject *parent) -> EditModel * { return new TestCustomerModel(parent, view); });
    }
    ~AttachmentsFixture() override { EditFactory::setTestModel(QStringLiteral("customers"), {}); }

    // A new record of the signed-in company ("trucks", "drivers", ...); its id.
    Q_INVOKABLE QString newRecord(const QString &path, const QVariantMap &fields = {})
    {
        return AttachmentFixtures::newRecord(session().server(), session().tenant(), path, fields);
    }
    // Files (name -> text) uploaded to "<owner>/<id>/files"; their ids.
    Q_INVOKABLE QStringList uploadFiles(const QString &owner, const QString &id, const QVariantMap &files)
    {
        QVariantMap bytes;
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            bytes.insert(it.key(), it.value().toString().toUtf8());
        QStringList ids;
        for (const QVariant &row : AttachmentFixtures::uploadFiles(owner + u'/' + id, bytes))
            ids.append(row.toMap().value(QStringLiteral("id")).toString());
        return ids;
    }
    // A grey PNG uploaded to "<owner>/<id>/photos", with the comment given; its id.
    Q_INVOKABLE QString uploadPhoto(
        const QString &owner, const QString &id, const QString &name, const QString &comment = {})
    {
        HttpRequest request;
        request.multipart(QStringLiteral("%1/%2/photos").arg(owner, id),
            { { name, AttachmentFixtures::png(40, 30, 100) } },
            comment.isEmpty() ? HttpParams() : HttpParams { { QStringLiteral("comments"), comment } });
        const HttpResult result = HttpTestSupport::waitForResult(request);
        const QString photo
            = result.parser ? result.parser->first().value(QStringLiteral("id")).toString() : QString();
        return photo;
    }
    // A comment written by the demo user `email`; its id. The admin is signed in again afterwards.
    Q_INVOKABLE QString addComment(
        const QString &email, const QString &owner, const QString &id, const QVariantMap &fields)
    {
        if (!session().signIn(email.toLatin1().constData()))
            return QString();
        HttpRequest request;
        request.post(QStringLiteral("%1/%2/comments").arg(owner, id), HttpParams(fields));
        const HttpResult result = HttpTestSupport::waitForResult(request);
        session().signIn(DemoAccounts::admin);
        takeUserId();
        return result.parser ? result.parser->first().value(QStringLiteral("id")).toString() : QString();
    }
    // The first record of the signed-in company under `path` whose `field` holds `value`; its id.
    Q_INVOKABLE QString findRecord(const QString &path, const QString &field, const QVariant &value) const
    {
        for (qint64 id = 1; id <= 200; ++id)
            if (session().server().record(session().tenant(), path, id).value(field) == value)
                return QString::number(id);
        return QString();
    }
    // Makes the signed-in user count as the service's own user (id 0).
    Q_INVOKABLE void actAsServiceUser() const { RightsChecker::getInstance()->setUserId(0); }
    // The files table of a record, as its record model makes it (columns ID, Name, Date).
    Q_INVOKABLE FilesListHttpModel *files(const QString &tableName, const QString &owner, const QString &id)
    {
        auto *model = new FilesListHttpModel(tableName);
        model->initColumns(AttachmentFixtures::fileColumns(model));
        model->setForeignKeys(owner, id);
        return model;
    }
    Q_INVOKABLE PhotosHttpModel *photos(const QString &tableName, const QString &owner, const QString &id)
    {
        auto *model = new PhotosHttpModel(tableName);
        model->setForeignKeys(owner, id);
        return model;
    }
    Q_INVOKABLE PhotosHttpModel *inspectionPhotos(const QString &id)
    {
        auto *model = new VehicleInspectionPhotosModel();
        model->setForeignKeys(QStringLiteral("vehicle-inspections"), id);
        return model;
    }
    // The comments table of a record: "drivers", "carriers" and "trucks" have their own.
    Q_INVOKABLE CommentsListHttpModel *comments(const QString &owner, const QString &id)
    {
        CommentsListHttpModel *model = nullptr;
        if (owner == QLatin1String("drivers"))
            model = new DriverCommentsListModel;
        else if (owner == QLatin1String("carriers"))
            model = new CarrierCommentsListModel;
        else
            model = new TruckCommentsListModel;
        model->setForeignKeys(owner, id);
        return model;
    }

    Q_INVOKABLE QString writePng(const QString &name) const
    {
        const QString path = tempPath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(AttachmentFixtures::png(20, 20, 50));
        return path;
    }
    Q_INVOKABLE QByteArray pngBytes() const { return AttachmentFixtures::png(20, 20, 50); }
    Q_INVOKABLE QString readFile(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    Q_INVOKABLE bool exists(const QString &path) const { return QFileInfo::exists(path); }
    Q_INVOKABLE QStringList entries(const QString &folder) const
    {
        return QDir(folder).entryList(QDir::Files, QDir::Name);
    }
    Q_INVOKABLE QUrl url(const QString &path) const { return QUrl::fromLocalFile(path); }
    // The multipart parts of the last request of `method` on paths matching the pattern.
    Q_INVOKABLE QVariantMap lastParts(const QString &pattern, const QString &method) const
    {
        return AttachmentFixtures::lastParts(session().server(), pattern, method);
    }
    Q_INVOKABLE void setEmailEnabled(bool enabled) const
    {
        ConfigurationManager::getInstance()->setValue(
            ConfigurationManager::EmailEnabled, enabled ? QStringLiteral("1") : QStringLiteral("0"));
    }
};

class Setup : public QObject
{
    Q_OBJECT

public:
    Setup() { QtWebEngineQuick::initialize(); }

public Q_SLOTS:
    void applicationAvailable()
    {
        QuickTestSetup::useProgramLook(0.1);
        session = SessionFixture::signedIn();
        fixture = std::make_unique<AttachmentsFixture>(*session);
        RecordFixture::takeUserId();
        // The formats the sign-in hands over from the company's settings.
        ConfigurationManager *config = ConfigurationManager::getInstance();
        config->setTemporaryValue(ConfigurationManager::DateFormat, QStringLiteral("M/d/yyyy"), 0);
        config->setTemporaryValue(ConfigurationManager::DateTimeFormat, QStringLiteral("M/d/yyyy h:mm"), 0);
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestSetup::prepareEngine(engine);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestServer", &session->server());
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "AttachmentsFixture", fixture.get());
    }
    void cleanupTestCase()
    {
        fixture.reset();
        session.reset();
    }

private:
    std::unique_ptr<SessionFixture> session;
    std::unique_ptr<AttachmentsFixture> fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(attachments, Setup)
#include "setup.moc"
