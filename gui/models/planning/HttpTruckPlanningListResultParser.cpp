/*
 * Parses the list as usual, then adds one more column, calendarItems, holding each row's calendar
 * as a typed list. The base class must build the rows first, because the calendars are appended to
 * them by position.
 */
#include "HttpTruckPlanningListResultParser.h"

HttpTruckPlanningListResultParser::HttpTruckPlanningListResultParser(QObject *parent)
    : HttpListResultParser(parent)
{
    // Done on construction, before any calendar is stored in a QVariant.
    PlanningCalendarItemsModel::registerMetaTypes();
}

void HttpTruckPlanningListResultParser::parseDocument(const QJsonDocument &document)
{
    HttpListResultParser::parseDocument(document);
    appendFieldName(QStringLiteral("calendarItems"));
    const QJsonArray items = document.object().value(QLatin1String("items")).toArray();
    // Row i belongs to item i; the shorter of the two lists sets the limit.
    for (int i = 0; i < rows.size() && i < items.size(); ++i)
        appendObject(items.at(i).toObject(), i);
}

bool HttpTruckPlanningListResultParser::parseBody(
    const QByteArray &body, QJsonDocument &document, QString *error)
{
    // Calls HttpResultParser by name, so the body is read by that class and not by any version in
    // HttpListResultParser.
    return HttpResultParser::parseBody(body, document, error);
}

void HttpTruckPlanningListResultParser::appendObject(const QJsonObject &object, int row)
{
    if (row >= rows.size())
        return;
    QList<PlanningCalendarItemsModel::PlanningCalendarItem> calendar;
    const QJsonArray elements = object.value(QLatin1String("calendarItems")).toArray();
    calendar.reserve(elements.size());
    for (const QJsonValue &element : elements) {
        const QJsonObject source = element.toObject();
        PlanningCalendarItemsModel::PlanningCalendarItem item;
        // Going through QVariant accepts a number sent as text too: both 12 and "12" give 12,
        // where QJsonValue::toInt() would give 0 for the text.
        item.itemId = source.value(QLatin1String("id")).toVariant().toUInt();
        item.parentId = source.value(QLatin1String("parentId")).toVariant().toUInt();
        item.parentProperty = source.value(QLatin1String("parentProperty")).toString();
        item.tableName = source.value(QLatin1String("tableName")).toString();
        item.title = source.value(QLatin1String("title")).toString();
        item.itemColor = source.value(QLatin1String("color")).toString();
        item.toolTipValue = source.value(QLatin1String("toolTip")).toString();
        parseCalendarEvent(source.value(QLatin1String("orderEvent")).toObject(), item.orderEvent);
        parseCalendarEvent(source.value(QLatin1String("pickupDelay")).toObject(), item.pickupDelay);
        parseCalendarEvent(source.value(QLatin1String("deliveryDelay")).toObject(), item.deliveryDelay);
        parseCalendarEvent(source.value(QLatin1String("pickupOverlap")).toObject(), item.pickupOverlap);
        parseCalendarEvent(source.value(QLatin1String("deliveryOverlap")).toObject(), item.deliveryOverlap);
        calendar.append(item);
    }
    // An item without calendarItems still gets an empty list, so its last cell lines up with the
    // field name added last.
    rows[row].append(QVariant::fromValue(calendar));
}

void HttpTruckPlanningListResultParser::parseCalendarEvent(
    const QJsonObject &object, PlanningCalendarEvent &event)
{
    // An absent event arrives as an empty object and leaves both values at 0.
    event.xBegin = object.value(QLatin1String("xBegin")).toVariant().toDouble();
    event.partOfWeek = object.value(QLatin1String("partOfWeek")).toVariant().toDouble();
}

#include "moc_HttpTruckPlanningListResultParser.cpp"
