/*
 * Drives CompanyModel through the load() and save() helpers of the base test and compares what the
 * model shows with what the service was sent. Both helpers return true even when the outcome is a
 * refusal, so errorText() and the ok flag carry the result. initTestCase() signs in and finds two
 * company ids by name: the main company, whose deactivation is only attempted, and a second one
 * that is really changed and then put back. The tests share the signed-in session and the records
 * on the service, so a test that alters a demo record has to restore it.
 */
#include "common/DemoAccounts.h"
#include "common/EditRecordTestCase.h"
#include "models/companies/CompanyModel.h"
#include "models/documents/DocumentsListModel.h"
#include "models/files/FilesListHttpModel.h"
#include "tools/configuration/ConfigurationManager.h"

// The invoicing company record against the local service: a demo company
// read back, the body it saves, the main company that cannot be
// deactivated, a business type the client does not know, and a new company
// bound to its files and documents before it reports.
class TestCompanyRecord : public EditRecordTestCase
{
    Q_OBJECT

    QString freightLines;
    // The id of a company that is not the main one, so the service lets it be deactivated.
    QString dedicated;

    // The cast gives null for any other model class, so this helper and the next one hold only
    // while the company hands out exactly these two types.
    static QString files(CompanyModel &company)
    {
        return qobject_cast<FilesListHttpModel *>(company.filesModel())->path();
    }
    static QString documents(CompanyModel &company)
    {
        return qobject_cast<DocumentsListModel *>(company.documentsModel())->filesPath();
    }

private Q_SLOTS:
    // This slot hides the base one of the same name, so the base set-up runs only because it is
    // called here, and it comes before the sign-in.
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        // The company settings of the sign-in name the main company.
        QVERIFY(signInAs(DemoAccounts::admin));
        // Ids are looked up by name rather than written into the test. An empty id means that the
        // demo record was not found, and no later test could work with it.
        freightLines = idByName(QStringLiteral("companies"), QStringLiteral("Northwind Freight Lines"));
        dedicated = idByName(QStringLiteral("companies"), QStringLiteral("NW Dedicated"));
        QVERIFY(!freightLines.isEmpty());
        QVERIFY(!dedicated.isEmpty());
        // mainCompanyStaysActive() relies on this: the refusal it expects applies only to the
        // company named in the configuration.
        QCOMPARE(ConfigurationManager::getInstance()->getValue(ConfigurationManager::CompanyID).toString(),
            freightLines);
    }

    void demoCompanyReadsBack()
    {
        CompanyModel company;
        // The spies are connected before the load, because the counts below are about the signals
        // that the load itself sends: exactly one of each kind.
        QSignalSpy zips(&company, &CompanyModel::zipChanged);
        QSignalSpy data(&company, &EditModel::dataChanged);
        QSignalSpy businessTypes(&company, &CompanyModel::businessTypeChanged);
        QVERIFY(load(company, freightLines));
        // A load that ends with an error also returns true, as unknownCompanyIsNotFound() shows,
        // so the error text is checked separately.
        QCOMPARE(company.errorText(), QString());
        QCOMPARE(company.businessType(), VendorModel::BusinessType::CCorp);
        QCOMPARE(businessTypes.count(), 1);
        QCOMPARE(zips.count(), 1);
        QCOMPARE(data.count(), 1);
        QCOMPARE(company.property("taxID").toString(), QStringLiteral("36-4102958"));
        QCOMPARE(company.property("accountNumber").toString(), QStringLiteral("7730019245"));
        QCOMPARE(company.property("macropointCarrierId").toString(), QStringLiteral("NWFL-01"));
        QVERIFY(company.property("active").toBool());
        QCOMPARE(files(company), "companies/" + freightLines + "/files");
        QCOMPARE(documents(company), "companies/" + freightLines + "/files");
        // The file list arrives by its own request after the company is loaded, so the count is
        // polled for up to 10 seconds instead of being read once.
        QTRY_VERIFY_WITH_TIMEOUT(company.filesModel()->totalCount() >= 2, 10000);
        QCOMPARE(company.businessTypeModel()->rowCount(), 6);
        QCOMPARE(company.qbEnabled(), 0);
    }

    void mainCompanyStaysActive()
    {
        CompanyModel company;
        QVERIFY(load(company, freightLines));
        // Connected after the load, so that the single signal counted below belongs to the save.
        QSignalSpy validated(&company, &EditModel::validated);
        company.setProperty("active", false);
        // The flag starts as the opposite of the expected result, so a save that never set it
        // would fail the test.
        bool ok = true;
        QVERIFY(save(company, &ok));
        QVERIFY(!ok);
        QCOMPARE(validated.count(), 1);
        QCOMPARE(validated.first().at(0).toBool(), false);
        QCOMPARE(company.errorText(),
            QStringLiteral(
                "Cannot deactivate main Company! Please change it on the Preferences and then deactivate!"));
        // No body reached the company's path, which shows that the model refused before sending
        // and did not just pass on an answer from the service.
        QVERIFY(saves("companies/" + freightLines).isEmpty());

        // The service refuses it on its own too.
        HttpRequest request;
        // The spy has to exist before the request starts, or a quick finish could go unseen and
        // the wait would run out.
        QSignalSpy done(&request, &HttpRequest::finished);
        request.put("companies/" + freightLines, QVariantMap { { "active", false } });
        QVERIFY(done.wait(10000));
        const HttpResult result = done.first().at(0).value<HttpResult>();
        QCOMPARE(result.status, 409);
        // Only the start of the text is compared, so the service may word the rest differently
        // from the client.
        QVERIFY2(
            result.errorText.startsWith("Cannot deactivate main Company!"), qPrintable(result.errorText));
    }

    void anotherCompanyIsDeactivated()
    {
        CompanyModel company;
        QVERIFY(load(company, dedicated));
        company.setProperty("active", false);
        bool ok = false;
        QVERIFY(save(company, &ok));
        QVERIFY2(ok, qPrintable(company.errorText()));
        // A second model reads the record afresh. Asking the first one would only show the value
        // set on it above, not what the service stored.
        CompanyModel again;
        QVERIFY(load(again, dedicated));
        QVERIFY(!again.property("active").toBool());
        // The company is made active again because the tests after this one load the same record.
        again.setProperty("active", true);
        QVERIFY(save(again, &ok));
        QVERIFY(ok);
    }

    void refusedTaxIdSendsNothing_data()
    {
        QTest::addColumn<QString>("taxId");
        // Two rows end in a well-formed number: "AB12-3456789" and " 12-3456789" both contain
        // 12-3456789. They are refused only if the pattern has to match from the first character
        // on.
        QTest::newRow("empty") << "";
        QTest::newRow("prefix") << "AB12-3456789";
        QTest::newRow("blank first") << " 12-3456789";
        // Refused on purpose: the whole text is the number, so letters or
        // a digit before a well-formed ending are no tax id.
        QTest::newRow("a digit before an SSN") << "9123-45-6789";
    }

    void refusedTaxIdSendsNothing()
    {
        QFETCH(QString, taxId);
        CompanyModel company;
        QVERIFY(load(company, dedicated));
        company.setProperty("taxID", taxId);
        bool ok = true;
        QVERIFY(save(company, &ok));
        QVERIFY(!ok);
        QCOMPARE(company.errorText(),
            QStringLiteral("Tax ID should be in one of the following formats: XX-XXXXXXX or XXX-XX-XXXX"));
        // anotherCompanyIsDeactivated() has already saved to this same path, so the check needs a
        // log that no longer holds those bodies.
        QVERIFY(saves("companies/" + dedicated).isEmpty());
    }

    void newCompanyPostsTheWholeBodyAndBindsItsFiles()
    {
        CompanyModel company;
        // The id "0" stands for a company not yet stored. It has no folder on the service, so the
        // files path stays empty until a save brings a real id.
        QVERIFY(load(company, QStringLiteral("0")));
        QCOMPARE(files(company), QString());
        // A new company is never the main one, even saved inactive.
        company.setProperty("name", QStringLiteral("Prairie Leasing LLC"));
        company.setProperty("taxID", QStringLiteral("12-3456789"));
        company.setProperty("active", false);
        company.setBusinessType(VendorModel::BusinessType::Partnership);
        QString filesAtSave;
        QString documentsAtSave;
        // The paths are read inside the saved signal, since listeners may use the files model at
        // that moment. Reading them after save() returns would also pass if the binding came too
        // late.
        connect(&company, &EditModel::saved, this, [&] {
            filesAtSave = files(company);
            documentsAtSave = documents(company);
        });
        bool ok = false;
        QVERIFY(save(company, &ok));
        QVERIFY2(ok, qPrintable(company.errorText()));
        // A new company goes to the collection path, while an existing one is saved under its own
        // id.
        const QVariantList bodies = saves(QStringLiteral("companies"));
        QCOMPARE(bodies.size(), 1);
        const QVariantMap body = bodies.first().toMap();
        // Adding a field to the saved body or dropping one changes this count, so it must be
        // updated together with the model.
        QCOMPARE(body.size(), 25);
        // An empty display name goes as the legal name; the property stays empty.
        QCOMPARE(body.value("companyName").toString(), QStringLiteral("Prairie Leasing LLC"));
        QCOMPARE(company.property("companyName").toString(), QString());
        QCOMPARE(body.value("businessType").toString(), QStringLiteral("Partnership"));
        QCOMPARE(body.value("active"), QVariant(false));
        QCOMPARE(body.value("macropointId").toString(), QString());
        // A missing key and an empty value both read as an empty string, so contains() is needed
        // to show that the key is sent.
        QVERIFY(body.contains("usdotPin"));
        // toLongLong() gives 0 for "0", for an empty id and for text, so this one check rules out
        // all three.
        QVERIFY(company.itemId().toLongLong() > 0);
        QCOMPARE(filesAtSave, "companies/" + company.itemId() + "/files");
        QCOMPARE(documentsAtSave, "companies/" + company.itemId() + "/files");
    }

    void unknownBusinessTypeGoesBackAsItCame()
    {
        const qint64 id = add("companies",
            { { "name", "Odd Business" }, { "businessType", "Trust" }, { "taxId", "12-3456789" } });
        QVERIFY(id);
        CompanyModel company;
        QSignalSpy businessTypes(&company, &CompanyModel::businessTypeChanged);
        QVERIFY(load(company, QString::number(id)));
        // The enum has no value for "Trust", so the model reports -1, yet it must still remember
        // the original text to be able to send it back.
        QCOMPARE(int(company.businessType()), -1);
        QCOMPARE(businessTypes.count(), 1);
        bool ok = true;
        QVERIFY(save(company, &ok));
        // The client wiped nothing, and the service takes back unchanged the
        // key the record holds, one it would refuse as a change.
        QVERIFY2(ok, qPrintable(company.errorText()));
        const QVariantList bodies = saves(QStringLiteral("companies/%1").arg(id));
        QCOMPARE(bodies.size(), 1);
        QCOMPARE(bodies.first().toMap().value("businessType").toString(), QStringLiteral("Trust"));
    }

    void unknownCompanyIsNotFound()
    {
        CompanyModel company;
        QVERIFY(load(company, QStringLiteral("999999")));
        QVERIFY(!company.errorText().isEmpty());
        // A failed load leaves the fields empty; the error text is the only trace of it.
        QCOMPARE(company.property("name").toString(), QString());
    }

    void macropointVisibilityFollowsTheSetting()
    {
        ConfigurationManager *config = ConfigurationManager::getInstance();
        const QVariant before = config->getValue(ConfigurationManager::MacropointEnabled);
        CompanyModel company;
        QCOMPARE(company.macropointCarrierIdVisible(), before.toBool());
        QSignalSpy visible(&company, &CompanyModel::macropointCarrierIdVisibleChanged);
        // Writing the value it already has must not send a signal; only the flipped value below
        // does.
        config->setTemporaryValue(ConfigurationManager::MacropointEnabled, before.toBool(), 0);
        QCOMPARE(visible.count(), 0);
        config->setTemporaryValue(ConfigurationManager::MacropointEnabled, !before.toBool(), 0);
        QCOMPARE(visible.count(), 1);
        QCOMPARE(company.macropointCarrierIdVisible(), !before.toBool());
        // The configuration is a single shared instance, so the old value is put back for whatever
        // runs later in this process.
        config->setTemporaryValue(ConfigurationManager::MacropointEnabled, before, 0);
    }
};

QTEST_MAIN(TestCompanyRecord)
#include "tst_companyrecord.moc"
