import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.models

// The items a report is about, in the panel: a row per item with its
// delete mark; a new row becomes the current one.
T.ScrollView {
    id: root

    property ReportsModel model: null
    readonly property alias view: listView

    // The first row becomes current, or none when the list is empty.
    function selectFirst() {
        listView.currentIndex = listView.count > 0 ? 0 : -1;
    }
    // The id of the current row; empty when there is none.
    function currentId() {
        return listView.currentItem ? listView.currentItem.objectName : "";
    }

    T.ScrollBar.horizontal.policy: T.ScrollBar.AlwaysOff
    contentWidth: availableWidth

    background: Rectangle {
        color: "#374486"
    }

    ListView {
        id: listView
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        keyNavigationEnabled: true
        model: root.model
        objectName: "itemsListView"

        delegate: ListMenuItemDelegate {
            id: row

            required property int index
            required property var model

            backgroundColor: "#374486"
            deleteFeature: true
            highlighted: ListView.isCurrentItem
            // Empty while a removed row goes.
            objectName: model.itemId !== undefined ? model.itemId : ""
            text: model.text !== undefined ? model.text : ""
            width: ListView.view.width

            onClicked: row.ListView.view.currentIndex = row.index
            onDeleteClicked: row.ListView.view.model.remove(row.index)
        }
    }
    Connections {
        // After the view has taken the new rows.
        function onModelReset() {
            afterReset.restart();
        }
        function onRowsInserted(parent, first, last) {
            listView.currentIndex = last;
        }

        target: root.model
    }
    Timer {
        id: afterReset
        interval: 0

        onTriggered: root.selectFirst()
    }
}
