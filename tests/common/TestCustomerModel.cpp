/*
 * Loads, checks and saves one customer by REST requests and reports each outcome through the
 * signals of the edit frame. An answer first updates the error text and the fields and then emits,
 * so a listener finds the new state. The public counters rise as the frame calls the steps, which
 * lets a test tell which of them ran.
 */
#include "TestCustomerModel.h"

#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"

#include <QJsonObject>

TestCustomerModel::TestCustomerModel(QObject *parent, const QString &viewSource)
    : EditModel(viewSource, parent)
{ }

void TestCustomerModel::loadNew()
{
    ++loadNewCalls;
    if (!name.isEmpty()) {
        name.clear();
        Q_EMIT nameChanged();
    }
    EditModel::loadNew();
}

void TestCustomerModel::loadExisting()
{
    const int number = loadNumber();
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    // With the model as context object, the connection ends when the model is destroyed, so a late
    // answer does not reach a dead object.
    connect(request, &HttpRequest::finished, this, [this, number](const HttpResult &result) {
        ++repliesSeen;
        // An answer overtaken by a newer load is counted in repliesSeen but changes neither the
        // record, the name nor the error text.
        if (!isLatestLoad(number))
            return;
        record = result.document.object().toVariantMap();
        if (!result.isSuccess())
            m_errorText = result.errorText;
        else if (record.isEmpty())
            m_errorText = QStringLiteral("Not found!");
        else
            m_errorText.clear();
        name = record.value("name").toString();
        Q_EMIT nameChanged();
        Q_EMIT loaded(false);
    });
    request->get(QStringLiteral("customers/%1").arg(itemId()));
}

void TestCustomerModel::validate()
{
    ++validateCalls;
    if (name.isEmpty())
        m_errorText = QStringLiteral("Name is required.");
    Q_EMIT validated(!name.isEmpty());
}

void TestCustomerModel::saveModel()
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    // Taken once, so that the verb sent and the handling of its answer agree even if the id
    // changes in between.
    const bool creation = isNew();
    connect(request, &HttpRequest::finished, this, [this, creation](const HttpResult &result) {
        if (!result.isSuccess()) {
            m_errorText = result.errorText;
            Q_EMIT saved(false);
            return;
        }
        // The id is set before saved(true), so listeners already see the new record's id.
        if (creation)
            setId(result.document.object().value("id").toVariant().toString());
        Q_EMIT saved(true);
    });
    const HttpParams params { { QStringLiteral("name"), name } };
    if (creation)
        request->post(QStringLiteral("customers"), params);
    else
        request->put(QStringLiteral("customers/%1").arg(itemId()), params);
}

void TestCustomerModel::initFieldsModel()
{
    ++fieldsDeclared;
    fieldsModel()->addField(
        QStringLiteral("Name"), QStringLiteral("Name"), EditFieldsModel::EditableRequired, true, true);
}

void TestCustomerModel::initTabsModel()
{
    tabsModel()->addField(QStringLiteral("Files"), QStringLiteral("Files"));
}
