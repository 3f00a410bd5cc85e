/*
 * Drives PreferencesModel through its public setters, fills, loads and saves, and judges it by its
 * signals, its properties and the requests the test service has logged. The usual path is to arm a
 * delay or fault where one is wanted, load a model with key "0", edit it, save it, then look up
 * the sent rows through bulkRows() and rowOf(). initTestCase has to come first, since it signs in,
 * waits for the event stream and looks up the two company ids the tests share.
 * ConfigurationManager, HighligtsManager, WidgetsManager and the signed-in account are shared by
 * the whole process, so a test that changes them puts them back. Qt Test runs the slots in the
 * order they are declared, each data slot feeding the test of the same name.
 */
#include "common/DemoAccounts.h"
#include "common/EditRecordTestCase.h"
#include "common/ServerEvents.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/preferences/PreferencesModel.h"
#include "quickitems/image/ImageItem.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/highlights/HighligtsManager.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpRequest.h"
#include "tools/rights/RightsChecker.h"
#include "tools/widgets/WidgetsManager.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QThreadPool>

#include <QMetaEnum>

// The company preferences against the local service: one load whichever
// module answers last, the bulk rows a save sends (and those it leaves
// out), how a save ends with and without the service's report of the new
// configuration, and the values of the demo invoicing companies
// "Northwind Freight Lines" and "Northwind Brokerage" kept apart.
class TestPreferencesModel : public EditRecordTestCase
{
    Q_OBJECT

    uint freightLines = 0;
    // Both ids are looked up by name in initTestCase and are 0 until then. In the tests 0 is also
    // the company id of settings that belong to no single company, so an id left at 0 would turn a
    // per-company check into a different one.
    uint brokerage = 0;

    static ConfigurationManager *config() { return ConfigurationManager::getInstance(); }

    // Turns the text of a data row into the enum value by way of the meta-object, so the rows can
    // name settings as plain strings. The name has to match an enum key exactly: keyToValue gives
    // -1 for an unknown one, and the cast would pass that on. The temporary from toLatin1() lives
    // until the whole expression ends, so the pointer stays valid during the call.
    static ConfigurationManager::ConfigurationName nameOf(const QString &text)
    {
        return ConfigurationManager::ConfigurationName(
            QMetaEnum::fromType<ConfigurationManager::ConfigurationName>().keyToValue(
                text.toLatin1().constData()));
    }

    // The rows of the bulk saves since the last clear, oldest first.
    QVariantList bulkRows()
    {
        QVariantList rows;
        // Each logged body is itself a list of rows, so the bodies are joined into one flat list.
        // The order of the requests and of the rows in them is kept, which rowsInGroupOrder
        // depends on. A request with an empty list adds nothing here, so this can't tell it from
        // no request at all.
        for (const QVariant &body : saves(QStringLiteral("preferences/bulk")))
            rows.append(body.toList());
        return rows;
    }

    // Finds the first row with this name and company and gives an empty map when there is none,
    // which the tests read as "was not sent". A key without a companyId reads as 0 and so matches
    // company 0. Later duplicates go unnoticed, so tests that care about them also compare the
    // number of rows.
    static QVariantMap rowOf(const QVariantList &rows, const QString &name, uint companyId)
    {
        for (const QVariant &row : rows) {
            const QVariantMap key = row.toMap().value("key").toMap();
            if (key.value("name").toString() == name && key.value("companyId").toUInt() == companyId)
                return row.toMap();
        }
        return {};
    }

    // Saves and waits for the end of the save; the outcome in `ok`.
    static bool saveAndWait(PreferencesModel &model, bool *ok) { return save(model, ok); }

    // A PNG file of `size` bytes in `dir`.
    static QString pngFile(const QTemporaryDir &dir, const QString &name, int size)
    {
        // The length 8 is passed so that exactly the signature bytes are taken. The rest is
        // filler, so 100 asks for 8 signature bytes and 92 times 'p'. Only the start looks like a
        // PNG; the file is not a picture that could be decoded. A size below 8 gets no filler, the
        // written count then differs from it, and the result is an empty string.
        QByteArray bytes("\x89PNG\r\n\x1a\n", 8);
        bytes.append(QByteArray(size - bytes.size(), 'p'));
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != size)
            return QString();
        // The file is closed and its buffer flushed when `file` goes out of scope on return, so
        // the caller finds all the bytes on disk. An empty string means the file could not be
        // opened or fully written, and callers can test for it.
        return file.fileName();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // This slot takes the place of the inherited one, so the session set-up has to be called
        // explicitly, and before anything that uses server(), tenant() or an account.
        SessionTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
        // Tests deliver events to this process and wait for the managers to react, so the stream
        // has to be open before the first of them runs.
        QVERIFY(ServerEvents::waitForStream(server(), tenant()));
        freightLines
            = idByName(QStringLiteral("companies"), QStringLiteral("Northwind Freight Lines")).toUInt();
        brokerage = idByName(QStringLiteral("companies"), QStringLiteral("Northwind Brokerage")).toUInt();
        // A name that is not found converts to 0. Failing here makes Qt Test skip the tests, which
        // would otherwise compare against company 0 and fail in confusing ways.
        QVERIFY(freightLines);
        QVERIFY(brokerage);
    }

    // Each row picks one request path and either fails it with `status` or holds it back by
    // `delayMs`; zeros leave the service alone. An empty errorText means that no error signal may
    // come. Holding back one path by 400 ms at a time makes each module in turn the last to
    // answer.
    void loadEndsOnce_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<QString>("errorText");
        QTest::newRow("all answer") << QString() << 0 << 0 << QString();
        QTest::newRow("companies last") << "companies/list" << 0 << 400 << QString();
        QTest::newRow("highlights last") << "highlights" << 0 << 400 << QString();
        QTest::newRow("widgets last") << QStringLiteral("widgets") << 0 << 400 << QString();
        QTest::newRow("highlights fail")
            << "highlights" << 500 << 0 << "Could not load Highlights configuration!";
        QTest::newRow("widgets fail")
            << QStringLiteral("widgets") << 500 << 0 << "Could not load Widgets configuration!";
    }

    void loadEndsOnce()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(int, delayMs);
        QFETCH(QString, errorText);
        // The fault has to be armed before the load sends its requests. A status other than 0 wins
        // over a delay, and with both at 0 nothing is armed, as in the row "all answer".
        if (status)
            QVERIFY(server().armFault(path, status));
        else if (delayMs)
            QVERIFY(server().armDelay(path, delayMs));
        PreferencesModel model;
        QSignalSpy loaded(&model, &EditModel::loaded);
        QSignalSpy errors(&model, &EditModel::error);
        QVERIFY(load(model, QStringLiteral("0")));
        // One signal with the same argument is expected in the rows with a 500 as well: a failing
        // module does not keep the load from ending, it only shows through the error signal.
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(loaded.first().at(0).toBool(), false);
        if (errorText.isEmpty())
            QCOMPARE(errors.count(), 0);
        else
            QCOMPARE(errors.first().at(0).toString(), errorText);
        // The demo's main company is Freight Lines; every group shows it first.
        QCOMPARE(model.companyId(), freightLines);
        // The accounting, shop and BOL groups each hold a chosen company of their own. They start
        // out equal after a load and can then be switched separately, which the later tests make
        // use of.
        QCOMPARE(model.accountingInvoicingCompany(), freightLines);
        QCOMPARE(model.shopInvoicingCompany(), freightLines);
        QCOMPARE(model.bolInvoicingCompany(), freightLines);
        QCOMPARE(model.bolCity(), QStringLiteral("Chicago"));
        QVERIFY(model.settlementsShowArpm()); // stored as "true"
        QVERIFY(!model.invoiceNoticeForFactoring());
        // Freight Lines prints the demo logo; it has no factoring image.
        QTRY_VERIFY_WITH_TIMEOUT(model.invoiceCompanyLogo().startsWith("data:image/png;base64,iVBOR"), 10000);
        QCOMPARE(model.invoiceFactoringImage(), QString());

        // Pushed highlight and widget settings refresh without another load.
        QSignalSpy highlights(HighligtsManager::getInstance(), &HighligtsManager::loaded);
        QVERIFY(ServerEvents::deliver(server(), tenant(), 1002));
        // QSignalSpy::wait() only sees signals that come after it is called, and the push may
        // already have been handled during deliver(). The count is therefore looked at first;
        // waiting alone could time out on a signal that had come. The same form is used wherever a
        // push is awaited.
        QVERIFY(highlights.count() > 0 || highlights.wait(10000));
        QSignalSpy widgets(WidgetsManager::getInstance(), &WidgetsManager::loaded);
        QVERIFY(ServerEvents::deliver(server(), tenant(), 1003));
        QVERIFY(widgets.count() > 0 || widgets.wait(10000));
        QCOMPARE(loaded.count(), 1);
    }

    void noCompanyIdTakesTheFirstCompany()
    {
        const QVariant before = config()->getValue(ConfigurationManager::CompanyID);
        // The value has to be in place before the load, because that is when the model takes it
        // over.
        config()->setTemporaryValue(ConfigurationManager::CompanyID, QStringLiteral("0"), 0);
        PreferencesModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        // Put back right after the load and before the comparisons, so that a failed comparison
        // does not leave later tests with "0". The model still has to give 0 for companyId()
        // afterwards: it shows what it took at the load, not the present configuration.
        config()->setTemporaryValue(ConfigurationManager::CompanyID, before, 0);
        QCOMPARE(model.companyId(), 0u);
        QCOMPARE(model.companyName(), QStringLiteral("Northwind Freight Lines"));
        // The companies come by id; the first one the list gives is chosen.
        QVERIFY(model.accountingInvoicingCompany() != 0);
        QCOMPARE(model.accountingInvoicingCompany(), model.bolInvoicingCompany());
    }

    void companiesKeepTheirEdits()
    {
        PreferencesModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        QCOMPARE(model.invoiceNoticeForAssignment(),
            QStringLiteral("Remit to Northwind Freight Lines, PO Box 4410, Chicago IL"));
        const QString edited = QStringLiteral("Remit to Northwind Freight Lines, PO Box 4411, Chicago IL");
        model.setInvoiceNoticeForAssignment(edited);
        model.setBolCity(QStringLiteral("Cicero"));

        QSignalSpy enabled(&model, &EditModel::saveEnabled);
        // The company is set first and the fill comes second, since the fill takes no argument and
        // works on the company now chosen. Accounting and BOL each need their own pair of calls,
        // because switching one group leaves the other where it was.
        model.setAccountingInvoicingCompany(brokerage);
        model.fillCurrentAccountingValues();
        model.setBolInvoicingCompany(brokerage);
        model.fillCurrentBolValues();
        QCOMPARE(model.invoiceNoticeForAssignment(),
            QStringLiteral("Remit to Northwind Brokerage, 88 Harbor Dr, Milwaukee WI"));
        QVERIFY(model.invoiceNoticeForFactoring());
        QVERIFY(!model.settlementsShowArpm());
        QCOMPARE(model.bolCity(), QStringLiteral("Milwaukee"));
        // Freight Lines' edits wait unsaved: the window stays modified.
        QCOMPARE(enabled.count(), 0);

        model.setAccountingInvoicingCompany(freightLines);
        model.fillCurrentAccountingValues();
        // The typed text comes back and not the stored one, so the model must hold unsaved edits
        // per company and not just for the one on show.
        QCOMPARE(model.invoiceNoticeForAssignment(), edited);
        QVERIFY(model.settlementsShowArpm());

        bool ok = false;
        QVERIFY(saveAndWait(model, &ok));
        QVERIFY2(ok, qPrintable(model.errorText()));
        // At this save accounting shows Freight Lines again while BOL still shows Brokerage. Both
        // edits still have to go out under the Freight Lines id, so the rows can't simply be built
        // from the values and companies now on show. Brokerage was only looked at and must get no
        // row.
        const QVariantList rows = bulkRows();
        QCOMPARE(rowOf(rows, "InvoiceCompanyNotice", freightLines).value("value").toString(), edited);
        QCOMPARE(
            rowOf(rows, "BolMailingCity", freightLines).value("value").toString(), QStringLiteral("Cicero"));
        QVERIFY(rowOf(rows, "InvoiceCompanyNotice", brokerage).isEmpty());
        QVERIFY(rowOf(rows, "BolMailingCity", brokerage).isEmpty());
        // The switch stored as "true" is still on and is not written over.
        QVERIFY(rowOf(rows, "SettlementsShowArpm", freightLines).isEmpty());

        // A fresh model has none of the first one's unsaved state, so what it shows here has gone
        // through the save.
        PreferencesModel again;
        QVERIFY(load(again, QStringLiteral("0")));
        QCOMPARE(again.invoiceNoticeForAssignment(), edited);
        QCOMPARE(again.bolCity(), QStringLiteral("Cicero"));
        QVERIFY(again.settlementsShowArpm());
    }

    void switchWithoutEditsIsNotModified()
    {
        PreferencesModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        QSignalSpy enabled(&model, &EditModel::saveEnabled);
        model.setAccountingInvoicingCompany(brokerage);
        model.fillCurrentAccountingValues();
        // The counterpart of companiesKeepTheirEdits: with nothing edited, the switch emits
        // saveEnabled(false) exactly once. With edits waiting there is no signal at all, which is
        // why the other tests take a count of 0 to mean that the window stays modified.
        QCOMPARE(enabled.count(), 1);
        QCOMPARE(enabled.first().at(0).toBool(), false);
    }

    void switchBackAndForthSendsNothing()
    {
        PreferencesModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        model.setAccountingInvoicingCompany(brokerage);
        model.fillCurrentAccountingValues();
        model.setAccountingInvoicingCompany(freightLines);
        model.fillCurrentAccountingValues();
        // These two groups are left on Brokerage, unlike accounting, which is switched back. The
        // save thus also runs while a group shows another company than the one it was loaded with,
        // and that alone must not produce rows.
        model.setShopInvoicingCompany(brokerage);
        model.fillCurrentShopAccountsValues();
        model.setBolInvoicingCompany(brokerage);
        model.fillCurrentBolValues();
        bool ok = false;
        QVERIFY(saveAndWait(model, &ok));
        QVERIFY(ok);
        // Switches never stored stay unstored while they are off.
        QCOMPARE(QJsonDocument::fromVariant(bulkRows()).toJson(QJsonDocument::Compact), QByteArray("[]"));
    }

    void switchKeepsTheOtherTabsEdits()
    {
        PreferencesModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        // Edited before the spy is made, in a setting that has nothing to do with the invoicing
        // company. The switch recomputes whether anything is modified, and it must count this edit
        // too.
        model.setUseWireCodes(!model.useWireCodes());
        QSignalSpy enabled(&model, &EditModel::saveEnabled);
        model.setAccountingInvoicingCompany(brokerage);
        model.fillCurrentAccountingValues();
        QCOMPARE(enabled.count(), 0);
        // Flipping the switch a second time takes that edit back, so the typed template below is
        // the only thing left unsaved. The second company switch must find it as well.
        model.setUseWireCodes(!model.useWireCodes());
        model.setTemplateDriverGroup(QStringLiteral("Typed, not stored"));
        model.setAccountingInvoicingCompany(freightLines);
        model.fillCurrentAccountingValues();
        QCOMPARE(enabled.count(), 0);
    }

    void windowSaveStoresTypedTemplates()
    {
        PreferencesModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        QVERIFY(!model.templateDriverGroupModified());
        const QString text = QStringLiteral("Settlement {{number}} is ready.");
        model.setTemplateDriverGroup(text);
        QVERIFY(model.templateDriverGroupModified());
        // Each template has its own modified flag, so typing in the driver template must not mark
        // the order template, and the save below must send only the first.
        QVERIFY(!model.templateOrderGroupModified());
        QSignalSpy saved(&model, &EditModel::saved);
        bool ok = false;
        QVERIFY(saveAndWait(model, &ok));
        QVERIFY2(ok, qPrintable(model.errorText()));
        // The save includes a template, yet it has to end with a single saved signal and not one
        // for each thing it stores.
        QCOMPARE(saved.count(), 1);
        QCOMPARE(rowOf(bulkRows(), "TemplateDriverSettlement", 0).value("value").toString(), text);
        QVERIFY(rowOf(bulkRows(), "TemplateOrderPickup", 0).isEmpty());
        QVERIFY(!model.templateDriverGroupModified());
        QVERIFY(!model.templateDriverGroupBusy());
    }

    void flagTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("on");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("true") << "true" << true;
        QTest::newRow("TRUE") << "TRUE" << true;
        QTest::newRow("False") << "False" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("word") << "yes" << false;
        // 4294967296 is 2^32, one more than a 32-bit unsigned number can hold. It counts as off
        // although it is not zero, as does any other text in these rows that is neither "1" nor a
        // spelling of "true".
        QTest::newRow("out of range") << "4294967296" << false;
    }

    void flagTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, on);
        QCOMPARE(PreferenceValues::fromText(PreferenceValues::ValueKind::Flag, text).toBool(), on);
    }

    void saveRows_data()
    {
        QTest::addColumn<QString>("stored"); // configuration name set before the load ("" none)
        QTest::addColumn<QString>("storedText");
        QTest::addColumn<bool>("perCompany"); // stored and expected under Freight Lines
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("name"); // the row expected ("" none)
        QTest::addColumn<QVariant>("sent");

        // The edit sets the value that is already stored, only written differently: a true flag
        // against the text "true", and against "1" in the next row. Values have to be compared by
        // meaning, because a plain text comparison could send a row that changes nothing.
        QTest::newRow("bool stays true over \"true\"")
            << "OrderBolPodRequired"
            << "true" << false << "orderBolPodRequired" << QVariant(true) << "" << QVariant();
        QTest::newRow("bool stays true over \"1\"")
            << "OrderSealNumberRequired"
            << "1" << false << "orderSealNumberRequired" << QVariant(true) << "" << QVariant();
        // A flag of the whole service is sent as a bool. The per-company flags further down are
        // sent as the texts "0" and "1", so the two kinds can't share one conversion.
        QTest::newRow("bool changed") << "TrailerNotRequired"
                                      << "0" << false << "orderDispatchWithoutTrailer" << QVariant(true)
                                      << "TrailerNotRequired" << QVariant(true);
        QTest::newRow("5 over \"5\"") << "ShopMargin"
                                      << "5" << false << "shopMargin" << QVariant(5.0) << "" << QVariant();
        QTest::newRow("number changed")
            << "ShopTaxRate"
            << "5" << false << "shopTaxRate" << QVariant(7.25) << "ShopTaxRate" << QVariant(7.25);
        QTest::newRow("text changed")
            << ""
            << "" << false << "rcCity" << QVariant("Joliet") << "RCCity" << QVariant("Joliet");
        QTest::newRow("company flag off as \"0\"") << "SettlementsHideRate"
                                                   << "1" << true << "settlementsHideRate" << QVariant(false)
                                                   << "SettlementsHideRate" << QVariant("0");
        QTest::newRow("company flag on as \"1\"") << "SettlementsHideTractor"
                                                  << "0" << true << "settlementsHideTractor" << QVariant(true)
                                                  << "SettlementsHideTractor" << QVariant("1");
        // Account id 0 stands for no account and has to be sent as an empty text. With "12"
        // stored, the row expected is "" and not "0".
        QTest::newRow("account id 0 as empty") << "ShopPartsIncomeAccount"
                                               << "12" << true << "shopPartsIncomeAccountId" << QVariant(0u)
                                               << "ShopPartsIncomeAccount" << QVariant("");
        // The property can be set and the save succeeds, but no row may go out for this account.
        // administratorSettingsForTheOperator sets the same property under another account and
        // does get its row.
        QTest::newRow("administrator setting left out")
            << "HideShop"
            << "0" << false << "hideShop" << QVariant(true) << "" << QVariant();
    }

    void saveRows()
    {
        QFETCH(QString, stored);
        QFETCH(QString, storedText);
        QFETCH(bool, perCompany);
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        QFETCH(QString, name);
        QFETCH(QVariant, sent);
        const uint company = perCompany ? freightLines : 0;
        // Stored before the model is made, since the load takes its starting values from the
        // configuration. The same `company` is used below to look up the sent row, so a row stored
        // under Freight Lines must also be sent under Freight Lines.
        if (!stored.isEmpty())
            config()->setTemporaryValue(nameOf(stored), storedText, company);
        PreferencesModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        // setProperty() gives false for a name that is not a declared property, even though it
        // then adds a dynamic one. The check keeps a misspelt data row from passing as "nothing
        // was sent".
        QVERIFY(model.setProperty(property.toLatin1().constData(), value));
        bool ok = false;
        QVERIFY(saveAndWait(model, &ok));
        QVERIFY2(ok, qPrintable(model.errorText()));
        const QVariantList rows = bulkRows();
        if (name.isEmpty()) {
            QVERIFY2(rows.isEmpty(), qPrintable(QJsonDocument::fromVariant(rows).toJson()));
            return;
        }
        // The count comes before the look-up, so a correct row in the company of unwanted ones
        // still fails. The message of the next check prints the rows that were sent.
        QCOMPARE(rows.size(), 1);
        const QVariantMap row = rowOf(rows, name, company);
        QVERIFY2(!row.isEmpty(), qPrintable(QJsonDocument::fromVariant(rows).toJson()));
        QCOMPARE(row.value("value"), sent);
    }

    void unchangedSavesNothing()
    {
        PreferencesModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        bool ok = false;
        QVERIFY(saveAndWait(model, &ok));
        QVERIFY(ok);
        // Asks the log and not bulkRows(), because no request at all is wanted: a request with an
        // empty list would look the same in bulkRows().
        QVERIFY(server().requestLog(QStringLiteral("preferences/bulk")).isEmpty());
    }

    void rowsInGroupOrder()
    {
        PreferencesModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        // The setters are called in exactly the reverse of the order expected below. Rows sent in
        // the order of editing would therefore come out as InvoiceDirectNotice first and fail.
        model.setInvoiceDirectNotice(QStringLiteral("Direct billing by Northwind"));
        model.setBolEmail(QStringLiteral("bol@northwind.example.com"));
        model.setShopTaxCode(QStringLiteral("IL-TAX"));
        model.setRcZip(QStringLiteral("60661"));
        bool ok = false;
        QVERIFY(saveAndWait(model, &ok));
        QVERIFY2(ok, qPrintable(model.errorText()));
        QStringList names;
        for (const QVariant &row : bulkRows())
            names.append(row.toMap().value("key").toMap().value("name").toString());
        QCOMPARE(names, QStringList({ "RCZip", "ShopTaxCode", "BolEmail", "InvoiceDirectNotice" }));
    }

    void failedSaveAndStrayReports()
    {
        PreferencesModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        QSignalSpy saved(&model, &EditModel::saved);
        // A report nobody awaits counts for nothing.
        QVERIFY(ServerEvents::deliver(server(), tenant(), 1001));
        QCOMPARE(saved.count(), 0);

        model.setRcState(QStringLiteral("WI"));
        // The fault holds for one request only, so the second save below goes through without
        // anything being disarmed. The body's message is what the model has to show as its error
        // text.
        QVERIFY(server().armFault(QStringLiteral("preferences/bulk"), 500, 1,
            { { "body", QVariantMap { { "message", "Preferences are read-only today." } } } }));
        // Starts as true so that the check for false proves the save has written the outcome.
        // Where success is expected, the tests start from false for the same reason.
        bool ok = true;
        QVERIFY(saveAndWait(model, &ok));
        QVERIFY(!ok);
        QCOMPARE(model.errorText(), QStringLiteral("Preferences are read-only today."));
        // A report after the failed request ends nothing.
        QVERIFY(ServerEvents::deliver(server(), tenant(), 1001));
        // A failed save emits saved once too, so this counts saves that ended and not saves that
        // worked. It must still be 1 after the stray report and become 2 only with the next save.
        QCOMPARE(saved.count(), 1);

        // The next save ends with the service's own report.
        QVERIFY(saveAndWait(model, &ok));
        QVERIFY2(ok, qPrintable(model.errorText()));
        QCOMPARE(saved.count(), 2);
        // Read straight after the save without waiting again, so a successful save may end only
        // once the configuration holds the new value.
        QCOMPARE(config()->getValue(ConfigurationManager::RCState).toString(), QStringLiteral("WI"));
    }

    void noReportEndsTheSaveAfterAWhile()
    {
        PreferencesModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        model.setRcFaxNumber(QStringLiteral("312-555-0199"));
        // The answer comes, the report of the new configuration never does.
        QVERIFY(server().armFault(
            QStringLiteral("preferences/bulk"), 200, 1, { { "body", QVariantMap { { "success", true } } } }));
        bool ok = false;
        // The save must end without the report, and as a success: the missing report is not
        // treated as a failure, since the request itself was answered with 200.
        QVERIFY(saveAndWait(model, &ok));
        QVERIFY2(ok, qPrintable(model.errorText()));
    }

    void administratorSettingsForTheOperator()
    {
        QVERIFY(signInAs(DemoAccounts::serviceOperator));
        QCOMPARE(RightsChecker::getInstance()->getUserId(), 0u);
        PreferencesModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        QVERIFY(!model.hideShop());
        model.setHideShop(true);
        bool ok = false;
        QVERIFY(saveAndWait(model, &ok));
        QVERIFY2(ok, qPrintable(model.errorText()));
        QCOMPARE(rowOf(bulkRows(), "HideShop", 0).value("value"), QVariant(true));
        // The row carries the bool true, while the configuration gives the setting back as the
        // text "1". Both forms have to be read as on.
        QCOMPARE(config()->getValue(ConfigurationManager::HideShop).toString(), QStringLiteral("1"));
        // Switched off and saved while the operator is still signed in, because the
        // administrator's own save would leave this setting out. Only then does the test go back
        // to the admin account, which the other tests take for granted.
        model.setHideShop(false);
        QVERIFY(saveAndWait(model, &ok));
        QVERIFY(ok);
        QVERIFY(signInAs(DemoAccounts::admin));
    }

    void serviceRefusals_data()
    {
        QTest::addColumn<QByteArray>("account");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QVariantList>("rows");
        QTest::addColumn<int>("status");
        // Builds a row in the same shape the model sends: a key made of name and company, and a
        // value beside it.
        const auto row = [](const char *name, const QVariant &company, const QVariant &value) {
            return QVariantMap { { "key", QVariantMap { { "name", name }, { "companyId", company } } },
                { "value", value } };
        };
        const QString preferences = QStringLiteral("preferences");
        const QVariantMap widget { { "name", "Dispatch" }, { "active", true }, { "userTypes", "1,9" } };
        // The widget's name is a known one, which leaves the 9 in "1,9" as the reason for the
        // refusal. One unknown type is enough to turn the request down, although 1 is accepted
        // elsewhere.
        QTest::newRow("user type 9") << QByteArray(DemoAccounts::admin) << QStringLiteral("widgets")
                                     << QVariantList { widget } << 400;
        QTest::newRow("unknown widget") << QByteArray(DemoAccounts::admin) << QStringLiteral("widgets")
                                        << QVariantList { QVariantMap { { "name", "Weather" },
                                               { "active", true }, { "userTypes", "1" } } }
                                        << 400;
        QTest::newRow("unknown name") << QByteArray(DemoAccounts::admin) << preferences
                                      << QVariantList { row("ServerHost", 0, "x") } << 400;
        QTest::newRow("another tenant's company") << QByteArray(DemoAccounts::admin) << preferences
                                                  << QVariantList { row("BolEmail", 999999, "x") } << 400;
        QTest::newRow("list value") << QByteArray(DemoAccounts::admin) << preferences
                                    << QVariantList { row("RCCity", 0, QVariantList { 1 }) } << 400;
        // The rows with 400 have something wrong in their content. This one and the next are well
        // formed and get 403, because the account may not set that name, or may not set
        // preferences at all.
        QTest::newRow("administrator name") << QByteArray(DemoAccounts::admin) << preferences
                                            << QVariantList { row("HideShop", 0, true) } << 403;
        QTest::newRow("not an administrator") << QByteArray(DemoAccounts::manager) << preferences
                                              << QVariantList { row("RCCity", 0, "Joliet") } << 403;
    }

    void serviceRefusals()
    {
        QFETCH(QByteArray, account);
        QFETCH(QString, path);
        QFETCH(QVariantList, rows);
        QFETCH(int, status);
        QVERIFY(signInAs(account.constData()));
        const QString city = config()->getValue(ConfigurationManager::RCCity).toString();
        HttpRequest request;
        QSignalSpy done(&request, &HttpRequest::finished);
        // Sent without a model, since a model would not build such rows; it leaves out HideShop
        // for this account, for example. This way it is the service's own refusal that is tested.
        request.postBulk(path, rows);
        QVERIFY(done.wait(10000));
        const HttpResult result = done.first().at(0).value<HttpResult>();
        // Back to the admin before the comparisons, so that a failed one does not leave another
        // account signed in for the tests that follow. It also means the city is compared as the
        // admin sees it after a new sign-in.
        QVERIFY(signInAs(DemoAccounts::admin));
        QCOMPARE(result.status, status);
        QVERIFY(!result.errorText.isEmpty());
        QCOMPARE(config()->getValue(ConfigurationManager::RCCity).toString(), city);
    }

    void initialOrderId()
    {
        PreferencesModel model;
        QSignalSpy errors(&model, &EditModel::error);
        model.updateInitialOrderId(1);
        QVERIFY(errors.wait(10000));
        QVERIFY2(errors.first().at(0).toString().contains("exist already"),
            qPrintable(errors.first().at(0).toString()));

        model.updateInitialOrderId(900000);
        // The log holds the refused request first, so the answer to the second one is read only
        // when there are exactly two entries. Until then the result is 0, and the polling below
        // goes on.
        const auto answered = [this] {
            const QVariantList log = server().requestLog(QStringLiteral("preferences/default-order-id"));
            return log.size() == 2 ? log.last().toMap().value("status").toInt() : 0;
        };
        QTRY_COMPARE_WITH_TIMEOUT(answered(), 200, 10000);
        QCOMPARE(errors.count(), 1);
        // The next order created must get the new number itself as its id, 900000 and not 900001.
        QCOMPARE(add("orders", { { "orderNumber", "PREF-900000" } }), 900000);
    }

    void widgetRows()
    {
        PreferencesModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        // Administrator, Shop User and Trial go in the models' own order.
        model.dailyGrossWidgetModel()->setCheckedValues(QList<QVariant> { 4, 5, 6 });
        model.setDailyGrossWidgetActive(true);
        model.topTenRoutesWidgetModel()->setCheckedValues(QList<QVariant> {});
        model.setTopTenRoutesWidgetActive(false);
        // Watched from before the save, because the service's report can arrive while saveAndWait
        // is still running.
        QSignalSpy pushed(WidgetsManager::getInstance(), &WidgetsManager::loaded);
        bool ok = false;
        QVERIFY(saveAndWait(model, &ok));
        QVERIFY2(ok, qPrintable(model.errorText()));
        const QVariantList bodies = saves(QStringLiteral("widgets/bulk"));
        // All widgets go out in one request, in a fixed order. The seven names below are expected
        // even though only two widgets were edited.
        QCOMPARE(bodies.size(), 1);
        QStringList names;
        QVariantMap dailyGross;
        QVariantMap topTenRoutes;
        for (const QVariant &row : bodies.first().toList()) {
            names.append(row.toMap().value("name").toString());
            if (names.last() == "DailyGross")
                dailyGross = row.toMap();
            if (names.last() == "TopTenRoutes")
                topTenRoutes = row.toMap();
        }
        QCOMPARE(names,
            QStringList({ "DriversAndEquipment", "Dispatch", "Orders", "QuickAccess", "DailyGross",
                "TopTenRoutes", "TopTenCustomers" }));
        QCOMPARE(dailyGross.value("userTypes").toString(), QStringLiteral("4,6,5"));
        QCOMPARE(dailyGross.value("active").toBool(), true);
        QCOMPARE(topTenRoutes.value("userTypes").toString(), QString());
        // toString() gives an empty text for a missing key too, so the check above can't tell "no
        // roles" from "not sent". The key has to be there for the service to learn that the list
        // was emptied.
        QVERIFY(topTenRoutes.contains("userTypes"));
        // The service reports the new widgets; the page takes them back.
        QVERIFY(pushed.count() > 0 || pushed.wait(10000));
        QCOMPARE(WidgetsManager::getInstance()->rolesToString(
                     WidgetsManager::getInstance()->userRoles("DailyGross")),
            QStringLiteral("4,6,5"));
        QVERIFY(!model.topTenRoutesWidgetActive());
    }

    void twoFailuresJoined()
    {
        PreferencesModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        model.setRcEmail(QStringLiteral("rates@northwind.example.com"));
        QVERIFY(server().armFault(QStringLiteral("preferences/bulk"), 500, 1,
            { { "body", QVariantMap { { "message", "Settings not stored." } } } }));
        // No widget is edited here, so this message can only turn up because a save sends the
        // widgets along in any case. The two requests fail separately, and the save has to report
        // both.
        QVERIFY(server().armFault(QStringLiteral("widgets/bulk"), 500, 1,
            { { "body", QVariantMap { { "message", "Widgets not stored." } } } }));
        bool ok = true;
        QVERIFY(saveAndWait(model, &ok));
        QVERIFY(!ok);
        QStringList lines = model.errorText().split(QLatin1Char('\n'));
        // The two requests may be answered in either order, so the lines are sorted before they
        // are compared.
        lines.sort();
        QCOMPARE(lines, QStringList({ "Settings not stored.", "Widgets not stored." }));
    }

    void defaultTemplateSendsNothing()
    {
        PreferencesModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        QSignalSpy changed(&model, &PreferencesModel::templateOrderGroupChanged);
        model.setTemplateOrderGroupId(0);
        model.fillTemplateOrderGroup(0);
        model.saveOrderGroupTemplate();
        // The three calls together give one change signal and no request: group id 0 stands for
        // the default template, which is not read from the group list, and an unedited text is not
        // saved.
        QCOMPARE(changed.count(), 1);
        QVERIFY(server().requestLog(QStringLiteral("order-groups/list")).isEmpty());
        QVERIFY(server().requestLog(QStringLiteral("preferences/bulk")).isEmpty());
    }

    void groupTemplates()
    {
        const uint retail = idByName(QStringLiteral("order-groups"), QStringLiteral("Retail")).toUInt();
        QVERIFY(retail);
        PreferencesModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        QSignalSpy changed(&model, &PreferencesModel::templateOrderGroupChanged);
        model.setTemplateOrderGroupId(retail);
        model.fillTemplateOrderGroup(retail);
        QTRY_COMPARE_WITH_TIMEOUT(model.templateOrderGroup(),
            QStringLiteral(
                "Retail {{#loadNumber}}load {{loadNumber}}{{/loadNumber}}{{^loadNumber}}order "
                "{{orderNumber}}{{/loadNumber}}: dock appointment {{pickupDate}} in {{pickupCity}}."),
            10000);

        // Puts the default text in the editor while the Retail group stays chosen. The next save
        // therefore still goes to the group.
        model.setDefaultOrderGroupTemplate();
        QTRY_VERIFY_WITH_TIMEOUT(
            model.templateOrderGroup().startsWith(
                "{{#loadNumber}}Load {{loadNumber}}{{/loadNumber}}{{^loadNumber}}Order {{orderNumber}}"
                "{{/loadNumber}}: pick up"),
            10000);

        // Saved to the group, the configuration stays as it was.
        const QString retailText = QStringLiteral("Retail load {{orderNumber}} at {{pickupCity}}.");
        model.setTemplateOrderGroup(retailText);
        changed.clear();
        // The chosen group id decides where the text goes. With Retail's id it is sent to that
        // group as orderPickupTemplate; with 0, further down, it becomes the TemplateOrderPickup
        // row of the bulk save.
        model.saveOrderGroupTemplate();
        QVERIFY(changed.wait(10000));
        QCOMPARE(saves("order-groups/" + QString::number(retail)),
            QVariantList({ QVariantMap { { "orderPickupTemplate", retailText } } }));
        QVERIFY(server().requestLog(QStringLiteral("preferences/bulk")).isEmpty());

        // Saved as the default, the running program uses it at once.
        const QString defaultText = QStringLiteral("Pickup {{orderNumber}} on {{pickupDate}}.");
        model.setTemplateOrderGroupId(0);
        model.setTemplateOrderGroup(defaultText);
        changed.clear();
        model.saveOrderGroupTemplate();
        // The configuration is read right after this signal with no further waiting, so the signal
        // may come only when the new default is already in place.
        QVERIFY(changed.wait(10000));
        QCOMPARE(rowOf(bulkRows(), "TemplateOrderPickup", 0).value("value").toString(), defaultText);
        QCOMPARE(config()->getStringValue(ConfigurationManager::TemplateOrderPickup, 0), defaultText);
    }

    void olderTemplateFillIsDropped()
    {
        const uint retail = idByName(QStringLiteral("order-groups"), QStringLiteral("Retail")).toUInt();
        const uint grain = idByName(QStringLiteral("order-groups"), QStringLiteral("Grain")).toUInt();
        PreferencesModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        // Grain's template is expected to show as an empty text. Without some other text
        // beforehand, the wait for the empty one would be over before any answer had come.
        model.setTemplateOrderGroup(QStringLiteral("typed"));
        // Only the first list request is held back, so Grain's answer overtakes Retail's. The
        // model has to go by the latest fill and not by the latest answer.
        QVERIFY(server().armDelay(QStringLiteral("order-groups/list"), 500));
        model.setTemplateOrderGroupId(retail);
        model.fillTemplateOrderGroup(retail); // answered late
        model.setTemplateOrderGroupId(grain);
        model.fillTemplateOrderGroup(grain); // Grain has no template of its own
        QTRY_COMPARE_WITH_TIMEOUT(model.templateOrderGroup(), QString(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(server().armedFaults().isEmpty(), 10000);
        // Once the late answer is in, the next fill is the first to change the text.
        QSignalSpy changed(&model, &PreferencesModel::templateOrderGroupChanged);
        model.setTemplateOrderGroupId(retail);
        model.fillTemplateOrderGroup(retail);
        // Had the late Retail answer been taken, its text would already be showing, this fill
        // would change nothing, and the wait would time out.
        QVERIFY(changed.wait(10000));
        QVERIFY(model.templateOrderGroup().startsWith("Retail "));
    }

    void failedTemplateFillSavesNothing()
    {
        const uint retail = idByName(QStringLiteral("order-groups"), QStringLiteral("Retail")).toUInt();
        PreferencesModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        QVERIFY(server().armFault(QStringLiteral("order-groups/list"), 500, 1,
            { { "body", QVariantMap { { "message", "Groups are resting." } } } }));
        QSignalSpy errors(&model, &EditModel::error);
        model.setTemplateOrderGroupId(retail);
        model.fillTemplateOrderGroup(retail);
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.first().at(0).toString(), QStringLiteral("Groups are resting."));
        QCOMPARE(model.templateOrderGroup(), QString());
        QSignalSpy changed(&model, &PreferencesModel::templateOrderGroupChanged);
        // The failed fill has left the text empty. Saving it would wipe the group's own template,
        // so the save must send nothing, yet it still emits the change signal once.
        model.saveOrderGroupTemplate();
        QCOMPARE(changed.count(), 1);
        QVERIFY(saves("order-groups/" + QString::number(retail)).isEmpty());
    }

    void imageUploads_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("sent");
        // The limit is 50 * 1024 = 51200 bytes and is itself allowed; one byte more is refused
        // before anything is sent.
        QTest::newRow("51200 bytes pass") << 51200 << true;
        QTest::newRow("51201 bytes refused") << 51201 << false;
    }

    void imageUploads()
    {
        QFETCH(int, size);
        QFETCH(bool, sent);
        QTemporaryDir dir;
        const QString path = pngFile(dir, "freight-lines.png", size);
        QVERIFY(!path.isEmpty());
        PreferencesModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        const QString endpoint = model.getConfigImageEndpoint(PreferencesModel::ConfigFile::CompanyLogo);
        QCOMPARE(endpoint, "companies/" + QString::number(freightLines) + "/config-files/company-logo");
        QSignalSpy errors(&model, &EditModel::error);
        model.addConfigImage(PreferencesModel::ConfigFile::CompanyLogo, path);
        if (!sent) {
            // The size is checked during the call itself, so the error is there without waiting
            // and the log holds no upload.
            QCOMPARE(errors.count(), 1);
            QCOMPARE(errors.first().at(0).toString(), QStringLiteral("File size must be less than 50 Kb!"));
            QVERIFY(saves(endpoint).isEmpty());
            return;
        }
        // The load's own fetch of the logo it had may answer first (on a
        // busy machine, after the upload began): the picture shown is the
        // one uploaded once the upload answers, and stays so.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString uploaded = QString::fromLatin1(ImageItem::base64Image(file.readAll()));
        QTRY_COMPARE_WITH_TIMEOUT(model.invoiceCompanyLogo(), uploaded, 10000);
        // Waits until no request is under way, then compares again: an answer to the load's own
        // fetch arriving after the upload's must not have replaced the picture.
        QTRY_VERIFY_WITH_TIMEOUT(HttpRequest::sendsInFlight().isEmpty(), 10000);
        QCOMPARE(model.invoiceCompanyLogo(), uploaded);
        QVariantList log;
        // The log of this path also holds the GET requests that fetch the picture, so only the
        // POST entries are counted.
        for (const QVariant &entry : server().requestLog(endpoint))
            if (entry.toMap().value("method").toString() == "POST")
                log.append(entry);
        QCOMPARE(log.size(), 1);
        // The service learns the file's own name, not where it lies here.
        QCOMPARE(log.first().toMap().value("parts").toList().first().toMap().value("filename").toString(),
            QStringLiteral("freight-lines.png"));

        // A later upload the service refuses keeps the picture shown.
        const QString shown = model.invoiceCompanyLogo();
        QVERIFY(
            server().armFault(endpoint, 500, 1, { { "body", QVariantMap { { "message", "Disk full." } } } }));
        // 100 bytes are far below the limit, so the refusal comes from the service. The fault is
        // armed only after the earlier requests have ended; a fetch still under way could
        // otherwise use it up.
        model.addConfigImage(PreferencesModel::ConfigFile::CompanyLogo, pngFile(dir, "other.png", 100));
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.last().at(0).toString(), QStringLiteral("Disk full."));
        QCOMPARE(model.invoiceCompanyLogo(), shown);

        // Another window reads it back from the service.
        PreferencesModel again;
        // Made before the load, because the picture is fetched on its own and may come before or
        // after the load ends.
        QSignalSpy fetched(&again, &PreferencesModel::invoiceCompanyLogoChanged);
        QVERIFY(load(again, QStringLiteral("0")));
        QVERIFY(fetched.count() > 0 || fetched.wait(10000));
        QCOMPARE(again.invoiceCompanyLogo(), shown);
    }

    // The fetch of the picture, sent with the values, fails only after the
    // user has uploaded another: the upload's picture stays on the page.
    void lateFetchKeepsTheUploadedPicture()
    {
        QTemporaryDir dir;
        const QString path = pngFile(dir, "late-logo.png", 4096);
        QVERIFY(!path.isEmpty());
        const QString endpoint = QStringLiteral("companies/%1/config-files/company-logo").arg(freightLines);
        // Serves one request only. The load's fetch takes it, so the upload that follows on the
        // same path is answered normally and overtakes it.
        QVERIFY(
            server().armFault(endpoint, 500, 1,
                { { "delayMs", 1500 }, { "body", QVariantMap { { "message", "Pictures are resting." } } } })
            > 0);
        PreferencesModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        QCOMPARE(model.getConfigImageEndpoint(PreferencesModel::ConfigFile::CompanyLogo), endpoint);
        bool fetched = false;
        const QMetaObject::Connection fetches = connect(HttpManager::instance()->getRestManager(),
            &QNetworkAccessManager::finished, this, [&](QNetworkReply *reply) {
                // Once true it stays true; later replies must not reset it. Only a finished GET on
                // this path counts, since the upload uses the same address with POST.
                fetched = fetched
                    || (reply->operation() == QNetworkAccessManager::GetOperation
                        && reply->url().path().endsWith(endpoint));
            });
        model.addConfigImage(PreferencesModel::ConfigFile::CompanyLogo, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString uploaded = QString::fromLatin1(ImageItem::base64Image(file.readAll()));
        QTRY_COMPARE_WITH_TIMEOUT(model.invoiceCompanyLogo(), uploaded, 10000);
        // The delayed fetch arrives, is read on the pool, and is dropped.
        QTRY_VERIFY_WITH_TIMEOUT(fetched, 10000);
        // The lambda refers to the local `fetched`, so it has to be disconnected before this
        // function ends; its context object, the test itself, lives on.
        disconnect(fetches);
        // The picture is worked on in a pool thread and the result comes back through the event
        // loop. The pool is drained first and the queued events after that; comparing sooner could
        // pass before the late answer had had its chance to do harm.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(model.invoiceCompanyLogo(), uploaded);
    }

    void imageFetchFailures()
    {
        PreferencesModel model;
        QSignalSpy errors(&model, &EditModel::error);
        // Brokerage has no pictures: 404 is no error. A 500 is.
        // Armed for Brokerage's picture alone: the first company's pictures,
        // which the load fetches too, may be asked for after the fault is armed.
        QVERIFY(server().armFault(QStringLiteral("companies/%1/config-files/direct-invoice-logo").arg(brokerage), 500, 1,
            { { "body", QVariantMap { { "message", "Pictures are resting." } } } }));
        QVERIFY(load(model, QStringLiteral("0")));
        model.setAccountingInvoicingCompany(brokerage);
        model.fillCurrentAccountingValues();
        // Three pictures are asked for under Brokerage's id. One is answered with the armed 500
        // and the other two with 404, so exactly one error is expected afterwards.
        QTRY_COMPARE_WITH_TIMEOUT(
            server().requestLog(QStringLiteral("companies/%1/config-files/*").arg(brokerage)).size(), 3,
            10000);
        QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, 10000);
        QCOMPARE(errors.first().at(0).toString(), QStringLiteral("Pictures are resting."));
        QCOMPARE(model.invoiceFactoringImage(), QString());
    }

    void companySwitchMidFetch()
    {
        const QString freightLogo
            = QStringLiteral("companies/%1/config-files/company-logo").arg(freightLines);
        const QString brokerageFiles = QStringLiteral("companies/%1/config-files/*").arg(brokerage);
        // Keeps the logo asked for by the load under way while the company is switched, so its
        // answer belongs to a company no longer shown.
        QVERIFY(server().armDelay(freightLogo, 500));
        PreferencesModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        model.setAccountingInvoicingCompany(brokerage);
        model.fillCurrentAccountingValues();
        // Freight Lines' logo comes after the switch and is dropped.
        const auto answered = [this](const QString &path, int count) {
            int done = 0;
            for (const QVariant &entry : server().requestLog(path))
                done += entry.toMap().value("status").toInt() > 0;
            return done >= count;
        };
        QTRY_VERIFY_WITH_TIMEOUT(answered(freightLogo, 1), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(answered(brokerageFiles, 3), 10000);
        // One more answer from the service after the late one has been read.
        HttpRequest probe;
        QSignalSpy probed(&probe, &HttpRequest::finished);
        probe.get(freightLogo);
        QVERIFY(probed.wait(10000));
        QCOMPARE(model.invoiceCompanyLogo(), QString());
    }

    // Without a chosen company nothing is fetched; choosing or deleting a
    // picture is not silently dropped: the service's refusal is shown.
    void noCompanySaysWhyNoImageIsKept()
    {
        // This model is never loaded, so its company is still 0 and the endpoint is built with
        // that id.
        PreferencesModel model;
        QSignalSpy errors(&model, &EditModel::error);
        QCOMPARE(model.getConfigImageEndpoint(PreferencesModel::ConfigFile::CompanyLogo),
            QStringLiteral("companies/0/config-files/company-logo"));
        model.fillCurrentAccountingValues();
        QVERIFY(server().requestLog(QStringLiteral("companies/*")).isEmpty());
        model.deleteConfigImage(PreferencesModel::ConfigFile::InvoiceDirectImage);
        QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, 10000);
        QCOMPARE(errors.first().at(0).toString(), QStringLiteral("No company 0."));
        QTemporaryDir dir;
        model.addConfigImage(PreferencesModel::ConfigFile::CompanyLogo, pngFile(dir, "a.png", 100));
        QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 2, 10000);
        QCOMPARE(errors.last().at(0).toString(), QStringLiteral("No company 0."));
        QCOMPARE(model.invoiceCompanyLogo(), QString());
    }

    void unopenableImageFile()
    {
        PreferencesModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        QSignalSpy errors(&model, &EditModel::error);
        QTemporaryDir dir;
        model.addConfigImage(
            PreferencesModel::ConfigFile::InvoiceFactoringImage, dir.filePath("missing.png"));
        // The file is opened during the call itself, so the error is already counted when it
        // returns. The folder exists and only the file is missing.
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(0).toString(), QStringLiteral("Can not open file!"));
    }

    void reloadShowsWhatTheServiceHolds()
    {
        const auto hideTractor = ConfigurationManager::SettlementsHideTractor;
        const bool wholeService = config()->getValue(hideTractor, 0).toBool();
        bool ok = false;
        {
            // Freight Lines' own value differs from the whole service's.
            PreferencesModel setup;
            QVERIFY(load(setup, QStringLiteral("0")));
            // The opposite of the whole service's value, so that a model showing the wrong one of
            // the two is caught whichever value is stored.
            setup.setSettlementsHideTractor(!wholeService);
            QVERIFY(saveAndWait(setup, &ok));
            QVERIFY2(ok, qPrintable(setup.errorText()));
        }
        PreferencesModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        QCOMPARE(model.accountingInvoicingCompany(), freightLines);
        QCOMPARE(model.settlementsHideTractor(), !wholeService);
        const QString city = model.bolCity();
        const QString taxCode = model.shopTaxCode();
        // Unsaved edits go with a reload: it shows what the service holds.
        model.setBolCity(QStringLiteral("Typed before the reload"));
        model.setShopTaxCode(QStringLiteral("TYPED"));
        // Takes the value of the whole service, the opposite of what is stored for Freight Lines.
        // After the reload, this edit and a wrongly chosen company would both show as the same
        // failure.
        model.setSettlementsHideTractor(wholeService);
        QSignalSpy loaded(&model, &EditModel::loaded);
        model.reloadConfig();
        QVERIFY(loaded.wait(10000));
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(model.settlementsHideTractor(), !wholeService);
        QCOMPARE(model.bolCity(), city);
        QCOMPARE(model.shopTaxCode(), taxCode);

        // The next save of an unrelated edit sends that edit alone.
        server().clearRequestLog();
        model.setUseWireCodes(!model.useWireCodes());
        QVERIFY(saveAndWait(model, &ok));
        QVERIFY2(ok, qPrintable(model.errorText()));
        const QVariantList rows = bulkRows();
        QCOMPARE(rows.size(), 1);
        QVERIFY(!rowOf(rows, "UseWireCodes", 0).isEmpty());
        // The dropped edit must not slip out with a later save: the company's stored value is
        // still the one the first model saved.
        QCOMPARE(config()->getValue(hideTractor, freightLines).toBool(), !wholeService);

        // Both settings are put back, so later tests find the values they had before.
        model.setUseWireCodes(!model.useWireCodes());
        model.setSettlementsHideTractor(wholeService);
        QVERIFY(saveAndWait(model, &ok));
        QVERIFY(ok);
    }

    void pushesKeepUnsavedEdits()
    {
        PreferencesModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        QSignalSpy loaded(&model, &EditModel::loaded);
        QSignalSpy enabled(&model, &EditModel::saveEnabled);
        // An edit of the General tab stays unsaved through new highlight rules.
        model.setUseWireCodes(!model.useWireCodes());
        QSignalSpy highlights(HighligtsManager::getInstance(), &HighligtsManager::loaded);
        QVERIFY(ServerEvents::deliver(server(), tenant(), 1002));
        QVERIFY(highlights.count() > 0 || highlights.wait(10000));
        // The spy was made before the edit and still counts nothing. A push that rebuilt the page
        // from the service's values could emit saveEnabled(false) here, and the edit would be
        // lost.
        QCOMPARE(enabled.count(), 0);

        // Another session switches the Orders widget; this page's own switch
        // of the Dispatch widget stays.
        const bool dispatch = !model.dispatchWidgetActive();
        model.setDispatchWidgetActive(dispatch);
        const bool orders = !model.ordersWidgetActive();
        bool ok = false;
        // Watched from before the other save: its own push may reach this page first.
        QSignalSpy changed(&model, &PreferencesModel::dataChanged);
        QSignalSpy widgets(WidgetsManager::getInstance(), &WidgetsManager::loaded);
        {
            // A second model plays the other session. It saves its own set of widgets, in which
            // Dispatch still has the old state, so the push brings the first model a value that
            // differs from its edit.
            PreferencesModel other;
            QVERIFY(load(other, QStringLiteral("0")));
            other.setOrdersWidgetActive(orders);
            QVERIFY(saveAndWait(other, &ok));
            QVERIFY(ok);
        }
        QVERIFY(ServerEvents::deliver(server(), tenant(), 1003));
        QVERIFY(widgets.count() > 0 || widgets.wait(10000));
        QTRY_COMPARE_WITH_TIMEOUT(model.ordersWidgetActive(), orders, 10000);
        QVERIFY(changed.count() > 0);
        // The push is merged widget by widget: Orders takes the other session's state because it
        // was not touched here, while Dispatch keeps the unsaved switch.
        QCOMPARE(model.dispatchWidgetActive(), dispatch);
        QCOMPARE(enabled.count(), 0);
        QCOMPARE(loaded.count(), 0);

        // What the page shows is what the save sends.
        server().clearRequestLog();
        QVERIFY(saveAndWait(model, &ok));
        QVERIFY(ok);
        const QVariantList sent = saves(QStringLiteral("widgets/bulk"));
        QVERIFY(!sent.isEmpty());
        QMap<QString, bool> active;
        // The rows become a map from widget name to state, since the save sends the other widgets
        // as well and only two of them matter here.
        for (const QVariant &row : sent.last().toList())
            active.insert(row.toMap().value("name").toString(), row.toMap().value("active").toBool());
        QCOMPARE(active.value("Dispatch"), dispatch);
        QCOMPARE(active.value("Orders"), orders);

        // A reload after the pushes still ends once.
        model.reloadConfig();
        QVERIFY(loaded.wait(10000));
        QCOMPARE(loaded.count(), 1);
        // Flips all three settings back and saves, so the shared service is left as the test found
        // it.
        model.setDispatchWidgetActive(!dispatch);
        model.setOrdersWidgetActive(!orders);
        model.setUseWireCodes(!model.useWireCodes());
        QVERIFY(saveAndWait(model, &ok));
        QVERIFY(ok);
    }

    void reloadConfigLoadsAgain()
    {
        PreferencesModel model;
        QVERIFY(load(model, QStringLiteral("0")));
        // Made after the first load, so that load's signal is not counted and the single one below
        // belongs to the reload.
        QSignalSpy loaded(&model, &EditModel::loaded);
        model.reloadConfig();
        QVERIFY(loaded.wait(10000));
        QCOMPARE(loaded.count(), 1);
    }
};

// The class carries Q_OBJECT and is defined in a source file, so moc's output has to be included
// below it; without that the program does not link.
QTEST_MAIN(TestPreferencesModel)
#include "tst_preferencesmodel.moc"
