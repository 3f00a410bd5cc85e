#include "catalogue/TablesFactory.h"
#include "catalogue/lists/Catalogue.h"
#include "common/SessionTestCase.h"
#include "models/tables/ActiveColumnsModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/HttpTableListModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/filters/HttpFilterFormatter.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Selects and waits for the answer; the error text, empty on success.
QString load(HttpTableListModel &table)
{
    QSignalSpy loaded(&table, &HttpTableModel::rowsLoaded);
    QSignalSpy failed(&table, &TableModel::error);
    table.select();
    if (!QTest::qWaitFor([&] { return !loaded.isEmpty() || !failed.isEmpty(); }, 10000))
        return QStringLiteral("no answer");
    return failed.isEmpty() ? QString() : failed.first().first().toString();
}


// The name columns of a list with the id columns they name: "driverName" and
// "truckUnitNumber" beside "driverId" and "truckId", and a name the window
// shows right after an id column ("Driver ID", then "Name"); a place beside
// the id of its location ("locationFullAddress", "locationId").
QList<QPair<QString, QString>> nameColumnsBesideIds(const ColumnsModel &columns)
{
    QStringList keys;
    for (int row = 0; row < columns.rowCount(); ++row)
        keys << columns.data(columns.index(row, 0), ColumnsModel::NameRole).toString();
    QList<QPair<QString, QString>> pairs;
    const auto add = [&](const QString &name, const QString &id) {
        if (!pairs.contains(qMakePair(name, id)))
            pairs.append(qMakePair(name, id));
    };
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QString &key = keys.at(i);
        for (const QLatin1StringView suffix :
            { QLatin1StringView("UnitNumber"), QLatin1StringView("Name"), QLatin1StringView("FullAddress") })
            if (key.endsWith(suffix) && key.size() > suffix.size())
                add(key, key.first(key.size() - suffix.size()) + QLatin1String("Id"));
        const bool named = key.endsWith(QLatin1String("name"), Qt::CaseInsensitive);
        if (named && i > 0 && keys.at(i - 1).endsWith(QLatin1String("Id")))
            add(key, keys.at(i - 1));
    }
    return pairs;
}

// Every row of a list with the fields asked; false when the service does not
// know one of them.
bool serviceRows(const QString &path, const QStringList &fields, QJsonArray &rows)
{
    HttpRequest request;
    QSignalSpy done(&request, &HttpRequest::finished);
    request.get(QStringLiteral("%1/list?fields=%2&limit=1000").arg(path, fields.join(QLatin1Char(','))));
    if (!done.wait(10000))
        return false;
    const HttpResult result = done.first().at(0).value<HttpResult>();
    if (!result.isSuccess())
        return false;
    rows = result.document.object().value(QStringLiteral("items")).toArray();
    return true;
}

// Every column shown, as the column chooser's "Check/Uncheck All" does.
void showEveryColumn(ColumnsModel &columns)
{
    for (int row = 0; row < columns.rowCount(); ++row)
        if (columns.data(columns.index(row, 0), ColumnsModel::HiddenRole).toBool()) {
            columns.checkAll();
            return;
        }
}

QString textOf(const QJsonValue &value)
{
    if (value.isDouble())
        return QString::number(value.toInteger());
    return value.toString().trimmed();
}

} // namespace

// Every list of the catalogue against the local service as the Northwind
// administrator: it loads, has demo rows and no made-up texts in the columns
// shown by default, and sorts by each sortable column and filters each
// searchable one without an error.
class TestCatalogueLists : public SessionTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        // What the configuration sets before the service's own formats.
        auto *config = ConfigurationManager::getInstance();
        config->setTemporaryValue(ConfigurationManager::DateFormat, QStringLiteral("M/d/yyyy"));
        config->setTemporaryValue(ConfigurationManager::DateTimeFormat, QStringLiteral("M/d/yyyy h:mm"));
    }

    // The lists' paths and default columns, as the service's own tests read
    // them (tests/fixtures/lists/catalogue-columns.json): the file follows
    // the catalogue. FERROW_WRITE_FIXTURES=1 writes it anew.
    void columnsFileFollowsTheCatalogue()
    {
        QJsonObject lists;
        for (const QString &id : catalogue::ids()) {
            std::unique_ptr<HttpTableListModel> table(
                TablesFactory::getHttpModel(id, nullptr, QString(), nullptr));
            QVERIFY2(table, qPrintable(id));
            QJsonArray columns;
            const ActiveColumnsModel *shown = table->activeColumns();
            for (int column = 0; column < shown->rowCount(); ++column)
                columns.append(shown->data(shown->index(column, 0), ColumnsModel::NameRole).toString());
            lists.insert(id, QJsonObject { { QStringLiteral("path"), table->path() },
                                 { QStringLiteral("columns"), columns } });
        }
        const QByteArray made = QJsonDocument(lists).toJson(QJsonDocument::Indented);
        QFile file(QStringLiteral(FERROW_LIST_FIXTURES "/catalogue-columns.json"));
        if (qEnvironmentVariableIntValue("FERROW_WRITE_FIXTURES") == 1) {
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(made);
            return;
        }
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QVERIFY2(QJsonDocument::fromJson(file.readAll()).object() == lists,
            "the catalogue's columns changed: run tst_cataloguelists with FERROW_WRITE_FIXTURES=1 and commit "
            "tests/fixtures/lists/catalogue-columns.json");
    }

    void everyList_data()
    {
        QTest::addColumn<QString>("id");
        for (const QString &id : catalogue::ids()) {
            // The staff users' kind comes with the staff users' records.
            if (id != QLatin1StringView("users"))
                QTest::newRow(qPrintable(id)) << id;
        }
    }
    void everyList()
    {
        QFETCH(QString, id);
        std::unique_ptr<HttpTableListModel> table(
            TablesFactory::getHttpModel(id, nullptr, QString(), nullptr));
        QVERIFY(table);
        QCOMPARE(load(*table), QString());
        // The movements list keeps no demo rows of its own.
        if (id != QLatin1StringView("movements"))
            QVERIFY(table->rowCount() > 0);

        const ActiveColumnsModel *shown = table->activeColumns();
        QCOMPARE(table->columnCount(), shown->rowCount());
        // A cell shows the record's own value or nothing: never its
        // column's name with a number ("Pickup Name 24").
        for (int column = 0; column < shown->rowCount(); ++column) {
            const QString key = shown->data(shown->index(column, 0), ColumnsModel::NameRole).toString();
            QString words;
            for (qsizetype i = 0; i < key.size(); ++i) {
                if (i == 0)
                    words += key.at(i).toUpper();
                else if (key.at(i).isUpper() && !key.at(i - 1).isUpper())
                    words += QLatin1Char(' ') + key.at(i);
                else
                    words += key.at(i);
            }
            const QRegularExpression madeUp(QStringLiteral("^%1 [0-9]+$").arg(QRegularExpression::escape(words)),
                QRegularExpression::CaseInsensitiveOption);
            for (int row = 0; row < table->rowCount(); ++row) {
                const QString text = table->data(table->index(row, column), Qt::DisplayRole).toString().trimmed();
                QVERIFY2(!madeUp.match(text).hasMatch(), qPrintable(key + QStringLiteral(": ") + text));
            }
        }

        for (int column = 0; column < shown->rowCount(); ++column) {
            const QModelIndex index = shown->index(column, 0);
            const QString key = shown->data(index, ColumnsModel::NameRole).toString();
            if (shown->data(index, ColumnsModel::SortableRole).toBool()) {
                table->setSort(column, Qt::DescendingOrder);
                QVERIFY2(load(*table).isEmpty(), qPrintable("sort by " + key));
            }
        }
        table->setSort(-1, Qt::AscendingOrder);
        for (int column = 0; column < shown->rowCount(); ++column) {
            const QModelIndex index = shown->index(column, 0);
            const QString key = shown->data(index, ColumnsModel::NameRole).toString();
            if (!shown->data(index, ColumnsModel::SearchableRole).toBool())
                continue;
            table->setFilter(
                HttpFilterFormatter::instance()->formatColumnFilter(key, HttpFilterFormatter::NotEmpty));
            const QString error = load(*table);
            QVERIFY2(error.isEmpty(), qPrintable("not empty " + key + ": " + error));
        }
    }

    // A list names what its records hold: wherever a row holds a driver,
    // truck, company or payee by id, the window shows that record's name in
    // the name column beside it, on every demo row.
    void namesBesideIds_data() { everyList_data(); }
    void namesBesideIds()
    {
        QFETCH(QString, id);
        std::unique_ptr<HttpTableListModel> table(
            TablesFactory::getHttpModel(id, nullptr, QString(), nullptr));
        QVERIFY(table);
        ColumnsModel *columns = table->columns();
        showEveryColumn(*columns);
        table->setLimitCount(1000);
        QCOMPARE(load(*table), QString());

        for (const auto &[name, idKey] : nameColumnsBesideIds(*columns)) {
            // The change log keeps the entries of users who have left since.
            if (id == QLatin1StringView("changes_log") && name == QLatin1StringView("userName"))
                continue;
            QJsonArray rows;
            if (!serviceRows(table->path(), QStringList { table->rowIdName(), idKey, name }, rows))
                continue; // the records hold no such id
            const int shownAt = table->columnIndex(name);
            for (const QJsonValue &value : std::as_const(rows)) {
                const QJsonObject row = value.toObject();
                const QString held = textOf(row.value(idKey));
                if (held.isEmpty() || held == QLatin1String("0"))
                    continue;
                const QString rowId = textOf(row.value(table->rowIdName()));
                const QString what = QStringLiteral("%1 #%2: %3 of %4 %5").arg(id, rowId, name, idKey, held);
                QVERIFY2(!textOf(row.value(name)).isEmpty(), qPrintable(what + " (service)"));
                const int at = table->rowIndexById(rowId);
                if (shownAt < 0 || at < 0)
                    continue;
                const QString shown = table->data(table->index(at, shownAt), Qt::DisplayRole).toString().trimmed();
                QVERIFY2(!shown.isEmpty(), qPrintable(what + " (window)"));
            }
        }
    }

    // When a record was entered and last changed shows on every row that
    // has these columns.
    void entryDatesShown_data() { everyList_data(); }
    void entryDatesShown()
    {
        QFETCH(QString, id);
        std::unique_ptr<HttpTableListModel> table(
            TablesFactory::getHttpModel(id, nullptr, QString(), nullptr));
        QVERIFY(table);
        ColumnsModel *columns = table->columns();
        QStringList stamps;
        for (int row = 0; row < columns->rowCount(); ++row) {
            const QString key = columns->data(columns->index(row, 0), ColumnsModel::NameRole).toString();
            if (key == QLatin1String("createdDate") || key == QLatin1String("modifiedDate")
                || key == QLatin1String("dateCreated"))
                stamps << key;
        }
        if (stamps.isEmpty())
            return;
        showEveryColumn(*columns);
        QCOMPARE(load(*table), QString());
        for (const QString &key : std::as_const(stamps)) {
            const int column = table->columnIndex(key);
            QVERIFY2(column >= 0, qPrintable(key));
            for (int row = 0; row < table->rowCount(); ++row)
                QVERIFY2(!table->data(table->index(row, column), Qt::DisplayRole).toString().trimmed().isEmpty(),
                    qPrintable(QStringLiteral("%1 #%2: %3").arg(id, table->rowId(row), key)));
        }
    }
};

QTEST_MAIN(TestCatalogueLists)
#include "tst_cataloguelists.moc"
