#include "catalogue/TablesFactory.h"
#include "catalogue/lists/Catalogue.h"
#include "common/SessionTestCase.h"
#include "models/tables/ActiveColumnsModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/HttpTableListModel.h"
#include "tools/configuration/ConfigurationManager.h"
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
};

QTEST_MAIN(TestCatalogueLists)
#include "tst_cataloguelists.moc"
