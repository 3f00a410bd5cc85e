import QtQuick

Item {
    property string analyticsName: ""
    property string parentAnalyticName: "Dispatch Board"

    Item {
        objectName: "button"
    }
}
