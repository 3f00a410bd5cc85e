#include "catalogue/EditFactory.h"
#include "catalogue/EditFactoryTable.h"
#include "common/SessionTestCase.h"
#include "models/edit/EditModel.h"
#include "models/tables/HttpTableModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/timing/Timing.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <memory>

namespace {

// A record id no service hands out, holding what an address treats as
// syntax: a slash, a question mark, a hash, a blank and a percent sign. Each
// of its pieces has a mark of its own, so that a piece that left the id's
// segment is found wherever it went.
const QString awkwardId = QStringLiteral("ab12/cd34?ef56#gh78 %ij90");
const QStringList marks { QStringLiteral("ab12"), QStringLiteral("cd34"), QStringLiteral("ef56"),
    QStringLiteral("gh78"), QStringLiteral("ij90") };

bool holdsMark(const QString &text)
{
    return std::any_of(
        marks.cbegin(), marks.cend(), [&text](const QString &mark) { return text.contains(mark); });
}

// What is wrong with a path (with its query, when it has one) that was given
// the awkward id: a segment holding a piece of the id and not the whole id
// (a split, a double encoding), a query item made of a piece of it.
QString fault(const QString &rawPath, const QString &rawQuery)
{
    for (const QString &segment : rawPath.split(QLatin1Char('/'))) {
        const QString decoded = QUrl::fromPercentEncoding(segment.toLatin1());
        if (holdsMark(decoded) && decoded != awkwardId)
            return QStringLiteral("the segment \"%1\"").arg(segment);
    }
    for (const auto &[name, value] : QUrlQuery(rawQuery).queryItems(QUrl::FullyDecoded))
        if (holdsMark(name) || (holdsMark(value) && !value.contains(awkwardId)))
            return QStringLiteral("the query item \"%1=%2\"").arg(name, value);
    return QString();
}

// The model properties that name the record a window's record is kept
// under: a stop's order, a contact's customer, a file's owner record.
const char *const ownerProperties[] = { "carrierId", "claimId", "customerId", "driverId", "truckId",
    "trailerId", "orderId", "inspectionId", "userId", "foreignKey" };

// Windows that open no record of their own: a load of an id reads nothing
// and reports nothing.
const QStringList loadNothing { QStringLiteral("rate_conf_parse_preview") };

} // namespace

// Every record window the window factory makes a model for, opened on a
// record whose id (and owner's id) holds "/", "?", "#", "%" and a blank:
// every request the model sends, and every path its tabs' tables are given,
// keeps the id as one path segment. The windows come from the window table,
// so a window that gains a model joins the sweep by itself.
class TestRecordIdSegments : public SessionTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        Timing::setScale(0.1);
    }

    void loadKeepsTheIdOneSegment_data()
    {
        QTest::addColumn<QString>("window");
        int windows = 0;
        for (const QString &window : editfactory::names())
            if (EditFactory::hasModel(window)) {
                QTest::newRow(qPrintable(window)) << window;
                ++windows;
            }
        QVERIFY(windows > 0);
    }
    void loadKeepsTheIdOneSegment()
    {
        QFETCH(QString, window);
        const std::unique_ptr<EditModel> model(EditFactory::model(window));
        QVERIFY(model);
        const QMetaObject *meta = model->metaObject();
        for (const char *name : ownerProperties) {
            const int index = meta->indexOfProperty(name);
            if (index >= 0 && meta->property(index).isWritable())
                model->setProperty(name, awkwardId);
        }
        const bool loadsRecord = !loadNothing.contains(window);
        QSignalSpy loaded(model.get(), &EditModel::loaded);
        model->load(awkwardId);
        // Whatever the answers, the load ends and its requests (and those
        // they lead to) are answered.
        if (loadsRecord)
            QVERIFY(loaded.count() > 0 || loaded.wait(10000));
        QVERIFY2(
            QTest::qWaitFor(
                [&] { return !(loadsRecord && model->loading()) && HttpRequest::sendsInFlight().isEmpty(); },
                10000),
            qPrintable(HttpRequest::sendsInFlight().join(QLatin1String("; "))));

        QStringList failures;
        for (const QVariant &entry : server().requestLog(QString())) {
            const QVariantMap request = entry.toMap();
            const QString raw = request.value(QStringLiteral("rawPath")).toString();
            const QString wrong = fault(raw, request.value(QStringLiteral("query")).toString());
            if (!wrong.isEmpty())
                failures << QStringLiteral("%1 %2?%3: %4")
                                .arg(request.value(QStringLiteral("method")).toString(), raw,
                                    request.value(QStringLiteral("query")).toString(), wrong);
        }
        for (const HttpTableModel *table : model->findChildren<HttpTableModel *>()) {
            const QString path = table->path();
            const qsizetype question = path.indexOf(QLatin1Char('?'));
            const QString wrong
                = fault(path.left(question), question < 0 ? QString() : path.mid(question + 1));
            if (!wrong.isEmpty())
                failures << QStringLiteral("the table %1 at %2: %3").arg(table->objectName(), path, wrong);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestRecordIdSegments)
#include "tst_recordidsegments.moc"
