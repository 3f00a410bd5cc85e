import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.models

// Undoes the dispatch of the stops the user checks, one request per stop,
// latest first. Opens only once its list has loaded; reports errors through
// the order's model and refreshes the order when a stop was rolled back.
T.Dialog {
    id: root

    property var editModel: null
    readonly property OrderRollBackListModel listModel: loader.active ? rollBackModel : null
    readonly property bool processing: loader.active && rollBackModel.processing

    // Loads the order's stops; the dialog opens when they are there.
    function loadModel() {
        if (!loader.active) {
            loader.active = true;
            return;
        }
        if (listModel)
            listModel.load(d.orderId());
    }

    contentHeight: loader.implicitHeight
    contentWidth: 400
    focus: true
    modal: true
    parent: T.Overlay.overlay
    title: qsTr("Select Stop(s) you want to Roll Back.")
    width: 400 + leftPadding + rightPadding
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    // qmllint disable deferred-property-id
    contentItem: Loader {
        id: loader
        active: false

        // The list is made by the loader, inside this dialog.
        // qmllint disable unqualified
        sourceComponent: Item {
            implicitHeight: Math.min(40 * list.count, 400)
            implicitWidth: 400
            objectName: "rollBackView"

            Component.onCompleted: rollBackModel.load(d.orderId())

            ListView {
                id: list
                anchors.fill: parent
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                enabled: !rollBackModel.processing
                keyNavigationEnabled: true
                model: rollBackModel
                objectName: "rollBackList"

                T.ScrollBar.vertical: T.ScrollBar {
                    objectName: "rollBackScrollBar"
                    policy: T.ScrollBar.AsNeeded
                }
                delegate: Item {
                    id: row

                    required property bool checkable
                    required property bool checked
                    required property string info
                    required property var model
                    required property string name

                    height: 40
                    width: 400

                    RowLayout {
                        anchors.fill: parent
                        spacing: 0

                        T.CheckBox {
                            id: box
                            checked: row.checked
                            enabled: row.checkable
                            objectName: "rollBackCheck"
                            opacity: row.checkable || row.checked ? 1 : 0
                        }
                        T.Label {
                            Layout.fillWidth: true
                            elide: Text.ElideRight
                            text: row.name
                            textFormat: Text.PlainText
                        }
                        Image {
                            Layout.preferredHeight: 40
                            Layout.preferredWidth: 40
                            source: "qrc:/images/info_hover.png"
                            visible: row.info !== ""

                            MouseArea {
                                id: infoArea
                                anchors.fill: parent
                                hoverEnabled: true
                            }
                            ToolTip {
                                text: row.info
                                visible: infoArea.containsMouse
                            }
                        }
                    }
                    // The box follows the row's role: a click changes the role.
                    MouseArea {
                        height: parent.height
                        objectName: "rollBackRowArea"
                        width: parent.width - 40

                        onClicked: {
                            if (box.enabled)
                                row.model.checked = !row.checked;
                        }
                    }
                }
            }
            T.BusyIndicator {
                anchors.centerIn: parent
                running: rollBackModel.processing
                visible: running
            }
        }
        // qmllint enable unqualified
    }
    // qmllint enable deferred-property-id
    // OK closes the dialog only once the roll back has ended.
    footer: T.Pane {
        enabled: !root.processing

        RowLayout {
            anchors.right: parent.right
            spacing: 5

            T.Button {
                flat: true
                objectName: "rollBackOk"
                text: qsTr("OK")

                onClicked: {
                    if (root.listModel)
                        root.listModel.save();
                }
            }
            T.Button {
                flat: true
                objectName: "rollBackCancel"
                text: qsTr("Cancel")

                onClicked: root.close()
            }
        }
    }

    OrderRollBackListModel {
        id: rollBackModel
        onLoaded: errorText => {
            if (errorText !== "" && root.editModel) {
                root.editModel.error(errorText);
                return;
            }
            root.open();
        }
        onSaved: (savedCount, errorText) => {
            if (errorText !== "" && root.editModel)
                root.editModel.error(errorText);
            if (savedCount > 0 && root.editModel)
                root.editModel.updateAfterDispatch();
            root.close();
        }
    }
    QtObject {
        id: d
        function orderId() {
            return root.editModel && root.editModel.itemId ? Number(root.editModel.itemId) || 0 : 0;
        }
    }
}
