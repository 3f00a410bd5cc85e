import QtQuick
import QtQuick.Layouts
import ferrow.components

// A record tab of an order whose table exists only from the tab's first
// click on: `open()` makes the table (once) and asks it for its rows.
Item {
    id: root

    required property var editModel
    // Set once the tab was clicked; the table lives from then on.
    readonly property bool made: tableLoader.active
    // The rows the tab shows; selected on every click unless the tab asks
    // the order for them itself.
    property var table: null
    readonly property alias tableLoader: tableLoader
    property string text: ""

    // Runs on every click of the tab.
    signal clicked

    function open() {
        tableLoader.active = true;
        if (table)
            table.select();
        clicked();
    }

    implicitHeight: 300
    implicitWidth: 600

    Loader {
        id: tableLoader
        active: false
        anchors.fill: parent

        // The component reaches the ids of this file.
        // qmllint disable unqualified
        sourceComponent: ColumnLayout {
            Label {
                Layout.alignment: Qt.AlignTop
                text: root.table ? qsTr("%1: %2").arg(root.text).arg(root.table.totalCount) : root.text
            }
        }
        // qmllint enable unqualified
    }
}
