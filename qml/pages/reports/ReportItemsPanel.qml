import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.models

// The items a report is about: a caption between the add button (which
// opens `addMenu`) and the clear button, and the list of the report model's
// rows, each with its delete mark. A new row becomes the current one.
ColumnLayout {
    id: root

    property T.Menu addMenu: null
    property string caption: ""
    readonly property alias count: listView.count
    readonly property alias listView: listView
    property ReportsModel report: null

    spacing: 5

    RowLayout {
        Layout.fillWidth: true

        Button {
            highlighted: true
            icon.name: "add"
            objectName: "addButton"

            onClicked: {
                if (root.addMenu)
                    root.addMenu.popup(this, 0, height);
            }
        }
        Text {
            Layout.fillWidth: true
            color: "#0D98DA"
            font.bold: true
            font.pixelSize: 14
            horizontalAlignment: Text.AlignHCenter
            text: root.caption
            textFormat: Text.PlainText
        }
        Button {
            T.ToolTip.text: qsTr("Clear selection")
            T.ToolTip.visible: hovered
            highlighted: true
            icon.name: "clear"
            objectName: "clearButton"

            onClicked: root.report.clearEverything()
        }
    }
    T.ScrollView {
        Layout.fillHeight: true
        Layout.fillWidth: true
        T.ScrollBar.horizontal.policy: T.ScrollBar.AlwaysOff
        contentWidth: availableWidth

        ListView {
            id: listView
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            model: root.report
            objectName: "itemList"

            // qmllint disable unqualified
            delegate: ListMenuItemDelegate {
                required property int index
                required property var model

                backgroundColor: "#374486"
                deleteFeature: true
                highlighted: ListView.isCurrentItem
                objectName: "itemRow"
                text: model.text ?? ""
                width: ListView.view ? ListView.view.width : 0

                ListView.onAdd: ListView.view.currentIndex = index
                onClicked: ListView.view.currentIndex = index
                onDeleteClicked: root.report.remove(index)
            }
            // qmllint enable unqualified
        }
    }
}
