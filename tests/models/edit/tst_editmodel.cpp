/*
 * Checks the load, save and QuickBooks behaviour of EditModel from three sides: the signals it
 * emits, the counters its customer subclass keeps of the hooks the frame called, and the requests
 * that reached the local server. Tests get a model from makeModel(), and those that load mostly go
 * through loadAndWait(), which returns only once the frame is idle again. Request counts are
 * compared as totals, so they need a log that is empty when a test begins. TestProcessor stands in
 * for QuickBooks and ends with a chosen list of errors.
 */
#include "common/SessionTestCase.h"
#include "common/TestCustomerModel.h"
#include "integrations/quickbooks/IQBProcessor.h"
#include "integrations/quickbooks/QuickBooksConfig.h"
#include "models/edit/EditModel.h"
#include "models/search/SearchTextFieldHelper.h"
#include "tools/http/HttpRequest.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

using CustomerModel = TestCustomerModel;

// A QuickBooks processor whose operation ends with the errors it was given:
// an update once the company's configuration has answered, whatever it
// said, an unlink on the next turn of the event loop.
class TestProcessor : public IQBProcessor
{
    Q_OBJECT

public:
    // An empty list, the default, makes the operation a success.
    explicit TestProcessor(QStringList errors = {})
        : failures(std::move(errors))
    {
        // Drops any connection made so far from the configuration to this object, so that its
        // answer leads to finishSoon() and nothing else. It has to come before the connect below,
        // which it would otherwise remove as well.
        disconnect(m_config, nullptr, this, nullptr);
        connect(m_config, &QuickBooksConfig::finished, this, [this] { finishSoon(); });
    }

    // The new processor carries the same errors, so an operation ends the same way whichever of
    // the two runs it.
    IQBProcessor *create() override { return new TestProcessor(failures); }
    void unlink(uint, const QString &) override { finishSoon(); }

protected:
    // Both steps stay empty: no records are gathered or sent, and an update ends through the
    // configuration's signal alone.
    void init() override { }
    void processList() override { }

private:
    void finishSoon()
    {
        // Cleared first, so that a second operation on the same processor does not report the
        // errors twice.
        clearErrors();
        for (const QString &error : failures)
            addError(error);
        // The delay lets the starting call return before finished is emitted, so a caller may
        // connect after it. With this object as the context, the timer does nothing if the
        // processor is deleted in the meantime.
        QTimer::singleShot(0, this, &IQBProcessor::finished);
    }

    QStringList failures;
};

} // namespace

// The record frame through a small customer model against the local
// service: ids of new records, the load and save frames with their
// refusals, stale load replies, QuickBooks operations and the file limit.
class TestEditModel : public SessionTestCase
{
    Q_OBJECT

private:
    static std::unique_ptr<CustomerModel> makeModel()
    {
        auto model = std::make_unique<CustomerModel>();
        model->setTableName(QStringLiteral("customers"));
        return model;
    }

    // Loads and waits until the frame has finished the load.
    static bool loadAndWait(CustomerModel &model, const QString &id)
    {
        // The spy must exist before load(), because a new record can be loaded within the call
        // itself; wait() sees only later signals, hence the count is tested first. The second wait
        // is needed because loaded is emitted while loading() is still true. A true result means
        // the load has ended, not that it succeeded: a refused id such as "999999" returns true
        // too, and errorText() tells the two apart.
        QSignalSpy loaded(&model, &EditModel::loaded);
        model.load(id);
        return (loaded.count() > 0 || loaded.wait(10000))
            && QTest::qWaitFor([&model] { return !model.loading(); }, 10000);
    }

private Q_SLOTS:
    void tableNameDeclaresFieldsAndTabs()
    {
        auto model = makeModel();
        QCOMPARE(model->tableName(), "customers");
        QCOMPARE(model->fieldsDeclared, 1);
        QCOMPARE(model->fieldsModel()->tableName(), "customers");
        QVERIFY(model->fieldsModel()->isRequired("name"));
        QCOMPARE(model->tabsModel()->tableName(), "customers");
        QVERIFY(model->tabsModel()->isVisible("Files"));
        QCOMPARE(model->viewSource(), "qrc:///qml/pages/edit/CustomerPage.qml");
    }

    // Both ids stand for a new record and differ only in how many change signals they cause on the
    // way.
    void newRecordIds_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("idSignals");
        // "0" on a fresh model is no change; "" is one change and then "0" again.
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("empty") << "" << 2;
    }

    void newRecordIds()
    {
        QFETCH(QString, id);
        QFETCH(int, idSignals);
        auto model = makeModel();
        QSignalSpy idChanged(model.get(), &EditModel::idChanged);
        QSignalSpy isNewChanged(model.get(), &EditModel::isNewChanged);
        QSignalSpy loadingChanged(model.get(), &EditModel::loadingChanged);
        QVERIFY(loadAndWait(*model, id));
        QCOMPARE(idChanged.count(), idSignals);
        QCOMPARE(isNewChanged.count(), idSignals);
        QCOMPARE(model->itemId(), QString());
        QVERIFY(model->isNew());
        QCOMPARE(model->loadNewCalls, 1);
        QCOMPARE(model->loadTablesCalls, 0);
        // Once on and once off. The load of a new record runs through the loading state although
        // it sends no request.
        QCOMPARE(loadingChanged.count(), 2);
        QCOMPARE(server().requestLog().size(), 0);
    }

    void setIdRules()
    {
        auto model = makeModel();
        // Set before the spy is made, so that the counts below start from a model that already has
        // an id.
        model->setId("5");
        QSignalSpy idChanged(model.get(), &EditModel::idChanged);
        model->setId("5");
        QCOMPARE(idChanged.count(), 0);
        model->setId("0");
        QCOMPARE(idChanged.count(), 1);
        QCOMPARE(model->itemId(), QString());
        QVERIFY(model->isNew());
    }

    void loadedSeenWhileLoadingThenTables()
    {
        auto model = makeModel();
        QList<bool> loadingWhenLoaded;
        QList<int> tablesWhenLoaded;
        // The values are taken at the moment of the signal; read after the load they would show
        // only the final state. Tables load after loaded, so a listener must not expect them yet.
        connect(model.get(), &EditModel::loaded, model.get(), [&] {
            loadingWhenLoaded.append(model->loading());
            tablesWhenLoaded.append(model->loadTablesCalls);
        });
        QVERIFY(loadAndWait(*model, "1"));
        QCOMPARE(loadingWhenLoaded, QList<bool>({ true }));
        QCOMPARE(tablesWhenLoaded, QList<int>({ 0 }));
        QCOMPARE(model->loadTablesCalls, 1);
        QCOMPARE(model->errorText(), QString());
        QVERIFY(!model->name.isEmpty());
        QVERIFY(!model->isNew());
    }

    void failedLoadRefusesSave()
    {
        auto model = makeModel();
        QVERIFY(loadAndWait(*model, "999999"));
        QVERIFY(!model->errorText().isEmpty());
        QCOMPARE(model->loadTablesCalls, 0);
        // The failed load sent a request of its own; with the log cleared, the zero below speaks
        // for save() alone.
        server().clearRequestLog();
        QSignalSpy saved(model.get(), &EditModel::saved);
        // With a name the record would pass validation, so the refusal can come only from the
        // failed load. That validateCalls stays 0 shows the refusal comes before validation.
        model->name = "Anything";
        model->save();
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.at(0).at(0), false);
        QCOMPARE(model->errorText(), "The item was not loaded. Reload it before saving.");
        QCOMPARE(model->validateCalls, 0);
        QVERIFY(!model->saving());
        QCOMPARE(server().requestLog().size(), 0);

        // A reload that succeeds makes the record savable again.
        QVERIFY(loadAndWait(*model, "1"));
        QCOMPARE(model->loadTablesCalls, 1);
        // The spy still holds the refusal from above as its first entry, so the new result is read
        // with last().
        model->save();
        QVERIFY(saved.wait(10000));
        QCOMPARE(saved.last().at(0), true);
    }

    void failedValidationIsAFailedSave()
    {
        auto model = makeModel();
        QVERIFY(loadAndWait(*model, "0"));
        QSignalSpy saved(model.get(), &EditModel::saved);
        QSignalSpy saving(model.get(), &EditModel::savingChanged);
        // The name is still empty. The refusal arrives within the call, so nothing is waited for,
        // and saving goes on and off again, which makes the two signals.
        model->save();
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.at(0).at(0), false);
        QCOMPARE(model->errorText(), "Name is required.");
        QCOMPARE(saving.count(), 2);
        QVERIFY(!model->saving());
        QCOMPARE(server().requestLog().size(), 0);
        // A validation outside a save goes no further.
        model->name = "Someone";
        model->validate();
        QCOMPARE(saved.count(), 1);
    }

    void newRecordTakesItsIdThenUpdates()
    {
        auto model = makeModel();
        QVERIFY(loadAndWait(*model, "0"));
        model->name = "Frame Test Haulers";
        QSignalSpy saved(model.get(), &EditModel::saved);
        QSignalSpy idChanged(model.get(), &EditModel::idChanged);
        model->save();
        QVERIFY(model->saving());
        model->save(); // ignored while saving
        QVERIFY(saved.wait(10000));
        // One signal here and one POST below show that the second save() neither ran nor was
        // queued.
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.at(0).at(0), true);
        QCOMPARE(idChanged.count(), 1);
        const QString id = model->itemId();
        QVERIFY(!id.isEmpty());
        QVERIFY(!model->isNew());
        // Read from the server's own store, not from the model, to show that the name arrived
        // there.
        QCOMPARE(server().record(session->tenant(), "customers", id.toLongLong()).value("name"),
            "Frame Test Haulers");
        QCOMPARE(server().requestCount("customers", "POST"), 1);

        // Saved, the stored record may be saved again without a reload.
        model->name = "Frame Test Haulers Inc";
        model->save();
        QVERIFY(saved.wait(10000));
        QCOMPARE(saved.last().at(0), true);
        // The id taken from the first save turns the second into a PUT on that record; the POST
        // count stays at 1.
        QCOMPARE(server().requestCount("customers/" + id, "PUT"), 1);
        QCOMPARE(server().requestCount("customers", "POST"), 1);
    }

    void savingAStoredRecordRefreshesItsSearchFields()
    {
        const auto lookUps = [this] { return server().requestCount("customers/list/search", "GET"); };
        const auto searchField = [] {
            auto helper = std::make_unique<SearchTextFieldHelper>();
            helper->setTable("customers");
            helper->setField("name");
            return helper;
        };
        auto shown = searchField();
        QSignalSpy values(shown.get(), &SearchTextFieldHelper::fieldValuesChanged);
        shown->setId("1");
        QVERIFY(values.wait(10000));
        QCOMPARE(lookUps(), 1);
        // A helper made just now already knows the id, so the cache is shared between helpers and
        // not kept in each one.
        QVERIFY(searchField()->cacheContainsId("1"));

        // A new record's save leaves the cache alone.
        auto created = makeModel();
        QVERIFY(loadAndWait(*created, "0"));
        created->name = "Cache Test Freight";
        QSignalSpy createdSaved(created.get(), &EditModel::saved);
        created->save();
        QVERIFY(createdSaved.wait(10000));
        QVERIFY(searchField()->cacheContainsId("1"));

        auto model = makeModel();
        QVERIFY(loadAndWait(*model, "1"));
        QSignalSpy saved(model.get(), &EditModel::saved);
        model->save();
        QVERIFY(saved.wait(10000));
        QCOMPARE(saved.at(0).at(0), true);

        auto again = searchField();
        // Asked before setId(), which would look the record up and fill the cache again. The
        // lookup that follows is the second request, and it brings the name the model saved.
        QVERIFY(!again->cacheContainsId("1"));
        QSignalSpy againValues(again.get(), &SearchTextFieldHelper::fieldValuesChanged);
        again->setId("1");
        QVERIFY(againValues.wait(10000));
        QCOMPARE(lookUps(), 2);
        QCOMPARE(again->text(), model->name);
    }

    void staleLoadReplyIsDropped()
    {
        auto model = makeModel();
        // Holds back the reply for record 1, so that it comes in after the one for record 2.
        QVERIFY(server().armDelay("customers/1", 300));
        QSignalSpy loaded(model.get(), &EditModel::loaded);
        model->load("1");
        model->load("2");
        QVERIFY(loaded.wait(10000));
        const QString second = model->name;
        QVERIFY(!second.isEmpty());
        // Waits for the late reply as well; without this the checks below could pass before it had
        // arrived. The processEvents() call then lets anything it queued run.
        QVERIFY(QTest::qWaitFor([&] { return model->repliesSeen == 2; }, 10000));
        QCoreApplication::processEvents();
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(model->itemId(), "2");
        QCOMPARE(model->name, second);
        QCOMPARE(model->record.value("id").toString(), "2");
        QVERIFY(!model->loading());
    }

    // Each row lacks just one of the two things an operation needs: a processor, or a company
    // other than 0.
    void quickBooksWithoutProcessorOrCompany_data()
    {
        QTest::addColumn<bool>("withProcessor");
        QTest::addColumn<uint>("company");
        QTest::addColumn<bool>("unlink");
        QTest::newRow("update, company 0") << true << 0u << false;
        QTest::newRow("update, no processor") << false << 3u << false;
        QTest::newRow("unlink, company 0") << true << 0u << true;
        QTest::newRow("unlink, no processor") << false << 3u << true;
    }

    void quickBooksWithoutProcessorOrCompany()
    {
        QFETCH(bool, withProcessor);
        QFETCH(uint, company);
        QFETCH(bool, unlink);
        auto model = makeModel();
        if (withProcessor)
            model->qbProcessor = new TestProcessor;
        model->setId("1");
        model->setQbEnabled(true);
        // Enabling takes effect only with a processor; without one the flags stay 0.
        QCOMPARE(model->qbEnabled(), withProcessor ? int(EditModel::QBAll) : 0);
        QSignalSpy updated(model.get(), &EditModel::qbUpdated);
        if (unlink)
            model->unlinkQB(company);
        else
            model->updateQB(company);
        // The answer comes within the call, so there is no wait. It names the operation that was
        // asked for and leaves no error text.
        QCOMPARE(updated.count(), 1);
        QCOMPARE(updated.at(0).at(0), false);
        QCOMPARE(updated.at(0).at(1).value<EditModel::QBEnabled>(),
            unlink ? EditModel::QBUnlink : EditModel::QBUpdate);
        QCOMPARE(model->errorText(), QString());
    }

    void quickBooksThroughProcessor_data()
    {
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("success") << QStringList();
        QTest::newRow("failure") << QStringList({ "Customer is inactive in QuickBooks", "second" });
    }

    void quickBooksThroughProcessor()
    {
        QFETCH(QStringList, errors);
        auto model = makeModel();
        model->qbProcessor = new TestProcessor(errors);
        model->setId("1");
        QSignalSpy updated(model.get(), &EditModel::qbUpdated);
        model->updateQB(7);
        QVERIFY(updated.wait(10000));
        QCOMPARE(updated.at(0).at(0), errors.isEmpty());
        // value(0) gives an empty string for an empty list, so the success row expects no text,
        // and the failure row expects the first of its two errors.
        QCOMPARE(model->errorText(), errors.value(0));
    }

    void fileSizeLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("passes");
        // 25 * 1024 * 1024 = 26214400 bytes. The limit itself still passes, and one byte more is
        // refused.
        QTest::newRow("25 MiB") << qint64(26214400) << true;
        QTest::newRow("one byte more") << qint64(26214401) << false;
    }

    void fileSizeLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, passes);
        auto model = makeModel();
        QCOMPARE(model->checkFileSize(size), passes);
        QCOMPARE(
            model->errorText(), passes ? QString() : QStringLiteral("File size must be less than 25 Mb!"));
    }
};

// Classes with Q_OBJECT are defined in this source file, so the generated moc code is included
// after them; without it their meta-objects would be missing at link time.
QTEST_MAIN(TestEditModel)
#include "tst_editmodel.moc"
