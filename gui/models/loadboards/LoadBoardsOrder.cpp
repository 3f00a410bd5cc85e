// A booked load becomes an order: its stops matched to saved locations
// (the user chooses where the match is not certain, and names the customer
// of a DAT load), then the order is created and announced for the page to open.
#include "LoadBoards.h"

#include "LoadBoardsStopsModel.h"
#include "models/suggestions/SuggestLocationsModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

// The load gives the money, weight and notes, but the stops come from m_stopsModel, with the
// location ids set there. That model must therefore still hold the stops of this same load, as
// book() filled them.
HttpParams LoadBoards::getOrderParams(const QString &key) const
{
    const QVariantMap load = loadRef(key);
    HttpParams params;
    // Empty parameters tell createOrder() to send nothing.
    if (load.isEmpty())
        return params;
    const double rate = load.value(QStringLiteral("rate")).toDouble();
    params.insert(QStringLiteral("stops"), m_stopsModel->toVariantList());
    params.insert(QStringLiteral("loadNumber"), load.value(QStringLiteral("loadNumber")).toString());
    params.insert(QStringLiteral("invoicingCompanyId"), uint(m_companyId));
    params.insert(QStringLiteral("billCustomerId"), load.value(QStringLiteral("customerId")).toInt());
    params.insert(QStringLiteral("weight"), load.value(QStringLiteral("weight")).toDouble());
    // The service takes the search's equipment and the rate twice.
    params.insert(QStringLiteral("equipmentType"), m_equipmentType);
    params.insert(QStringLiteral("rate"), rate);
    params.insert(QStringLiteral("payUnit"), rate);
    // Sent as text so that a missing temperature goes out as an empty string; as a number it would
    // become 0, which is a real temperature.
    params.insert(QStringLiteral("temperatureMin"), load.value(QStringLiteral("minTemperature")).toString());
    params.insert(QStringLiteral("temperatureMax"), load.value(QStringLiteral("maxTemperature")).toString());
    // Notes of 3200 characters lose their last 200, shorter ones pass unchanged.
    params.insert(QStringLiteral("dispatchNotes"), load.value(QStringLiteral("notes")).toString().left(notesLimit));
    params.insert(QStringLiteral("loadBoardProviderId"), load.value(QStringLiteral("providerId")).toInt());
    params.insert(QStringLiteral("commodity"), m_stopsModel->commodity());
    return params;
}

void LoadBoards::matchStopsLocations()
{
    QVariantList items;
    const QVariantList stops = m_stopsModel->toVariantList();
    for (int i = 0; i < stops.size(); ++i) {
        const QVariantMap location = stops.at(i).toMap().value(QStringLiteral("location")).toMap();
        // The stop's position serves as its id. handleMatch() and prepareStops() use it to find
        // the stop again, so the order of the stops must not change in between.
        QVariantMap item { { QStringLiteral("itemId"), uint(i) } };
        for (const char *key : { "country", "city", "state", "zip", "address", "name" }) {
            const QString name = QString::fromLatin1(key);
            // A field the stop lacks is still sent, as a null value, so each item has the same
            // keys.
            item.insert(name, location.contains(name) ? location.value(name) : QVariant());
        }
        items.append(item);
    }
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, &LoadBoards::handleMatch);
    request->post(QStringLiteral("orders/match-stops-locations"), HttpParams { { QStringLiteral("stops"), items } }, 0);
}

void LoadBoards::handleMatch(const HttpResult &result)
{
    if (!result.isSuccess()) {
        // The load is booked: say why its order is not made.
        Q_EMIT error(result.errorText);
        setBookProcessing(false);
        return;
    }
    const QVariantList stops = m_stopsModel->toVariantList();
    bool anyCandidates = false;
    int matched = 0;
    // Without a parser the row starts out empty and the loop ends before next() could be called on
    // a null parser.
    for (QVariantMap row = result.parser ? result.parser->first() : QVariantMap(); !row.isEmpty();
         row = result.parser->next()) {
        const int itemId = row.value(QStringLiteral("itemId")).toInt();
        const QVariantList candidates = row.value(QStringLiteral("locations")).toList();
        // An id that fits no stop gets an empty address instead of reading past the list.
        const QVariantMap address = itemId >= 0 && itemId < stops.size()
            ? stops.at(itemId).toMap().value(QStringLiteral("location")).toMap()
            : QVariantMap();
        const QString typeName = itemId >= 0 ? m_stopsModel->getTypeName(uint(itemId)) : QString();
        if (candidates.isEmpty()) {
            // Listed without a choice, so that the dialog, if it opens, shows this stop too.
            m_suggestLocationsModel->append(uint(itemId), typeName, address, {});
            continue;
        }
        anyCandidates = true;
        const QVariantMap exact = SuggestLocationsModel::matchedLocation(address, candidates);
        if (exact.isEmpty()) {
            m_suggestLocationsModel->append(uint(itemId), typeName, address, candidates);
        } else {
            // An exact match is the one location offered for the stop, and the other candidates
            // are left out.
            m_suggestLocationsModel->append(uint(itemId), typeName, address, { exact });
            ++matched;
        }
    }
    // With three stops, three exact matches save at once, while two exact and one without
    // candidates open the dialog, as 2 is not 3. If no stop has candidates there is nothing to
    // choose, and the order is saved without asking. A checked DAT account with no customer set
    // opens the dialog in either case.
    if ((anyCandidates && matched != stops.size()) || (containsDatProvider() && getCurrentCustomerId() < 1))
        Q_EMIT openSuggestLocationDialog();
    else
        saveOrder();
}

void LoadBoards::saveOrder()
{
    // Has to run first, because getOrderParams() copies the stops with whatever location ids they
    // hold at that moment.
    prepareStops();
    createOrder(getOrderParams(m_bookingKey));
}

void LoadBoards::prepareStops()
{
    const int stops = int(m_stopsModel->stops().size());
    if (stops == 0 || m_suggestLocationsModel->rowCount() == 0)
        return;
    for (int i = 0; i < stops; ++i) {
        const DB::ForeignKey id = m_suggestLocationsModel->getCurrentLocationByKey(uint(i));
        // A stop without a chosen location keeps the address that came with the load.
        if (id.isValid())
            m_stopsModel->setLocationId(uint(i), id);
    }
}

void LoadBoards::createOrder(const HttpParams &params)
{
    if (params.isEmpty())
        return;
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (result.isSuccess()) {
            // A missing parser or id gives 0, which the test below takes as no order to open.
            const uint id = result.parser ? result.parser->first().value(QStringLiteral("id")).toUInt() : 0;
            // A reply without an id would open a blank new order.
            if (id > 0)
                Q_EMIT viewOrder(id);
        } else {
            Q_EMIT error(result.errorText);
        }
        // Reached on success and on failure alike: the booking begun in book() ends with this
        // reply.
        setBookProcessing(false);
    });
    request->post(QStringLiteral("orders"), params, 0);
}
