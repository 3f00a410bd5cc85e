/*
 * Checks how a list of conditions turns into the JSON filter text, and which condition objects a
 * TableFilterModel deletes. The first test feeds rows of conditions through addConditions() and
 * compares the exact text of toHttpFilter(). The others build models from braced pairs or through
 * the QML list property and follow the objects' lifetime with QPointer. Stack objects stand for
 * conditions the model doesn't own, so a wrong delete would hit memory that was never allocated
 * with new.
 */
#include "FilterConditions.h"

#include <QJsonDocument>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {
// The expected filter written readably: compared as compact JSON.
QString compact(const char *json)
{
    if (!*json)
        return {};
    // Parsing and writing again drops the spacing, so only content and the order of array members
    // count in the comparison.
    return QString::fromUtf8(QJsonDocument::fromJson(json).toJson(QJsonDocument::Compact));
}
} // namespace

class TestTableFilterModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toHttpFilter_data()
    {
        QTest::addColumn<QList<FilterCondition>>("conditions");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing") << QList<FilterCondition>() << QString();
        // Each of the four lacks something different: the name, a valid value, a non-empty value,
        // the operation. One lack is enough for the condition to be left out.
        QTest::newRow("only empty conditions") << QList<FilterCondition> { { "", 1 },
            { "status", QVariant() }, { "status", "", "=" }, { "status", 2, "" } }
                                               << QString();
        QTest::newRow("one AND condition")
            << QList<FilterCondition> { { "id", 5 } } << compact(R"({"id":{"$eq":5}})");
        // With nothing before it to join, the OR has no effect and no $or is written around the
        // single condition.
        QTest::newRow("a first OR is a plain one")
            << QList<FilterCondition> { { "id", 5, "=", "OR" } } << compact(R"({"id":{"$eq":5}})");
        // A string list is written as an array inside the $in array, each entry in single quotes.
        // The OR closes the first group and opens a second, and the two become members of $or.
        QTest::newRow("IN, then OR: two groups")
            << QList<FilterCondition> { { "status", QStringList { "Booked" }, "IN" }, { "id", 7, "=", "OR" } }
            << compact(R"({"$or":[{"status":{"$in":[["'Booked'"]]}},{"id":{"$eq":7}}]})");
        // The first grouped OR joins the condition before it in an inner $or. The second becomes
        // the other member of the outer $or. The $notinsql value stays the plain text "1,2" and is
        // not split into a list.
        QTest::newRow("nested OR inside a group") << QList<FilterCondition> {
            { "id", "1,2", "NOT INSQL" }, { "id", 3, "=", "OR", true }, { "id", 4, "=", "OR", true }
        } << compact(R"({"$or":[{"$or":[{"id":{"$notinsql":"1,2"}},{"id":{"$eq":3}}]},{"id":{"$eq":4}}]})");
        // All three become members of one flat $and rather than nested pairs. The values 0 and
        // false count as real values here, unlike an empty string.
        QTest::newRow("three ANDs: one group")
            << QList<FilterCondition> { { "active", true }, { "id", 0, "<>" }, { "systemUser", false } }
            << compact(R"({"$and":[{"active":{"$eq":true}},{"id":{"$ne":0}},{"systemUser":{"$eq":false}}]})");
        QTest::newRow("a grouped AND after a condition is left out")
            << QList<FilterCondition> { { "active", true }, { "id", 3, "=", "AND", true } }
            << compact(R"({"active":{"$eq":true}})");
        // As there is no condition to join, id opens the group, and the plain AND that follows
        // joins it there, giving $and and not $or.
        QTest::newRow("a grouped OR first in its group starts a group")
            << QList<FilterCondition> { { "id", 3, "=", "OR", true }, { "active", true } }
            << compact(R"({"$and":[{"id":{"$eq":3}},{"active":{"$eq":true}}]})");
        // The joining word is trimmed and compared without regard to case, so "  or " works like
        // "OR".
        QTest::newRow("OR in any case and with blanks") << QList<FilterCondition> { { "active", true },
            { "id", 3, "=", "  or " } } << compact(R"({"$or":[{"active":{"$eq":true}},{"id":{"$eq":3}}]})");
        // AND binds tighter than OR: a, b, OR c, d reads as (a and b) or (c and d).
        QTest::newRow("groups of two joined by OR")
            << QList<FilterCondition> { { "a", 1 }, { "b", 2 }, { "c", 3, "=", "OR" }, { "d", 4 } }
            << compact(
                   R"({"$or":[{"$and":[{"a":{"$eq":1}},{"b":{"$eq":2}}]},{"$and":[{"c":{"$eq":3}},{"d":{"$eq":4}}]}]})");
    }
    void toHttpFilter()
    {
        QFETCH(QList<FilterCondition>, conditions);
        QFETCH(QString, expected);
        TableFilterModel model;
        addConditions(model, conditions);
        QCOMPARE(model.toHttpFilter(), expected);
    }

    void pairsAndLookUps()
    {
        // The second pair has an invalid value. It still counts as a condition, so count() is 2
        // while the filter text holds only the first.
        TableFilterModel model({ { "active", true }, { "status", QVariant() } });
        QCOMPARE(model.count(), 2);
        QCOMPARE(model.data(0)->operation(), "=");
        QCOMPARE(model.data(0)->condition(), "AND");
        QCOMPARE(model.data(1)->parent(), &model);
        QCOMPARE(model.toHttpFilter(), compact(R"({"active":{"$eq":true}})"));
        // Present also when empty; exact names only.
        QVERIFY(model.containsActiveFilter("status"));
        QVERIFY(!model.containsActiveFilter("Status"));
        QVERIFY(!model.containsActiveFilter("id"));
    }

    // A braced list of pairs: conditions in order, each "=" and "AND" and
    // not grouped, owned by a model that has no parent itself.
    void bracedPairs()
    {
        TableFilterModel model { { "DriverID", "7" }, { "CoDriverID", 7 } };
        QCOMPARE(model.parent(), nullptr);
        QCOMPARE(model.count(), 2);
        for (int i = 0; i < model.count(); ++i) {
            QCOMPARE(model.data(i)->operation(), "=");
            QCOMPARE(model.data(i)->condition(), "AND");
            QCOMPARE(model.data(i)->groupOr(), false);
            QCOMPARE(model.data(i)->parent(), &model);
        }
        QCOMPARE(model.data(0)->name(), "DriverID");
        QCOMPARE(model.data(1)->value(), QVariant(7));
        // Values keep their type in the JSON: the text "7" stays quoted and the number 7 does not.
        QCOMPARE(
            model.toHttpFilter(), compact(R"({"$and":[{"DriverID":{"$eq":"7"}},{"CoDriverID":{"$eq":7}}]})"));

        QPointer<TableFilterColumn> column = model.data(0);
        // Deleting an unrelated model must leave this one's conditions alive.
        delete new TableFilterModel { { "TruckID", 5 } };
        QVERIFY(!column.isNull());
        {
            TableFilterModel scoped { { "TruckID", 5 } };
            column = scoped.data(0);
        }
        // Leaving the scope destroyed the model and with it the condition, which the QPointer
        // shows by turning null.
        QVERIFY(column.isNull());

        // The empty list needs a typed variable, because empty braces would choose the default
        // constructor instead.
        const std::initializer_list<std::pair<QString, QVariant>> none;
        TableFilterModel empty(none);
        QCOMPARE(empty.count(), 0);
        QCOMPARE(empty.toHttpFilter(), QString());
    }

    // add() adopts and chains; clear() deletes only what the model owns.
    void ownership()
    {
        TableFilterModel model;
        QSignalSpy changed(&model, &TableFilterModel::dataChanged);
        QPointer<TableFilterColumn> owned = new TableFilterColumn("a", 1, "=", "AND", false);
        // Lives on the stack and is added through the list property, so the model must hold it
        // without taking it over.
        TableFilterColumn foreign("b", 2, "=", "AND", false);
        QCOMPARE(model.add(owned), &model);
        // The list property carries function pointers that take the list itself as first argument,
        // which is how QML reaches the model's conditions.
        QQmlListProperty<TableFilterColumn> list = model.data();
        list.append(&list, &foreign);
        QCOMPARE(list.count(&list), 2);
        QCOMPARE(list.at(&list, 1), &foreign);
        // Adding two conditions by the two routes gives one signal in total; clear() then adds one
        // more.
        QCOMPARE(changed.count(), 1);
        model.clear();
        QCOMPARE(changed.count(), 2);
        QCOMPARE(model.count(), 0);
        // No events are processed in between, so clear() deletes its own conditions at once and
        // pointers to them end there.
        QVERIFY(owned.isNull());
        QCOMPARE(foreign.name(), "b");

        // The list's own clear, replace and remove-last keep the objects.
        TableFilterColumn first("c", 3, "=", "AND", false);
        TableFilterColumn second("d", 4, "=", "AND", false);
        list.append(&list, &first);
        // Replacing swaps the pointer at position 0 and leaves the old object, first, usable; it
        // is appended again further down.
        list.replace(&list, 0, &second);
        QCOMPARE(model.data(0), &second);
        list.removeLast(&list);
        QCOMPARE(model.count(), 0);
        list.append(&list, &first);
        list.clear(&list);
        QCOMPARE(model.count(), 0);
        QCOMPARE(first.name(), "c");
    }
};

QTEST_GUILESS_MAIN(TestTableFilterModel)
#include "tst_tablefiltermodel.moc"
