#include "catalogue/EditFactory.h"
#include "catalogue/EditFactoryTable.h"
#include "common/SessionTestCase.h"
#include "models/dispatch/OrderDispatchListModel.h"
#include "models/dispatch/TruckStartPointFinder.h"
#include "models/documents/DocumentsListModel.h"
#include "models/edit/EditModel.h"
#include "models/planning/MovementLocationsListModel.h"
#include "models/tables/HttpTableModel.h"
#include "models/tenders/TenderStopsModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/timing/Timing.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <functional>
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

// The actions of a record window on a record of one of its tabs, by the
// id the page passes: a delete, a removal, an approval or a rejection, or
// the link of a record ("addClaim"). Adds that take a local file or a
// typed text rather than a record are no such action.
bool isRecordAction(const QMetaMethod &method)
{
    if (method.parameterCount() != 1 || method.parameterType(0) != QMetaType::QString
        || method.access() != QMetaMethod::Public || method.methodType() == QMetaMethod::Signal)
        return false;
    const QString name = QString::fromLatin1(method.name());
    static const QStringList verbs { QStringLiteral("delete"), QStringLiteral("remove"),
        QStringLiteral("approve"), QStringLiteral("reject"), QStringLiteral("add") };
    static const QStringList notRecords { QStringLiteral("Local"), QStringLiteral("Photo"),
        QStringLiteral("Attachment"), QStringLiteral("Address"), QStringLiteral("Email"),
        QStringLiteral("Phone") };
    return std::any_of(verbs.cbegin(), verbs.cend(), [&name](const QString &verb) {
        return name.startsWith(verb) && name.size() > verb.size() && name.at(verb.size()).isUpper();
    }) && std::none_of(notRecords.cbegin(), notRecords.cend(), [&name](const QString &part) {
        return name.contains(part);
    });
}

// The record actions a window's model offers beyond those of every record
// model.
QList<QByteArray> recordActions(const QMetaObject *meta)
{
    QList<QByteArray> out;
    for (int i = EditModel::staticMetaObject.methodCount(); i < meta->methodCount(); ++i)
        if (isRecordAction(meta->method(i)) && !out.contains(meta->method(i).methodSignature()))
            out.append(meta->method(i).methodSignature());
    return out;
}

// Models of other windows that read a record by an id their page gives:
// each is made under `parent` and starts its reads.
struct OtherModel
{
    const char *name;
    std::function<void(QObject *parent)> open;
};
const OtherModel otherModels[] = {
    { "an order's dispatch list",
        [](QObject *parent) { (new OrderDispatchListModel(parent))->setOrderId(awkwardId); } },
    { "a tender's stops",
        [](QObject *parent) {
            auto *stops = new TenderStopsModel(parent);
            stops->setTenderId(awkwardId);
            stops->loadModel();
        } },
    { "a movement's locations",
        [](QObject *parent) {
            (new MovementLocationsListModel(parent))->load(awkwardId, awkwardId, false);
        } },
    { "a truck's start point",
        [](QObject *parent) {
            (new TruckStartPointFinder(parent))
                ->findTruckStartPoint(awkwardId, awkwardId, QDateTime::currentDateTime());
        } },
    { "a record's documents",
        [](QObject *parent) {
            auto *documents = new DocumentsListModel(QStringLiteral("driver-document-types"), parent);
            documents->setForeignKeys(QStringLiteral("drivers"), awkwardId);
            documents->select();
        } },
};

} // namespace

// Every record window the window factory makes a model for, opened on a
// record whose id (and owner's id) holds "/", "?", "#", "%" and a blank:
// every request the model sends, and every path its tabs' tables are given,
// keeps the id as one path segment; so does every request of each action it
// offers on a tab's record given such an id. The windows come from the
// window table and the actions from the models' own methods, so a window
// or an action that is added joins the sweep by itself.
class TestRecordIdSegments : public SessionTestCase
{
    Q_OBJECT

    // The model of the window, owned by the caller, with its owner record's
    // id set and its own record loaded, the id of each the awkward one.
    static EditModel *opened(const QString &window)
    {
        EditModel *model = EditFactory::model(window);
        if (!model)
            return nullptr;
        const QMetaObject *meta = model->metaObject();
        for (const char *name : ownerProperties) {
            const int index = meta->indexOfProperty(name);
            if (index >= 0 && meta->property(index).isWritable())
                model->setProperty(name, awkwardId);
        }
        const bool loadsRecord = !loadNothing.contains(window);
        QSignalSpy loaded(model, &EditModel::loaded);
        model->load(awkwardId);
        // Whatever the answers, the load ends and its requests (and those
        // they lead to) are answered.
        if (loadsRecord && loaded.isEmpty() && !loaded.wait(10000))
            qWarning("%s reported no load", qPrintable(window));
        if (!QTest::qWaitFor([&] { return !(loadsRecord && model->loading()) && answered(); }, 10000))
            qWarning("%s is still loading", qPrintable(window));
        return model;
    }

    static bool answered() { return HttpRequest::sendsInFlight().isEmpty(); }

    // The requests the service logged whose path or query holds a piece of
    // the awkward id outside its one segment.
    QStringList faultsOfLoggedRequests()
    {
        QStringList failures;
        for (const QVariant &entry : server().requestLog(QString())) {
            const QVariantMap request = entry.toMap();
            const QString raw = request.value(QStringLiteral("rawPath")).toString();
            const QString query = request.value(QStringLiteral("query")).toString();
            if (const QString wrong = fault(raw, query); !wrong.isEmpty())
                failures << QStringLiteral("%1 %2?%3: %4")
                                .arg(request.value(QStringLiteral("method")).toString(), raw, query, wrong);
        }
        return failures;
    }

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
        const std::unique_ptr<EditModel> model(opened(window));
        QVERIFY(model);
        QVERIFY2(answered(), qPrintable(HttpRequest::sendsInFlight().join(QLatin1String("; "))));
        QStringList failures = faultsOfLoggedRequests();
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

    void actionsKeepTheIdOneSegment_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QByteArray>("action");
        int actions = 0;
        for (const QString &window : editfactory::names()) {
            if (!EditFactory::hasModel(window))
                continue;
            const std::unique_ptr<EditModel> model(EditFactory::model(window));
            for (const QByteArray &action : recordActions(model->metaObject())) {
                QTest::addRow("%s %s", qPrintable(window), action.constData()) << window << action;
                ++actions;
            }
        }
        QVERIFY(actions > 0);
        QVERIFY(QTest::qWaitFor(answered, 10000));
    }
    void actionsKeepTheIdOneSegment()
    {
        QFETCH(QString, window);
        QFETCH(QByteArray, action);
        const std::unique_ptr<EditModel> model(opened(window));
        QVERIFY(model);
        server().clearRequestLog();
        const QMetaMethod method
            = model->metaObject()->method(model->metaObject()->indexOfMethod(action.constData()));
        QVERIFY(method.invoke(model.get(), Qt::DirectConnection, Q_ARG(QString, awkwardId)));
        // A queued step of the action runs before its requests are counted.
        QCoreApplication::processEvents();
        QVERIFY2(QTest::qWaitFor(answered, 10000),
            qPrintable(HttpRequest::sendsInFlight().join(QLatin1String("; "))));
        const QStringList failures = faultsOfLoggedRequests();
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    // The windows that are no record windows, by a table: the dispatch
    // window's list and its truck's start, a tender's map, a movement's
    // route and a record's documents.
    void otherModelsKeepTheIdOneSegment_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(otherModels)); ++i)
            QTest::newRow(otherModels[i].name) << i;
    }
    void otherModelsKeepTheIdOneSegment()
    {
        QFETCH(int, index);
        QObject parent;
        otherModels[index].open(&parent);
        QCoreApplication::processEvents();
        QVERIFY2(QTest::qWaitFor(answered, 10000),
            qPrintable(HttpRequest::sendsInFlight().join(QLatin1String("; "))));
        QVERIFY(!server().requestLog(QString()).isEmpty());
        const QStringList failures = faultsOfLoggedRequests();
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestRecordIdSegments)
#include "tst_recordidsegments.moc"
