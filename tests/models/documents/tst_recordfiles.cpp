/*
 * Drives ClaimFileModel and DocumentFileModel through load and save, then reads the service's
 * request log to see what was really sent. Loading id "0" starts a new record; giving it a local
 * file name and saving uploads it, and itemId() then lets a second model load what was stored.
 * Uploads are checked by the names of their form parts, updates by the saved body. The document
 * types list fills on its own after construction, so tests that depend on it wait for it first.
 */
#include "common/EditRecordTestCase.h"
#include "models/claims/ClaimFileModel.h"
#include "models/documents/DocumentFileModel.h"
#include "models/tables/EnumColumnNames.h"
#include "models/tables/SqlTableColumn.h"

#include <QTemporaryDir>

// Claim files and the typed documents of companies and drivers against the
// local service: what an upload and an update send, the types list and a
// type chosen before it arrives, and a claim file type the client does not know.
class TestRecordFiles : public EditRecordTestCase
{
    Q_OBJECT

    QTemporaryDir dir;

    // Returns the full path inside the temporary directory, or an empty string when opening or
    // writing fails. The QFile closes as it goes out of scope, so the bytes are on disk before a
    // model reads them.
    QString localFile(const QString &name)
    {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write("%PDF-1.4\n") < 0)
            return {};
        return file.fileName();
    }

    // The form fields (not files) of the last upload at `path`.
    QStringList uploadedFields(const QString &path)
    {
        QStringList names;
        const QVariantList log = server().requestLog(path);
        if (log.isEmpty())
            return names;
        // The part that carries a file name is the uploaded file itself, so only parts without one
        // count as fields.
        for (const QVariant &part : log.last().toMap().value("parts").toList())
            if (part.toMap().value("filename").toString().isEmpty())
                names.append(part.toMap().value("name").toString());
        // Sorted so that the order in which the parts were written does not matter; expected lists
        // must therefore be alphabetical.
        names.sort();
        return names;
    }

    // Runs the event loop until the list has a row, for ten seconds at most. It returns false on
    // timeout, so callers wrap it in QVERIFY.
    static bool typesArrived(DocumentFileModel &model)
    {
        return QTest::qWaitFor([&model] { return model.documentTypeModel()->rowCount() > 0; }, 10000);
    }

private Q_SLOTS:
    void claimFileSendsItsTypeAndNoExpiration()
    {
        const qint64 claim = add("claims", {});
        QVERIFY(claim);
        ClaimFileModel file;
        // The claim types are there straight after construction, unlike the document types, so
        // nothing has to be waited for.
        QCOMPARE(file.typeModel()->rowCount(), 7);
        file.setForeignKey(QString::number(claim));
        QVERIFY(load(file, QStringLiteral("0")));
        file.setFileName(localFile("claim.pdf"));
        // Set on purpose: the field list checked below must still hold no expiration.
        file.setExpirationDate(QDate(2027, 1, 1));
        bool ok = false;
        QVERIFY(save(file, &ok));
        QVERIFY2(ok, qPrintable(file.errorText()));
        const QString files = QStringLiteral("claims/%1/files").arg(claim);
        // An upload goes to the collection with a trailing slash, while an update goes to the same
        // path followed by the file's id.
        QCOMPARE(uploadedFields(files + "/"), (QStringList { "comments", "type" }));
        const QVariantList parts = server().requestLog(files + "/").last().toMap().value("parts").toList();
        // The loop alone would pass if no part were called "type"; the field list compared above
        // rules that out.
        for (const QVariant &part : parts)
            if (part.toMap().value("name") == "type")
                QCOMPARE(part.toMap().value("value").toString(), QStringLiteral("None"));

        // A fresh model, so the type it shows can only have come from the service and not from the
        // earlier setters.
        ClaimFileModel stored;
        stored.setForeignKey(QString::number(claim));
        QVERIFY(load(stored, file.itemId()));
        QCOMPARE(stored.type(), ClaimFileModel::Type::None);
        stored.setType(ClaimFileModel::Type::ReleaseLetter);
        QVERIFY(save(stored, &ok));
        QVERIFY(ok);
        const QVariantMap body = saves(files + "/" + file.itemId()).last().toMap();
        QCOMPARE(body.value("type").toString(), QStringLiteral("ReleaseLetter"));
        QVERIFY(!body.contains("expiration"));
    }

    void claimFileTypeTheClientDoesNotKnow()
    {
        const qint64 claim = add("claims", {});
        const QString path = QStringLiteral("claims/%1/files/77").arg(claim);
        // The GET is answered with a prepared body whose type, "Photo", has no value in the
        // client's enumeration.
        server().armFault(path, 200, 1,
            { { "method", "GET" },
                { "body", QVariantMap { { "id", 77 }, { "name", "odd.pdf" }, { "type", "Photo" } } } });
        ClaimFileModel file;
        file.setForeignKey(QString::number(claim));
        QVERIFY(load(file, QStringLiteral("77")));
        // An unknown type becomes -1, and its display name is empty rather than a guess.
        QCOMPARE(int(file.type()), -1);
        QCOMPARE(ClaimFileModel::getTypeName(file.type()), QString());
        // Starts as true so that the later check proves save() changed it. The return value of
        // save() and this flag are separate: here the call returns true although the record was
        // refused.
        bool ok = true;
        QVERIFY(save(file, &ok));
        // Sent back as it came; the service refuses what it does not know.
        QVERIFY(!ok);
        QCOMPARE(saves(path).last().toMap().value("type").toString(), QStringLiteral("Photo"));
    }

    void claimFileTypeColumn()
    {
        QCOMPARE(EnumColumnNames::name(SqlTableColumn::ClaimFileType, QStringLiteral("ClaimReport")),
            QStringLiteral("Claim Report"));
        QCOMPARE(EnumColumnNames::name(SqlTableColumn::ClaimFileType, QStringLiteral("None")),
            QStringLiteral("NONE"));
    }

    void documentWithoutTypeOrIssueDate()
    {
        const QString company = idByName(QStringLiteral("companies"), QStringLiteral("Northwind Brokerage"));
        DocumentFileModel file(QStringLiteral("companies"), QStringLiteral("company-document-types"));
        QVERIFY(typesArrived(file));
        file.setForeignKey(company);
        QVERIFY(load(file, QStringLiteral("0")));
        file.setFileName(localFile("untyped.pdf"));
        bool ok = false;
        QVERIFY(save(file, &ok));
        QVERIFY2(ok, qPrintable(file.errorText()));
        const QString files = QStringLiteral("companies/%1/files").arg(company);
        QCOMPARE(uploadedFields(files + "/"), (QStringList { "comments" }));

        DocumentFileModel stored(QStringLiteral("companies"), QStringLiteral("company-document-types"));
        stored.setForeignKey(company);
        QVERIFY(load(stored, file.itemId()));
        stored.setComment(QStringLiteral("No type yet"));
        QVERIFY(save(stored, &ok));
        QVERIFY2(ok, qPrintable(stored.errorText()));
        const QVariantMap body = saves(files + "/" + file.itemId()).last().toMap();
        // Both checks are needed: value() on a missing key also gives a null variant. The upload
        // left the unset fields out, but the update must name them and send null.
        QVERIFY(body.contains("documentTypeId"));
        QVERIFY(body.value("documentTypeId").isNull());
        QVERIFY(body.contains("issued"));
        QVERIFY(body.value("issued").isNull());
    }

    void typedDocumentReadsBack()
    {
        const QString company = idByName(QStringLiteral("companies"), QStringLiteral("NW Dedicated"));
        const QString insurance
            = idByName(QStringLiteral("company-document-types"), QStringLiteral("Insurance certificate"));
        DocumentFileModel file(QStringLiteral("companies"), QStringLiteral("company-document-types"));
        QVERIFY(typesArrived(file));
        // The types list: a blank item first, then the tenant's types.
        QCOMPARE(file.documentTypeModel()->index(0).data(ComboBoxListModel::TextRole).toString(),
            QStringLiteral(" "));
        QCOMPARE(file.documentTypeModel()->index(0).data(ComboBoxListModel::ValueRole).toString(), QString());
        // The blank row plus at least two real types.
        QVERIFY(file.documentTypeModel()->rowCount() >= 3);
        file.setForeignKey(company);
        QVERIFY(load(file, QStringLiteral("0")));
        file.setFileName(localFile("insurance.pdf"));
        file.setDocumentType(insurance);
        file.setIssuedDate(QDate(2026, 4, 1));
        bool ok = false;
        QVERIFY(save(file, &ok));
        QVERIFY2(ok, qPrintable(file.errorText()));
        QCOMPARE(uploadedFields(QStringLiteral("companies/%1/files/").arg(company)),
            (QStringList { "comments", "documentTypeId", "issued" }));

        DocumentFileModel stored(QStringLiteral("companies"), QStringLiteral("company-document-types"));
        // The list has to be in before the spy is attached, because filling it can emit
        // documentTypeChanged too. After that, loading the record must emit it exactly once.
        QVERIFY(typesArrived(stored));
        stored.setForeignKey(company);
        QSignalSpy types(&stored, &DocumentFileModel::documentTypeChanged);
        QVERIFY(load(stored, file.itemId()));
        QCOMPARE(stored.documentType(), insurance);
        QCOMPARE(stored.issuedDate(), QDate(2026, 4, 1));
        QCOMPARE(types.count(), 1);
    }

    void typeChosenBeforeTheListArrives()
    {
        // Armed before the model exists, since construction alone is enough to start fetching the
        // list.
        server().armDelay(QStringLiteral("driver-document-types"), 300);
        DocumentFileModel file(QStringLiteral("drivers"), QStringLiteral("driver-document-types"));
        QSignalSpy types(&file, &DocumentFileModel::documentTypeChanged);
        file.setDocumentType(QStringLiteral("2"));
        // The choice is announced at once, with the list still empty. The fill then adds two
        // signals, making three.
        QCOMPARE(types.count(), 1);
        QVERIFY(typesArrived(file));
        // Cleared for the fill, then chosen again.
        QCOMPARE(types.count(), 3);
        QCOMPARE(file.documentType(), QStringLiteral("2"));
    }
};

// The class is declared in a .cpp file, so its generated moc code has to be included after it.
QTEST_MAIN(TestRecordFiles)
#include "tst_recordfiles.moc"
