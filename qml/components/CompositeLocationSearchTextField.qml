import QtQuick
import QtQuick.Controls as T
import ferrow.items

// The location field of the order and stop pages: suggests saved locations
// and map places, selects a saved one, and turns a picked place into a new
// location record, asking for a name first when the place has none.
SearchTextFieldImpl {
    id: root

    property alias extraFields: locationHelper.extraFields
    property alias field: locationHelper.field
    property alias filterModel: locationHelper.filterModel
    property alias idName: locationHelper.idName
    property alias itemId: locationHelper.itemId
    // The name dialog and the banner, for the pages and tests that reach them.
    readonly property alias nameDialog: nameDialogLoader.item
    readonly property alias notifier: notifier
    property alias path: locationHelper.path
    property alias suggestionsFields: locationHelper.suggestionsFields
    property alias table: locationHelper.table
    property alias useCache: locationHelper.useCache

    helper: CompositeLocationSearchHelper {
        id: locationHelper

        // The place that waits for a name; a later request replaces it.
        property var lastLocation: ({})

        onError: errorText => {
            notifier.showError(errorText);
            root.clear();
        }
        onRequestLocationEdit: location => {
            lastLocation = location;
            const dialog = nameDialogLoader.item;
            if (!dialog)
                return;
            for (const key of d.dialogKeys) {
                const value = location[key];
                dialog[key] = value === undefined || value === null ? "" : String(value);
            }
            dialog.open();
        }
    }

    QtObject {
        id: d

        readonly property var dialogKeys: ["name", "address", "country", "state", "city", "zip"]
    }
    MessageNotifier {
        id: notifier
        anchors.left: parent ? parent.left : undefined
        anchors.right: parent ? parent.right : undefined
        anchors.top: parent ? parent.top : undefined
        objectName: "locationNotifier"
        parent: T.Overlay.overlay
        visible: false
        z: 3
    }
    // The dialog belongs to the order pages' documents, so it is loaded by
    // its address.
    Loader {
        id: nameDialogLoader
        source: "qrc:/qml/pages/orders/AbsentLocationNameDialog.qml"
    }
    Connections {
        function onAccepted() {
            const dialog = nameDialogLoader.item;
            const location = Object.assign({}, locationHelper.lastLocation);
            for (const key of d.dialogKeys)
                location[key] = dialog[key];
            locationHelper.lastLocation = location;
            locationHelper.completeLocationCreation(location);
        }
        function onRejected() {
            root.clear();
        }

        ignoreUnknownSignals: true
        target: nameDialogLoader.item
    }
}
