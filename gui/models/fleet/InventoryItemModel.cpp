/*
 * Loads, edits and saves one inventory record over HTTP, under a path built from its owner's key.
 * The setters emit dataChanged only when a value differs. Loading and saving check the owner key
 * first, then send a request whose reply fills or confirms the record. Both end in loaded() or
 * saved(), also when no request is sent, so a waiting page gets its answer.
 */
#include "InventoryItemModel.h"

#include "FleetReplies.h"
#include "tools/converters/DateHelper.h"
#include "tools/db/KeyRules.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"

InventoryItemModel::InventoryItemModel(const QString &ownerPath, const QString &ownerField, QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/InventoryPage.qml"), parent)
    , m_ownerPath(ownerPath)
    , m_ownerField(ownerField)
{ }

void InventoryItemModel::setDate(const QDate &date)
{
    if (m_date == date)
        return;
    m_date = date;
    Q_EMIT dataChanged();
}

void InventoryItemModel::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT dataChanged();
}

void InventoryItemModel::setComments(const QString &comments)
{
    if (m_comments == comments)
        return;
    m_comments = comments;
    Q_EMIT dataChanged();
}

void InventoryItemModel::setQuantity(uint quantity)
{
    if (m_quantity == quantity)
        return;
    m_quantity = quantity;
    Q_EMIT dataChanged();
}

void InventoryItemModel::setOwnerKey(const QString &id)
{
    // The assignment runs first, so the comparison sees the key as stored. If the key's text
    // differs from what was written, the signal goes out as well, and a bound field reads back the
    // stored text.
    if (DB::assignKey(m_owner, id) || id != m_owner.toString())
        Q_EMIT dataChanged();
}

QString InventoryItemModel::collectionPath() const
{
    return HttpPath::of(m_ownerPath, m_owner.toString(), "inventory");
}

void InventoryItemModel::loadNew()
{
    // Only the date is filled in; the quantity keeps its initial 1 unless a setter has changed it.
    m_date = DateHelper::currentServerDate();
    Q_EMIT dataChanged();
    Q_EMIT loaded(false);
}

void InventoryItemModel::loadExisting()
{
    if (!m_owner.isValid()) {
        m_errorText = noOwnerText();
        Q_EMIT loaded(false);
        return;
    }
    HttpRequest *request = fleet::newRequest();
    // The reply carries the number of the load that asked for it. If a newer load has started
    // meanwhile, the late answer is dropped before it can overwrite fields.
    const int load = loadNumber();
    connect(request, &HttpRequest::finished, this, [this, load](const HttpResult &result) {
        if (!isLatestLoad(load))
            return;
        recordValues = fleet::firstRow(result);
        if (result.isSuccess() && !recordValues.isEmpty()) {
            m_date = recordValues.value(QStringLiteral("date")).toDate();
            m_name = recordValues.value(QStringLiteral("name")).toString();
            m_comments = recordValues.value(QStringLiteral("comments")).toString();
            m_quantity = recordValues.value(QStringLiteral("quantity")).toUInt();
            Q_EMIT dataChanged();
        } else {
            m_errorText = result.errorText;
            // A reply without a row and without an error text would leave the user with no
            // message, so the subclass's wording fills in.
            if (m_errorText.isEmpty() && recordValues.isEmpty())
                m_errorText = notFoundText();
        }
        Q_EMIT loaded(false);
    });
    request->get(HttpPath::of(collectionPath(), itemId()));
}

void InventoryItemModel::saveModel()
{
    if (!m_owner.isValid()) {
        m_errorText = noOwnerText();
        Q_EMIT saved(false);
        return;
    }
    HttpParams params;
    params.insert(QStringLiteral("date"), m_date);
    params.insert(QStringLiteral("name"), m_name);
    params.insert(QStringLiteral("comments"), m_comments);
    params.insert(QStringLiteral("quantity"), m_quantity);
    params.insert(m_ownerField, m_owner);
    // Taken before sending, so the handler treats the reply according to the kind of request that
    // went out. Only a successful POST hands the record its id.
    const bool newRecord = isNew();
    HttpRequest *request = fleet::newRequest();
    connect(request, &HttpRequest::finished, this, [this, newRecord](const HttpResult &result) {
        if (newRecord && result.isSuccess())
            setId(fleet::firstRow(result).value(QStringLiteral("id")).toString());
        m_errorText = result.errorText;
        Q_EMIT saved(result.isSuccess());
    });
    if (newRecord)
        request->post(collectionPath(), params, 0);
    else
        request->put(HttpPath::of(collectionPath(), itemId()), params);
}

#include "moc_InventoryItemModel.cpp"
