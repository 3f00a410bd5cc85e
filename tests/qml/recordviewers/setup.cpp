#include "../../models/files/AttachmentFixtures.h"
#include "common/RecordFixture.h"
#include "common/RecordTestSetup.h"
#include "common/SessionFixture.h"

#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QDate>
#include <QtQuickTest>

#include <memory>

// ViewersFixture (module ferrow.testing): the record fixture that finds
// demo records by a field and files driver documents.
class ViewersFixture : public RecordFixture
{
    Q_OBJECT

public:
    using RecordFixture::RecordFixture;

    // The driver document types of the company: [{id, name, hidden}].
    Q_INVOKABLE QVariantList driverTypes() const
    {
        HttpRequest request;
        request.get(QStringLiteral("driver-document-types"));
        const HttpResult result = HttpTestSupport::waitForResult(request);
        QVariantList types;
        if (result.parser)
            for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
                types.append(row);
        return types;
    }
    // Files a small picture as a document of the type under the driver,
    // expiring on the date ("yyyy-MM-dd", or empty); the stored file's id.
    Q_INVOKABLE QString fileDocument(
        const QString &driver, const QString &type, const QString &name, const QString &expiration) const
    {
        HttpParams params;
        params.insert(QStringLiteral("documentTypeId"), type.toLongLong());
        if (!expiration.isEmpty())
            params.insert(QStringLiteral("expiration"), QDate::fromString(expiration, Qt::ISODate));
        HttpRequest request;
        request.multipart(
            QStringLiteral("drivers/%1/files").arg(driver), { { name, AttachmentFixtures::png(30, 20) } }, params);
        const HttpResult result = HttpTestSupport::waitForResult(request);
        return result.parser ? result.parser->first().value(QStringLiteral("id")).toString() : QString();
    }
    // A file of tests/fixtures/imports.
    Q_INVOKABLE QString importFixture(const QString &name) const
    {
        return QStringLiteral(FERROW_IMPORT_FIXTURES "/") + name;
    }
    Q_INVOKABLE QString isoDate(int daysFromToday) const
    {
        return QDate::currentDate().addDays(daysFromToday).toString(Qt::ISODate);
    }
    // The id of the first record of the list whose `field` holds `value`, or "".
    Q_INVOKABLE QString idOf(const QString &path, const QString &field, const QString &value) const
    {
        HttpRequest request;
        request.setUrlQueryItems(
            { { QStringLiteral("search"), QStringLiteral("{\"%1\":{\"$eq\":\"%2\"}}").arg(field, value) } });
        request.get(path + QStringLiteral("/list"));
        const HttpResult result = HttpTestSupport::waitForResult(request);
        if (!result.isSuccess())
            qWarning("%s refused: %s", qPrintable(path), qPrintable(result.errorText));
        const QVariantList items
            = result.parser ? result.parser->first().value(QStringLiteral("items")).toList() : QVariantList();
        return items.isEmpty() ? QString() : items.first().toMap().value(QStringLiteral("id")).toString();
    }
};

// Starts the local service and signs the Northwind administrator in, as
// after the sign-in page.
class Setup : public RecordTestSetup
{
    Q_OBJECT

public:
    Setup()
        : RecordTestSetup("ViewersFixture", [](SessionFixture &session) {
            return std::make_unique<ViewersFixture>(session, QStringLiteral("RV"));
        })
    { }
};

QUICK_TEST_MAIN_WITH_SETUP(recordviewers, Setup)
#include "setup.moc"
