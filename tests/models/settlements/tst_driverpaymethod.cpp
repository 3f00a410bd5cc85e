/*
 * Drives DriverPayMethodModel through real loads and saves, then checks both the model's values
 * and the request bodies that reached the service. Setup finds one movement and its order, and the
 * tests that talk to the service build their models on that shared pair. Small helpers turn the
 * asynchronous load and save into calls that wait up to ten seconds for their signal. The saves
 * change stored pay that later tests and data rows meet again, so a test that saves sets the pay
 * method itself first.
 */
#include "DriverPayTestCase.h"
#include "catalogue/EditFactory.h"
#include "common/DemoAccounts.h"
#include "models/settlements/DriverPayMethodModel.h"

// The pay method of one driver on one movement, against the local service:
// the driver's and the co-driver's pay on one leg, the values each method
// folds back on a save, and a reused model after a failed load. Demo
// records used: Maria Lopez's leg of NW-2125, her latest past load,
// co-driven by Tom Becker, who is paid 25 percent of its gross pay there.
class TestDriverPayMethod : public DriverPayTestCase
{
    Q_OBJECT

    QString order, leg;

    // Sets only the three ids and requests nothing: until a load, the model holds no pay from the
    // service.
    std::unique_ptr<DriverPayMethodModel> newModel(const QString &driver)
    {
        auto model = std::make_unique<DriverPayMethodModel>();
        model->setDriverId(driver);
        model->setOrderId(order);
        model->setMovementId(leg);
        return model;
    }

    // True means only that the signal came, not that the load succeeded: a failed load emits it
    // too, so callers check errorText() for the outcome. The spy exists before load() so that a
    // signal emitted during the call is counted as well.
    static bool loaded(DriverPayMethodModel &model)
    {
        QSignalSpy spy(&model, &EditModel::loaded);
        model.load();
        return spy.count() > 0 || spy.wait(10000);
    }

    // The signal's first argument tells whether the save succeeded. The wait is tested first
    // because spy.first() on an empty spy, after a timeout, would be invalid.
    static bool saved(DriverPayMethodModel &model)
    {
        QSignalSpy spy(&model, &EditModel::saved);
        model.save();
        return (spy.count() > 0 || spy.wait(10000)) && spy.first().first().toBool();
    }

    // Takes the last body sent for this leg, so call it right after the save it should describe.
    // With nothing sent it returns an empty map, whose values read as 0 or empty text.
    QVariantMap sentPay()
    {
        const QVariantList sent
            = bodies(QStringLiteral("orders/%1/movements/%2/update-driver-pay-method").arg(order, leg));
        return sent.isEmpty() ? QVariantMap() : sent.last().toMap();
    }

private Q_SLOTS:
    void initTestCase()
    {
        DriverPayTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
        findDemoRecords();
        auto list = newList();
        QVERIFY(loadAll(*list));
        // The leg Tom's run holds of it: the one he co-drove.
        SettlementsDriverModel *tom = prepared(*list, this->tom);
        QVERIFY(tom);
        // The leg must be known before the order, which is looked up by it. The local tom is a
        // model here and hides the inherited driver id of that name.
        leg = legOf(*tom->ordersModel(), "NW-2125");
        QVERIFY(!leg.isEmpty());
        order = QString::number(tom->orderId(leg));
    }

    void madeByTheFactory()
    {
        std::unique_ptr<EditModel> model(EditFactory::model("driver_pay_method"));
        QVERIFY(qobject_cast<DriverPayMethodModel *>(model.get()));
        QCOMPARE(model->viewSource(), QString("qrc:///qml/pages/edit/DriverPayMethodPage.qml"));
    }

    void methodsInTheirOrder()
    {
        DriverPayMethodModel model;
        QAbstractItemModel *methods = model.payMethodsModel();
        QStringList texts;
        QVariantList values;
        for (int row = 0; row < methods->rowCount(); ++row) {
            texts << methods->index(row, 0).data(ComboBoxListModel::TextRole).toString();
            values << methods->index(row, 0).data(ComboBoxListModel::ValueRole).toInt();
        }
        QCOMPARE(texts,
            QStringList({ " ", "Total Miles", "Loaded Miles", "Percent", "Flat Salary", "Movement Flat Rate",
                "Guaranteed Miles" }));
        // The values do not follow the row numbers: row 2, Loaded Miles, has value 4. A row index
        // therefore cannot stand in for a pay method.
        QCOMPARE(values, QVariantList({ 0, 1, 4, 2, 3, 5, 6 }));
    }

    void eachDriverReadsTheirOwnPay()
    {
        auto asDriver = newModel(maria);
        QVERIFY(loaded(*asDriver));
        QCOMPARE(asDriver->errorText(), QString());
        QCOMPARE(asDriver->payMethod(), int(DriverModel::PayMethod::Miles));
        QCOMPARE(asDriver->payValue(), 0.62);
        QCOMPARE(asDriver->percent(), 0.0);

        auto asCoDriver = newModel(tom);
        QVERIFY(loaded(*asCoDriver));
        QCOMPARE(asCoDriver->payMethod(), int(DriverModel::PayMethod::Percent));
        QCOMPARE(asCoDriver->percent(), 25.0);
        // Under the percent method the same 25 shows in both percent and payValue, while under
        // Miles above percent stays 0.
        QCOMPARE(asCoDriver->payValue(), 25.0);
        QCOMPARE(asCoDriver->guaranteedMiles(), 0u);
    }

    // What a save sends for each method, and what the next load reads back.
    void savesFoldTheMethodsField_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<double>("payValue");
        QTest::addColumn<double>("payValue2");
        QTest::addColumn<double>("percent");
        QTest::addColumn<int>("miles");
        QTest::addColumn<double>("sentValue");
        QTest::addColumn<double>("sentValue2");
        // The pay value is set to 0 and the percent to 25, yet 25 is expected as the sent
        // payValue: the percent takes its place.
        QTest::newRow("percent sends the percent") << 2 << 0.0 << 0.0 << 25.0 << 0 << 25.0 << 0.0;
        // The rate 0.55 stays in payValue and the 1500 miles travel in payValue2, replacing the 0
        // set there.
        QTest::newRow("guaranteed sends the miles") << 6 << 0.55 << 0.0 << 0.0 << 1500 << 0.55 << 1500.0;
        QTest::newRow("loaded miles keeps both rates") << 4 << 0.6 << 0.3 << 0.0 << 0 << 0.6 << 0.3;
        QTest::newRow("flat salary sends what it has") << 3 << 0.55 << 0.0 << 0.0 << 0 << 0.55 << 0.0;
    }

    void savesFoldTheMethodsField()
    {
        QFETCH(int, method);
        QFETCH(double, payValue);
        QFETCH(double, payValue2);
        QFETCH(double, percent);
        QFETCH(int, miles);
        QFETCH(double, sentValue);
        QFETCH(double, sentValue2);
        auto model = newModel(tom);
        QVERIFY(loaded(*model));
        model->setPayMethod(method);
        model->setPayValue(payValue);
        model->setPayValue2(payValue2);
        model->setPercent(percent);
        model->setGuaranteedMiles(quint32(miles));
        QVERIFY2(saved(*model), qPrintable(model->errorText()));
        const QVariantMap sent = sentPay();
        QCOMPARE(sent.value("payMethod").toInt(), method);
        QCOMPARE(sent.value("payValue").toDouble(), sentValue);
        QCOMPARE(sent.value("payValue2").toDouble(), sentValue2);
        QCOMPARE(sent.value("driverId").toString(), tom);

        // A fresh model has none of the values set above, so what it shows must come from the
        // service.
        auto again = newModel(tom);
        QVERIFY(loaded(*again));
        QCOMPARE(again->payMethod(), method);
        QCOMPARE(again->guaranteedMiles(), quint32(miles));
        QCOMPARE(again->percent(), percent);
        // Maria's own pay on the leg stays.
        auto driver = newModel(maria);
        QVERIFY(loaded(*driver));
        QCOMPARE(driver->payMethod(), int(DriverModel::PayMethod::Miles));
    }

    void aRefusedSaveReportsTheService()
    {
        auto model = newModel(aisha); // not on the leg
        // Loading still signals for a driver who is not on the leg; the refusal is expected at the
        // save.
        QVERIFY(loaded(*model));
        model->setPayMethod(1);
        QVERIFY(!saved(*model));
        QVERIFY(!model->errorText().isEmpty());
    }

    // The dialog reuses its model: a failed load must not leave the last
    // movement's values for Ok to write to this one.
    void aFailedLoadClearsTheValues()
    {
        auto model = newModel(tom);
        model->setPayMethod(2);
        // Storing and reloading method 2 first gives the model a value other than 0, so the zeros
        // checked later prove a reset.
        QVERIFY(saved(*model));
        QVERIFY(loaded(*model));
        QCOMPARE(model->payMethod(), 2);
        // The fault answers with status 200 and an empty body, so the failure has to be recognised
        // from the missing content, not from the status.
        server().armFault(
            QStringLiteral("orders/%1/movements/%2").arg(order, leg), 200, 1, { { "body", QVariantMap() } });
        // Created after the earlier loads, so it counts only changes signalled by the failing one.
        QSignalSpy changed(model.get(), &EditModel::dataChanged);
        QVERIFY(loaded(*model));
        QCOMPARE(model->errorText(), QString("Not found!"));
        QCOMPARE(model->payMethod(), 0);
        QCOMPARE(model->percent(), 0.0);
        QCOMPARE(model->payValue(), 0.0);
        QVERIFY(changed.count() > 0);
    }
};

QTEST_MAIN(TestDriverPayMethod)
#include "tst_driverpaymethod.moc"
