#include "catalogue/TablesFactory.h"
#include "common/DemoWalkRecords.h"
#include "common/LocalServer.h"
#include "common/RecordFixture.h"
#include "common/RecordTestSetup.h"
#include "common/SessionFixture.h"
#include "models/search/SearchTextFieldHelper.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/TableFilterModel.h"

#include <QElapsedTimer>
#include <QPair>
#include <QPointer>
#include <QQmlEngine>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>
#include <QVariantMap>
#include <QtQuickTest>

#include <memory>

// The list requests of the program's record pages, as the pages make them:
// the windows with a page and one demo record of each, the look-ups of the
// pickers found on a page (every search field's helper, and every part that
// names the list it picks from with its filter), and what the service
// answered to every list request since the last look.
class ListRequestFixture : public RecordFixture
{
    Q_OBJECT

public:
    explicit ListRequestFixture(SessionFixture &session)
        : RecordFixture(session, QStringLiteral("LR"))
    { }

    Q_INVOKABLE QStringList windows() const { return demowalk::windows(); }

    // The part of the walk this run takes, from FERROW_LISTREQUESTS_SHARD
    // "<k>/<n>" (the k-th of n, from 1); without it, the whole walk.
    Q_INVOKABLE int shard() const { return part().first; }
    Q_INVOKABLE int shards() const { return part().second; }

    // The window's first demo record {"id", "ownerId", "ownerProperty"}, an
    // empty map when it keeps none, or {"error"} when the service did not
    // list them.
    Q_INVOKABLE QVariantMap firstRecord(const QString &window) const
    {
        QString error;
        const QList<demowalk::Record> records = demowalk::records(window, &error);
        if (!error.isEmpty())
            return { { QStringLiteral("error"), error } };
        if (records.isEmpty())
            return {};
        const demowalk::Record &record = records.first();
        return { { QStringLiteral("id"), record.id }, { QStringLiteral("ownerId"), record.ownerId },
            { QStringLiteral("ownerProperty"), QString::fromLatin1(record.ownerProperty) } };
    }

    // Runs the look-ups of every picker under `root` as the picker runs
    // them: a search of the typed text in its list, and the list its table
    // opens with, both within the picker's filter. What failed, one line
    // each.
    Q_INVOKABLE QStringList lookUpPickers(QObject *root) const
    {
        QStringList failures;
        if (!root)
            return failures;
        QSet<QString> done;
        QList<QObject *> objects = root->findChildren<QObject *>();
        objects.prepend(root);
        for (QObject *object : std::as_const(objects)) {
            Picker picker;
            if (auto *helper = qobject_cast<SearchTextFieldHelper *>(object)) {
                picker = { helper->table(), helper->path(), helper->field(), helper->extraFields(),
                    helper->filterModel() };
            } else if (object->metaObject()->indexOfProperty("filterModel") >= 0) {
                // An item tab's picker names its list "pickTable", a check
                // list dialog "tableName".
                const bool tab = object->metaObject()->indexOfProperty("pickTable") >= 0;
                const bool checkList
                    = QByteArray(object->metaObject()->className()).startsWith("CheckItemsTableDialog");
                if (tab || checkList)
                    picker = { object->property(tab ? "pickTable" : "tableName").toString(),
                        object->property(tab ? "pickPath" : "path").toString(),
                        tab ? object->property("pickField").toString() : QStringLiteral("id"), {},
                        qobject_cast<TableFilterModel *>(
                            object->property("filterModel").value<QObject *>()) };
            }
            if (picker.table.isEmpty())
                continue;
            const QString filter = picker.filter ? picker.filter->toHttpFilter() : QString();
            const QString key = QStringList { picker.table, picker.path, picker.field,
                picker.extraFields.join(QLatin1Char(',')), filter }
                                    .join(QLatin1Char('|'));
            if (done.contains(key))
                continue;
            done.insert(key);
            const QString where
                = QStringLiteral("%1 (%2%3)")
                      .arg(picker.table, picker.field,
                          filter.isEmpty() ? QString() : QStringLiteral(", filter ") + filter);
            const QString searched = search(picker);
            if (!searched.isEmpty())
                failures.append(where + QStringLiteral(": search: ") + searched);
            const QString listed = list(picker);
            if (!listed.isEmpty())
                failures.append(where + QStringLiteral(": list: ") + listed);
        }
        return failures;
    }

    // Waits until the service has had no request for a moment (the tabs'
    // tables and look-ups a page started have been answered), then the list
    // requests since the last call that were not answered 200, one line each.
    Q_INVOKABLE QStringList refusedLists()
    {
        LocalServer &server = session().server();
        QElapsedTimer waited;
        waited.start();
        int seen = -1;
        QElapsedTimer quiet;
        quiet.start();
        while (waited.elapsed() < 10000) {
            const int now = server.requestCount(QStringLiteral("*"));
            if (now != seen) {
                seen = now;
                quiet.restart();
            } else if (quiet.elapsed() >= 400) {
                break;
            }
            QTest::qWait(50);
        }
        QStringList refused;
        for (const QVariant &entry : server.takeRequestLog()) {
            const QVariantMap request = entry.toMap();
            const QString path = request.value(QStringLiteral("path")).toString();
            if (!path.contains(QLatin1StringView("/list")))
                continue;
            const int status = request.value(QStringLiteral("status")).toInt();
            if (status == 200)
                continue;
            const QString query
                = QUrlQuery(request.value(QStringLiteral("query")).toString()).toString(QUrl::FullyDecoded);
            // One arg() of them all: a "%1" in the decoded query is no placeholder.
            refused.append(QStringLiteral("%1 %2?%3 answered %4")
                               .arg(request.value(QStringLiteral("method")).toString(), path, query,
                                   QString::number(status)));
        }
        return refused;
    }

private:
    struct Picker
    {
        QString table;
        QString path;
        QString field;
        QStringList extraFields;
        TableFilterModel *filter = nullptr;
    };

    // A typed "1" looked up as the picker's helper looks it up, asked to
    // open the table (every answer then ends in a signal); the error, or "".
    static QString search(const Picker &picker)
    {
        SearchTextFieldHelper helper;
        helper.setUseCache(false);
        helper.setTable(picker.table);
        helper.setPath(picker.path);
        helper.setField(picker.field);
        helper.setExtraFields(picker.extraFields);
        helper.setFilterModel(picker.filter);
        helper.setText(QStringLiteral("1"));
        QSignalSpy opened(&helper, &SearchTextFieldHelper::openTableView);
        QSignalSpy failed(&helper, &SearchTextFieldHelper::error);
        helper.search(true, false, false);
        if (!QTest::qWaitFor([&] { return !opened.isEmpty() || !failed.isEmpty(); }, 10000))
            return QStringLiteral("no answer");
        return failed.isEmpty() ? QString() : failed.first().first().toString();
    }

    // The list the picker's table opens with; the error, or "" (also for a
    // picker over a list outside the catalogue, which opens no table).
    static QString list(const Picker &picker)
    {
        if (!TablesFactory::hasModel(picker.table))
            return {};
        std::unique_ptr<HttpTableListModel> table(
            TablesFactory::getHttpModel(picker.table, picker.filter, picker.path, nullptr));
        if (!table)
            return {};
        QSignalSpy loaded(table.get(), &HttpTableModel::rowsLoaded);
        QSignalSpy failed(table.get(), &TableModel::error);
        table->select();
        if (!QTest::qWaitFor([&] { return !loaded.isEmpty() || !failed.isEmpty(); }, 10000))
            return QStringLiteral("no answer");
        return failed.isEmpty() ? QString() : failed.first().first().toString();
    }

    static QPair<int, int> part() { return demowalk::shardOf("FERROW_LISTREQUESTS_SHARD"); }
};

class Setup : public RecordTestSetup
{
    Q_OBJECT

public:
    Setup()
        : RecordTestSetup("ListRequestFixture",
            [](SessionFixture &session) { return std::make_unique<ListRequestFixture>(session); })
    { }
};

QUICK_TEST_MAIN_WITH_SETUP(listrequests, Setup)
#include "setup.moc"
