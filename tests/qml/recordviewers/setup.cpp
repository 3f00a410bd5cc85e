#include "common/RecordFixture.h"
#include "common/RecordTestSetup.h"
#include "common/SessionFixture.h"

#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QtQuickTest>

#include <memory>

// ViewersFixture (module ferrow.testing): the record fixture that finds
// demo records by a field.
class ViewersFixture : public RecordFixture
{
    Q_OBJECT

public:
    using RecordFixture::RecordFixture;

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
