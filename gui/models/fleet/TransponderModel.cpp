/*
 * Edits one toll transponder record and carries it between the edit page and the server. The
 * setters store a changed field and announce it through dataChanged, loadExisting() fetches a
 * record and hands it to parseData(), and saveModel() posts a new record or puts an existing one.
 * The reply to a successful post also goes through parseData(), which is how a new record gets its
 * id. recordValues keeps the last parsed document for the provider key sent on saving.
 */
#include "TransponderModel.h"

#include "FleetReplies.h"
#include "models/lists/ComboBoxListModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/db/KeyRules.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"

TransponderModel::TransponderModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/TransponderPage.qml"), parent)
    , m_providerModel(new ComboBoxListModel(this))
{
    // E-ZPass tags are not issued here any more; records that have one keep it.
    m_providerModel->addItem(QStringLiteral(" "), int(TollProvidersModel::Empty));
    // The value of a row is the enum number, the same kind of number setProvider() takes.
    for (const auto provider : { TollProvidersModel::IPass, TollProvidersModel::Bestpass,
             TollProvidersModel::Ktag, TollProvidersModel::Expresstoll, TollProvidersModel::PrePass })
        m_providerModel->addItem(getProviderName(provider), int(provider));
}

QString TransponderModel::getProviderName(TollProvidersModel::Provider provider)
{
    return TollProvidersModel::getProviderName(provider);
}

void TransponderModel::setDriverId(const QString &id)
{
    // The comparison sees the key after the assignment. A text that reads differently from the
    // stored key is therefore announced even if the key did not change, so the page reads the key
    // back.
    if (DB::assignKey(m_driverId, id) || id != m_driverId.toString())
        Q_EMIT dataChanged();
}

void TransponderModel::setTruckId(const QString &id)
{
    if (DB::assignKey(m_truckId, id) || id != m_truckId.toString())
        Q_EMIT dataChanged();
}

void TransponderModel::setProvider(int provider)
{
    if (m_provider == provider)
        return;
    m_provider = provider;
    Q_EMIT dataChanged();
}

void TransponderModel::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    Q_EMIT dataChanged();
}

void TransponderModel::setTransponderNumber(const QString &number)
{
    if (m_transponderNumber == number)
        return;
    m_transponderNumber = number;
    Q_EMIT dataChanged();
}

void TransponderModel::clear()
{
    m_driverId = DB::ForeignKey();
    m_truckId = DB::ForeignKey();
    m_transponderNumber.clear();
    m_provider = TollProvidersModel::Empty;
    m_active = true;
    // Otherwise the next new record would be saved with the previous record's document at hand for
    // its provider key.
    recordValues.clear();
    Q_EMIT dataChanged();
}

void TransponderModel::parseData(const QVariantMap &document)
{
    if (document.isEmpty())
        return;
    // Kept so that a provider key this client does not know goes back as it came.
    recordValues = document;
    // Only a new record takes its id from the document; one that has an id keeps it.
    if (isNew())
        setId(document.value(QStringLiteral("id")).toString());
    m_driverId = DB::ForeignKey(DB::keyText(document.value(QStringLiteral("driverId"))));
    m_truckId = DB::ForeignKey(DB::keyText(document.value(QStringLiteral("truckId"))));
    m_transponderNumber = document.value(QStringLiteral("transponderNumber")).toString();
    m_provider
        = enumFromKey<TollProvidersModel::Provider>(document.value(QStringLiteral("provider")).toString());
    // A document without this field gives false here, unlike the true that clear() sets.
    m_active = document.value(QStringLiteral("active")).toBool();
    Q_EMIT dataChanged();
}

void TransponderModel::loadExisting()
{
    auto *request = new HttpRequest(this);
    request->setAutoDelete(true);
    // Taken before the request goes out, so a reply that arrives after a later load has begun is
    // dropped without touching a field or emitting loaded.
    const int load = loadNumber();
    connect(request, &HttpRequest::finished, this, [this, load](const HttpResult &result) {
        if (!isLatestLoad(load))
            return;
        const QVariantMap document = fleet::firstRow(result);
        if (!result.isSuccess())
            m_errorText = result.errorText;
        else if (document.isEmpty())
            // Nothing to edit: saving the cleared values would wipe the record.
            m_errorText = tr("Not found!");
        else
            parseData(document);
        Q_EMIT loaded(false);
    });
    request->get(HttpPath::format(u"transponders/%1", itemId()));
}

void TransponderModel::saveModel()
{
    HttpParams params;
    params.insert(QStringLiteral("driverId"), m_driverId);
    params.insert(QStringLiteral("truckId"), m_truckId);
    params.insert(QStringLiteral("transponderNumber"), m_transponderNumber);
    insertEnumParam(params, QStringLiteral("provider"), TollProvidersModel::Provider(m_provider),
        recordValues, QStringLiteral("provider"));
    params.insert(QStringLiteral("active"), m_active);
    // Fixed before sending, because the reply has to be judged by what was sent even if the id
    // changes meanwhile.
    const bool newRecord = isNew();
    HttpRequest *request = fleet::newRequest();
    connect(request, &HttpRequest::finished, this, [this, newRecord](const HttpResult &result) {
        // With an id in the reply, the model is an existing record before saved goes out, and the
        // next save is a put.
        if (newRecord && result.isSuccess())
            parseData(fleet::firstRow(result));
        m_errorText = result.errorText;
        Q_EMIT saved(result.isSuccess());
    });
    if (newRecord)
        request->post(QStringLiteral("transponders"), params, 0);
    else
        request->put(HttpPath::format(u"transponders/%1", itemId()), params);
}

#include "moc_TransponderModel.cpp"
