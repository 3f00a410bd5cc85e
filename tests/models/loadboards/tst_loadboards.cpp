/*
 * Drives the load boards controller against a test service and compares what its models show with
 * what the service logged. The tests with a controller get it from opened(), and those that need
 * rows run searched(), find a load with rowOf() and pass its row to view() or book(). A row number
 * holds until the next search or sort, after which the row has to be looked up again. Armed
 * faults, held jobs and the request log belong to the service, not to a test: init() resets the
 * first two, and a test that counts requests clears the log right before the step it counts.
 */
#include "common/EditRecordTestCase.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/loadboards/LoadBoards.h"
#include "models/loadboards/LoadBoardsStopsModel.h"
#include "models/suggestions/SuggestLocationsModel.h"
#include "models/suggestions/ZipSuggestionListModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/TableModel.h"

#include <memory>

// The load boards controller against the local service: the companies and
// their accounts, the search body, the rows and stored loads of the demo
// boards' answer (named by load number), failing accounts, and booking to
// the end: validation, the job, a DAT cancel, reverse geocoding, the
// location match and the order.
class TestLoadBoards : public EditRecordTestCase
{
    Q_OBJECT

    using Status = LoadBoardModel::BookStatus;

    // Ids kept as strings, read once in initTestCase(). opened() turns them into numbers for
    // setCompanyId(), and the tests compare them with request bodies and stored records.
    QString freightLines;
    QString brokerage;

    // A controller of `company` with its accounts loaded (all checked) and
    // the origin picked from the ZIP suggestions of `zip`.
    std::unique_ptr<LoadBoards> opened(const QString &company, const QString &zip = QStringLiteral("60607"))
    {
        // Returns null when a step times out or the ZIP is not taken, so callers have to check the
        // pointer before using it.
        auto controller = std::make_unique<LoadBoards>();
        // The companies arrive after construction, through the event loop. Setting a company
        // before they are there would test another order of events than the one meant here.
        if (!QTest::qWaitFor([&] { return controller->companyModel()->rowCount() >= 2; }, 10000))
            return nullptr;
        QSignalSpy accounts(controller->providersModel(), &MultiComboBoxModel::displayTextChanged);
        controller->setCompanyId(company.toInt());
        // Accounts are asked for by the company change, so the list fills some time after
        // setCompanyId() has returned.
        if (!QTest::qWaitFor([&] { return controller->providersModel()->rowCount() > 0; }, 10000))
            return nullptr;
        ZipSuggestionListModel *zips = controller->originSuggestionModel();
        // The spy has to exist before fillSuggestion() is called, or an early signal would be
        // missed and the wait below would run its full ten seconds.
        QSignalSpy suggested(zips, &ZipSuggestionListModel::suggestionsUpdated);
        zips->fillSuggestion(zip);
        if (!suggested.wait(10000))
            return nullptr;
        // The suggestions are searched for the exact ZIP instead of taking the first row, as the
        // list may hold other ZIPs too.
        for (int row = 0; row < zips->rowCount(); ++row)
            if (zips->getZipByIndex(row).zip == zip)
                controller->fillOriginInfo(row);
        // Reading the ZIP back proves that a suggestion was picked; if none matched, the loop
        // above did nothing and null is returned. The move is spelled out because a conditional
        // expression does not move a local by itself, as a plain return would.
        return controller->property("originZip").toString() == zip ? std::move(controller) : nullptr;
    }

    static bool searched(LoadBoards &controller)
    {
        QSignalSpy reset(controller.loadBoardsModel(), &QAbstractItemModel::modelReset);
        controller.search();
        // True means that the search ended within 15 seconds, not that it succeeded: a search
        // answered with status 500 gives true as well. The condition is tested before any waiting,
        // so this relies on search() raising processing() before it returns.
        return QTest::qWaitFor([&] { return !controller.processing(); }, 15000);
    }

    // Compares the key made of board and number, as a number alone can belong to loads of two
    // boards. Gives -1 when the load is not in the table, which callers check before they use the
    // row.
    static int rowOf(LoadBoards &controller, const QString &source, const QString &number)
    {
        for (int row = 0; row < controller.loadBoardsModel()->rowCount(); ++row)
            if (controller.rowKey(row) == LoadBoards::loadKey(source, number))
                return row;
        return -1;
    }

    // Reads the booking state from the buttons model with a row number of the load table. The two
    // models must therefore stay in step, also after a sort.
    static int statusOf(LoadBoards &controller, int row)
    {
        return controller.buttonsModel()->data(controller.buttonsModel()->index(row, 0), Qt::DisplayRole).toInt();
    }

    // Waits for the end of a booking, whether it went well or not; the row's status and the
    // signals tell which. It is true at once when no booking runs, so it makes sense only after
    // book() has been called.
    static bool idle(LoadBoards &controller)
    {
        return QTest::qWaitFor([&] { return !controller.bookProcessing(); }, 20000);
    }

    // The newest body logged for the path. With no request it is an empty map, so a missing
    // request shows up as a failed comparison instead of a call to last() on an empty list.
    QVariantMap lastBody(const QString &path)
    {
        const QVariantList bodies = saves(path);
        return bodies.isEmpty() ? QVariantMap() : bodies.last().toMap();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The base set-up comes first because the look-ups below already ask the service.
        SessionTestCase::initTestCase();
        freightLines = idByName(QStringLiteral("companies"), QStringLiteral("Northwind Freight Lines"));
        brokerage = idByName(QStringLiteral("companies"), QStringLiteral("Northwind Brokerage"));
        // An empty id would become company 0 in toInt() and make each test fail far from the
        // cause. A failure here stops the whole run instead.
        QVERIFY(!freightLines.isEmpty() && !brokerage.isEmpty());
    }
    void init()
    {
        SessionTestCase::init();
        // A test that fails halfway returns at once and may leave its fault unused. Without this
        // the fault would answer a request of the next test.
        server().clearFaults();
        // The cancel test holds the jobs and releases them near its end; if it fails in between,
        // later bookings would wait for jobs that never finish.
        server().holdJobs(false);
    }

    void companiesAndTheirAccountsAllChecked()
    {
        auto controller = opened(freightLines);
        QVERIFY(controller);
        QStringList companies;
        for (int row = 0; row < controller->companyModel()->rowCount(); ++row)
            companies << controller->companyModel()->index(row, 0).data(ComboBoxListModel::TextRole).toString();
        QVERIFY(companies.contains("Northwind Freight Lines") && companies.contains("Northwind Brokerage"));
        QStringList accounts;
        for (const auto &item : controller->providersModel()->checkedItems())
            accounts << item.first;
        // These four names are also what the provider count of 4 in searchBody() rests on.
        for (const char *name : { "DAT One", "Truckstop Main", "CHR Portal", "Uber Freight" })
            QVERIFY2(accounts.contains(name), name);
        QVERIFY(controller->containsDatProvider());
        // The same company again asks nothing; another one clears the list first.
        server().clearRequestLog();
        // The log was just cleared, so the single request counted at the end covers both calls:
        // none for the repeated company and one for the new one.
        controller->setCompanyId(freightLines.toInt());
        controller->setCompanyId(brokerage.toInt());
        // Checked before the event loop runs again, so the new answer cannot have been handled
        // yet. The zero shows that the old company's accounts are not left on show while waiting.
        QCOMPARE(controller->providersModel()->rowCount(), 0);
        QTRY_VERIFY(controller->providersModel()->rowCount() > 0);
        QCOMPARE(server().requestLog("load-boards/company-providers").size(), 1);
    }

    void searchBody_data()
    {
        // An invalid date stands for a day that was not chosen, and an empty text for a field left
        // blank.
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("equipment");
        QTest::addColumn<QString>("destinationText");
        QTest::newRow("days as day bounds") << QDate(2025, 3, 1) << QDate(2025, 3, 3) << "V" << "";
        QTest::newRow("no days, no equipment") << QDate() << QDate() << "" << "";
        QTest::newRow("a typed destination without a ZIP") << QDate() << QDate() << "R" << "Dallas";
    }
    void searchBody()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, equipment);
        QFETCH(QString, destinationText);
        auto controller = opened(freightLines);
        QVERIFY(controller);
        // The time of day is there to be dropped: 2025-03-01 14:30 has to go out as
        // 2025-03-01T00:00:00. Likewise the end, given as 2025-03-03 00:00, has to go out as
        // 2025-03-03T23:59:59, so that the last day counts in full.
        controller->setProperty("originFrom", from.isValid() ? QDateTime(from, QTime(14, 30)) : QDateTime());
        controller->setProperty("originTo", to.isValid() ? QDateTime(to, QTime(0, 0)) : QDateTime());
        controller->setProperty("equipmentType", equipment);
        controller->setProperty("destination", destinationText);
        server().clearRequestLog();
        QVERIFY(searched(*controller));
        const QVariantMap body = lastBody("load-boards/search");
        QCOMPARE(body.value("companyId").toInt(), freightLines.toInt());
        QCOMPARE(body.contains("equipmentType"), !equipment.isEmpty());
        // Holds for each data row, also for the typed "Dallas": text without a ZIP is not enough
        // for the search to send a destination.
        QVERIFY(!body.contains("destination"));
        QCOMPARE(body.value("providerIds").toList().size(), 4);
        const QVariantMap origin = body.value("origin").toMap();
        // The test sets no radius, so 100 is what the controller sends by default.
        QCOMPARE(origin.value("radius").toInt(), 100);
        QCOMPARE(origin.value("location").toMap().value("city").toString(), QStringLiteral("Chicago"));
        // A missing key also reads as an empty string, so this comparison cannot tell a missing
        // date from an empty one. The check of contains() below does that for the start date.
        QCOMPARE(origin.value("fromDate").toString(),
            from.isValid() ? from.toString(Qt::ISODate) + "T00:00:00" : QString());
        QCOMPARE(origin.value("toDate").toString(), to.isValid() ? to.toString(Qt::ISODate) + "T23:59:59" : QString());
        QCOMPARE(origin.contains("fromDate"), from.isValid());
    }

    void rowsShowRatePerMileAndTheEnds()
    {
        auto controller = opened(freightLines);
        QVERIFY(controller);
        QVERIFY(searched(*controller));
        TableModel *table = controller->loadBoardsModel();
        const int notBookable = rowOf(*controller, "TruckStop", "TS-4411");
        const int noMiles = rowOf(*controller, "UberFreight", "UF-3302");
        const int fourStops = rowOf(*controller, "UberFreight", "UF-3301");
        // rowOf() gives -1 for a load that is not found, and the cell reads below need real rows.
        QVERIFY(notBookable >= 0 && noMiles >= 0 && fourStops >= 0);
        QCOMPARE(table->cellData(notBookable, "rpm").toDouble(), 2.0);
        // A load whose rate per mile has no value to show is expected to give 0, which also places
        // it at the end of the descending order checked below.
        QCOMPARE(table->cellData(noMiles, "rpm").toDouble(), 0.0);
        QCOMPARE(table->cellData(fourStops, "pickup").toString(), QStringLiteral("Chicago, IL 60608"));
        QCOMPARE(table->cellData(fourStops, "delivery").toString(), QStringLiteral("St. Louis, MO 63101"));
        // The cell shows the board's name with a space, while the key used by rowOf() has
        // "UberFreight" without one. The two spellings are not interchangeable.
        QCOMPARE(table->cellData(fourStops, "source").toString(), QStringLiteral("Uber Freight"));
        // The equipment shows by its name.
        int typeColumn = -1;
        // The column is found by its header text, so the test does not depend on the order of the
        // columns.
        for (int c = 0; c < table->columnCount(); ++c)
            if (table->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == QStringLiteral("Type"))
                typeColumn = c;
        QVERIFY(typeColumn >= 0);
        QCOMPARE(table->data(table->index(fourStops, typeColumn), Qt::DisplayRole).toString(), QStringLiteral("Van"));
        // Two states of unbooked loads: None for a load that is not offered for booking, Bookable
        // for one that is.
        QCOMPARE(statusOf(*controller, notBookable), int(LoadBoardModel::None));
        QCOMPARE(statusOf(*controller, fourStops), int(LoadBoardModel::Bookable));
        // Highest rate per mile first.
        for (int row = 1; row < table->rowCount(); ++row)
            QVERIFY(table->cellData(row - 1, "rpm").toDouble() >= table->cellData(row, "rpm").toDouble());
    }

    void twoBoardsLoadsOfOneNumberStayTwo()
    {
        auto controller = opened(freightLines);
        QVERIFY(controller);
        QVERIFY(searched(*controller));
        // Both loads carry the number LB-5005. If loads were stored by number alone, one would
        // replace the other and the two look-ups could not give different rows.
        const int truckstop = rowOf(*controller, "TruckStop", "LB-5005");
        const int dat = rowOf(*controller, "DAT", "LB-5005");
        QVERIFY(truckstop >= 0 && dat >= 0 && truckstop != dat);
        controller->view(uint(truckstop));
        // Rate and destination differ between the two loads (1150 against 940), so these values
        // show which stored load view() opened, not just that it opened one.
        QCOMPARE(controller->loadBoard()->rate(), 1150.0);
        QCOMPARE(controller->loadBoard()->destinationName(), QStringLiteral("St. Louis River Dock"));
        controller->view(uint(dat));
        QCOMPARE(controller->loadBoard()->rate(), 940.0);
        QCOMPARE(controller->loadBoard()->destinationName(), QStringLiteral("Capitol Foods"));
    }

    void aFailedSearchKeepsTheRows()
    {
        auto controller = opened(freightLines);
        QVERIFY(controller);
        QVERIFY(searched(*controller));
        // Taken before the failing search and compared afterwards; the check for more than zero
        // keeps the test from passing with two empty tables.
        const int rows = controller->loadBoardsModel()->rowCount();
        QVERIFY(rows > 0);
        server().armFault("load-boards/search", 500, 1, { { "body", QVariantMap { { "message", "Boards are down" } } } });
        QSignalSpy errors(controller.get(), &LoadBoards::error);
        // The refused search still has to end its processing state, which is what searched() waits
        // for.
        QVERIFY(searched(*controller));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(controller->loadBoardsModel()->rowCount(), rows);
        // The same count alone could hide replaced rows, so a known load is looked up by key as
        // well.
        QVERIFY(rowOf(*controller, "CHRobinson", "CHR-7781") >= 0);
    }

    void failingAccountsGiveOneLineEach()
    {
        auto controller = opened(brokerage, QStringLiteral("75201"));
        QVERIFY(controller);
        QSignalSpy errors(controller.get(), &LoadBoards::error);
        QVERIFY(searched(*controller));
        // Two accounts fail, yet there is one signal: their messages are joined into a single text
        // with a line break between them.
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().first().toString(),
            QStringLiteral("Provider: Coyote. The credentials of the account have expired.\r\n"
                           "Provider: UberFreight. The client credentials were refused."));
        // The loads of the account that did answer are shown in spite of the two failures.
        QVERIFY(rowOf(*controller, "DAT", "LB-6001") >= 0);
        QVERIFY(rowOf(*controller, "DAT", "LB-6002") >= 0);
    }

    void phoneAndEmailFollowTheCheckedAccountsWhileEmpty()
    {
        auto controller = opened(freightLines);
        QVERIFY(controller);
        ColumnsModel *columns = controller->loadBoardsModel()->columns();
        // A name that is not among the columns counts as hidden. A misspelt name would therefore
        // pass a check for hidden, which is why both columns are first checked to be visible.
        const auto hidden = [columns](const char *name) {
            for (int row = 0; row < columns->rowCount(); ++row)
                if (columns->index(row, 0).data(ColumnsModel::NameRole).toString() == name)
                    return columns->index(row, 0).data(ColumnsModel::HiddenRole).toBool();
            return true;
        };
        MultiComboBoxModel *accounts = controller->providersModel();
        // Sets the check mark to the value given, so the call with true checks the account again.
        const auto uncheck = [accounts](const QString &name, bool checked) {
            for (int row = 0; row < accounts->rowCount(); ++row)
                if (accounts->index(row, 0).data(MultiComboBoxModel::NameRole).toString() == name)
                    accounts->setData(accounts->index(row, 0), checked, MultiComboBoxModel::CheckedRole);
        };
        QVERIFY(!hidden("email") && !hidden("phoneNumber"));
        // Unchecking this account alone hides the email column, so no other checked account is
        // taken to give emails.
        uncheck("DAT One", false);
        QVERIFY(hidden("email"));
        QVERIFY(!hidden("phoneNumber")); // the C.H. Robinson account still gives phones
        uncheck("CHR Portal", false);
        QVERIFY(hidden("phoneNumber"));
        // The account must be checked again before the search, because the search fixes which
        // columns show. "CHR Portal" stays unchecked from here on.
        uncheck("DAT One", true);
        QVERIFY(searched(*controller));
        // With rows on screen the columns keep the search's choice.
        uncheck("DAT One", false);
        QVERIFY(!hidden("email"));
    }

    void aBookedLoadBecomesItsOrder()
    {
        auto controller = opened(freightLines);
        QVERIFY(controller);
        QVERIFY(searched(*controller));
        const int row = rowOf(*controller, "CHRobinson", "CHR-7781");
        QVERIFY(row >= 0);
        // The spies are created before book() so that signals sent during the call are caught too.
        QSignalSpy messages(controller.get(), &LoadBoards::message);
        QSignalSpy orders(controller.get(), &LoadBoards::viewOrder);
        QSignalSpy dialog(controller.get(), &LoadBoards::openSuggestLocationDialog);
        controller->book(uint(row));
        // Read directly after book(), with no event loop in between: the row has to change before
        // any answer arrives, so that the user sees the booking start.
        QCOMPARE(statusOf(*controller, row), int(LoadBoardModel::InProgress));
        QVERIFY(controller->bookProcessing());
        // The order is opened at the end of the chain, so once this signal has come, the message
        // and the Booked state below must already be there.
        QVERIFY(orders.wait(20000));
        QCOMPARE(messages.first().first().toString(), QStringLiteral("Load CHR-7781 is booked"));
        QCOMPARE(statusOf(*controller, row), int(LoadBoardModel::Booked));
        QVERIFY(dialog.isEmpty()); // both places are saved locations
        QVERIFY(idle(*controller));
        // A new sort moves the rows; the booked one keeps its state.
        controller->loadBoardsModel()->sort(1, Qt::AscendingOrder);
        // The sort has made the old row number worthless, so the load is looked up again by its
        // key.
        const int moved = rowOf(*controller, "CHRobinson", "CHR-7781");
        QCOMPARE(statusOf(*controller, moved), int(LoadBoardModel::Booked));
        // If the state were kept by row instead of by load, the load that moved into the old row
        // would now show as Booked.
        for (int other = 0; other < controller->loadBoardsModel()->rowCount(); ++other)
            if (other != moved)
                QVERIFY(statusOf(*controller, other) != int(LoadBoardModel::Booked));
        const uint orderId = orders.first().first().toUInt();
        QVERIFY(orderId > 0);
        // The record as the service stored it. The stops further down are checked in the request
        // body instead, since that shows which keys the controller sent.
        const QVariantMap order = server().record(tenant(), "orders", orderId);
        QCOMPARE(order.value("loadNumber").toString(), QStringLiteral("CHR-7781"));
        QCOMPARE(order.value("rate").toDouble(), 980.0);
        QCOMPARE(order.value("payUnit").toDouble(), 980.0);
        QCOMPARE(order.value("invoicingCompanyId").toString(), freightLines);
        QCOMPARE(order.value("customerId").toString(),
            idByName(QStringLiteral("customers"), QStringLiteral("O'Brien Hauling")));
        const QVariantMap body = lastBody("orders");
        const QVariantList stops = body.value("stops").toList();
        QCOMPARE(stops.size(), 2);
        QCOMPARE(stops.first().toMap().value("type").toString(), QStringLiteral("OrderPickup"));
        QCOMPARE(stops.last().toMap().value("type").toString(), QStringLiteral("OrderDelivery"));
        QCOMPARE(stops.first().toMap().value("status").toString(), QStringLiteral("InProgress"));
        // A stop matched to a saved location sends its id in place of the written-out address; the
        // two keys must not appear together.
        QVERIFY(stops.first().toMap().contains("locationId"));
        QVERIFY(!stops.first().toMap().contains("location"));
        QCOMPARE(body.value("commodity").toString(), QStringLiteral("Steel coils"));
        // Booked once, no longer offered for booking.
        QVERIFY(searched(*controller));
        QCOMPARE(statusOf(*controller, rowOf(*controller, "CHRobinson", "CHR-7781")), int(LoadBoardModel::None));
    }

    void aDatBookingCanBeCancelled()
    {
        auto controller = opened(freightLines);
        QVERIFY(controller);
        QVERIFY(searched(*controller));
        const int row = rowOf(*controller, "DAT", "LB-5005");
        QVERIFY(row >= 0);
        // With the jobs held, the booking cannot finish by itself, which leaves time to see the
        // Cancelable state and to cancel twice.
        server().holdJobs(true);
        controller->book(uint(row));
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(*controller, row), int(LoadBoardModel::Cancelable), 10000);
        QCOMPARE(controller->currentProvider(), LoadBoardProviderModel::Provider::DAT);
        // A refused cancel gives the row back its Cancel.
        server().armFault("load-boards/cancel", 409, 1, { { "body", QVariantMap { { "message", "Too late" } } } });
        QSignalSpy errors(controller.get(), &LoadBoards::error);
        controller->cancelBooking();
        // Cancelled is shown as soon as the cancel is asked for, before the answer. The refusal
        // then has to take the row back to Cancelable, as checked after the error.
        QCOMPARE(statusOf(*controller, row), int(LoadBoardModel::Cancelled));
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.first().first().toString(), QStringLiteral("Too late"));
        QCOMPARE(statusOf(*controller, row), int(LoadBoardModel::Cancelable));
        server().clearRequestLog();
        // The 409 was armed for one request and is used up, so this second cancel gets the
        // service's own answer, 200.
        controller->cancelBooking();
        QTRY_COMPARE_WITH_TIMEOUT(server().requestLog("load-boards/cancel").size(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(server().requestLog("load-boards/cancel").first().toMap().value("status").toInt(),
            200, 10000);
        // Released only after the cancel has been accepted. Released earlier, the job could finish
        // as a normal booking and the row would end as Booked.
        server().holdJobs(false);
        QVERIFY(idle(*controller));
        QCOMPARE(statusOf(*controller, row), int(LoadBoardModel::Bookable));
        // Still the one error of the refused cancel: a booking that ends by being cancelled is not
        // reported as a failure.
        QCOMPARE(errors.size(), 1);
    }

    void bookingFailuresEndTheBooking_data()
    {
        // An empty fault path means that nothing is armed and the demo's own answer decides. The
        // asterisk in the job paths takes the place of the job id, which is not known in advance.
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("faultPath");
        QTest::addColumn<int>("faultStatus");
        QTest::addColumn<QVariant>("faultBody");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("errorShown");
        QTest::newRow("validation refused") << "UberFreight" << "UF-3302" << "load-boards/validate-order" << 422
                                            << QVariant(QVariantMap { { "message", "No bill-to" } })
                                            << int(LoadBoardModel::ValidationFailed) << true;
        QTest::newRow("booking request fails") << "UberFreight" << "UF-3302" << "load-boards/book" << 500
                                               << QVariant(QVariantMap { { "message", "Board offline" } })
                                               << int(LoadBoardModel::Failed) << true;
        // Needs no fault, since the service itself refuses the booking of this load.
        QTest::newRow("the board refuses") << "CHRobinson"
                                           << "CHR-7782"
                                           << "" << 0 << QVariant() << int(LoadBoardModel::Failed) << true;
        // A status text the model does not know reads as None and is not reported as an error.
        QTest::newRow("a status of no name") << "UberFreight" << "UF-3302" << "jobs/load-board-bookings/*/result"
                                             << 200 << QVariant(QVariantList { QVariantMap { { "status", "Queued" } } })
                                             << int(LoadBoardModel::None) << false;
        // The run ends although the job reports InProgress; the row keeps that state, as the
        // outcome is still open, and no error is shown.
        QTest::newRow("still in progress") << "DAT" << "LB-5001" << "jobs/load-board-bookings/*/result"
                                           << 200
                                           << QVariant(QVariantList { QVariantMap { { "status", "InProgress" } } })
                                           << int(LoadBoardModel::InProgress) << false;
    }
    void bookingFailuresEndTheBooking()
    {
        QFETCH(QString, source);
        QFETCH(QString, number);
        QFETCH(QString, faultPath);
        QFETCH(int, faultStatus);
        QFETCH(QVariant, faultBody);
        QFETCH(int, status);
        QFETCH(bool, errorShown);
        auto controller = opened(freightLines);
        QVERIFY(controller);
        QVERIFY(searched(*controller));
        const int row = rowOf(*controller, source, number);
        QVERIFY(row >= 0);
        if (!faultPath.isEmpty())
            server().armFault(faultPath, faultStatus, 1, { { "body", faultBody } });
        server().clearRequestLog();
        QSignalSpy errors(controller.get(), &LoadBoards::error);
        QSignalSpy orders(controller.get(), &LoadBoards::viewOrder);
        controller->book(uint(row));
        QVERIFY(idle(*controller));
        QCOMPARE(statusOf(*controller, row), status);
        // An error must come exactly when the row asks for one. The text of an unexpected error is
        // printed to show what went wrong.
        QVERIFY2(errors.isEmpty() == !errorShown,
            qPrintable(errors.isEmpty() ? QString() : errors.first().first().toString()));
        QVERIFY(orders.isEmpty());
        // Validation comes before the booking request, so after a refusal the board must not have
        // been asked to book.
        if (status == int(LoadBoardModel::ValidationFailed))
            QVERIFY(server().requestLog("load-boards/book").isEmpty());
    }

    void aPinOnlyStopGetsItsStreetFirst()
    {
        auto controller = opened(freightLines);
        QVERIFY(controller);
        QVERIFY(searched(*controller));
        const int row = rowOf(*controller, "TruckStop", "TS-4410");
        QVERIFY(row >= 0);
        // Stop before the booking itself: only the stops are looked at.
        server().armFault("load-boards/validate-order", 400, 1, { { "body", QVariantMap { { "message", "stop" } } } });
        server().clearRequestLog();
        controller->book(uint(row));
        QVERIFY(idle(*controller));
        // One request for the whole load: stops that already have a street are not looked up.
        QCOMPARE(server().requestLog("maps/reverse-geocode").size(), 1);
        QCOMPARE(controller->stopsModel()->stops().first().location.street, QStringLiteral("700 S Morgan St"));
        // The street found must reach the order as well, not just the stops model. Here it appears
        // under "address", while the model calls it street.
        const QVariantList stops = controller->getOrderParams(controller->rowKey(row)).value("stops").toList();
        QVERIFY(!stops.isEmpty());
        QCOMPARE(stops.first().toMap().value("location").toMap().value("address").toString(),
            QStringLiteral("700 S Morgan St"));
    }

    void anOrderReplyWithoutIdOpensNothing()
    {
        auto controller = opened(freightLines);
        QVERIFY(controller);
        QVERIFY(searched(*controller));
        const int row = rowOf(*controller, "TruckStop", "LB-5005");
        QVERIFY(row >= 0);
        // The fault is limited to POST, so other requests to the same path are not answered by it.
        // It reports success but gives no order id.
        server().armFault("orders", 201, 1, { { "method", "POST" }, { "body", QVariantMap {} } });
        QSignalSpy orders(controller.get(), &LoadBoards::viewOrder);
        QSignalSpy dialog(controller.get(), &LoadBoards::openSuggestLocationDialog);
        controller->book(uint(row));
        QVERIFY(idle(*controller));
        QVERIFY(dialog.isEmpty());
        QVERIFY(orders.isEmpty());
        // The board has taken the load by now, so the row stays Booked even though there is no
        // order to open.
        QCOMPARE(statusOf(*controller, row), int(LoadBoardModel::Booked));
        // The Truckstop load was booked, not DAT's of the same number.
        const QVariantMap booked = lastBody("load-boards/book");
        QCOMPARE(booked.value("provider").toString(), QStringLiteral("TruckStop"));
        QCOMPARE(statusOf(*controller, rowOf(*controller, "DAT", "LB-5005")), int(LoadBoardModel::Bookable));
        // 1150 is the Truckstop rate; 940 would mean that the order was built from the DAT load of
        // the same number.
        QCOMPARE(controller->getOrderParams(controller->rowKey(row)).value("rate").toDouble(), 1150.0);
    }

    void pinsAreLookedUpOneAfterAnother()
    {
        // The empty street is what makes a stop need a look-up; the coordinates are there to ask
        // with.
        const auto pin = [](double lat) {
            return QJsonObject { { "type", "Pickup" },
                { "location",
                    QJsonObject { { "lat", lat }, { "lon", -87.6478 },
                        { "address", QJsonObject { { "street", "" }, { "city", "Chicago" } } } } } };
        };
        LoadBoardsStopsModel stops;
        stops.fill(QJsonArray { pin(41.8719), pin(41.8720) });
        server().clearRequestLog();
        QSignalSpy finished(&stops, &LoadBoardsStopsModel::validationFinished);
        stops.validateAddressFields();
        // With look-ups to make, the end must not be signalled from inside the call.
        QVERIFY(finished.isEmpty());
        QCOMPARE(stops.pendingCount(), 1); // the second waits for the first answer
        QVERIFY(finished.wait(10000));
        QCOMPARE(server().requestLog("maps/reverse-geocode").size(), 2);
        QCOMPARE(stops.stops().at(0).location.street, QStringLiteral("700 S Morgan St"));
        QCOMPARE(stops.stops().at(1).location.street, QStringLiteral("700 S Morgan St"));
        // An error leaves the street empty and still ends the run.
        stops.fill(QJsonArray { pin(41.8719) });
        server().armFault("maps/reverse-geocode", 500, 1);
        stops.validateAddressFields();
        // wait() looks for a new signal, so the one caught in the first run does not count here.
        QVERIFY(finished.wait(10000));
        QCOMPARE(stops.stops().at(0).location.street, QString());
    }

    void aFailedMatchSaysWhy()
    {
        auto controller = opened(freightLines);
        QVERIFY(controller);
        QVERIFY(searched(*controller));
        const int row = rowOf(*controller, "UberFreight", "UF-3301");
        QVERIFY(row >= 0);
        server().armFault("orders/match-stops-locations", 500, 1,
            { { "body", QVariantMap { { "message", "Locations are unavailable" } } } });
        QSignalSpy errors(controller.get(), &LoadBoards::error);
        controller->book(uint(row));
        QVERIFY(idle(*controller));
        // The load is booked before its stops are matched to locations, so a failed match does not
        // undo the state.
        QCOMPARE(statusOf(*controller, row), int(LoadBoardModel::Booked));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().first().toString(), QStringLiteral("Locations are unavailable"));
    }

    void theOrderBodyOfALoad()
    {
        auto controller = opened(freightLines);
        QVERIFY(controller);
        QVERIFY(searched(*controller));
        const int row = rowOf(*controller, "UberFreight", "UF-3302");
        QVERIFY(row >= 0);
        controller->setProperty("equipmentType", "VR");
        const QString key = controller->rowKey(row);
        // Nothing is booked in this test, so the stops are copied by hand from the stored load
        // before the order body is built.
        controller->stopsModel()->fill(QJsonArray::fromVariantList(controller->storedLoad(key).value("stops").toList()));
        const HttpParams body = controller->getOrderParams(key);
        QCOMPARE(body.value("dispatchNotes").toString().size(), 3000);
        QCOMPARE(body.value("payUnit").toDouble(), body.value("rate").toDouble());
        QCOMPARE(body.value("equipmentType").toString(), QStringLiteral("VR"));
        QVERIFY(body.value("loadBoardProviderId").toInt() > 0);
        // An unknown key gives an empty body instead of one filled in part.
        QVERIFY(controller->getOrderParams(LoadBoards::loadKey("DAT", "NOPE")).isEmpty());
    }
};

// The macro supplies main(). The .moc file is included after it because the Q_OBJECT class is
// declared in a source file, not in a header.
QTEST_MAIN(TestLoadBoards)
#include "tst_loadboards.moc"
