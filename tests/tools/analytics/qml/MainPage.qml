import QtQuick

Item {
    property string analyticsName: "Main"

    Item {
        objectName: "button"
    }
}
