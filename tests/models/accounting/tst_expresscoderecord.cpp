/*
 * Drives ExpressCodeModel through loads, saves, voids and updates against a local test service,
 * then checks both the model's state and the requests the service logged. Most cases take a model
 * from newModel() and go through load() and save() of the base class; those about setters alone
 * build an ExpressCodeModel directly and need no service. The two company ids filled in
 * initTestCase() are shared by the later cases, so that slot has to succeed first. Delays and
 * faults are armed just before the request they are meant to meet. Request counts are compared as
 * exact numbers, so each case counts on a log free of earlier cases' requests.
 */
#include "catalogue/EditFactory.h"
#include "common/DemoAccounts.h"
#include "common/EditRecordTestCase.h"
#include "models/accounting/ExpressCodeModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/orders/DriverGroupsLoader.h"
#include "models/providers/ExpressCodeProviderModel.h"
#include "tools/http/HttpRequest.h"

#include <QUrlQuery>

#include <memory>

// The express code record against the local service: the provider list and
// its one request, the bodies of new and stored codes, what makes a code
// read-only, the operations of EFS codes and the stops of a Relay code.
// Demo records used: providers "EFS Money Codes" and "Relay Lumper" of
// Northwind Freight Lines, Maria Lopez's codes EC-7101 (void) and EC-7102
// (settled), Relay code RL-3301 on NW-1001, orders NW-1001 and NW-1003.
class TestExpressCodeRecord : public EditRecordTestCase
{
    Q_OBJECT

    QString freightLines;
    // Both company ids are kept as text, the form the model's setters take; where a record wants a
    // number they go through toLongLong().
    QString dedicated;

    // The caller owns the model. The cast gives null unless the factory's object really is an
    // ExpressCodeModel, which providerChoice() checks before it uses the result.
    static std::unique_ptr<ExpressCodeModel> newModel()
    {
        // Made the way the edit window makes it.
        EditModel *model = EditFactory::model(QStringLiteral("express_codes"));
        return std::unique_ptr<ExpressCodeModel>(qobject_cast<ExpressCodeModel *>(model));
    }

    // Gives the shown texts in row order with the blank entry included, so a case can check
    // position and repeats as well as presence.
    static QStringList providerNames(const ExpressCodeModel &code)
    {
        QStringList names;
        const ComboBoxListModel *list = code.providerModel();
        for (int row = 0; row < list->rowCount(); ++row)
            names.append(list->data(list->index(row), ComboBoxListModel::TextRole).toString());
        return names;
    }

    // Reads the stop list the same way; relayStops() compares two such lists to tell one order's
    // stops from another's.
    static QStringList stopNames(const ExpressCodeModel &code)
    {
        QStringList names;
        const ComboBoxListModel *list = code.stopsModel();
        for (int row = 0; row < list->rowCount(); ++row)
            names.append(list->data(list->index(row), ComboBoxListModel::TextRole).toString());
        return names;
    }

    // Walks the log from its newest entry back, so the latest request with this method wins. With
    // no match the map is empty and its fields read as empty values, so the compare that follows
    // fails instead of crashing.
    QVariantMap lastRequest(const QString &path, const QString &method)
    {
        const QVariantList log = server().requestLog(path);
        for (auto it = log.crbegin(); it != log.crend(); ++it)
            if (it->toMap().value("method").toString() == method)
                return it->toMap();
        return {};
    }

    // A stored EFS code of Maria's, made for one case.
    QString addEfsCode(const QVariantMap &fields = {})
    {
        // These are defaults only. No code is set, so unless the caller passes one the record is
        // an EFS code still waiting for it, as updateOutcomes() needs.
        QVariantMap record { { "driverId", idByName("drivers", "Lopez", "lastName").toLongLong() },
            { "providerId", idByName("express-code-providers", "EFS Money Codes").toLongLong() },
            { "originalAmount", 75.0 } };
        // insert() overwrites an existing key, so a caller's field replaces the default: passing
        // originalAmount would take the place of 75, while passing code adds a field.
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            record.insert(it.key(), it.value());
        return QString::number(add("express-codes", record));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // This slot stands in for the base class's slot of the same name, so the base set-up has
        // to be called explicitly, and before the sign-in.
        SessionTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
        freightLines = idByName("companies", "Northwind Freight Lines");
        dedicated = idByName("companies", "NW Dedicated");
        // When initTestCase() fails Qt Test runs none of the cases, so an empty id stops here and
        // does not turn up later as an odd provider list.
        QVERIFY(!freightLines.isEmpty() && !dedicated.isEmpty());
        // The only provider of NW Dedicated.
        QVERIFY(add("express-code-providers",
            { { "name", "Dedicated EFS" }, { "type", "EFS" }, { "companyId", dedicated.toLongLong() },
                { "notesRequired", true } }));
    }

    // The company column holds a key that the case turns into an id. An empty chosen column means
    // the model must leave the provider unset.
    void providerChoice_data()
    {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("one provider: chosen")
            << QStringLiteral("dedicated") << QStringLiteral("Dedicated EFS");
        QTest::newRow("two providers: none chosen") << QStringLiteral("freightLines") << QString();
        QTest::newRow("no provider") << QStringLiteral("brokerage") << QString();
    }

    void providerChoice()
    {
        QFETCH(QString, company);
        QFETCH(QString, chosen);
        // Any key other than the first two falls through to the brokerage, so a new row with a new
        // key needs a branch here.
        const QString id = company == "dedicated" ? dedicated
            : company == "freightLines"           ? freightLines
                                                  : idByName("companies", "Northwind Brokerage");
        auto code = newModel();
        QVERIFY(code);
        // The company has to be set before load(), because the first load sends it as
        // invoicingCompanyId.
        code->setProviderCompanyId(id);
        // The id "0" opens a new code, not a stored one.
        QVERIFY(load(*code, QStringLiteral("0")));
        QCOMPARE(code->errorText(), QString());
        const QVariantMap asked = lastRequest("express-codes/providers", "GET");
        QCOMPARE(QUrlQuery(asked.value("query").toString()).queryItemValue("invoicingCompanyId"), id);
        // Row 0 is the blank entry in all three rows of data, even when the company has no
        // provider.
        QCOMPARE(providerNames(*code).value(0), QStringLiteral(" "));
        if (chosen.isEmpty()) {
            // Neither an empty list nor a choice of two may pick a provider, so the type stays 0
            // and notes are not demanded.
            QCOMPARE(code->providerId(), QString());
            QCOMPARE(code->providerType(), 0u);
            QVERIFY(!code->notesRequired());
        } else {
            // Nothing here calls setProviderId() or updateProviderData(): load() itself picks the
            // only provider and takes over its type, company and notes flag, the last of which
            // initTestCase() set to true.
            QCOMPARE(code->providerId(), idByName("express-code-providers", chosen));
            QCOMPARE(code->providerType(), uint(ExpressCodeProviderModel::EFS));
            QCOMPARE(code->providerCompanyId(), id);
            QVERIFY(code->notesRequired());
        }
    }

    // The provider list belongs to the model once it has arrived. A later change of company
    // followed by another load() neither asks again nor swaps the entries, so the first company's
    // providers stay.
    void companyNarrowsTheFirstLoadOnly()
    {
        auto code = newModel();
        code->setProviderCompanyId(freightLines);
        QVERIFY(load(*code, QStringLiteral("0")));
        QVERIFY(providerNames(*code).contains("EFS Money Codes"));
        code->setProviderCompanyId(dedicated);
        QVERIFY(load(*code, QStringLiteral("0")));
        // One request for two loads; a second would mean the new company had been asked for.
        QCOMPARE(server().requestCount("express-codes/providers", "GET"), 1);
        QVERIFY(!providerNames(*code).contains("Dedicated EFS"));
        // The blank entry leads the list once.
        QCOMPARE(providerNames(*code).count(" "), 1);
    }

    void twoLoadsShareTheProvidersRequest()
    {
        // Holds the answer back so that both loads are waiting when it arrives.
        server().armDelay("express-codes/providers", 400);
        auto code = newModel();
        code->setProviderCompanyId(freightLines);
        QSignalSpy loaded(code.get(), &EditModel::loaded);
        code->load(QStringLiteral("0"));
        code->load(QStringLiteral("0"));
        QTRY_VERIFY_WITH_TIMEOUT(!code->loading(), 10000);
        // One signal for both loads and one for each are equally accepted; what is fixed is the
        // single request.
        QVERIFY(loaded.count() >= 1);
        QCOMPARE(server().requestCount("express-codes/providers", "GET"), 1);
        QVERIFY(providerNames(*code).contains("Relay Lumper"));
    }

    // A load that comes once the driver groups have answered, while their
    // answer still waits in the event queue, goes on with that answer.
    void aLoadBesideAQueuedAnswerGoesOn()
    {
        // Keeps the providers pending for 400 ms, so the driver groups can answer while the first
        // load is still unfinished.
        server().armDelay("express-codes/providers", 400);
        auto code = newModel();
        const QString stored = idByName("express-codes", "RL-3301", "code");
        QSignalSpy loaded(code.get(), &EditModel::loaded);
        code->load(stored);
        // The request is recognised by its parent, a DriverGroupsLoader below the model. It exists
        // only once load() has started it, so the search must follow that call.
        HttpRequest *groups = nullptr;
        for (HttpRequest *request : code->findChildren<HttpRequest *>())
            if (qobject_cast<DriverGroupsLoader *>(request->parent()))
                groups = request;
        QVERIFY(groups);
        // A direct connection runs the second load() inside the emission of finished(), ahead of
        // anything delivered through the event queue. A queued one would come too late for the
        // moment tested here. The model is the context object, so the connection ends with it.
        connect(
            groups, &HttpRequest::finished, code.get(), [&code, stored](const HttpResult &) { code->load(stored); },
            Qt::DirectConnection);
        // A loaded signal may belong to the first of the two loads, so loading() must be off as
        // well before the code is read.
        QTRY_VERIFY_WITH_TIMEOUT(loaded.count() >= 1 && !code->loading(), 10000);
        QCOMPARE(code->code(), QStringLiteral("RL-3301"));
    }

    void failedProvidersAskAgain()
    {
        // The fault is armed for one request, so the first load fails and the second gets through.
        server().armFault("express-codes/providers", 500, 1,
            { { "body", QVariantMap { { "message", "Providers are resting" } } } });
        auto code = newModel();
        const QString stored = idByName("express-codes", "RL-3301", "code");
        // load() gives true although the providers failed: it tells that the load came to an end,
        // and errorText() tells how.
        QVERIFY(load(*code, stored));
        QCOMPARE(code->errorText(), QStringLiteral("Providers are resting"));
        // The code itself was not asked for.
        QCOMPARE(server().requestCount("express-codes/" + stored, "GET"), 0);
        // After a failure not even the blank entry is there, which sets a failed list apart from
        // one without providers.
        QCOMPARE(code->providerModel()->rowCount(), 0);
        QVERIFY(load(*code, stored));
        QCOMPARE(code->errorText(), QString());
        // A failure is not kept as the answer. Only a list that arrived is reused, so the second
        // load makes the second request.
        QCOMPARE(server().requestCount("express-codes/providers", "GET"), 2);
        QVERIFY(providerNames(*code).contains("Relay Lumper"));
        QCOMPARE(code->code(), QStringLiteral("RL-3301"));
    }

    // Follows one new EFS code from the form through the POST body to the record read back. The
    // provider is given in two steps, first its id and then the extra data of its row, from which
    // the model takes type, company and notes flag.
    void newEfsCodeBodyAndReadBack()
    {
        auto code = newModel();
        code->setProviderCompanyId(freightLines);
        QVERIFY(load(*code, QStringLiteral("0")));
        const QString efs = idByName("express-code-providers", "EFS Money Codes");
        code->setProviderId(efs);
        const int row = code->providerModel()->findData(efs);
        code->updateProviderData(
            code->providerModel()->data(code->providerModel()->index(row), ComboBoxListModel::ExtraDataRole));
        code->setDriverId(idByName("drivers", "Lopez", "lastName"));
        // Set so that the body can prove it is dropped: for an EFS code refNumber must go out as
        // null, not as this text.
        code->setRefNumber(QStringLiteral("typed"));
        code->setAmount(120);
        code->setAccountName(QStringLiteral("Money codes clearing"));
        // Both spies must exist before save(), since the signals they count come in its course or
        // after it.
        QSignalSpy accessorial(code.get(), &ExpressCodeModel::fillAccessorial);
        QSignalSpy warnings(code.get(), &EditModel::warning);
        // Starts as the opposite of the expected outcome, so the check fails if save() never sets
        // it.
        bool ok = false;
        QVERIFY(save(*code, &ok));
        QVERIFY2(ok, qPrintable(code->errorText()));
        const QVariantMap post = lastRequest("express-codes", "POST");
        const QVariantMap body = post.value("body").toMap();
        // The provider gives the reference.
        QVERIFY(body.contains("refNumber") && body.value("refNumber").isNull());
        QCOMPARE(body.value("providerId").toString(), efs);
        // contains() is tested too because value() of a missing key is also null; a new code must
        // send the key with an explicit null.
        QVERIFY(body.contains("stopId") && body.value("stopId").isNull());
        QVERIFY(body.contains("expiration"));
        QCOMPARE(body.value("originalAmount").toDouble(), 120.0);
        const QUrlQuery query(post.value("query").toString());
        QCOMPARE(query.queryItemValue("mergeRelations"), QStringLiteral("true"));
        QCOMPARE(accessorial.count(), 1);
        // The second argument of the signal carries the account name set above.
        QCOMPARE(accessorial.first().at(1).toString(), QStringLiteral("Money codes clearing"));
        // Read back with what EFS issued.
        QTRY_VERIFY_WITH_TIMEOUT(!code->code().isEmpty() && !code->loading(), 10000);
        QVERIFY(!code->isNew());
        QVERIFY(!code->refNumber().isEmpty());
        // EFS issued a code, so there is nothing to warn about; efsWarningOnlyWithoutCode() covers
        // the opposite.
        QCOMPARE(warnings.count(), 0);
    }

    // The POST succeeds but its answer has an empty code. The save still counts as done, and a
    // single warning is what tells the user. The answer carries the id of a real stored code. That
    // record is made while the arguments of armFault() are evaluated, before the fault is armed,
    // so making it cannot use the fault up.
    void efsWarningOnlyWithoutCode()
    {
        auto code = newModel();
        code->setProviderCompanyId(freightLines);
        QVERIFY(load(*code, QStringLiteral("0")));
        code->setProviderId(idByName("express-code-providers", "EFS Money Codes"));
        code->updateProviderData(QVariantMap { { "type", 1 }, { "companyId", freightLines } });
        // EFS answered without a code this time.
        server().armFault("express-codes", 201, 1,
            { { "method", "POST" },
                { "body", QVariantMap { { "id", addEfsCode().toLongLong() }, { "code", "" } } } });
        QSignalSpy warnings(code.get(), &EditModel::warning);
        bool ok = false;
        QVERIFY(save(*code, &ok));
        QVERIFY(ok);
        QCOMPARE(warnings.count(), 1);
        QVERIFY(warnings.first().at(0).toString().contains("'Update' button"));
    }

    // Saving a stored code sends a narrower body than saving a new one: provider, stop and
    // expiration are left out altogether, whereas a new code sends stopId even when it is null.
    void storedCodeKeepsProviderStopAndExpiration()
    {
        auto code = newModel();
        const QString relay = idByName("express-codes", "RL-3301", "code");
        QVERIFY(load(*code, relay));
        code->setComments(QStringLiteral("Lumper paid at dock 4"));
        bool ok = false;
        QVERIFY(save(*code, &ok));
        QVERIFY2(ok, qPrintable(code->errorText()));
        const QVariantMap body = saves("express-codes/" + relay).first().toMap();
        for (const char *key : { "providerId", "stopId", "expiration" })
            QVERIFY2(!body.contains(key), key);
        // Nothing here sets the reference, so this is the loaded value sent back unchanged. A
        // Relay code keeps its reference where a new EFS code sends null.
        QCOMPARE(body.value("refNumber").toString(), QStringLiteral("NW-1001-L"));
        QCOMPARE(body.value("comments").toString(), QStringLiteral("Lumper paid at dock 4"));
        QVERIFY(body.value("driverGroups").toList().isEmpty()
            || body.value("driverGroups").canConvert<QVariantList>());
    }

    void acceptableStatuses_data()
    {
        QTest::addColumn<QStringList>("moveStatus");
        QTest::addColumn<uint>("orderStatus");
        QTest::addColumn<bool>("acceptable");
        QTest::newRow("no limit") << QStringList() << 3u << true;
        QTest::newRow("listed") << QStringList { "2", "5" } << 5u << true;
        QTest::newRow("not listed") << QStringList { "2", "5" } << 3u << false;
        QTest::newRow("no number counts as 0") << QStringList { "x" } << 0u << true;
        QTest::newRow("no number is not 2") << QStringList { "x" } << 2u << false;
    }

    // The answer comes from the two setters alone. An empty list sets no limit; otherwise the
    // order status must equal one of the entries read as numbers. Status 5 matches "2", "5" and 3
    // does not, while "x" reads as 0 and so matches 0 but not 2.
    void acceptableStatuses()
    {
        QFETCH(QStringList, moveStatus);
        QFETCH(uint, orderStatus);
        QFETCH(bool, acceptable);
        ExpressCodeModel code;
        code.setMoveStatus(moveStatus);
        code.setOrderStatus(orderStatus);
        QCOMPARE(code.isAcceptableStatuses(), acceptable);
    }

    void driverNeverEnablesTheOwnerCharge_data()
    {
        QTest::addColumn<bool>("driverSet");
        QTest::addColumn<bool>("ownerEnabled");
        QTest::addColumn<bool>("kept");
        QTest::newRow("driver with an owner: kept") << true << true << true;
        QTest::newRow("driver without an owner: cleared") << true << false << false;
        QTest::newRow("no driver: cleared") << false << true << false;
    }

    // Both flags start on, so each row shows whether updateDriverRelatedFields() keeps or clears
    // them. They stay on only when a driver is set and the owner is enabled; if either is lacking,
    // both are cleared.
    void driverNeverEnablesTheOwnerCharge()
    {
        QFETCH(bool, driverSet);
        QFETCH(bool, ownerEnabled);
        QFETCH(bool, kept);
        ExpressCodeModel code;
        code.setPayToOwnerEnabled(true);
        code.setPayToOwner(true);
        code.setDriverId(driverSet ? QStringLiteral("7") : QString());
        // The spies come after the setters, so they count only what updateDriverRelatedFields()
        // emits: one signal each when the flags are cleared, none when they are kept.
        QSignalSpy order(&code, &ExpressCodeModel::payToOwnerChanged);
        QSignalSpy enabled(&code, &ExpressCodeModel::payToOwnerEnabledChanged);
        code.updateDriverRelatedFields(QStringLiteral("12"), ownerEnabled, QString());
        QCOMPARE(code.payToOwner(), kept);
        QCOMPARE(code.payToOwnerEnabled(), kept);
        // The truck passed in is taken only with a driver set; without one truckId() is empty
        // although "12" was given.
        QCOMPARE(code.truckId(), driverSet ? QStringLiteral("12") : QString());
        QCOMPARE(order.count(), kept ? 0 : 1);
        QCOMPARE(enabled.count(), kept ? 0 : 1);
        // Off again, the flag never comes back on from a driver.
        code.setPayToOwnerEnabled(false);
        code.updateDriverRelatedFields(QStringLiteral("12"), true, QString());
        QVERIFY(!code.payToOwnerEnabled());
    }

    // The first call moves type, company and notes flag away from their defaults, so the reset by
    // an invalid QVariant can be seen.
    void blankProviderResetsItsData()
    {
        ExpressCodeModel code;
        code.updateProviderData(
            QVariantMap { { "type", 2 }, { "companyId", "5" }, { "notesRequired", true } });
        QCOMPARE(code.providerType(), 2u);
        code.updateProviderData(QVariant());
        QCOMPARE(code.providerType(), 0u);
        QCOMPARE(code.providerCompanyId(), QString());
        QVERIFY(!code.notesRequired());
    }

    // The isVoid column keeps two grounds for read-only apart: EC-7102 is not void and must still
    // be read-only, so testing isVoid() alone would not do. The open Relay code shows that loading
    // a stored code does not lock it by itself.
    void readOnlyCodes_data()
    {
        QTest::addColumn<QString>("codeText");
        QTest::addColumn<bool>("isVoid");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("void") << QStringLiteral("EC-7101") << true << true;
        QTest::newRow("settled") << QStringLiteral("EC-7102") << false << true;
        QTest::newRow("open Relay code") << QStringLiteral("RL-3301") << false << false;
    }

    void readOnlyCodes()
    {
        QFETCH(QString, codeText);
        QFETCH(bool, isVoid);
        QFETCH(bool, readOnly);
        auto code = newModel();
        QVERIFY(load(*code, idByName("express-codes", codeText, "code")));
        QCOMPARE(code->errorText(), QString());
        QCOMPARE(code->code(), codeText);
        QCOMPARE(code->isVoid(), isVoid);
        QCOMPARE(code->readOnly(), readOnly);
    }

    void voidOutcomes()
    {
        auto code = newModel();
        // Uses a record of its own because voiding changes it for good, and other cases count on
        // the state of the demo codes.
        QVERIFY(load(*code, addEfsCode({ { "code", "EFS-1" } })));
        QVERIFY(!code->readOnly());
        QSignalSpy messages(code.get(), &EditModel::message);
        QSignalSpy errors(code.get(), &EditModel::error);
        code->voidMoneyCode();
        // The flag goes off within the call and comes back when the request has ended, which makes
        // it the sign to wait for.
        QVERIFY(!code->voidEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(code->voidEnabled(), 10000);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.first().at(0).toString(), QStringLiteral("Express Code voided successfully!"));
        // The model shows the void state by now without a load() from the case.
        QVERIFY(code->isVoid());
        QVERIFY(code->readOnly());
        // A second void: the service refuses a void code.
        code->voidMoneyCode();
        QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, 10000);
        QVERIFY(errors.first().at(0).toString().contains("void already"));
        // voidEnabled() tells that no void request is running, not that the code can be voided: it
        // is on again for a code that is void already.
        QVERIFY(code->voidEnabled());
    }

    void updateOutcomes()
    {
        auto code = newModel();
        const QString id = addEfsCode();
        QVERIFY(load(*code, id));
        QCOMPARE(code->code(), QString());
        // Only this record's update path is hit, and only once, so the second call below reaches
        // the real operation.
        server().armFault("express-codes/" + id + "/update", 422, 1,
            { { "body", QVariantMap { { "message", "EFS is down" } } } });
        QSignalSpy errors(code.get(), &EditModel::error);
        code->updateFromEFS();
        QVERIFY(!code->updateEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, 10000);
        QCOMPARE(errors.first().at(0).toString(), QStringLiteral("EFS is down"));
        QVERIFY(code->updateEnabled());
        // A failed update leaves the code as it was.
        QCOMPARE(code->code(), QString());
        // Then EFS answers: the code is read again with what it issued.
        code->updateFromEFS();
        // The answer is followed by a fresh read of the record, so the wait covers the issued
        // code, the end of that load and the end of the operation.
        QTRY_VERIFY_WITH_TIMEOUT(!code->code().isEmpty() && !code->loading() && code->updateEnabled(), 10000);
        QVERIFY(code->updatedDate().isValid());
    }

    void operationsNeedAStoredCode()
    {
        auto code = newModel();
        QVERIFY(load(*code, QStringLiteral("0")));
        code->voidMoneyCode();
        code->updateFromEFS();
        // A started operation would have turned its flag off at once, so flags still on mean that
        // neither call got going.
        QVERIFY(code->voidEnabled());
        QVERIFY(code->updateEnabled());
        // Gives events already posted their turn before the requests are counted.
        QTest::qWait(0);
        QCOMPARE(server().requestCount("express-codes/*/void"), 0);
        QCOMPARE(server().requestCount("express-codes/*/update"), 0);
    }

    void relayStops()
    {
        auto code = newModel();
        QVERIFY(load(*code, idByName("express-codes", "RL-3301", "code")));
        // The type arrives with the stored record, and the stops are then fetched without a call
        // to setOrderId() from here.
        QCOMPARE(code->providerType(), uint(ExpressCodeProviderModel::Relay));
        // The stored stop shows once the order's stops are there.
        QTRY_VERIFY_WITH_TIMEOUT(code->stopsModelLoaded(), 10000);
        QVERIFY(code->stopsModel()->rowCount() > 1);
        QVERIFY(!code->stopId().isEmpty());
        // With more than one row the right side is at least 1, so the stored stop is really found,
        // and in the last row.
        QCOMPARE(code->stopsModel()->findData(code->stopId()), code->stopsModel()->rowCount() - 1);
        const QStringList first = stopNames(*code);
        // Another order: its own stops, and no stop chosen.
        QSignalSpy stopChanges(code.get(), &ExpressCodeModel::stopIdChanged);
        code->setOrderId(idByName("orders", "NW-1003", "orderNumber"));
        // The flag drops inside setOrderId(), so the wait below cannot end on the stops of the
        // former order.
        QVERIFY(!code->stopsModelLoaded());
        QTRY_VERIFY_WITH_TIMEOUT(code->stopsModelLoaded(), 10000);
        QCOMPARE(code->stopId(), QString());
        // The stop changes once, from the stored one to none, with no steps in between.
        QCOMPARE(stopChanges.count(), 1);
        QVERIFY(stopNames(*code) != first);
        // The same order again asks nothing.
        const int asked = server().requestCount("express-codes/order-stops", "GET");
        // Setting an unchanged order must not fetch again. The count is compared with the one just
        // taken because this case has already asked for stops.
        code->setOrderId(code->orderId());
        QCOMPARE(server().requestCount("express-codes/order-stops", "GET"), asked);
    }

    // The order has its stops loaded but none is chosen. The save must then end with ok false,
    // name stopId in the error and leave the model new, so the user can pick a stop and save
    // again.
    void relayCodeNeedsAStopOfItsOrder()
    {
        auto code = newModel();
        code->setProviderCompanyId(freightLines);
        QVERIFY(load(*code, QStringLiteral("0")));
        code->setProviderId(idByName("express-code-providers", "Relay Lumper"));
        code->updateProviderData(QVariantMap { { "type", 2 }, { "companyId", freightLines } });
        code->setDriverId(idByName("drivers", "Lopez", "lastName"));
        code->setOrderId(idByName("orders", "NW-1001", "orderNumber"));
        QTRY_VERIFY_WITH_TIMEOUT(code->stopsModelLoaded(), 10000);
        bool ok = true;
        QVERIFY(save(*code, &ok));
        QVERIFY(!ok);
        QVERIFY2(code->errorText().contains("stopId"), qPrintable(code->errorText()));
        QVERIFY(code->isNew());
    }
};

// Since the Q_OBJECT class lives in a .cpp file, the generated .moc has to be included after it,
// or its meta-object code is missing from the build.
QTEST_MAIN(TestExpressCodeRecord)
#include "tst_expresscoderecord.moc"
