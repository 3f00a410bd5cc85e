#include "ChargeTestCase.h"
#include "models/charges/UserChargeModel.h"
#include "models/charges/UserRecurringChargeModel.h"
#include "models/lists/WeekDayComboBoxListModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QMetaEnum>

// The charges and recurring charges of a staff user (the demo's Grace Kim)
// against the local service: the rights and the negative settlement that
// make a charge read-only, the type names sent, a new charge that is then
// updated under its new id, a recurring charge found without its user, and
// the rules that tie the limit and the charge day to the form.
class TestUserCharges : public ChargeTestCase
{
    Q_OBJECT

    QString grace;

    // The id of Grace Kim's charge (or recurring charge) whose description
    // is `description`, from her list as the service answers it.
    QString graceCharge(const QString &kind, const QString &description, QVariantMap *record = nullptr)
    {
        QString found;
        bool done = false;
        auto *request = new HttpRequest;
        request->setAutoDelete(true);
        QObject::connect(request, &HttpRequest::finished, this, [&](const HttpResult &result) {
            const QVariantMap reply = result.parser ? result.parser->first() : QVariantMap();
            for (const QVariant &item : reply.value("items").toList())
                if (item.toMap().value("description").toString() == description) {
                    found = item.toMap().value("id").toString();
                    if (record)
                        *record = item.toMap();
                }
            done = true;
        });
        request->get(QStringLiteral("users/%1/%2/list").arg(grace, kind));
        if (!QTest::qWaitFor([&done] { return done; }, 10000))
            return QString();
        return found;
    }

private Q_SLOTS:
    void initTestCase()
    {
        ChargeTestCase::initTestCase();
        grace = idOf("users", "name", "Grace Kim");
        QVERIFY(!grace.isEmpty());
    }

    void readOnly_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QList<RightsChecker::Right>>("rights");
        QTest::addColumn<bool>("readOnly");
        using R = RightsChecker;
        QTest::newRow("new, may add") << QString() << QList<R::Right> { R::UserChargesAdd } << false;
        QTest::newRow("new, may only edit") << QString() << QList<R::Right> { R::UserChargesEdit } << true;
        QTest::newRow("stored, may edit") << "Uniforms" << QList<R::Right> { R::UserChargesEdit } << false;
        QTest::newRow("stored, may only add") << "Uniforms" << QList<R::Right> { R::UserChargesAdd } << true;
        // The balance her latest settlement (3, -80.00) carries, as the post books it.
        QTest::newRow("negative settlement, may edit")
            << "Balance of settlement 3" << QList<R::Right> { R::UserChargesEdit } << true;
        QTest::newRow("paid by a settlement, may edit") << "Bonus" << QList<R::Right> { R::UserChargesEdit } << true;
    }
    void readOnly()
    {
        QFETCH(QString, description);
        QFETCH(QList<RightsChecker::Right>, rights);
        QFETCH(bool, readOnly);
        QString id = "0";
        if (!description.isEmpty()) {
            id = graceCharge("charges", description);
            QVERIFY2(!id.isEmpty(), qPrintable(description));
        }
        grant(rights);
        UserChargeModel charge;
        charge.setUserId(grace);
        QVERIFY(load(charge, id));
        QVERIFY2(charge.errorText().isEmpty(), qPrintable(charge.errorText()));
        QCOMPARE(charge.readOnly(), readOnly);
        QCOMPARE(charge.negativeSettlementId().isEmpty(), !description.startsWith("Balance of settlement"));
        if (!description.isEmpty())
            QCOMPARE(charge.description(), description);
    }

    // A new charge is posted for the user; the reply's id makes the next
    // save a PUT of that charge. A type without a name goes out as "".
    void newThenUpdated()
    {
        UserChargeModel charge;
        charge.setUserId(grace);
        QVERIFY(load(charge, "0"));
        QCOMPARE(charge.type(), 1u);
        const QString company = idOf("companies", "name", "Northwind Freight Lines");
        charge.setInvoicingCompanyId(company);
        charge.setDate(QDate(2024, 5, 1));
        charge.setRate(42);
        charge.setDescription("Parking permit");
        bool ok = false;
        QVERIFY(save(charge, &ok));
        QVERIFY2(ok, qPrintable(charge.errorText()));
        const QString path = "users/" + grace + "/charges";
        QVariantMap request = lastRequest(path);
        QCOMPARE(request.value("method").toString(), QStringLiteral("POST"));
        QVariantMap body = request.value("body").toMap();
        QCOMPARE(body.value("type").toString(), QStringLiteral("Deduction"));
        QCOMPARE(body.value("date").toString(), QStringLiteral("2024-05-01"));
        QCOMPARE(body.value("userId").toString(), grace);
        QCOMPARE(body.value("invoicingCompanyId").toString(), company);
        QVERIFY(body.contains("accountId") && body.value("accountId").isNull());
        const QString id = charge.itemId();
        QVERIFY(id.toInt() > 0);
        QVERIFY(!charge.isNew());

        // No date goes out as null, which the service refuses with its
        // message; the charge keeps its id.
        charge.setType(uint(-1));
        charge.setDate(QDate());
        QVERIFY(save(charge, &ok));
        QVERIFY(!ok);
        QVERIFY(!charge.errorText().isEmpty());
        request = lastRequest(path + "/" + id);
        QCOMPARE(request.value("method").toString(), QStringLiteral("PUT"));
        body = request.value("body").toMap();
        QCOMPARE(body.value("type").toString(), QString());
        QVERIFY(body.contains("date") && body.value("date").isNull());
        QCOMPARE(charge.itemId(), id);
        charge.setDate(QDate(2024, 5, 2));

        // Read back: the company the service keeps returns under its name.
        UserChargeModel again;
        again.setUserId(grace);
        charge.setType(2);
        QVERIFY(save(charge, &ok));
        QVERIFY2(ok, qPrintable(charge.errorText()));
        QVERIFY(load(again, id));
        QCOMPARE(again.invoicingCompanyId(), company);
        QCOMPARE(again.type(), 2u);
        QCOMPARE(again.rate(), 42.0);
    }

    // A stored charge whose type name the client does not know reads as -1.
    void unknownTypeName()
    {
        const QString path = "users/" + grace + "/charges/9001";
        server().armFault(path, 200, 1,
            { { "method", "GET" },
                { "body",
                    QVariantMap { { "id", 9001 }, { "type", "Bonus" }, { "date", "2024-06-01" },
                        { "rate", 5 }, { "description", "Odd" } } } });
        UserChargeModel charge;
        charge.setUserId(grace);
        QVERIFY(load(charge, "9001"));
        QVERIFY2(charge.errorText().isEmpty(), qPrintable(charge.errorText()));
        QCOMPARE(charge.type(), uint(-1));
        QCOMPARE(charge.description(), QStringLiteral("Odd"));
    }

    // Opened by id alone (the pay-run screen), the charge names its user,
    // and the next save goes to that user.
    void recurringWithoutUser()
    {
        QVariantMap stored;
        const QString id = graceCharge("recurring-charges", "Yard parking", &stored);
        QVERIFY(!id.isEmpty());
        UserRecurringChargeModel charge;
        QVERIFY(load(charge, id));
        QVERIFY2(charge.errorText().isEmpty(), qPrintable(charge.errorText()));
        QCOMPARE(
            lastRequest("users/recurring-charges/" + id).value("method").toString(), QStringLiteral("GET"));
        QCOMPARE(charge.userId(), grace);
        QCOMPARE(charge.recurring(), 1u);
        // Her parking falls on a day of the week counted from today.
        const int day = QMetaEnum::fromType<WeekDayComboBoxListModel::WeekDay>().keyToValue(
            stored.value("deductionDay").toString().toLatin1().constData());
        QVERIFY2(day > 0, qPrintable(stored.value("deductionDay").toString()));
        QCOMPARE(charge.deductionDay(), uint(day));
        QVERIFY(charge.isDeductionDayAvailable());
        bool ok = false;
        QVERIFY(save(charge, &ok));
        QVERIFY2(ok, qPrintable(charge.errorText()));
        QCOMPARE(lastRequest("users/" + grace + "/recurring-charges/" + id).value("method").toString(),
            QStringLiteral("PUT"));
    }

    // Weekly to Biweekly keeps the day, Monthly resets it and Weekly again
    // leaves it reset.
    void dayFollowsFrequency()
    {
        UserRecurringChargeModel charge;
        charge.setRecurring(1);
        charge.setDeductionDay(5);
        charge.setRecurring(2);
        QCOMPARE(charge.deductionDay(), 5u);
        charge.setRecurring(3);
        QVERIFY(!charge.isDeductionDayAvailable());
        QCOMPARE(charge.deductionDay(), 0u);
        charge.setRecurring(1);
        QVERIFY(charge.isDeductionDayAvailable());
        QCOMPARE(charge.deductionDay(), 0u);
    }

    void limitKind()
    {
        UserRecurringChargeModel charge;
        charge.setRateLimit(500);
        charge.setIsNumericChargeLimit(true);
        QCOMPARE(charge.rateLimit(), 0.0);
        charge.setCountLimit(12);
        charge.setIsNumericChargeLimit(false);
        QCOMPARE(charge.countLimit(), 0ull);
    }

    // A stored count limit wins over a stored amount; without a count the
    // amount stays. Both limits are always sent.
    void storedLimits_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<double>("rateLimit");
        QTest::newRow("count 5 with amount 300") << 5 << true << 0.0;
        QTest::newRow("amount 300 alone") << 0 << false << 300.0;
    }
    void storedLimits()
    {
        QFETCH(int, count);
        QFETCH(bool, numeric);
        QFETCH(double, rateLimit);
        const QString id = graceCharge("recurring-charges", "Yard parking");
        QVERIFY(!id.isEmpty());
        const QString path = "users/" + grace + "/recurring-charges/" + id;
        server().armFault(path, 200, 1,
            { { "method", "GET" },
                { "body",
                    QVariantMap { { "id", id.toInt() }, { "userId", grace.toInt() }, { "type", "Deduction" },
                        { "dateFrom", "2024-06-03" }, { "rate", 20 }, { "recurring", "Weekly" },
                        { "deductionDay", "Tuesday" }, { "countLimit", count }, { "rateLimit", 300 },
                        { "description", "Yard parking" } } } });
        UserRecurringChargeModel charge;
        charge.setUserId(grace);
        QVERIFY(load(charge, id));
        QVERIFY2(charge.errorText().isEmpty(), qPrintable(charge.errorText()));
        QCOMPARE(charge.isNumericChargeLimit(), numeric);
        QCOMPARE(charge.rateLimit(), rateLimit);
        QCOMPARE(charge.countLimit(), qulonglong(count));
        QCOMPARE(charge.deductionDay(), 2u);
        bool ok = false;
        QVERIFY(save(charge, &ok));
        QVERIFY2(ok, qPrintable(charge.errorText()));
        const QVariantMap body = lastBody(path);
        QCOMPARE(body.value("rateLimit").toDouble(), rateLimit);
        QCOMPARE(body.value("countLimit").toInt(), count);
        QCOMPARE(body.value("recurring").toString(), QStringLiteral("Weekly"));
        QCOMPARE(body.value("deductionDay").toString(), QStringLiteral("Tuesday"));
    }
};

QTEST_MAIN(TestUserCharges)
#include "tst_usercharges.moc"
