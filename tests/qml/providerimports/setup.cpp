#include "common/RecordFixture.h"
#include "common/RecordTestSetup.h"
#include "common/SessionFixture.h"

#include "models/tables/TableModel.h"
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
    // The preview row, among all its pages, whose cell `cell` holds
    // `value`; -1 when none does.
    Q_INVOKABLE int rowOf(QObject *table, int cell, const QString &value) const
    {
        const auto *model = qobject_cast<TableModel *>(table);
        if (!model)
            return -1;
        const auto &rows = model->rows();
        for (qsizetype row = 0; row < rows.size(); ++row) {
            if (rows.at(row).value(cell).toString() == value)
                return int(row);
        }
        return -1;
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
