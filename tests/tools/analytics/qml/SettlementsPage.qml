import QtQuick
import ferrow.utils

Item {
    property string analyticsName: "Settlements"
    property QtObject first: Tracker
    property bool same: first === inner.second

    function open() {
        Tracker.screenTriggered(inner, "Settlements")
    }

    function named() {
        Tracker.customScreenTriggered("Check for Updates", "", "check_updates")
    }

    Item {
        id: inner

        property QtObject second: Tracker
    }
}
