import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts

// The stops of an EDI tender as cards, in route order; each load of the
// stops draws them on the map as one route.
ListView {
    id: root

    property var webMap: null

    Layout.fillHeight: true
    clip: true
    keyNavigationEnabled: true
    spacing: 10

    T.ScrollBar.vertical: T.ScrollBar {
    }
    delegate: TenderStopDelegate {
        // The stop's roles: name, location, address, dateFrom, dateTo.
        required property var model

        addreess: model.address
        dateFrom: model.dateFrom
        dateTo: model.dateTo
        location: model.location
        title: model.name
        width: ListView.view.width
    }

    Connections {
        function onAddRoute(routes) {
            if (!root.webMap)
                return;
            for (const entry of routes) {
                if (entry !== null && entry !== undefined)
                    root.webMap.addLocation(entry, 2);
            }
        }
        function onRoutesChanged() {
            if (root.webMap)
                root.webMap.calculate();
        }
        function onStartRoutesChanging() {
            if (root.webMap)
                root.webMap.clear();
        }

        ignoreUnknownSignals: true
        target: root.model
    }
}
