import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.controllers
import ferrow.models

// The hand-picking of the records of one row of the QuickBooks page: the
// row's records that fit its choice, narrowed by a search, ticked one by
// one or a Shift-range at a time (all to the opposite of the clicked one),
// or all of the choice at once whatever the search shows. Ticks change the
// row's list at once.
T.Dialog {
    id: root

    readonly property alias doneButton: doneButton
    readonly property alias filter: itemsFilter
    readonly property alias list: list
    // The row's list and its choice, set before opening.
    property QuickBooksItemsModel model: null
    readonly property alias searchField: eSearch
    // Keeps the anchor of Shift-ranges.
    required property SelectionHelper selection
    readonly property alias toggleAllButton: toggleAllButton
    property int type: 0

    // A click on the entry of filter row `row`: a Shift-range sets every
    // row of it to the opposite of the clicked one, else the row flips.
    function clicked(row, modifiers) {
        const range = root.selection.getCheckedRange(row, modifiers);
        const index = itemsFilter.index(row, 0);
        const checked = itemsFilter.data(index, QuickBooksItemsModel.SelectedRole) === true;
        if (range.length > 1) {
            const indexes = range.map(r => itemsFilter.mapToSource(itemsFilter.index(r, 0)));
            root.model.setCheckedRange(indexes, !checked);
        } else {
            root.setSelected(row, !checked);
        }
    }
    function setSelected(row, checked) {
        itemsFilter.setData(itemsFilter.index(row, 0), checked, QuickBooksItemsModel.SelectedRole);
    }

    focus: true
    height: 500
    modal: true
    parent: T.Overlay.overlay
    title: qsTr("QuickBooks Items")
    width: 500
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    onAboutToShow: {
        eSearch.text = "";
        root.selection.lastCheckedRow = 0;
    }
    onOpened: eSearch.forceActiveFocus()

    QuickBooksItemsFilterModel {
        id: itemsFilter
        model: root.model
        searchText: eSearch.text
        type: root.type
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 1

        TextField {
            id: eSearch
            Layout.fillWidth: true
            Layout.leftMargin: 5
            Layout.rightMargin: 5
            noUpper: true
            objectName: "searchField"
            placeholderText: qsTr("Search...")
        }
        ListView {
            id: list
            Layout.bottomMargin: 10
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.topMargin: 10
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            model: itemsFilter
            objectName: "itemsList"

            T.ScrollBar.vertical: T.ScrollBar {
                policy: T.ScrollBar.AlwaysOn
            }
            // The entries reach the dialog by its id, outside their scope.
            // qmllint disable unqualified
            delegate: Rectangle {
                id: entry

                required property int index
                required property string name
                required property bool selected

                color: "white"
                height: box.implicitHeight * 2
                width: ListView.view.width

                CheckBox {
                    id: box
                    anchors.bottomMargin: 5
                    anchors.left: parent.left
                    anchors.leftMargin: 10
                    anchors.top: parent.top
                    anchors.topMargin: 5
                    checked: entry.selected
                    text: entry.name

                    // The keyboard's toggle flips the entry.
                    onToggled: root.setSelected(entry.index, box.checked)

                    MouseArea {
                        anchors.fill: parent
                        objectName: "entryArea"

                        onClicked: mouse => root.clicked(entry.index, mouse.modifiers)
                    }
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    color: "lightgrey"
                    height: 1
                    width: parent.width
                }
            }
            // qmllint enable unqualified
        }
        RowLayout {
            Layout.fillWidth: true

            Button {
                id: toggleAllButton
                objectName: "toggleAllButton"
                text: qsTr("Check/Uncheck All")

                onClicked: {
                    if (root.model)
                        root.model.checkAll(root.type);
                }
            }
            Item {
                Layout.fillWidth: true
            }
            Button {
                id: doneButton
                objectName: "doneButton"
                text: qsTr("Done")

                onClicked: root.close()
            }
        }
    }
}
