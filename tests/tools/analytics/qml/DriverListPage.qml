import QtQuick

Item {
    property string analyticsName: "Driver List"

    Item {
        objectName: "button"
    }

    Item {
        objectName: "hidden"
        visible: false
    }
}
