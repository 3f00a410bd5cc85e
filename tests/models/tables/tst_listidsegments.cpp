#include "catalogue/TablesFactory.h"
#include "catalogue/lists/Catalogue.h"
#include "common/IdSegments.h"
#include "common/SessionTestCase.h"
#include "models/tables/ActiveColumnsModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/TableFilterModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/timing/Timing.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace IdSegments;

namespace {

// The list of the catalogue's table `name`, as a list page makes it; null
// for a table the service does not list.
std::unique_ptr<HttpTableListModel> listOf(const QString &name, TableFilterModel *filter = nullptr)
{
    return std::unique_ptr<HttpTableListModel>(TablesFactory::getHttpModel(name, filter, QString(), nullptr));
}

// Whether the list shows its rows' id, which a delete of a row names.
bool showsItsId(const HttpTableListModel &list)
{
    const ActiveColumnsModel *active = list.activeColumns();
    if (!active)
        return false;
    for (int column = 0; column < active->rowCount(); ++column)
        if (active->index(column, 0)
                .data(ColumnsModel::NameRole)
                .toString()
                .compare(list.rowIdName(), Qt::CaseInsensitive)
            == 0)
            return true;
    return false;
}

} // namespace

// Every list of the table catalogue whose page deletes its rows, answering
// a row whose id holds "/", "?", "#", "%" and a blank: the page's delete of
// that row (with the warning a group list asks for first) names the row's
// record as one path segment. The lists come from the catalogue, so a list
// that is added joins the sweep by itself.
class TestListIdSegments : public SessionTestCase
{
    Q_OBJECT

    static bool answered() { return HttpRequest::sendsInFlight().isEmpty(); }

protected Q_SLOTS:
    // The user's Yes to a list's question before its delete.
    void confirmIt() { QMetaObject::invokeMethod(sender(), "confirmDelete", Qt::QueuedConnection); }

private Q_SLOTS:
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        Timing::setScale(0.1);
    }

    void rowDeleteKeepsTheIdOneSegment_data()
    {
        QTest::addColumn<QString>("name");
        int lists = 0;
        for (const QString &name : catalogue::ids()) {
            const auto list = listOf(name);
            if (list && !list->path().isEmpty() && showsItsId(*list)) {
                QTest::newRow(qPrintable(name)) << name;
                ++lists;
            }
        }
        QVERIFY(lists > 0);
    }
    void rowDeleteKeepsTheIdOneSegment()
    {
        QFETCH(QString, name);
        const auto list = listOf(name);
        QVERIFY(list);
        // The row's id, and the fields a row also carries (the record it is
        // kept under, a number as the service lists them).
        QVariantMap row { { list->rowIdName(), awkwardId } };
        for (const QString &field : list->extraFields())
            row.insert(field, 7);
        server().armFault(list->path() + QStringLiteral("/list"), 200, 1,
            { { "body", QVariantMap { { "items", QVariantList { row } }, { "total", 1 } } } });
        QSignalSpy loaded(list.get(), &HttpTableModel::rowsLoaded);
        list->select();
        QVERIFY(loaded.wait(10000));
        QCOMPARE(list->rowCount(), 1);

        server().clearRequestLog();
        // A list that warns before a delete is answered "nothing uses it",
        // and the user confirms.
        server().armFault(QStringLiteral("*/delete-warning"), 200, 1,
            { { "body", QVariantMap { { "assignedCount", 0 }, { "defaultCount", 0 } } } });
        HttpTableListModel *model = list.get();
        if (model->metaObject()->indexOfSignal("confirmDeleteRequested(QString)") >= 0)
            connect(model, SIGNAL(confirmDeleteRequested(QString)), this, SLOT(confirmIt()));
        QVERIFY(list->removeRow(0));
        QCoreApplication::processEvents();
        QVERIFY2(QTest::qWaitFor(answered, 10000),
            qPrintable(HttpRequest::sendsInFlight().join(QLatin1String("; "))));
        const QStringList failures = faultsOfLoggedRequests(server());
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
        QVERIFY2(someRequestNamedIt(server()), "no request named the row's record");
    }

    // Every list the service exports, opened as a window opens it on the
    // records of one owner (a filter on an id): its page and its export to
    // a file carry the id as one value.
    void filteredExportKeepsTheIdOneValue_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : catalogue::ids())
            if (const auto list = listOf(name); list && list->useHttpExport() && !list->path().isEmpty())
                QTest::newRow(qPrintable(name)) << name;
    }
    void filteredExportKeepsTheIdOneValue()
    {
        QFETCH(QString, name);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        auto *filter = new TableFilterModel({ { QStringLiteral("id"), QVariant(awkwardId) } });
        const auto list = listOf(name, filter);
        QVERIFY(list);
        filter->setParent(list.get());
        QSignalSpy loaded(list.get(), &HttpTableModel::rowsLoaded);
        list->select();
        QVERIFY(loaded.wait(10000));
        QSignalSpy exported(list.get(), &HttpTableListModel::exportFinished);
        QSignalSpy failed(list.get(), &HttpTableListModel::exportError);
        const QString file = folder.filePath(QStringLiteral("list.csv"));
        list->httpExport(QUrl::fromLocalFile(file), 0, 1, QStringLiteral("csv"), file, name);
        QVERIFY(QTest::qWaitFor([&] { return !exported.isEmpty() || !failed.isEmpty(); }, 20000));
        const QStringList failures = faultsOfLoggedRequests(server());
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
        QVERIFY2(someRequestNamedIt(server()), "no request carried the filter's id");
    }

    // The actions a list offers on one of its records by the id the page
    // passes (beyond those of every list: a delete, an approval, a link),
    // from the lists' own methods.
    void rowActionsKeepTheIdOneSegment_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("action");
        for (const QString &name : catalogue::ids())
            if (const auto list = listOf(name))
                for (const QByteArray &action :
                    recordActions(list->metaObject(), HttpTableListModel::staticMetaObject))
                    QTest::addRow("%s %s", qPrintable(name), action.constData()) << name << action;
    }
    void rowActionsKeepTheIdOneSegment()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, action);
        const auto list = listOf(name);
        QVERIFY(list);
        const QMetaMethod method
            = list->metaObject()->method(list->metaObject()->indexOfMethod(action.constData()));
        QVERIFY(method.invoke(list.get(), Qt::DirectConnection, Q_ARG(QString, awkwardId)));
        QCoreApplication::processEvents();
        QVERIFY2(QTest::qWaitFor(answered, 10000),
            qPrintable(HttpRequest::sendsInFlight().join(QLatin1String("; "))));
        const QStringList failures = faultsOfLoggedRequests(server());
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestListIdSegments)
#include "tst_listidsegments.moc"
