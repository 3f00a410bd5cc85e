/*
 * Checks EditFactory by window name: the right prefix it derives, whether the signed-in user may
 * edit, and the record model it makes. Tests with a _data companion run once per row, and the rest
 * are single scenarios. The signed-in user is state in the RightsChecker singleton, so a test that
 * depends on rights sets type and rights before it asks. Setup builds the test environment and
 * registers the QML types first, and the QML test at the end repeats a few of the C++ questions
 * through script.
 */
#include "application/Application.h"
#include "catalogue/EditFactory.h"
#include "catalogue/EditFactoryTable.h"
#include "common/QmlObject.h"
#include "common/TestEnvironment.h"
#include "models/comments/CommentModel.h"
#include "models/edit/EditModel.h"
#include "models/files/BaseFileModel.h"
#include "models/users/UserModel.h"
#include "tools/rights/RightsChecker.h"

#include <QLoggingCategory>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

#include <memory>

using R = RightsChecker;

// The edit factory: record models by window name, the right prefix of a
// window and whether the signed-in user may change its record.
class TestEditFactory : public QObject
{
    Q_OBJECT

private:
    // Filled in initTestCase and held until the test object is destroyed, so the environment
    // outlasts all test functions.
    std::unique_ptr<TestEnvironment> env;

    // Writes to the RightsChecker singleton, so the user stays signed in after the calling
    // function or data row ends. Type and rights are set together, so that no row inherits half of
    // the previous user. The list is packed into the hex string form that setUserRights takes.
    static void signedInAs(UserModel::Type type, const QList<R::Right> &rights)
    {
        R::getInstance()->setUserType(type);
        R::getInstance()->setUserRights(R::rightsToHexString(rights));
    }

private Q_SLOTS:
    // Qt Test runs this once, ahead of the other functions. The QML types registered here are what
    // throughQml imports from ferrow.utils.
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        Application::registerQmlTypes();
    }

    // Maps a window name to the prefix its rights are looked up under. Many sub-record windows
    // answer with their owner's plural, so "driver_files" gives "drivers". A name without such an
    // owner comes back unchanged, as "zips" does.
    void rightName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("maintenance file") << "maintenance_files"
                                          << "maintenances";
        QTest::newRow("work order file, underscore") << "work_order_files"
                                                     << "work_orders";
        QTest::newRow("settlement file") << "settlement_files"
                                         << "settlements";
        QTest::newRow("stock order file") << "stock_order_files"
                                          << "stock_orders";
        QTest::newRow("customer contact") << "customer_contacts"
                                          << "customers";
        QTest::newRow("customer groups") << "customer_groups"
                                         << "customers";
        QTest::newRow("trailer charge") << "trailer_charges"
                                        << "trailers";
        // The name also ends in "recurring_charges", but the truck beginning wins and gives
        // "trucks". The driver row below goes the other way: "driver_recurring_charges" gives
        // "recurring_charges", although "driver_files" gives "drivers". A change in the order in
        // which names are matched would show up in this pair.
        QTest::newRow("truck before recurring") << "truck_recurring_charges"
                                                << "trucks";
        QTest::newRow("driver recurring charges") << "driver_recurring_charges"
                                                  << "recurring_charges";
        QTest::newRow("driver file") << "driver_files"
                                     << "drivers";
        QTest::newRow("carrier insurance") << "carrier_insurance"
                                           << "carriers";
        // Staff charges have rights of their own, apart from those of the staff record, so both
        // staff rows keep the full name instead of being cut to "users". The accountant rows of
        // isEditable_data depend on this.
        QTest::newRow("staff charges, own name") << "user_charges"
                                                 << "user_charges";
        QTest::newRow("staff recurring charges, own name") << "user_recurring_charges"
                                                           << "user_recurring_charges";
        QTest::newRow("order stop") << "order_stop"
                                    << "orders";
        QTest::newRow("quote") << "orders_quote"
                               << "orders";
        // The prefix alone does not settle who may edit: this window belongs to "orders", yet
        // isEditable_data expects a user with only OrderEdit to be refused a new empty move.
        QTest::newRow("empty move") << "dispatch_empty_move"
                                    << "orders";
        QTest::newRow("claim contact") << "claim_contacts"
                                       << "claims";
        QTest::newRow("inspection violation") << "inspections_violations"
                                              << "inspections";
        QTest::newRow("inspection comments, own name") << "inspection_comments"
                                                       << "inspection_comments";
        QTest::newRow("own name") << "accident_files"
                                  << "accident_files";
        QTest::newRow("list table") << "zips"
                                    << "zips";
        QTest::newRow("empty") << ""
                               << "";
        // Matching is case-sensitive. The capital D keeps the name from being taken for a driver
        // window, so it is returned as it came instead of as "drivers".
        QTest::newRow("case counts") << "Driver_files"
                                     << "Driver_files";
    }
    void rightName()
    {
        QFETCH(QString, name);
        QTEST(EditFactory::rightName(name), "prefix");
    }

    // Each row gives the user type, the rights held, the window name and whether the record is
    // new, then the expected answer. The type is carried as int and cast back to UserModel::Type
    // in the test.
    void isEditable_data()
    {
        QTest::addColumn<int>("userType");
        QTest::addColumn<QList<R::Right>>("rights");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<bool>("editable");
        using L = QList<R::Right>;
        // This type brings no rights along: with an empty list, "drivers" is refused below. In
        // rows that use it the answer therefore depends on the listed rights alone.
        const int custom = UserModel::None;
        const int admin = UserModel::Administrator;
        // The first three rows hold the same single right, DriverEdit. A new driver is refused,
        // because adding a record needs the add right, and a saved driver is allowed. A new driver
        // file is allowed too, since adding a sub-record counts as editing its owner.
        QTest::newRow("edit without add: sub-record new")
            << custom << L { R::DriverEdit } << "driver_files" << true << true;
        QTest::newRow("edit without add: record new")
            << custom << L { R::DriverEdit } << "drivers" << true << false;
        QTest::newRow("edit without add: record saved")
            << custom << L { R::DriverEdit } << "drivers" << false << true;
        QTest::newRow("neither right") << custom << L {} << "drivers" << false << false;
        QTest::newRow("neither right, sub-record") << custom << L {} << "driver_pto" << true << false;
        // Even the administrator type gets false here, for a saved and for a new record, so this
        // window is refused before type or rights can open it.
        QTest::newRow("change log never") << admin << L {} << "changes_log" << false << false;
        QTest::newRow("change log never, new") << admin << L {} << "changes_log" << true << false;
        QTest::newRow("dispatch") << custom << L { R::OrderDispatch } << "order_dispatch" << false << true;
        QTest::newRow("empty move without dispatch")
            << custom << L { R::OrderEdit } << "dispatch_empty_move" << true << false;
        // Either OrderExtraPay or Settlements is enough for driver charges. DriverEdit is not,
        // although the name begins like the other driver windows, so this window cannot be judged
        // by the owner's prefix.
        QTest::newRow("driver charges by extra pay")
            << custom << L { R::OrderExtraPay } << "driver_charges" << true << true;
        QTest::newRow("driver charges by settlements")
            << custom << L { R::Settlements } << "driver_charges" << false << true;
        QTest::newRow("driver charges without")
            << custom << L { R::DriverEdit } << "driver_charges" << false << false;
        QTest::newRow("truck charges")
            << custom << L { R::TruckChargesEdit } << "truck_charges" << true << true;
        // The truck charges right from the row above does not carry over: trailer charges are a
        // separate right, and holding one says nothing about the other.
        QTest::newRow("trailer charges need their own")
            << custom << L { R::TruckChargesEdit } << "trailer_charges" << true << false;
        // The staff-charges rights are no Staff: Add/Edit: the charge model
        // itself follows them.
        const int accounting = UserModel::Accounting;
        QTest::newRow("staff charge, accountant without Staff: Edit")
            << accounting << L { R::UserChargesView, R::UserChargesEdit } << "user_charges" << false << true;
        QTest::newRow("staff charge, new, accountant without Staff: Add")
            << accounting << L { R::UserChargesAdd } << "user_charges" << true << true;
        // A right the rights catalogue does not know guards nothing.
        const int safety = UserModel::Safety;
        QTest::newRow("accident comment, safety user")
            << safety << L { R::AccidentsView, R::AccidentsEdit } << "accident_comments" << false << true;
        QTest::newRow("accident comment, without any right")
            << custom << L {} << "accident_comments" << true << true;
        QTest::newRow("vendor file") << custom << L {} << "vendor_files" << false << true;
        QTest::newRow("movements") << custom << L {} << "movements" << false << true;
        QTest::newRow("preferences") << custom << L {} << "config" << false << true;
        QTest::newRow("rate confirmation preview")
            << custom << L {} << "rate_conf_parse_preview" << true << true;
        // A known key still asks for its right, also beside an unknown one:
        // "claims_add" names a right, a claim's comments have no key of their own.
        QTest::newRow("claim comment, new, neither claim right")
            << custom << L {} << "claim_comments" << true << false;
        QTest::newRow("claim comment, saved, edit right")
            << custom << L { R::ClaimEdit } << "claim_comments" << false << true;
        // A roadside inspection's violations follow the inspection's rights.
        QTest::newRow("violation of a read-only inspection")
            << custom << L { R::InspectionsView } << "inspections_violations" << false << false;
        QTest::newRow("violation, inspection edit right")
            << custom << L { R::InspectionsEdit } << "inspections_violations" << true << true;
    }
    void isEditable()
    {
        QFETCH(int, userType);
        QFETCH(QList<R::Right>, rights);
        QFETCH(QString, name);
        QFETCH(bool, isNew);
        signedInAs(UserModel::Type(userType), rights);
        // Some rows use names whose keys the rights catalogue lacks, so warnings of this category
        // are muted around the call. The answer is kept in a local and the rule replaced before
        // QTEST, because QTEST leaves the function on a mismatch and would otherwise leave the
        // category muted for unknownKeyIsNamedOnce.
        QLoggingCategory::setFilterRules(QStringLiteral("ferrow.rights.warning=false"));
        const bool editable = EditFactory::isEditable(name, isNew);
        QLoggingCategory::setFilterRules(QString());
        QTEST(editable, "editable");
    }

    // The rights checker, asked for a key it does not know, still names it
    // once; the edit factory's own question does not ask it.
    void unknownKeyIsNamedOnce()
    {
        signedInAs(UserModel::Dispatcher, { R::DriverEdit });
        // From here on a warning that names this window fails the test, so the isEditable call
        // below has to answer true without asking the rights checker about the unknown key.
        QTest::failOnWarning(QRegularExpression("nowhere_window"));
        QVERIFY(EditFactory::isEditable("nowhere_window", false));
        // One ignoreMessage call accounts for one message. The first hasRight has to print the
        // warning, or the test fails for a message that never came. A second warning from the
        // repeated call would no longer be covered and would trip failOnWarning.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unknown right key.*nowhere_window_view"));
        QVERIFY(!R::getInstance()->hasRight(QStringLiteral("nowhere_window_view")));
        QVERIFY(!R::getInstance()->hasRight(QStringLiteral("nowhere_window_view")));
    }

    // What a window can show: nothing for a name without a model, a page
    // path that leaves the pages' folder, or a table the catalogue lacks.
    void windowsThatExist()
    {
        // These questions are answered from the name alone, without making a page or a model. The
        // name has to match exactly: "Orders" with a capital finds nothing.
        QVERIFY(!EditFactory::hasPage("unknown"));
        QVERIFY(!EditFactory::hasPage("Orders"));
        QVERIFY(!EditFactory::hasWindowPage("../EditViewPage"));
        QVERIFY(!EditFactory::hasWindowPage(""));
        QVERIFY(EditFactory::hasTable("drivers"));
        QVERIFY(!EditFactory::hasTable("no_such_table"));
        QVERIFY(!EditFactory::hasImport("orders"));
    }

    void models()
    {
        // Parent of the models made in this function. They are its children and are deleted with
        // it when the function returns, so none is deleted by hand.
        QObject page;
        auto *users = EditFactory::model("users", &page);
        QVERIFY(qobject_cast<UserModel *>(users));
        QCOMPARE(users->tableName(), "users");
        QCOMPARE(users->parent(), &page);
        // Each call makes a fresh model, even for the same name and parent, so two windows on the
        // same table do not share one record.
        QVERIFY(EditFactory::model("users", &page) != users);
        QVERIFY(!EditFactory::model("Orders", &page));
        QVERIFY(!EditFactory::model("unknown", &page));
        QVERIFY(!EditFactory::hasModel("unknown"));
        QVERIFY(!EditFactory::model("", &page));

        // Every window with a model class gives it with its name as table
        // name; the others give null until their model comes.
        int made = 0;
        // Goes through the whole catalogue, so a new entry is tested without a change here. An
        // entry with no maker must give a null model and a false hasModel, and is then skipped.
        // One with a maker is checked for table name, page and read-only state.
        for (const QString &name : editfactory::names()) {
            const editfactory::Entry *entry = editfactory::find(name);
            QVERIFY(entry);
            EditModel *model = EditFactory::model(name, &page);
            QCOMPARE(bool(model), bool(entry->maker));
            QCOMPARE(EditFactory::hasModel(name), bool(entry->maker));
            if (!model)
                continue;
            ++made;
            QCOMPARE(model->tableName(), name);
            // The table names the page the model shows, so that a window's
            // page is known without making its model.
            QVERIFY2(entry->page, qPrintable(name));
            // Only the path part of the URL is compared, so its scheme does not matter. An entry
            // with the page "Foo" would have to give "/qml/pages/edit/Foo.qml".
            QCOMPARE(QUrl(model->viewSource()).path(),
                QStringLiteral("/qml/pages/edit/") + QLatin1StringView(entry->page) + QStringLiteral(".qml"));
            // The change log and EDI tenders are only read and answered.
            QCOMPARE(model->readOnly(),
                name == QLatin1StringView("changes_log") || name == QLatin1StringView("tenders"));
        }
        // Without this count the loop would also pass if no entry had a maker, since each round
        // would stop at the continue.
        QVERIFY(made >= 1);

        // A record's file window: the file record under the owner's path.
        auto *files = qobject_cast<BaseFileModel *>(EditFactory::model("vehicle_inspections_files", &page));
        QVERIFY(files);
        QCOMPARE(files->ownerPath(), "vehicle-inspections");

        // A record's comment window: the comment under the owner's path.
        auto *comment = qobject_cast<CommentModel *>(EditFactory::model("trailer_comments", &page));
        QVERIFY(comment);
        // The owner's key goes between the owner's path and "comments": with "12" the request
        // becomes "trailers/12/comments". It has to be set before the request string is read.
        comment->setForeignKey("12");
        QCOMPARE(comment->requestString(), "trailers/12/comments");
    }

    // Asks the same factory from QML. The rights are set before the object is created, because its
    // property expressions run during creation and would otherwise see the user left by an earlier
    // test.
    void throughQml()
    {
        signedInAs(UserModel::None, { R::DriverEdit });
        // Declared ahead of the object, so that it is destroyed after it: locals go in reverse
        // order, and a QML object must not outlive its engine.
        QQmlEngine engine;
        QString error;
        auto object = createQmlObject(engine,
            "import QtQml\nimport ferrow.utils\nQtObject {\n"
            "  property string prefix: EditFactory.rightName(\"truck_recurring_charges\")\n"
            "  property bool fileNew: EditFactory.isEditable(\"driver_files\", true)\n"
            "  property bool driverNew: EditFactory.isEditable(\"drivers\", true)\n"
            "  property QtObject users: EditFactory.model(\"users\", this)\n"
            "  property QtObject unknown: EditFactory.model(\"Orders\", this)\n"
            "  property QtObject orders: TablesFactory.model(\"orders\")\n"
            "  property QtObject none: TablesFactory.model(\"Orders\")\n"
            "}\n",
            &error);
        QVERIFY2(object, qPrintable(error));
        QCOMPARE(object->property("prefix").toString(), "trucks");
        // DriverEdit alone decides both answers, as in the C++ rows: a new driver file is allowed,
        // a new driver is not.
        QVERIFY(object->property("fileNew").toBool());
        QVERIFY(!object->property("driverNew").toBool());
        auto *users = object->property("users").value<QObject *>();
        QVERIFY(qobject_cast<UserModel *>(users));
        QCOMPARE(qobject_cast<UserModel *>(users)->tableName(), "users");
        QVERIFY(!object->property("unknown").value<QObject *>());
        QObject *orders = object->property("orders").value<QObject *>();
        QVERIFY(orders);
        QCOMPARE(QString::fromLatin1(orders->metaObject()->className()), "OrdersListModel");
        QVERIFY(!object->property("none").value<QObject *>());
    }
};

QTEST_MAIN(TestEditFactory)
#include "tst_editfactory.moc"
