/*
 * Loads, edits and saves one charge that belongs to an asset, with the asset's path, key name and
 * right taken from m_kind. A load passes from loadExisting() to applyLoad(), which drops outdated
 * replies before it touches a field; a save sends the whole record and leaves its reply to
 * finishSave(). Both are refused while the asset key is invalid, so the key has to be set first.
 * Type and invoicing company have signals of their own, and the other fields share dataChanged.
 */
#include "AssetChargeModel.h"

#include "models/lists/ChargesTypeComboBoxListModel.h"
#include "tools/db/KeyRules.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/rights/RightsChecker.h"

#include <QTimer>

AssetChargeModel::AssetChargeModel(const QString &viewSource, const Asset &asset, QObject *parent)
    : ChargeEditModel(viewSource, parent)
    , m_kind(asset)
    , m_typesModel(new ChargesTypeComboBoxListModel(this))
{ }

void AssetChargeModel::setDescription(const QString &description)
{
    if (m_description == description)
        return;
    m_description = description;
    Q_EMIT dataChanged();
}

void AssetChargeModel::setInvoicingCompany(const QString &id)
{
    // assignKey() reports whether the key changed, so setting the same company again sends no
    // signal.
    if (DB::assignKey(m_invoicingCompany, id))
        Q_EMIT invoicingCompanyChanged();
}

void AssetChargeModel::setAccountId(const QString &id)
{
    if (DB::assignKey(m_accountId, id))
        Q_EMIT dataChanged();
}

void AssetChargeModel::setVendorId(const QString &id)
{
    if (DB::assignKey(m_vendorId, id))
        Q_EMIT dataChanged();
}

void AssetChargeModel::setAssetKey(const QString &id)
{
    if (DB::assignKey(m_asset, id))
        Q_EMIT dataChanged();
}

void AssetChargeModel::setDate(const QDate &date)
{
    if (m_date == date)
        return;
    m_date = date;
    Q_EMIT dataChanged();
}

void AssetChargeModel::setRate(double rate)
{
    // An exact comparison: the smallest difference counts as a change.
    if (m_rate == rate)
        return;
    m_rate = rate;
    Q_EMIT dataChanged();
}

void AssetChargeModel::setType(uint type)
{
    if (m_type == type)
        return;
    m_type = type;
    Q_EMIT typeChanged();
}

bool AssetChargeModel::hasEditRights() const
{
    return RightsChecker::getInstance()->hasRight(RightsChecker::Right(m_kind.editRight));
}

// Prepares an empty form. The asset key is left alone, since a new charge still needs it for its
// path.
void AssetChargeModel::clear()
{
    setReadOnly(!hasEditRights());
    m_description.clear();
    m_date = QDate();
    m_rate = 0;
    // Type and company go through their setters to send their own signals; the fields assigned
    // directly are covered by the single dataChanged at the end.
    setType(uint(ChargesTypeComboBoxListModel::Type::Deduction));
    setInvoicingCompany(configuredCompany());
    m_accountId = DB::ForeignKey();
    m_recurringChargeId = DB::ForeignKey();
    m_vendorId = DB::ForeignKey();
    Q_EMIT dataChanged();
}

void AssetChargeModel::loadExisting()
{
    // The path contains the asset's id, so without a valid one there is no address to ask.
    if (!m_asset.isValid()) {
        refuseLoad(noAssetText());
        return;
    }
    const int number = loadNumber();
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, [this, number](const HttpResult &result) {
        if (!m_kind.queuedLoad) {
            applyLoad(result, number);
            return;
        }
        // The result is copied into the lambda because the reference ends with this handler. The
        // model as context cancels the call if it is destroyed first.
        QTimer::singleShot(0, this, [this, number, result] { applyLoad(result, number); });
    });
    request->get(HttpPath::of(QLatin1String(m_kind.collection), assetKey(), "charges", itemId()));
}

void AssetChargeModel::applyLoad(const HttpResult &result, int number)
{
    // Checked here and not in the reply handler, so that a load started during the delayed turn
    // also outdates this reply.
    if (!isLatestLoad(number))
        return;
    if (acceptLoad(result)) {
        const QVariantMap &row = recordValues;
        m_description = row.value(QStringLiteral("description")).toString();
        m_date = row.value(QStringLiteral("date")).toDate();
        m_rate = row.value(QStringLiteral("rate")).toDouble();
        setType(enumValue<ChargesTypeComboBoxListModel::Type>(row.value(QStringLiteral("type"))));
        setInvoicingCompany(row.value(QStringLiteral("companyId")).toString());
        m_accountId = DB::ForeignKey(DB::keyText(row.value(QStringLiteral("accountId"))));
        // Read for display only; saveModel() does not send it back.
        m_recurringChargeId = DB::ForeignKey(DB::keyText(row.value(QStringLiteral("recurringChargeId"))));
        m_vendorId = DB::ForeignKey(DB::keyText(row.value(QStringLiteral("vendorId"))));
        Q_EMIT dataChanged();
    }
    // Also sent when the reply was not accepted, so that the wait for the load ends.
    Q_EMIT loaded(false);
}

void AssetChargeModel::saveModel()
{
    if (!m_asset.isValid()) {
        refuseSave(noAssetText());
        return;
    }
    HttpParams params;
    params.insert(QStringLiteral("accountId"), m_accountId);
    params.insert(QStringLiteral("companyId"), m_invoicingCompany);
    params.insert(QStringLiteral("description"), m_description);
    params.insert(QStringLiteral("date"), m_date);
    params.insert(QStringLiteral("rate"), m_rate);
    params.insert(QStringLiteral("type"), enumParam<ChargesTypeComboBoxListModel::Type>(m_type, "type"));
    params.insert(QStringLiteral("vendorId"), m_vendorId);
    // The asset goes into the body as well as the path, under its own name, such as "truckId".
    params.insert(QLatin1String(m_kind.key), m_asset);
    // Remembered before sending, so finishSave() learns what kind of save this was even if the
    // model has an id by then.
    const bool wasNew = isNew();
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this,
        [this, wasNew](const HttpResult &result) { finishSave(result, wasNew); });
    // For truck 7 this is "trucks/7/charges": a new charge is posted there, and charge 12 is put
    // to "trucks/7/charges/12".
    const QString collection = HttpPath::of(QLatin1String(m_kind.collection), assetKey(), "charges");
    if (wasNew)
        request->post(collection, params);
    else
        request->put(HttpPath::of(collection, itemId()), params);
}

#include "moc_AssetChargeModel.cpp"
