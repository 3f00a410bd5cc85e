/*
 * Changes rows of edit form models through setData and compares the local server's request log and
 * stored records with what the change should cause. One session serves all tests, and the two
 * helper singletons keep their settings from test to test, while init() clears just the faults and
 * the log. Each saving test therefore works on a table and name of its own, since a name that
 * already has a record would no longer start with a POST. demoSettingsLoad comes first because it
 * initialises the helpers that the later tests use.
 */
#include "common/SessionFixture.h"
#include "models/edit/EditFieldsHelper.h"
#include "models/edit/EditFieldsModel.h"
#include "models/edit/EditTabsHelper.h"
#include "models/edit/EditTabsModel.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// The tenant's field and tab settings of edit forms against the local
// service: what a change sends, when nothing is sent, a failed save and a
// change made while the setting is being created.
class TestEditSettings : public QObject
{
    Q_OBJECT

private:
    // Empty until initTestCase has run; server() and the put target readers dereference it
    // unchecked, so nothing may call them earlier.
    std::unique_ptr<SessionFixture> session;

    LocalServer &server() { return session->server(); }

    // An entry that is missing from the log, as value(0) of an empty list, becomes an empty map
    // here, so the comparison after it fails instead of the test crashing.
    static QVariantMap bodyOf(const QVariant &entry) { return entry.toMap().value("body").toMap(); }

    // Waits until `count` requests of that method reached the path.
    bool waitFor(const QString &path, const QString &method, int count)
    {
        // The wait accepts a surplus so that it ends at once, and the second comparison then
        // rejects it: with a count of 1, two logged requests give false without using up the ten
        // seconds. A surplus that arrives after the return goes unseen, which is why some tests
        // count again at their end.
        return QTest::qWaitFor([&] { return server().requestCount(path, method) >= count; }, 10000)
            && server().requestCount(path, method) == count;
    }

    // A model of `table` with one field "Field" (options 3, visible, not required).
    static std::unique_ptr<EditFieldsModel> fieldsModel(const QString &table, const QString &field)
    {
        auto model = std::make_unique<EditFieldsModel>();
        model->setTableName(table);
        // Both options are needed because the tests change both roles. The last two arguments are
        // the starting values that "equal value" refers to: writing true to VisibleRole of a fresh
        // row is no change.
        model->addField(field, QStringLiteral("Label"),
            EditFieldsModel::EditableVisible | EditFieldsModel::EditableRequired, true, false);
        return model;
    }

    // The single row starts checked, so a first change has to uncheck it; writing true to
    // CheckedRole is refused as equal.
    static std::unique_ptr<EditTabsModel> tabsModel(const QString &table, const QString &tab)
    {
        auto model = std::make_unique<EditTabsModel>();
        model->setTableName(table);
        model->addField(tab, QStringLiteral("Label"));
        return model;
    }

    // The stored setting that a PUT went to.
    QVariantMap putTarget(const QVariant &entry)
    {
        const QString path = entry.toMap().value("path").toString();
        // The id is the last part of the path: "table-fields/12" gives 12. Reading the record back
        // shows what the service holds after the PUT, where the request body shows just what was
        // sent.
        return server().record(session->tenant(), "table-fields", path.section('/', -1).toLongLong());
    }

    // Works as putTarget does, on the records of the tabs.
    QVariantMap tabPutTarget(const QVariant &entry)
    {
        const QString path = entry.toMap().value("path").toString();
        return server().record(session->tenant(), "table-tabs", path.section('/', -1).toLongLong());
    }

private Q_SLOTS:
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        // A failure here makes Qt Test skip the test functions, so none of them runs against a
        // server that did not start.
        QVERIFY2(session->start(), qPrintable(session->error()));
    }

    void init()
    {
        // A fault that a failed test left armed would otherwise hit the next test's request, and
        // old log entries would spoil the exact counts.
        server().clearFaults();
        server().clearRequestLog();
    }

    void demoSettingsLoad()
    {
        EditFieldsHelper::instance()->init();
        EditTabsHelper::instance()->init();
        // The settings arrive asynchronously, hence the polling. The false passed last is the
        // answer for a field without a setting, so true proves that the stored one has been
        // loaded.
        QTRY_VERIFY_WITH_TIMEOUT(
            EditFieldsHelper::instance()->isRequired("trucks", "Owner", true, false), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!EditTabsHelper::instance()->isVisible("trucks", "Inventory"), 10000);
        // A key in another case is another setting.
        QVERIFY(!EditFieldsHelper::instance()->isRequired("trucks", "owner", true, false));
        QVERIFY(EditTabsHelper::instance()->isVisible("trucks", "inventory"));
        auto model = fieldsModel("trucks", "Owner");
        // The model finds its row whatever the case of the name, unlike the helper above. A field
        // that was never added counts as not required.
        QVERIFY(model->isRequired("owner"));
        QVERIFY(!model->isRequired("Model"));
    }

    void fieldFirstChangePostsThenPuts()
    {
        auto model = fieldsModel("customers", "Email");
        QVERIFY(model->setData(model->index(0), false, EditFieldsModel::VisibleRole));
        QVERIFY(waitFor("table-fields", "POST", 1));
        const QVariantMap created = bodyOf(server().requestLog("table-fields").value(0));
        QCOMPARE(created.value("tableName"), "customers");
        QCOMPARE(created.value("fieldName"), "Email");
        // The service stores the opposite of the role: visible false travels as hidden true.
        QCOMPARE(created.value("hidden"), true);
        // A property that was not changed must stay out of the body, so that the creation does not
        // fix a value nobody chose.
        QVERIFY(!created.contains("required"));

        // The next change goes to the record the service made, with its key only.
        QVERIFY(model->setData(model->index(0), true, EditFieldsModel::RequiredRole));
        QVERIFY(waitFor("table-fields/*", "PUT", 1));
        const QVariant put = server().requestLog("table-fields/*").value(0);
        QCOMPARE(bodyOf(put).value("required"), true);
        QVERIFY(!bodyOf(put).contains("hidden"));
        const QVariantMap target = putTarget(put);
        QCOMPARE(target.value("tableName"), "customers");
        QCOMPARE(target.value("fieldName"), "Email");
        // The record joins both requests: required comes from the PUT and hidden from the earlier
        // POST, which the PUT must not have reset.
        QCOMPARE(target.value("required"), true);
        QCOMPARE(target.value("hidden"), true);
        QCOMPARE(server().requestCount("table-fields", "POST"), 1);
        QVERIFY(!model->isVisible("email"));
        QVERIFY(model->isRequired("EMAIL"));
    }

    // That nothing was sent cannot be waited for directly. The test makes the silent calls first,
    // then one change that does send, and finally expects the whole log to hold that single
    // request.
    void fieldEqualValueOrNoTableSendsNothing()
    {
        auto model = fieldsModel("customers", "Phone");
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        QVERIFY(!model->setData(model->index(0), true, EditFieldsModel::VisibleRole));
        // A row that does not exist stores and announces nothing.
        QVERIFY(!model->setData(model->index(3), false, EditFieldsModel::VisibleRole));
        // The helper is called directly here, past the model's own check, with values equal to the
        // defaults given after them.
        EditFieldsHelper::instance()->setVisible("customers", "Phone", true, true, false);
        EditFieldsHelper::instance()->setRequired("customers", "Phone", false, true, false);
        QCOMPARE(changed.count(), 0);

        // A form no edit model has named changes its row and nothing else.
        auto unnamed = fieldsModel(QString(), "Phone");
        QSignalSpy unnamedChanged(unnamed.get(), &QAbstractItemModel::dataChanged);
        QVERIFY(unnamed->setData(unnamed->index(0), false, EditFieldsModel::VisibleRole));
        QCOMPARE(unnamedChanged.count(), 1);
        QVERIFY(!unnamed->isVisible("Phone"));
        // The helper still answers the default, so the hidden row was not kept under the empty
        // table name, where other unnamed forms would share it.
        QVERIFY(EditFieldsHelper::instance()->isVisible(QString(), "Phone", true, false));

        // A change that is sent afterwards is the only request.
        auto other = fieldsModel("customers", "Fax");
        QVERIFY(other->setData(other->index(0), true, EditFieldsModel::RequiredRole));
        QVERIFY(waitFor("table-fields", "POST", 1));
        QCOMPARE(bodyOf(server().requestLog("table-fields").value(0)).value("fieldName"), "Fax");
        QCOMPARE(server().requestLog().size(), 1);
    }

    void fieldFailedSaveRestoresAndReports()
    {
        auto model = fieldsModel("drivers", "Notes");
        QSignalSpy failed(EditFieldsHelper::instance(), &EditFieldsHelper::saveFailed);
        // The fault answers one POST with status 400 and is then used up, so the second creation
        // at the end gets through to the service.
        QVERIFY(server().armFault("table-fields", 400, 1, { { "method", "POST" } }));
        // The new value is taken over at once and setData returns true; the failure is known when
        // the answer arrives.
        QVERIFY(model->setData(model->index(0), false, EditFieldsModel::VisibleRole));
        // A form of the same table opened meanwhile shows the new value.
        auto openedMeanwhile = fieldsModel("drivers", "Notes");
        QVERIFY(!openedMeanwhile->isVisible("Notes"));
        // The spy starts after the row was added, so it counts the restoration alone.
        QSignalSpy restored(openedMeanwhile.get(), &QAbstractItemModel::dataChanged);
        QVERIFY(failed.wait(10000));
        QCOMPARE(failed.at(0).at(0), "drivers");
        QCOMPARE(failed.at(0).at(1), "Notes");
        QVERIFY(!failed.at(0).at(2).toString().isEmpty());
        QVERIFY(EditFieldsHelper::instance()->isVisible("drivers", "Notes", true, false));
        // Both forms must go back, also the one that did not make the change, since they show the
        // same setting.
        for (EditFieldsModel *form : { model.get(), openedMeanwhile.get() }) {
            QVERIFY(form->isVisible("Notes"));
            QCOMPARE(form->data(form->index(0), EditFieldsModel::VisibleRole), true);
        }
        QCOMPARE(restored.count(), 1);
        QCOMPARE(restored.at(0).at(2).value<QList<int>>(), QList<int>({ EditFieldsModel::VisibleRole }));

        // Without id the next change is a creation again.
        QVERIFY(model->setData(model->index(0), false, EditFieldsModel::VisibleRole));
        // The log still holds the failed POST, so the repeated creation makes two.
        QVERIFY(waitFor("table-fields", "POST", 2));
    }

    void fieldChangeDuringCreationBecomesOnePut()
    {
        auto model = fieldsModel("orders", "PickupNumber");
        // The delay holds back the answer with the new id, so the two later changes have no record
        // to go to yet and must be collected.
        QVERIFY(server().armDelay("table-fields", 300));
        QVERIFY(model->setData(model->index(0), false, EditFieldsModel::VisibleRole));
        QVERIFY(model->setData(model->index(0), true, EditFieldsModel::RequiredRole));
        // Visible is back at its starting value, but the POST already carried hidden true. The PUT
        // therefore has to send hidden false; comparing with the starting value would lose this
        // change and leave the field hidden.
        QVERIFY(model->setData(model->index(0), true, EditFieldsModel::VisibleRole));
        QVERIFY(waitFor("table-fields/*", "PUT", 1));
        QCOMPARE(server().requestCount("table-fields", "POST"), 1);
        const QVariant put = server().requestLog("table-fields/*").value(0);
        QCOMPARE(bodyOf(put).value("hidden"), false);
        QCOMPARE(bodyOf(put).value("required"), true);
        const QVariantMap target = putTarget(put);
        QCOMPARE(target.value("fieldName"), "PickupNumber");
        QCOMPARE(target.value("hidden"), false);
        QCOMPARE(target.value("required"), true);
    }

    void tabFirstChangePostsThenPuts()
    {
        auto model = tabsModel("trailers", "Files");
        QVERIFY(model->isVisible("files"));
        // A tab the model does not have counts as not visible, although the helper treats a tab
        // without a setting as visible.
        QVERIFY(!model->isVisible("Comments"));
        QVERIFY(model->setData(model->index(0), false, ListMenuItemsModel::CheckedRole));
        QVERIFY(waitFor("table-tabs", "POST", 1));
        const QVariantMap created = bodyOf(server().requestLog("table-tabs").value(0));
        // The whole map is compared, so an additional key in the body fails the test too.
        QCOMPARE(created,
            QVariantMap({ { "tableName", "trailers" }, { "tabName", "Files" }, { "hidden", true } }));

        QVERIFY(model->setData(model->index(0), true, ListMenuItemsModel::CheckedRole));
        QVERIFY(waitFor("table-tabs/*", "PUT", 1));
        const QVariant put = server().requestLog("table-tabs/*").value(0);
        QCOMPARE(bodyOf(put),
            QVariantMap({ { "tableName", "trailers" }, { "tabName", "Files" }, { "hidden", false } }));
        QCOMPARE(tabPutTarget(put).value("tabName"), "Files");
        QCOMPARE(server().requestCount("table-tabs", "POST"), 1);
    }

    void tabEqualValueOtherRoleOrNoTableSendsNothing()
    {
        auto model = tabsModel("trailers", "Comments");
        QVERIFY(!model->setData(model->index(0), true, ListMenuItemsModel::CheckedRole));
        // Another role stores nothing but is announced.
        QVERIFY(model->setData(model->index(0), "x", ListMenuItemsModel::ExtraTextRole));
        // The text "x" is dropped although setData returned true.
        QCOMPARE(model->data(model->index(0), ListMenuItemsModel::ExtraTextRole), QString());
        auto unnamed = tabsModel(QString(), "Comments");
        QVERIFY(unnamed->setData(unnamed->index(0), false, ListMenuItemsModel::CheckedRole));
        QVERIFY(!unnamed->isVisible("Comments"));
        QVERIFY(EditTabsHelper::instance()->isVisible(QString(), "Comments"));

        // As with the fields, a change that does send marks the end of the silent ones.
        auto other = tabsModel("trailers", "Photos");
        QVERIFY(other->setData(other->index(0), false, ListMenuItemsModel::CheckedRole));
        QVERIFY(waitFor("table-tabs", "POST", 1));
        QCOMPARE(server().requestLog().size(), 1);
    }

    void tabFailedSaveRestoresAndReports()
    {
        auto model = tabsModel("drivers", "Claims");
        QSignalSpy failed(EditTabsHelper::instance(), &EditTabsHelper::saveFailed);
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        QVERIFY(server().armFault("table-tabs", 400, 1, { { "method", "POST" } }));
        // Unchecking shows at once and is announced, which is the first of the two signals counted
        // below.
        QVERIFY(model->setData(model->index(0), false, ListMenuItemsModel::CheckedRole));
        QVERIFY(failed.wait(10000));
        QCOMPARE(failed.at(0).at(0), "drivers");
        QCOMPARE(failed.at(0).at(1), "Claims");
        QVERIFY(model->isVisible("Claims"));
        QVERIFY(EditTabsHelper::instance()->isVisible("drivers", "Claims"));
        // The change, then its restoration.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(2).value<QList<int>>(), QList<int>({ ListMenuItemsModel::CheckedRole }));
    }

    void tabChangeDuringCreationBecomesOnePut()
    {
        auto model = tabsModel("orders", "Inspections");
        QVERIFY(server().armDelay("table-tabs", 300));
        // This value goes out with the POST as hidden true. The following changes wait for its
        // answer, and the last one, checked, decides the single PUT: hidden false.
        QVERIFY(model->setData(model->index(0), false, ListMenuItemsModel::CheckedRole));
        QVERIFY(model->setData(model->index(0), true, ListMenuItemsModel::CheckedRole));
        QVERIFY(model->setData(model->index(0), false, ListMenuItemsModel::CheckedRole));
        model->uncheck("Inspections"); // not saved
        QVERIFY(model->setData(model->index(0), true, ListMenuItemsModel::CheckedRole));
        QVERIFY(waitFor("table-tabs/*", "PUT", 1));
        QCOMPARE(server().requestCount("table-tabs", "POST"), 1);
        const QVariant put = server().requestLog("table-tabs/*").value(0);
        QCOMPARE(bodyOf(put).value("hidden"), false);
        QCOMPARE(tabPutTarget(put).value("hidden"), false);
    }
};

// The class is declared in a source file, so its moc output has to be included after it; without
// that the Q_OBJECT members would be undefined at link time.
QTEST_MAIN(TestEditSettings)
#include "tst_editsettings.moc"
