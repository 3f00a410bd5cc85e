/*
 * Loads, edits and saves one API key record. The setters change fields and raise dataChanged,
 * while clear and parseData write all fields directly and signal once at the end. loadExisting
 * reads the record and passes it to parseData; saveModel posts a new key or puts an existing one,
 * and reads the reply back only for a new key. Both enums travel as their key names, not as
 * numbers.
 */
#include "ApiKeysModel.h"

#include "models/edit/RecordReply.h"
#include "models/lists/ComboBoxListModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"

#include <QMetaEnum>

namespace {
// Gives the enumerator's name as the service expects it, so Write becomes "Write". E must be
// registered with Q_ENUM; a value without an enumerator gives an empty string. Renaming an
// enumerator therefore changes what is sent.
template<typename E> QString apiKeysModelKeyOf(E value)
{
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(int(value)));
}
} // namespace

ApiKeysModel::ApiKeysModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/ApiKeysPage.qml"), parent)
    , m_keyTypeModel(new ComboBoxListModel(this))
    , m_serviceTypeModel(new ComboBoxListModel(this))
{
    m_keyTypeModel->addItem(apiKeysModelKeyOf(Read), int(Read));
    m_keyTypeModel->addItem(apiKeysModelKeyOf(Write), int(Write));
    // IFTTT keys are no longer issued; one the service holds still loads and saves.
    m_serviceTypeModel->addItem(apiKeysModelKeyOf(ApiV1), int(ApiV1));
}

// Like the setters below, it returns early on an equal value, so a page that writes back what it
// has just read raises no further signal.
void ApiKeysModel::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT dataChanged();
}

void ApiKeysModel::setApiKey(const QString &key)
{
    if (m_apiKey == key)
        return;
    m_apiKey = key;
    Q_EMIT dataChanged();
}

void ApiKeysModel::setKeyType(KeyType type)
{
    if (m_keyType == type)
        return;
    m_keyType = type;
    Q_EMIT dataChanged();
}

void ApiKeysModel::setServiceType(ServiceType type)
{
    if (m_serviceType == type)
        return;
    m_serviceType = type;
    Q_EMIT dataChanged();
}

void ApiKeysModel::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    Q_EMIT dataChanged();
}

// Sets the values a new key starts with: read only, ApiV1 and switched on.
void ApiKeysModel::clear()
{
    m_name.clear();
    m_apiKey.clear();
    m_keyType = Read;
    m_serviceType = ApiV1;
    m_active = true;
    Q_EMIT dataChanged();
}

void ApiKeysModel::parseData(const QVariantMap &record)
{
    // Only a new record takes the id. Once it is set, the next save updates this key instead of
    // creating another.
    if (isNew())
        setId(record.value(QStringLiteral("id")).toString());
    m_name = record.value(QStringLiteral("name")).toString();
    m_apiKey = record.value(QStringLiteral("apiKey")).toString();
    m_keyType = enumFromKey<KeyType>(record.value(QStringLiteral("type")).toString());
    m_serviceType = enumFromKey<ServiceType>(record.value(QStringLiteral("service")).toString());
    // A number or a JSON boolean; a text such as "true" is no number and reads as off.
    m_active = record.value(QStringLiteral("active")).toUInt() != 0;
    Q_EMIT dataChanged();
}

void ApiKeysModel::loadExisting()
{
    // The callback finds the record that was read in recordValues.
    readRecord(HttpPath::of(QStringLiteral("api-keys"), itemId()), [this] { parseData(recordValues); });
}

void ApiKeysModel::saveModel()
{
    // The key text is never sent: the service makes it and keeps it.
    HttpParams params;
    params.insert(QStringLiteral("name"), m_name);
    params.insert(QStringLiteral("type"), apiKeysModelKeyOf(m_keyType));
    params.insert(QStringLiteral("service"), apiKeysModelKeyOf(m_serviceType));
    params.insert(QStringLiteral("active"), m_active);
    // Taken once before sending, so that the choice between post and put and the handling of the
    // reply agree.
    const bool creating = isNew();
    HttpRequest *request = newRecordRequest();
    connect(request, &HttpRequest::finished, this, [this, creating](const HttpResult &result) {
        // A created key comes back with its id and the key text.
        if (creating && result.isSuccess())
            parseData(firstRowOf(result));
        // Set before the signal, so that a listener to saved finds the message of this reply.
        m_errorText = result.errorText;
        Q_EMIT saved(result.isSuccess());
    });
    if (creating)
        request->post(QStringLiteral("api-keys"), params, 0);
    else
        request->put(HttpPath::of(QStringLiteral("api-keys"), itemId()), params);
}

#include "moc_ApiKeysModel.cpp"
