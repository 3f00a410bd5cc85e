/*
 * Looks up a truck's start point with one GET request and answers by signal. findTruckStartPoint()
 * checks the truck id and sends, and handleReply() ends in either error() or startPointFound().
 * m_processing links the two: it is set just before sending and cleared after the reply is
 * handled.
 */
#include "TruckStartPointFinder.h"

#include "tools/db/ForeignKey.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"

#include <QUrl>

TruckStartPointFinder::TruckStartPointFinder(QObject *parent)
    : QObject(parent)
{ }

void TruckStartPointFinder::findTruckStartPoint(
    const QString &truckId, const QString &currentOrderId, const QDateTime &date)
{
    // A call made while a request is out is dropped without a signal.
    if (m_processing)
        return;
    if (!DB::ForeignKey(truckId).isValid()) {
        Q_EMIT error(tr("No truck is chosen."));
        return;
    }
    m_processing = true;
    QList<std::pair<QString, QString>> query { { QStringLiteral("currentOrderId"), currentOrderId } };
    // The service reads the date in Qt's text form of a local time ("Tue Dec
    // 2 10:30:00 2025"): a date that arrived as UTC text (the stops' dates)
    // would be written with a zone ("... 2025 GMT") it refuses.
    if (date.isValid())
        query.append({ QStringLiteral("date"), date.toLocalTime().toString(Qt::TextDate) });
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    request->setUrlQueryItems(query);
    connect(
        request, &HttpRequest::finished, this, [this](const HttpResult &result) { handleReply(result); },
        Qt::QueuedConnection);
    request->get(HttpPath::format(u"trucks/%1/start-point", truckId));
}

void TruckStartPointFinder::handleReply(const HttpResult &result)
{
    if (!result.isSuccess()) {
        Q_EMIT error(result.errorText);
    } else {
        // A success without a row still emits startPointFound(), with an empty id and name and an
        // invalid date, so receivers have to check them.
        const QVariantMap row = result.parser ? result.parser->first() : QVariantMap();
        const QVariant date = row.value(QStringLiteral("date"));
        // The date may come ready-made or as ISO text; text that cannot be read gives an invalid
        // date.
        const QDateTime when = date.typeId() == QMetaType::QDateTime
            ? date.toDateTime()
            : QDateTime::fromString(date.toString(), Qt::ISODateWithMs);
        Q_EMIT startPointFound(row.value(QStringLiteral("location.id")).toString(), when,
            row.value(QStringLiteral("location.name")).toString());
    }
    // Cleared after the signals, so a slot that calls findTruckStartPoint() directly from one of
    // them is turned away.
    m_processing = false;
}

#include "moc_TruckStartPointFinder.cpp"
