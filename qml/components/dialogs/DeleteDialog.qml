import QtQuick
import QtQuick.Controls as T
import ferrow.utils

// Asks to confirm a deletion (or a removal). The caller deletes in its own
// acceptance handler; the dialog only reports the action to usage analytics
// under the page that holds it, wherever it is drawn.
T.Dialog {
    id: root

    property string itemId: ""
    property string itemName: ""
    property bool sendUpdateAnalyticsAction: false

    // The page the dialog belongs to: the nearest owner with an analytics
    // name, also when the dialog is drawn on the window's overlay.
    function analyticsPage(): QtObject {
        return Tracker.analyticsPage(root);
    }
    // The item's name for analytics: its own, else the page's tab or table
    // made singular; "" without a page.
    function analyticsTitle() {
        const page = analyticsPage();
        if (!page)
            return "";
        if (itemName !== "")
            return itemName;
        const read = (object, name) => object[name];
        const tab = read(page, "tabAnalyticsName") || "";
        // qmllint disable unqualified
        const factory = WindowFactory;
        // qmllint enable unqualified
        return factory.removePlural(tab !== "" ? tab : String(read(page, "analyticsName")));
    }

    height: 100
    modal: true
    standardButtons: T.Dialog.Yes | T.Dialog.No
    title: sendUpdateAnalyticsAction ? qsTr("Do you want to remove the selected item(s)?") : qsTr("Do you want to delete the selected item(s)?")
    width: 300
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    onAccepted: {
        const page = analyticsPage();
        if (!page)
            return;
        const id = parseInt(itemId, 10) || 0;
        if (sendUpdateAnalyticsAction)
            Tracker.itemUpdateTriggered(page, analyticsTitle(), id);
        else
            Tracker.itemDeleteTriggered(page, analyticsTitle(), id);
    }
}
