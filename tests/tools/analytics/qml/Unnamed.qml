import QtQuick

Item {
    Item {
        objectName: "button"
    }
}
