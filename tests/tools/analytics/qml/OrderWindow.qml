import QtQuick

Item {
    property string analyticsName: "Order"
    property string tabAnalyticsName: ""
    property string parentAnalyticName: "Orders"

    DispatchPanel {
    }
}
