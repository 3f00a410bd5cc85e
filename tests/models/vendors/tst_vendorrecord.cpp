/*
 * Loads and saves a VendorModel against the local service, then checks the model's properties, the
 * request bodies that saves() returns and the record as a later load shows it. Loading id "0"
 * starts a new vendor, while any other id reads a stored one. The set-up looks up one demo vendor
 * by name, and several tests share its id. save() itself returns true even when the model refuses,
 * so the outcome is read from its bool argument.
 */
#include "common/DemoAccounts.h"
#include "common/DemoRights.h"
#include "common/EditRecordTestCase.h"
#include "models/files/FilesListHttpModel.h"
#include "models/vendors/VendorModel.h"

#include <QScopeGuard>

// The vendor record against the local service: the demo vendor read back,
// the body it saves, refused tax ids, a type the client does not know, a new
// vendor bound to its files before it reports, and a used model starting a
// new vendor afresh.
class TestVendorRecord : public EditRecordTestCase
{
    Q_OBJECT

    QString khan;

    // The default path fits a new vendor, which is posted to the collection; a stored one is saved
    // under "vendors/<id>", so those tests pass the path. The call must stay qualified, because
    // this method hides the base one and would otherwise call itself.
    QVariantList saves(const QString &path = QStringLiteral("vendors"))
    {
        return EditRecordTestCase::saves(path);
    }

    // The path shows which record the files table is bound to: "vendors/<id>/files" for a stored
    // vendor, empty for a new one. filesModel() has to be a FilesListHttpModel for the cast to
    // give an object.
    static QString files(VendorModel &vendor)
    {
        return qobject_cast<FilesListHttpModel *>(vendor.filesModel())->path();
    }

private Q_SLOTS:
    // This slot hides the base one, so the base set-up has to be called by hand, and before the
    // lookup. If a check fails here, Qt Test runs none of the tests, so none of them sees an empty
    // id.
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        khan = idByName(QStringLiteral("vendors"), QStringLiteral("Khan Trucking LLC"));
        QVERIFY(!khan.isEmpty());
    }

    void demoVendorReadsBack()
    {
        VendorModel vendor;
        // The spies exist before the load, so a count of 1 means that the load changed the value
        // and announced it exactly once.
        QSignalSpy types(&vendor, &VendorModel::typeChanged);
        QSignalSpy businessTypes(&vendor, &VendorModel::businessTypeChanged);
        QSignalSpy zips(&vendor, &VendorModel::zipChanged);
        QVERIFY(load(vendor, khan));
        QCOMPARE(vendor.errorText(), QString());
        QCOMPARE(vendor.type(), VendorModel::Type::Driver);
        // Pins the number as well as the name, so renumbering the enum fails here.
        QCOMPARE(int(vendor.type()), 1);
        QCOMPARE(types.count(), 1);
        QCOMPARE(vendor.businessType(), VendorModel::BusinessType::LLC);
        QCOMPARE(businessTypes.count(), 1);
        QCOMPARE(zips.count(), 1);
        // property() gives an invalid QVariant for an unknown name, which reads as empty text;
        // comparing with a real value therefore also proves that the property exists.
        QCOMPARE(vendor.property("taxID").toString(), QStringLiteral("36-4417720"));
        QCOMPARE(vendor.property("routing").toString(), QStringLiteral("271070801"));
        QVERIFY(vendor.property("active").toBool());
        QVERIFY(vendor.property("f1099").toBool());
        QCOMPARE(files(vendor), "vendors/" + khan + "/files");
        // A stored vendor can be sent to QuickBooks and unlinked.
        QCOMPARE(vendor.qbEnabled(), int(EditModel::QBAll));
    }

    void loadsWhatTheServiceLeftOut()
    {
        // A number where text is expected reads as its digits; a record
        // without an active flag reads as inactive.
        const qint64 id
            = add("vendors", { { "name", "Sparse" }, { "usdot", 1234567 }, { "active", QVariant() } });
        QVERIFY(id);
        VendorModel vendor;
        QVERIFY(load(vendor, QString::number(id)));
        QCOMPARE(vendor.property("usdot").toString(), QStringLiteral("1234567"));
        QVERIFY(!vendor.property("active").toBool());
        // The added record has no first name at all, and the missing key reads as empty text.
        QCOMPARE(vendor.property("firstName").toString(), QString());
    }

    void refusedTaxIdSendsNothing_data()
    {
        QTest::addColumn<QString>("taxId");
        QTest::newRow("empty") << "";
        QTest::newRow("prefix") << "AB12-3456789";
        // Nine digits are enough for either format, but without a dash they match neither.
        QTest::newRow("digits only") << "123456789";
        // Refused on purpose: the whole text is the number, so letters or
        // a digit before a well-formed ending are no tax id.
        QTest::newRow("a digit before an SSN") << "9123-45-6789";
    }

    void refusedTaxIdSendsNothing()
    {
        QFETCH(QString, taxId);
        VendorModel vendor;
        QVERIFY(load(vendor, QStringLiteral("0")));
        vendor.setProperty("name", QStringLiteral("Refused"));
        vendor.setProperty("taxID", taxId);
        // Starts as true, so the check below passes only if the save really reported a refusal.
        bool ok = true;
        QVERIFY(save(vendor, &ok));
        QVERIFY(!ok);
        QCOMPARE(vendor.errorText(),
            QStringLiteral("Tax ID should be in one of the following formats: XX-XXXXXXX or XXX-XX-XXXX"));
        // No body reached the collection, so the refusal came from the client and not from the
        // service.
        QVERIFY(saves().isEmpty());
    }

    void newVendorPostsTheWholeBodyAndBindsItsFiles()
    {
        VendorModel vendor;
        QVERIFY(load(vendor, QStringLiteral("0")));
        vendor.setProperty("name", QStringLiteral("Prairie Payroll LLC"));
        vendor.setProperty("taxID", QStringLiteral("12-3456789"));
        vendor.setProperty("accountNumber", QStringLiteral("55501"));
        vendor.setType(VendorModel::Type::Staff);
        vendor.setBusinessType(VendorModel::BusinessType::SCorp);
        QString filesAtSave;
        // The path is taken inside the signal handler, because a look after save() returns could
        // not tell whether the files were bound before or after saved was emitted.
        connect(&vendor, &EditModel::saved, this, [&] { filesAtSave = files(vendor); });
        bool ok = false;
        QVERIFY(save(vendor, &ok));
        QVERIFY2(ok, qPrintable(vendor.errorText()));
        const QVariantList bodies = saves();
        QCOMPARE(bodies.size(), 1);
        const QVariantMap body = bodies.first().toMap();
        // Pins the number of keys, so a field added to or dropped from the body fails here even if
        // no line below names it.
        QCOMPARE(body.size(), 25);
        QCOMPARE(body.value("vendorName").toString(), QStringLiteral("Prairie Payroll LLC"));
        QCOMPARE(body.value("type").toString(), QStringLiteral("Staff"));
        QCOMPARE(body.value("businessType").toString(), QStringLiteral("SCorp"));
        // Neither flag was set above: these are the defaults of a new vendor, active and without a
        // 1099.
        QCOMPARE(body.value("active"), QVariant(true));
        QCOMPARE(body.value("f1099"), QVariant(false));
        QCOMPARE(body.value("faxNumber").toString(), QString());
        // The model was loaded as "0", so a positive id shows that it took over the one given by
        // the service.
        QVERIFY(vendor.itemId().toLongLong() > 0);
        QCOMPARE(filesAtSave, "vendors/" + vendor.itemId() + "/files");

        // A second model has none of the values set above, so what it shows was stored.
        VendorModel again;
        QVERIFY(load(again, vendor.itemId()));
        QCOMPARE(again.property("accountNumber").toString(), QStringLiteral("55501"));
        QCOMPARE(again.businessType(), VendorModel::BusinessType::SCorp);
    }

    void unknownTypeGoesBackAsItCame()
    {
        // "Owner" and "Trust" match no enum value, so both read as -1 below. The tax id must be
        // well formed, since the model refuses to save an empty one and no body would be sent.
        const qint64 id = add("vendors",
            { { "name", "Odd Type" }, { "type", "Owner" }, { "businessType", "Trust" },
                { "taxId", "12-3456789" } });
        QVERIFY(id);
        VendorModel vendor;
        QVERIFY(load(vendor, QString::number(id)));
        QCOMPARE(int(vendor.type()), -1);
        QCOMPARE(int(vendor.businessType()), -1);
        bool ok = true;
        QVERIFY(save(vendor, &ok));
        // The client wiped nothing, and the service takes back unchanged the
        // keys the record holds, which it would refuse as a change.
        QVERIFY2(ok, qPrintable(vendor.errorText()));
        const QVariantList bodies = saves(QStringLiteral("vendors/%1").arg(id));
        QCOMPARE(bodies.size(), 1);
        const QVariantMap body = bodies.first().toMap();
        // The enum value -1 cannot carry the text, so the model has to keep what it loaded and
        // send that back.
        QCOMPARE(body.value("type").toString(), QStringLiteral("Owner"));
        QCOMPARE(body.value("businessType").toString(), QStringLiteral("Trust"));
    }

    void newAfterStoredShowsDefaults()
    {
        VendorModel vendor;
        QVERIFY(load(vendor, khan));
        // The stored vendor must fill the field first, or finding it empty after the second load
        // would prove nothing.
        QVERIFY(!vendor.property("accountNumber").toString().isEmpty());
        // Created after the first load, so it counts only the step from the stored type back to
        // NA.
        QSignalSpy types(&vendor, &VendorModel::typeChanged);
        QVERIFY(load(vendor, QStringLiteral("0")));
        for (const char *name : { "name", "vendorName", "taxID", "accountNumber", "routing", "bankNumber",
                 "originatorIdentifier", "zip", "usdot" })
            QVERIFY2(vendor.property(name).toString().isEmpty(), name);
        QCOMPARE(vendor.type(), VendorModel::Type::NA);
        QCOMPARE(types.count(), 1);
        QCOMPARE(vendor.businessType(), VendorModel::BusinessType::None);
        // A new vendor starts active, unlike a stored record without the flag, which reads as
        // inactive.
        QVERIFY(vendor.property("active").toBool());
        QVERIFY(!vendor.property("f1099").toBool());
        // The table must let go of the previous vendor's path, or the new vendor would show that
        // vendor's files.
        QCOMPARE(files(vendor), QString());
    }

    void aSaveLeavesOutWhatItsUserMayNotRead()
    {
        // custom@ changes vendors, yet reads no bank numbers: the service
        // refuses his write of them.
        const auto held = DemoRights::setRights(QString::fromLatin1(DemoAccounts::custom), { RightsChecker::VendorEdit });
        // The earlier rights are needed to undo the change, so the guard below is set up only once
        // they are known to be there.
        QVERIFY(held);
        // A failing QVERIFY returns from the test at once; the guard still runs then, so later
        // tests find the administrator signed in and the account's rights restored.
        const auto restore = qScopeGuard([held] {
            signInAs(DemoAccounts::admin);
            DemoRights::setRightsString(QString::fromLatin1(DemoAccounts::custom), *held);
        });
        QVERIFY(signInAs(DemoAccounts::custom));
        // Makes sure that the right to edit does not bring the right to view with it, as the test
        // depends on the difference.
        QVERIFY(!RightsChecker::getInstance()->hasRight(RightsChecker::VendorView));
        VendorModel vendor;
        QVERIFY(load(vendor, khan));
        QCOMPARE(vendor.property("routing").toString(), QString()); // not his to read
        vendor.setProperty("comments", QStringLiteral("Pays by the week"));
        // Drops the earlier requests, so that the one body counted below belongs to this save.
        server().clearRequestLog();
        bool success = false;
        QVERIFY(save(vendor, &success));
        QVERIFY2(success, qPrintable(vendor.errorText()));
        const QVariantList bodies = saves(QStringLiteral("vendors/") + khan);
        QCOMPARE(bodies.size(), 1);
        const QVariantMap body = bodies.first().toMap();
        QCOMPARE(body.value("comments").toString(), "Pays by the week");
        QVERIFY(body.contains("taxId"));
        // The keys must be absent, not empty: an empty value would still be a write of the field.
        for (const char *masked : { "accountNumber", "routing", "bankNumber" })
            QVERIFY2(!body.contains(QLatin1String(masked)), masked);

        // As the administrator reads it: the comment changed, the bank data did not.
        QVERIFY(signInAs(DemoAccounts::admin));
        VendorModel stored;
        QVERIFY(load(stored, khan));
        QCOMPARE(stored.property("comments").toString(), "Pays by the week");
        QCOMPARE(stored.property("routing").toString(), QStringLiteral("271070801"));
        QCOMPARE(stored.property("taxID").toString(), QStringLiteral("36-4417720"));
    }
};

QTEST_MAIN(TestVendorRecord)
#include "tst_vendorrecord.moc"
