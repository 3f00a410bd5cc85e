/*
 * Drives a claim's contact through load, create, update and refusal, comparing the model's fields
 * with the requests the service logged. Contacts live under their claim's path, so the claim id
 * must be set on the model before it loads or saves. The first slot finds the claim and then its
 * stored contact, in that order, because the second look-up uses the path built from the first.
 * Tests that expect an error let the service answer with a prepared fault, and then check both
 * what the model shows and whether it still agrees to save.
 */
#include "catalogue/EditFactory.h"
#include "common/DemoAccounts.h"
#include "common/EditRecordTestCase.h"
#include "models/claims/ClaimContactModel.h"
#include "tools/http/HttpParams.h"

#include <QSignalSpy>
#include <QTest>

// The contacts of a claim against the local service: kept under their claim,
// a new one keeps the claim the page set, the saved object, the PUT of a
// stored one and the answers that name no contact. The demo claim CL-5302
// with its adjuster Dana Reyes.
class TestClaimContact : public EditRecordTestCase
{
    Q_OBJECT

    QString claim;
    QString dana;

    // Built anew on each call from the claim id, so it is usable only after the first slot has
    // found the claim.
    QString contactsPath() const { return QStringLiteral("claims/%1/contacts").arg(claim); }

    // Goes through the factory so that the key "claim_contacts" is tested along with the model.
    // Ownership moves only when the cast succeeds: on a wrong type the first pointer still holds
    // the object and deletes it, and the caller gets null.
    std::unique_ptr<ClaimContactModel> made()
    {
        std::unique_ptr<EditModel> model(EditFactory::model(QStringLiteral("claim_contacts")));
        auto *contact = qobject_cast<ClaimContactModel *>(model.get());
        if (contact)
            model.release();
        return std::unique_ptr<ClaimContactModel>(contact);
    }

private Q_SLOTS:
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
        claim = idByName(QStringLiteral("claims"), QStringLiteral("CL-5302"), QStringLiteral("caseNumber"));
        QVERIFY(!claim.isEmpty());
        dana = idByName(contactsPath(), QStringLiteral("Dana Reyes"));
        QVERIFY(!dana.isEmpty());
    }

    void storedContactLoadsAndNewOneKeepsTheClaim()
    {
        const auto contact = made();
        QVERIFY(contact);
        QCOMPARE(contact->viewSource(), QString::fromLatin1(ClaimContactModel::viewSourceUrl));
        // The claim id comes before the load because the contact's path is made from it.
        contact->setClaimId(claim);
        QVERIFY(load(*contact, dana));
        QVERIFY2(contact->errorText().isEmpty(), qPrintable(contact->errorText()));
        QCOMPARE(contact->title(), "Adjuster");
        QCOMPARE(contact->phone(), "+13125550142x12");
        QCOMPARE(contact->fax(), "+13125550143");
        QCOMPARE(contact->email(), "dana.reyes@example.com");
        QCOMPARE(contact->comments(), "Call before noon");

        // The same model is loaded a second time with an empty id. It has to drop the old
        // contact's fields while keeping the claim, and do so without a request, which the emptied
        // log shows.
        server().clearRequestLog();
        QVERIFY(load(*contact, QString()));
        QCOMPARE(contact->claimId(), claim);
        for (const QString &text : { contact->name(), contact->title(), contact->phone(), contact->fax(),
                 contact->email(), contact->comments() })
            QVERIFY2(text.isEmpty(), qPrintable(text));
        QCOMPARE(server().requestCount("claims/*"), 0);
    }

    // The first save creates the contact and must take over the id from the answer; the second
    // save then has to use that id in its path.
    void newContactIsPostedThenPut()
    {
        const auto contact = made();
        contact->setClaimId(claim);
        QVERIFY(load(*contact, QString()));
        contact->setName("LENA FIELDS");
        contact->setEmail("lena@example.com");
        server().clearRequestLog();
        bool saved = false;
        QVERIFY(save(*contact, &saved));
        QVERIFY2(saved, qPrintable(contact->errorText()));
        QVariantList bodies = saves(contactsPath());
        QCOMPARE(bodies.size(), 1);
        const QVariantMap body = bodies.first().toMap();
        QStringList keys = body.keys();
        keys.sort();
        // Compares the whole set of keys, so a field added to or dropped from the body fails here.
        // The expected names are in alphabetical order to match the sorted list.
        QCOMPARE(keys, QStringList({ "claimId", "comments", "email", "fax", "name", "phone", "title" }));
        // Compared as numbers, so the test does not depend on whether the id travels as text or as
        // a number.
        QCOMPARE(body.value("claimId").toLongLong(), claim.toLongLong());
        QCOMPARE(body.value("fax").toString(), QString());
        const QString id = contact->itemId();
        QVERIFY(!contact->isNew());
        QVERIFY(id != "0" && !id.isEmpty());

        contact->setTitle("SHIPPER");
        QVERIFY(save(*contact, &saved));
        QVERIFY(saved);
        // The log has not been cleared since before the first save, so one PUT and one POST
        // together show that the second save updated the contact instead of creating another.
        QCOMPARE(server().requestCount(contactsPath() + "/" + id, "PUT"), 1);
        QCOMPARE(server().requestCount(contactsPath(), "POST"), 1);
        QCOMPARE(idByName(contactsPath(), "LENA FIELDS"), id);
    }

    // What the model makes of answers that are no contact: a failed load
    // leaves the values shown before (the frame refuses to save them).
    void answersWithoutContact_data()
    {
        QTest::addColumn<QVariant>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("fax");
        QTest::newRow("no fax") << QVariant(QVariantMap { { "name", "DANA R." } }) << 200 << QString()
                                << QString();
        QTest::newRow("empty answer") << QVariant(QVariantMap()) << 200 << "Not found!"
                                      << "+13125550143";
        QTest::newRow("refused") << QVariant(QVariantMap { { "message", "Not yours" } }) << 403 << "Not yours"
                                 << "+13125550143";
    }
    // Loads the real contact first so that there is a fax number to lose, then loads it again with
    // the prepared answer. A successful answer without a fax empties the field, while an empty or
    // refused one leaves the old number and sets the error.
    void answersWithoutContact()
    {
        QFETCH(QVariant, body);
        QFETCH(int, status);
        QFETCH(QString, error);
        QFETCH(QString, fax);
        const auto contact = made();
        contact->setClaimId(claim);
        QVERIFY(load(*contact, dana));
        QVERIFY(!contact->fax().isEmpty());
        server().armFault(contactsPath() + "/" + dana, status, 1, { { "method", "GET" }, { "body", body } });
        QVERIFY(load(*contact, dana));
        QCOMPARE(contact->errorText(), error);
        QCOMPARE(contact->fax(), fax);
        // The row without an error ends here, since the rest checks that a model whose load failed
        // will not save.
        if (error.isEmpty())
            return;
        server().clearRequestLog();
        // Starts as true so that the false checked below must have been written by the save
        // itself.
        bool saved = true;
        QVERIFY(save(*contact, &saved));
        QVERIFY(!saved);
        QCOMPARE(server().requestCount(contactsPath() + "/*", "PUT"), 0);
    }

    // A refused POST must leave the model without an id, so that it still counts as new, and must
    // pass on the service's own message unchanged.
    void refusedSaveKeepsTheContactNew()
    {
        const auto contact = made();
        contact->setClaimId(claim);
        QVERIFY(load(*contact, QString()));
        contact->setName("NOT STORED");
        server().armFault(contactsPath(), 400, 1,
            { { "method", "POST" },
                { "body", QVariantMap { { "message", "The field \"name\" is required." } } } });
        bool saved = true;
        QVERIFY(save(*contact, &saved));
        QVERIFY(!saved);
        QCOMPARE(contact->errorText(), "The field \"name\" is required.");
        QVERIFY(contact->isNew());
        QVERIFY(idByName(contactsPath(), "NOT STORED").isEmpty());
    }

    // A claim id of "0" is no claim: nothing is asked or sent.
    void withoutClaimNothingIsSent()
    {
        const auto contact = made();
        contact->setClaimId(QStringLiteral("0"));
        QVERIFY(contact->claimId().isEmpty());
        server().clearRequestLog();
        // Even the id of a contact that exists cannot be loaded without a claim; the model reports
        // the error itself. The save further down fails the same way, though its contact is new
        // and has a name.
        QVERIFY(load(*contact, dana));
        QCOMPARE(contact->errorText(), "Not found!");
        QVERIFY(load(*contact, QString()));
        contact->setName("NOBODY");
        bool saved = true;
        QVERIFY(save(*contact, &saved));
        QVERIFY(!saved);
        QCOMPARE(contact->errorText(), "Not found!");
        QCOMPARE(server().requestCount("claims/*"), 0);
    }

    // Posts directly, past the model, so the refusal comes from the service and not from a check
    // in the client.
    void theServiceRefusesAContactWithoutName()
    {
        HttpRequest request;
        // The spy is connected before the request starts, so the finished signal cannot be missed;
        // its first argument carries the result.
        QSignalSpy done(&request, &HttpRequest::finished);
        request.post(
            contactsPath(), HttpParams { { QStringLiteral("title"), QStringLiteral("NO NAME") } }, 0);
        QVERIFY(done.wait(10000));
        const HttpResult result = done.first().at(0).value<HttpResult>();
        QVERIFY(!result.isSuccess());
        QVERIFY(!result.errorText.isEmpty());
    }
};

QTEST_MAIN(TestClaimContact)
#include "tst_claimcontact.moc"
