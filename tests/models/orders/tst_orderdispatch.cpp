#include "common/SessionTestCase.h"
#include "models/orders/OrderDispatchModel.h"
#include "models/orders/OrderLTLPayUnitModel.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// The dispatch window's record against the local service: what it reads of
// the order and its truck's previous order, and the save sequence over two
// dispatch lists (stood in for by the test, which answers startSaveModel as
// the page's lists would) up to the SMS and e-mail windows.
class TestOrderDispatch : public SessionTestCase
{
    Q_OBJECT

    qint64 addOrder(QVariantMap fields)
    {
        // The counter also feeds the truck numbers in truckOrders, so it must keep rising from
        // test to test.
        fields.insert("orderNumber", QStringLiteral("DW-%1").arg(++orders));
        return add("orders", fields);
    }

    // Warns on a timeout instead of failing, and returns the model even when the order could not
    // be read; the test of an unknown order relies on that to inspect errorText.
    static std::unique_ptr<OrderDispatchModel> loaded(qint64 id)
    {
        auto model = std::make_unique<OrderDispatchModel>();
        QSignalSpy done(model.get(), &EditModel::loaded);
        model->load(QString::number(id));
        // The signal may already have fired inside load(), in which case wait() would look in vain
        // for another one.
        if (done.isEmpty() && !done.wait(10000))
            qWarning("the dispatch info did not arrive");
        if (!QTest::qWaitFor([&model] { return !model->loading(); }, 10000))
            qWarning("the dispatch info is still loading");
        return model;
    }

    // A truck with two orders, the earlier one possibly a carrier's; the
    // later order with the given fields.
    qint64 truckOrders(bool previousByCarrier, QVariantMap fields, qint64 *previous = nullptr)
    {
        // The number uses the counter without raising it. It stays unique because every call adds
        // two orders: the first call makes DT-0 with DW-1 and DW-2, the next one DT-2.
        const qint64 truck = add("trucks", { { "unitNumber", QStringLiteral("DT-%1").arg(orders) } });
        const qint64 carrier = add("carriers", { { "name", "Swift Haul" } });
        // Picked up a day before the other order on the same truck, which makes it the previous
        // one. Its own hazMatType lets a test see which order a value was read from.
        QVariantMap before { { "truckId", truck }, { "pickupFrom", "2026-04-01T08:00:00Z" },
            { "hazMatType", "Caustic" }, { "status", "Assigned" } };
        if (previousByCarrier)
            before.insert("carrierId", carrier);
        const qint64 first = addOrder(before);
        if (previous)
            *previous = first;
        // Truck and pickup time are set last and overwrite the caller's, as the pair depends on
        // both.
        fields.insert("truckId", truck);
        fields.insert("pickupFrom", "2026-04-02T08:00:00Z");
        return addOrder(fields);
    }

    // Answers each startSaveModel on a later turn, as a dispatch list does,
    // with the next scripted (error, stop dispatched) pair.
    struct StandInLists
    {
        // The flag of each startSaveModel in order of arrival: false asks for the previous order's
        // list, true for the current one's.
        QList<bool> asked;
        // Taken from the front, one for each question. When the list runs out, the answer is no
        // error and no stop dispatched.
        QList<std::pair<QString, bool>> answers;
    };
    // The connection keeps a reference to lists, so lists must live as long as the model can still
    // emit startSaveModel.
    static void standIn(OrderDispatchModel &model, StandInLists &lists)
    {
        QObject::connect(&model, &OrderDispatchModel::startSaveModel, &model, [&model, &lists](bool current) {
            lists.asked.append(current);
            const auto answer
                = lists.answers.isEmpty() ? std::pair<QString, bool>() : lists.answers.takeFirst();
            // Queued so that onModelSaved runs after the emission has returned; a direct call
            // would re-enter the model in the middle of its own save. The answer is copied into
            // the call because its entry has already left the list.
            QMetaObject::invokeMethod(
                &model,
                [&model, answer, current] { model.onModelSaved(answer.first, current, answer.second); },
                Qt::QueuedConnection);
        });
    }

    int orders = 0;

private Q_SLOTS:
    void readsThePreviousOrder_data()
    {
        QTest::addColumn<bool>("byCarrier");
        QTest::addColumn<bool>("visible");
        QTest::newRow("own truck's order") << false << true;
        QTest::newRow("carrier's order") << true << false;
    }

    // A previous order run by a carrier is still read, with its id and hazMatType, but it is not
    // shown, and that decides how many lists the save asks.
    void readsThePreviousOrder()
    {
        QFETCH(bool, byCarrier);
        QFETCH(bool, visible);
        qint64 previous = 0;
        const qint64 id = truckOrders(byCarrier, { { "hazMatType", "Flammable" } }, &previous);
        auto model = loaded(id);
        QCOMPARE(model->errorText(), QString());
        QCOMPARE(model->orderId(), uint(id));
        QCOMPARE(model->orderIdPrev(), uint(previous));
        QCOMPARE(model->prevOrderVisible(), visible);
        QCOMPARE(model->hazMatType(), OrderModel::HazMatType::Flammable);
        QCOMPARE(model->hazMatTypePrev(), OrderModel::HazMatType::Caustic);

        // The sequence starts with the previous order only when it is shown.
        StandInLists lists;
        standIn(*model, lists);
        QSignalSpy saved(model.get(), &EditModel::saved);
        model->save();
        QTRY_VERIFY_WITH_TIMEOUT(!saved.isEmpty(), 10000);
        QCOMPARE(saved.first().at(0).toBool(), true);
        // Shown: previous first, then current. Hidden: the current list alone.
        QCOMPARE(lists.asked, visible ? QList<bool>({ false, true }) : QList<bool>({ true }));
    }

    // With no order found, the error text is set and the fields of the previous order stay at
    // hidden and 0.
    void unknownOrderIsNotFound()
    {
        auto model = loaded(999999);
        QVERIFY(!model->errorText().isEmpty());
        QCOMPARE(model->prevOrderVisible(), false);
        QCOMPARE(model->orderIdPrev(), 0u);
    }

    // Once the previous order's list reports a dispatched stop, the save ends early: saved comes
    // with false, a warning follows, the record is loaded again and the trucks are asked for. The
    // current list is not asked.
    void dispatchedPreviousOrderStopsTheSave()
    {
        auto model = loaded(truckOrders(false, {}));
        QVERIFY(model->prevOrderVisible());
        StandInLists lists;
        lists.answers = { { QString(), true } };
        standIn(*model, lists);
        QSignalSpy saved(model.get(), &EditModel::saved);
        QSignalSpy warnings(model.get(), &EditModel::warning);
        QSignalSpy reloaded(model.get(), &EditModel::loaded);
        QSignalSpy trucks(model.get(), &OrderDispatchModel::reloadCurrentOrderTrucksInfo);
        model->save();
        // The wait is for the truck signal, so the other signals are expected to have fired by
        // then and can simply be counted.
        QVERIFY(trucks.wait(10000));
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.first().at(0).toBool(), false);
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(warnings.first().at(0).toString(),
            QStringLiteral("Previous Order has been dispatched, please dispatch the current one."));
        QCOMPARE(reloaded.size(), 1); // the reload came first
        QCOMPARE(lists.asked, QList<bool>({ false }));
        QCOMPARE(trucks.size(), 1);

        // The next save starts over and asks for the trucks no more.
        lists.answers = { { QString(), false }, { QString(), false } };
        // The previous order is still shown, so two answers are needed. The truck count staying at
        // 1 proves that the request for trucks does not carry over from the stopped save.
        model->save();
        QTRY_COMPARE(saved.size(), 2);
        QCOMPARE(saved.last().at(0).toBool(), true);
        QCOMPARE(trucks.size(), 1);
    }

    // The answer holds both an error and a dispatched stop. The error wins: no SMS page opens
    // although sending was switched on.
    void errorOfAListEndsTheSave()
    {
        auto model = loaded(truckOrders(true, {}));
        StandInLists lists;
        lists.answers = { { QStringLiteral("The truck is on another dispatch."), true } };
        standIn(*model, lists);
        model->setSendMessage(true);
        QSignalSpy saved(model.get(), &EditModel::saved);
        QSignalSpy sms(model.get(), &OrderDispatchModel::showSmsPage);
        model->save();
        QTRY_VERIFY_WITH_TIMEOUT(!saved.isEmpty(), 10000);
        QCOMPARE(saved.first().at(0).toBool(), false);
        QCOMPARE(model->errorText(), QStringLiteral("The truck is on another dispatch."));
        QCOMPARE(sms.size(), 0);
    }

    // The pages column gives the expected windows in order, phones and emails the number of
    // contacts handed to them. A carrier gets no e-mail page even with sendEmail on, and an order
    // without drivers still opens both pages, just without contacts.
    void messagesFollowADispatch_data()
    {
        QTest::addColumn<QString>("who");
        QTest::addColumn<bool>("sendMessage");
        QTest::addColumn<bool>("sendEmail");
        QTest::addColumn<bool>("dispatched");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<int>("phones");
        QTest::addColumn<int>("emails");
        QTest::newRow("drivers, SMS then e-mail")
            << "drivers" << true << true << true << QStringList { "sms", "email" } << 2 << 2;
        QTest::newRow("drivers, e-mail only")
            << "drivers" << false << true << true << QStringList { "email" } << 0 << 2;
        QTest::newRow("nothing dispatched") << "drivers" << true << true << false << QStringList() << 0 << 0;
        QTest::newRow("carrier, SMS only")
            << "carrier" << true << true << true << QStringList { "sms" } << 1 << 0;
        QTest::newRow("no drivers") << "none" << true << true << true << QStringList { "sms", "email" } << 0
                                    << 0;
    }

    void messagesFollowADispatch()
    {
        QFETCH(QString, who);
        QFETCH(bool, sendMessage);
        QFETCH(bool, sendEmail);
        QFETCH(bool, dispatched);
        QFETCH(QStringList, pages);
        QFETCH(int, phones);
        QFETCH(int, emails);

        // The rate of 2150 serves as a marker: finding it in a message text shows that the pay was
        // included.
        QVariantMap fields { { "status", "Assigned" }, { "rate", 2150 } };
        if (who == "drivers") {
            // The two drivers differ in sendPayUnit, so the text shows whose setting counts.
            fields.insert("driverId",
                add("drivers",
                    { { "firstName", "Ann" }, { "lastName", "Lee" }, { "phone", "+15550100" },
                        { "email", "ann@example.com" }, { "sendPayUnit", true } }));
            fields.insert("coDriverId",
                add("drivers",
                    { { "firstName", "Bo" }, { "lastName", "Ray" }, { "phone", "+15550101" },
                        { "email", "bo@example.com" }, { "sendPayUnit", false } }));
        } else if (who == "carrier") {
            fields.insert("carrierId", add("carriers", { { "name", "Rapid Freight" } }));
            fields.insert("carrierDriver", "Cy Dunn");
            fields.insert("carrierDriverPhone", "+15550102");
        }
        // The previous order is a carrier's and thus hidden, so the save asks one list and the
        // single scripted answer is enough.
        auto model = loaded(truckOrders(true, fields));
        QCOMPARE(model->errorText(), QString());
        StandInLists lists;
        lists.answers = { { QString(), dispatched } };
        standIn(*model, lists);
        QSignalSpy changed(model.get(), &EditModel::dataChanged);
        model->setSendMessage(sendMessage);
        model->setSendEmail(sendEmail);
        model->setSendEmail(sendEmail); // the same again: no change
        // Both switches start off, so only turning one on counts as a change. With SMS off and
        // e-mail on that is 0 + 1 = 1, and the repeated call adds nothing.
        QCOMPARE(changed.size(), int(sendMessage) + int(sendEmail));

        // One list fed by both signals records their order, which separate spies could not show.
        QStringList shown;
        connect(model.get(), &OrderDispatchModel::showSmsPage, this, [&shown] { shown.append("sms"); });
        connect(model.get(), &OrderDispatchModel::showEmailPage, this, [&shown] { shown.append("email"); });
        QSignalSpy phoneContacts(model.get(), &OrderDispatchModel::addPhoneContact);
        QSignalSpy emailContacts(model.get(), &OrderDispatchModel::addEmailContact);
        QSignalSpy texts(model.get(), &OrderDispatchModel::addTextMessage);
        QSignalSpy mails(model.get(), &OrderDispatchModel::addEmailMessage);
        QSignalSpy saved(model.get(), &EditModel::saved);
        model->save();
        QTRY_VERIFY_WITH_TIMEOUT(!saved.isEmpty(), 10000);
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.first().at(0).toBool(), true);
        QCOMPARE(shown, pages);
        QCOMPARE(phoneContacts.size(), phones);
        QCOMPARE(emailContacts.size(), emails);
        // The text is added once for each page, not for each contact: two drivers give two
        // contacts but one message.
        QCOMPARE(texts.size(), int(pages.contains("sms")));
        QCOMPARE(mails.size(), int(pages.contains("email")));
        if (who == "carrier") {
            // The contact signal carries the number first and the name second. The carrier's
            // driver comes from the order's own fields, and the pay is kept out of his text.
            QCOMPARE(phoneContacts.first().at(0).toString(), QStringLiteral("+15550102"));
            QCOMPARE(phoneContacts.first().at(1).toString(), QStringLiteral("Cy Dunn"));
            QVERIFY(!texts.first().at(0).toString().contains("2150"));
        }
        if (who == "drivers") {
            // The driver's setting puts the pay in; the co-driver's is not asked.
            for (const QSignalSpy *spy : { &texts, &mails })
                if (!spy->isEmpty())
                    QVERIFY2(spy->first().at(0).toString().contains("2150"),
                        qPrintable(spy->first().at(0).toString()));
            // The driver is added before the co-driver. The guard is for the row in which nothing
            // was dispatched and no contact exists.
            if (!emailContacts.isEmpty())
                QCOMPARE(emailContacts.first().at(0).toString(), QStringLiteral("ann@example.com"));
        }
        if (who == "none") {
            QCOMPARE(texts.first().at(0).toString(), QString());
            QCOMPARE(mails.first().at(0).toString(), QString());
        }
    }

    // The expected values describe row 1, order 12 with pay 300, whichever row the edit aims at. A
    // refused edit must therefore leave 300 and 12 in place.
    void payUnitsEditOnlyThePay_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("payUnit");
        QTest::addColumn<uint>("orderId");
        const int order = OrderLTLPayUnitModel::OrderIdRole;
        const int pay = OrderLTLPayUnitModel::PayUnitRole;
        QTest::newRow("pay unit") << 1 << pay << QVariant(120.5) << true << 120.5 << 12u;
        // Writing the value already there is still accepted and still emits dataChanged, unlike
        // the send switches of the dispatch model.
        QTest::newRow("same pay unit") << 1 << pay << QVariant(300.0) << true << 300.0 << 12u;
        // Text that is no number is accepted and converts to 0.
        QTest::newRow("text pay unit") << 1 << pay << QVariant("lots") << true << 0.0 << 12u;
        QTest::newRow("order number") << 1 << order << QVariant(99) << false << 300.0 << 12u;
        QTest::newRow("display role") << 1 << int(Qt::DisplayRole) << QVariant(5) << false << 300.0 << 12u;
        // The model holds rows 0 to 3 at that point, so 4 is the first row outside.
        QTest::newRow("row outside") << 4 << pay << QVariant(5) << false << 300.0 << 12u;
        QTest::newRow("negative row") << -1 << pay << QVariant(5) << false << 300.0 << 12u;
    }

    void payUnitsEditOnlyThePay()
    {
        QFETCH(int, row);
        QFETCH(int, role);
        QFETCH(QVariant, value);
        QFETCH(bool, accepted);
        QFETCH(double, payUnit);
        QFETCH(uint, orderId);

        OrderLTLPayUnitModel model;
        // An empty model must answer with an invalid value rather than reach into its list.
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.data(model.index(0, 0), OrderLTLPayUnitModel::OrderIdRole).isValid());
        model.addPayUnit(11, 150);
        model.addPayUnit(12, 300);
        model.addPayUnit(13, 75.25);
        // Created after three additions, so it sees just the fourth, whose first and last row are
        // both 3.
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.addPayUnit(14, 10);
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted.first().at(1).toInt(), 3);
        QCOMPARE(inserted.first().at(2).toInt(), 3);
        // Views bind to these names, and the numbers behind them are pinned here too.
        QCOMPARE(model.roleNames(),
            (QHash<int, QByteArray> { { Qt::UserRole + 1, "orderId" }, { Qt::UserRole + 2, "payUnit" } }));

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QCOMPARE(model.setData(model.index(row, 0), value, role), accepted);
        QCOMPARE(changed.size(), int(accepted));
        // Only the pay role is announced, so a view need not read the order number again.
        if (accepted)
            QCOMPARE(
                changed.first().at(2).value<QList<int>>(), QList<int>({ OrderLTLPayUnitModel::PayUnitRole }));
        QCOMPARE(model.data(model.index(1, 0), OrderLTLPayUnitModel::PayUnitRole).toDouble(), payUnit);
        QCOMPARE(model.data(model.index(1, 0), OrderLTLPayUnitModel::OrderIdRole).toUInt(), orderId);
        QVERIFY(!model.data(model.index(1, 0), Qt::DisplayRole).isValid());
        // The row after the edited one must keep its pay.
        QCOMPARE(model.data(model.index(2, 0), OrderLTLPayUnitModel::PayUnitRole).toDouble(), 75.25);
    }
};

// The test functions run in the order they are declared, on one object, which is why the order
// counter carries on between them.
QTEST_MAIN(TestOrderDispatch)
#include "tst_orderdispatch.moc"
