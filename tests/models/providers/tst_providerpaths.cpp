/*
 * Loads and then saves four kinds of account record under awkward ids, and compares the paths the
 * local service logged with the expected encoding. Each check notes the last sequence number of
 * the log, triggers a request, and looks only at entries after that number. The raw path is
 * compared because a decoded one would no longer show whether a slash was part of the id.
 */
#include "common/DemoAccounts.h"
#include "common/EditRecordTestCase.h"
#include "models/providers/ApiKeysModel.h"
#include "models/providers/EdiPartnershipModel.h"
#include "models/providers/EdiProvider.h"
#include "models/providers/ServiceProviderModel.h"

#include <functional>
#include <memory>

// The account records whose ids go into their paths: an id holding "/", "?",
// "#" or ".." reaches the service as one segment of the record's own path,
// on reading and on saving, and so never addresses another record.
class TestProviderPaths : public EditRecordTestCase
{
    Q_OBJECT

    // The raw paths (as the client encoded them) of the record requests under
    // `resource` since `after` (its lists left out).
    QStringList rawPathsAfter(qint64 after, const QString &method, const QString &resource)
    {
        QStringList paths;
        for (const QVariant &entry : server().requestLog()) {
            const QVariantMap map = entry.toMap();
            const QString raw = map.value("rawPath").toString();
            if (map.value("seq").toLongLong() > after && map.value("method").toString() == method
                && raw.startsWith("/api/app/" + resource + "/") && !raw.endsWith("/list"))
                paths.append(raw);
        }
        return paths;
    }
    // An empty log gives -1, which is below any sequence number counted from 0, so the first
    // request still counts as later.
    qint64 lastSeq()
    {
        const QVariantList log = server().requestLog();
        return log.isEmpty() ? -1 : log.last().toMap().value("seq").toLongLong();
    }

private Q_SLOTS:
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
    }

    void idsAreOneSegment_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("encoded");
        // Encoding slashes, question marks and hashes is enough for the first two ids. A bare ".."
        // needs more: "%2E%2E" is still equivalent to a parent segment in URL handling, so the
        // percent signs are encoded too, giving "%252E%252E".
        const std::pair<const char *, const char *> ids[] = {
            { "1/../../users", "1%2F..%2F..%2Fusers" },
            { "5?fields=password#x", "5%3Ffields%3Dpassword%23x" },
            { "..", "%252E%252E" },
        };
        // Every resource is paired with every id, twelve rows in all, each named after its pair.
        for (const char *resource : { "api-keys", "edi-providers", "edi-partnerships", "service-providers" })
            for (const auto &[id, encoded] : ids)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(resource, id)))
                    << QString::fromLatin1(resource) << QString::fromLatin1(id) << QString::fromLatin1(encoded);
    }
    void idsAreOneSegment()
    {
        QFETCH(QString, resource);
        QFETCH(QString, id);
        QFETCH(QString, encoded);
        // Factories rather than ready models, so that a row creates only the model it tests.
        const std::map<QString, std::function<std::unique_ptr<EditModel>()>> models {
            { "api-keys", [] { return std::make_unique<ApiKeysModel>(); } },
            { "edi-providers", [] { return std::make_unique<EdiProvider>(); } },
            { "edi-partnerships", [] { return std::make_unique<EdiPartnershipModel>(); } },
            { "service-providers", [] { return std::make_unique<ServiceProviderModel>(); } },
        };
        const std::unique_ptr<EditModel> model = models.at(resource)();
        const QString expected = QStringLiteral("/api/app/%1/%2").arg(resource, encoded);

        // The read answers a record, so that the page may save it.
        server().armFault(resource + "/*", 200, 1,
            { { "method", "GET" }, { "body", QVariantMap { { "name", "Probe" }, { "type", "Maps" } } } });
        // Taken right before the request it guards, so requests of earlier rows for the same
        // resource are not counted.
        qint64 before = lastSeq();
        model->load(id);
        QTRY_VERIFY_WITH_TIMEOUT(!rawPathsAfter(before, "GET", resource).isEmpty(), 10000);
        // Comparing the whole list also requires that exactly one record request went out.
        QCOMPARE(rawPathsAfter(before, "GET", resource), QStringList { expected });
        // The request is logged before its reply has been handled; saving has to wait until the
        // loaded record is in the model.
        QTRY_VERIFY_WITH_TIMEOUT(!model->loading(), 10000);

        // A fresh mark for the save, which must put the record back under the very path it was
        // read from.
        before = lastSeq();
        model->save();
        QTRY_VERIFY_WITH_TIMEOUT(!rawPathsAfter(before, "PUT", resource).isEmpty(), 10000);
        QCOMPARE(rawPathsAfter(before, "PUT", resource), QStringList { expected });
        // Lets the reply arrive while the model still exists, so that nothing is pending when the
        // next row starts.
        QTRY_VERIFY_WITH_TIMEOUT(!model->saving(), 10000);
    }
};

QTEST_MAIN(TestProviderPaths)
#include "tst_providerpaths.moc"
