#pragma once

#include "models/planning/PlanningCalendarItemsModel.h"
#include "tools/http/lists/HttpListResultParser.h"

// The truck planning list: list rows, each ending with "calendarItems", the
// truck's calendar items built as PlanningCalendarItem records.
class HttpTruckPlanningListResultParser : public HttpListResultParser
{
    Q_OBJECT

public:
    explicit HttpTruckPlanningListResultParser(QObject *parent = nullptr);

    void parseDocument(const QJsonDocument &document) override;
    // The calendar items need the whole items: the reply goes through the
    // generic document parse.
    bool parseBody(const QByteArray &body, QJsonDocument &document, QString *error) override;
    void appendObject(const QJsonObject &object, int row);
    static void parseCalendarEvent(const QJsonObject &object, PlanningCalendarEvent &event);
};
