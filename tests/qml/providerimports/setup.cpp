#include "common/RecordFixture.h"
#include "common/RecordTestSetup.h"
#include "common/SessionFixture.h"

#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QtQuickTest>

#include <memory>

// ImportsFixture (module ferrow.testing): the record fixture that names the
// import files and finds stored records by a field.
class ImportsFixture : public RecordFixture
{
    Q_OBJECT

public:
    using RecordFixture::RecordFixture;

    // A file of tests/fixtures/imports.
    Q_INVOKABLE QString importFixture(const QString &name) const
    {
        return QStringLiteral(FERROW_IMPORT_FIXTURES "/") + name;
    }
    // The company's records of the list whose `field` holds `value`.
    Q_INVOKABLE QVariantList find(const QString &path, const QString &field, const QString &value) const
    {
        HttpRequest request;
        request.setUrlQueryItems(
            { { QStringLiteral("search"), QStringLiteral("{\"%1\":{\"$eq\":\"%2\"}}").arg(field, value) } });
        request.get(path + QStringLiteral("/list"));
        const HttpResult result = HttpTestSupport::waitForResult(request);
        return result.parser ? result.parser->first().value(QStringLiteral("items")).toList()
                             : QVariantList();
    }
};

class Setup : public RecordTestSetup
{
    Q_OBJECT

public:
    Setup()
        : RecordTestSetup("ImportsFixture", [](SessionFixture &session) {
            return std::make_unique<ImportsFixture>(session, QStringLiteral("PI"));
        })
    { }
};

QUICK_TEST_MAIN_WITH_SETUP(providerimports, Setup)
#include "setup.moc"
