/*
 * Provides the shared add-and-save flow for readings, while subclasses supply the start values,
 * the request body and the text for a missing owner. The owner key goes into the collection path,
 * to which a new reading is posted.
 */
#include "ReadingModel.h"

#include "FleetReplies.h"
#include "tools/db/KeyRules.h"
#include "tools/http/HttpPath.h"

ReadingModel::ReadingModel(const QString &viewSource, const QString &collection, QObject *parent)
    : EditModel(viewSource, parent)
    , m_collection(collection)
{ }

void ReadingModel::setOwnerKey(const QString &id)
{
    if (DB::assignKey(m_owner, id) || id != m_owner.toString())
        Q_EMIT dataChanged();
}

void ReadingModel::loadNew()
{
    // The subclass sets its fields silently, so views hear of them in the single dataChanged that
    // follows, before loaded().
    resetNew();
    Q_EMIT dataChanged();
    Q_EMIT loaded(false);
}

void ReadingModel::saveModel()
{
    if (!m_owner.isValid()) {
        m_errorText = noOwnerText();
        Q_EMIT saved(false);
        return;
    }
    // With the pattern "trucks/%1/odometers" and key 12 this gives "trucks/12/odometers".
    const QString collection = HttpPath::format(m_collection, m_owner);
    const bool newRecord = isNew();
    HttpRequest *request = fleet::newRequest();
    connect(request, &HttpRequest::finished, this, [this, newRecord](const HttpResult &result) {
        if (newRecord && result.isSuccess())
            setId(fleet::firstRow(result).value(QStringLiteral("id")).toString());
        m_errorText = result.errorText;
        Q_EMIT saved(result.isSuccess());
    });
    if (newRecord)
        request->post(collection, body(), 0);
    else
        request->put(HttpPath::of(collection, itemId()), body());
}

#include "moc_ReadingModel.cpp"
