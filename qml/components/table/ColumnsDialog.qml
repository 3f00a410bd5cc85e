import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.models

// "Columns List": every column of a table with a check box to show or hide
// it, a search over the titles, dragging to reorder, the defaults and
// check or uncheck all. It works on the table's column model, which keeps
// every change. Every table has one and few are ever opened: the content
// is made when the dialog first opens, and kept.
T.Dialog {
    id: root

    // The list and the search field, once the dialog was first opened.
    readonly property var columnsList: content.item ? partOf(content.item, "columnsList") : null
    property bool dragEnabled: false
    property var model: null
    readonly property var searchField: content.item ? partOf(content.item, "searchField") : null

    // A part of the content (whose type has no name to check against).
    function partOf(content, name) {
        return content[name];
    }

    height: 400
    modal: true
    title: qsTr("Columns List")
    width: 500

    onAboutToShow: content.active = true
    onOpened: {
        const search = root.searchField;
        search.text = "";
        search.forceActiveFocus();
    }

    Loader {
        id: content
        active: false
        anchors.fill: parent
        sourceComponent: columnsContent
    }
    // The content reaches the dialog by its id.
    // qmllint disable unqualified
    Component {
        id: columnsContent
        ColumnLayout {
            id: columnsPane

            readonly property alias columnsList: list
            readonly property alias searchField: search

            // Moves a dropped row, keeping the list where it was. It runs
            // here and not in the row: the filter model passes a move on as
            // a new layout, which makes every row anew, the dropped one too.
            function moveColumn(from, to) {
                if (!root.dragEnabled || search.text !== "")
                    return;
                const keep = list.contentY;
                root.model.move(from, to, 1);
                list.forceLayout();
                list.contentY = keep;
            }

            spacing: 10

            ColumnsFilterModel {
                id: filtered
                model: root.model
                searchText: search.text
            }
            TextField {
                id: search
                Layout.fillWidth: true
                Layout.leftMargin: 5
                Layout.rightMargin: 5
                noUpper: true
                placeholderText: qsTr("Search...")
            }
            ListView {
                id: list
                Layout.fillHeight: true
                Layout.fillWidth: true
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                model: filtered
                objectName: "columnsList"

                // Shown while the list holds more rows than it shows (it
                // shows six at a time), so that the rest are seen to be there.
                T.ScrollBar.vertical: T.ScrollBar {
                    objectName: "columnsScrollBar"
                    policy: list.contentHeight > list.height ? T.ScrollBar.AlwaysOn : T.ScrollBar.AsNeeded
                }
                // Rows reach the dialog by its id.
                delegate: DraggableItem {
                    id: entry

                    required property bool hidden
                    required property int index
                    required property bool required
                    required property bool selectable
                    required property string title

                    draggedItemParent: list
                    width: ListView.view ? ListView.view.width : 0

                    onMoveItemRequested: (from, to) => columnsPane.moveColumn(from, to)

                    Rectangle {
                        color: "white"
                        height: box.implicitHeight * 2
                        width: entry.width

                        Rectangle {
                            anchors.bottom: parent.bottom
                            color: "lightgrey"
                            height: 1
                            width: parent.width
                        }
                        RowLayout {
                            anchors.bottomMargin: 5
                            anchors.fill: parent
                            anchors.leftMargin: 10
                            anchors.topMargin: 5

                            Image {
                                objectName: "dragHandle"
                                source: "qrc:/images/drawer.png"
                                visible: root.dragEnabled && search.text === ""

                                MouseArea {
                                    acceptedButtons: Qt.NoButton
                                    anchors.fill: parent
                                    cursorShape: entry.dragArea.pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
                                }
                            }
                            CheckBox {
                                id: box
                                Layout.fillWidth: true
                                checked: !entry.hidden
                                enabled: !entry.required && entry.selectable
                                objectName: "columnBox"
                                text: entry.title

                                onClicked: {
                                    filtered.setData(filtered.index(entry.index, 0), !checked, ColumnsModel.HiddenRole);
                                    checked = Qt.binding(() => !entry.hidden);
                                }
                            }
                        }
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 50

                Button {
                    objectName: "defaultButton"
                    text: qsTr("Default")

                    onClicked: root.model.reset()
                }
                Button {
                    objectName: "checkAllButton"
                    text: qsTr("Check/Uncheck All")

                    onClicked: root.model.checkAll()
                }
                Item {
                    Layout.fillWidth: true
                }
                Button {
                    objectName: "doneButton"
                    text: qsTr("Done")

                    onClicked: root.close()
                }
            }
        }
    }
    // qmllint enable unqualified
}
