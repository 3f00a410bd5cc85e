/*
 * Edits one EDI provider record: its company, name, API key, address and whether it is active.
 * loadExisting reads the record and hands it to parseData, which fills the fields and signals
 * once. saveModel sends all five fields, as a post for a new provider and as a put for an existing
 * one. The id from a created record's reply turns later saves into updates.
 */
#include "EdiProvider.h"

#include "models/edit/RecordReply.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"

EdiProvider::EdiProvider(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/EdiProvidersPage.qml"), parent)
{ }

// Compares keys rather than texts, and signals only on a real change, as the other setters do.
void EdiProvider::setCompanyId(const QString &id)
{
    const DB::ForeignKey key(id);
    if (key == m_companyId)
        return;
    m_companyId = key;
    Q_EMIT dataChanged();
}

void EdiProvider::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT dataChanged();
}

void EdiProvider::setApiKey(const QString &key)
{
    if (m_apiKey == key)
        return;
    m_apiKey = key;
    Q_EMIT dataChanged();
}

void EdiProvider::setUrl(const QString &url)
{
    if (m_url == url)
        return;
    m_url = url;
    Q_EMIT dataChanged();
}

void EdiProvider::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    Q_EMIT dataChanged();
}

// A new provider starts switched on and without a company.
void EdiProvider::clear()
{
    m_companyId = DB::ForeignKey();
    m_name.clear();
    m_apiKey.clear();
    m_url.clear();
    m_active = true;
    Q_EMIT dataChanged();
}

void EdiProvider::parseData(const QVariantMap &record)
{
    // Checked first, as only a model without an id may take the one in the record.
    if (isNew())
        setId(record.value(QStringLiteral("id")).toString());
    // A missing value reads as off. The texts "false" and "0" are off as well, while "true" is on.
    m_active = record.value(QStringLiteral("active")).toBool();
    m_name = record.value(QStringLiteral("name")).toString();
    m_companyId = DB::ForeignKey(record.value(QStringLiteral("companyId")).toString());
    m_apiKey = record.value(QStringLiteral("apiKey")).toString();
    m_url = record.value(QStringLiteral("url")).toString();
    Q_EMIT dataChanged();
}

void EdiProvider::loadExisting()
{
    // parseData runs on recordValues, where the record that was read is held.
    readRecord(HttpPath::of(QStringLiteral("edi-providers"), itemId()), [this] { parseData(recordValues); });
}

void EdiProvider::saveModel()
{
    HttpParams params;
    params.insert(QStringLiteral("companyId"), m_companyId);
    params.insert(QStringLiteral("name"), m_name);
    // The key is entered by the user and belongs to the record, so it is sent with each save,
    // unlike the key text in ApiKeysModel.
    params.insert(QStringLiteral("apiKey"), m_apiKey);
    params.insert(QStringLiteral("url"), m_url);
    params.insert(QStringLiteral("active"), m_active);
    // Decides both the request below and whether its reply is read back, so it is taken once.
    const bool creating = isNew();
    HttpRequest *request = newRecordRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this, creating](const HttpResult &result) {
            // Only a created record is read back: it brings the id.
            if (creating && result.isSuccess())
                parseData(firstRowOf(result));
            // Replaces the message of an earlier attempt before listeners to saved are told.
            m_errorText = result.errorText;
            Q_EMIT saved(result.isSuccess());
        },
        Qt::QueuedConnection);
    if (creating)
        request->post(QStringLiteral("edi-providers"), params, 0);
    else
        request->put(HttpPath::of(QStringLiteral("edi-providers"), itemId()), params);
}

#include "moc_EdiProvider.cpp"
