import QtQuick

Item {
    property string analyticsName: "Driver"
    property string tabAnalyticsName: "General"
    property string parentAnalyticName: "Driver List"

    Item {
        objectName: "button"
    }
}
