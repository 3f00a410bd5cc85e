import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components

// The orders of a TAFS submission that TAFS matched to no debtor: the user
// checks those to submit again with the default debtor and leaves the rest
// to be skipped. The checks live in the list model; the dialog only
// reports the decision. Nothing but the decision button closes it.
T.Dialog {
    id: root

    readonly property alias checkAllButton: checkAllButton
    readonly property alias decisionButton: decisionButton
    // The orders held back (an OrdersToSuspendModel), or none.
    property var listModel: null
    readonly property alias ordersList: list

    // The user has decided: the checked rows go with the default debtor.
    signal suspendPressed

    closePolicy: T.Popup.NoAutoClose
    height: 450
    modal: true
    parent: T.Overlay.overlay
    title: qsTr("Process suspended")
    width: 365
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            objectName: "noDebtorLabel"
            text: qsTr("No Debtors match given Debtor name and(or) MC number.\nPlease check bill-to customer MC number and (or) legal name.\nSelect order(s) you want to submit as Default Debtor")
            wrapMode: Text.WordWrap
        }
        Item {
            Layout.fillHeight: true
            Layout.maximumHeight: 10
        }
        T.ScrollView {
            Layout.bottomMargin: 10
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.topMargin: 10
            T.ScrollBar.horizontal.policy: T.ScrollBar.AlwaysOff
            T.ScrollBar.vertical.policy: T.ScrollBar.AlwaysOn
            clip: true

            ListView {
                id: list
                boundsBehavior: Flickable.StopAtBounds
                model: root.listModel
                objectName: "ordersList"

                delegate: Rectangle {
                    id: row

                    required property bool checked
                    required property string itemId
                    required property string text

                    color: "white"
                    height: box.implicitHeight * 2
                    width: ListView.view.width

                    CheckBox {
                        id: box
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 5
                        anchors.left: parent.left
                        anchors.leftMargin: 10
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.topMargin: 5
                        checked: row.checked
                        objectName: "orderBox"
                        text: row.text

                        onToggled: {
                            const orders = row.ListView.view.model;
                            if (checked)
                                orders.check(row.itemId);
                            else
                                orders.uncheck(row.itemId);
                        }
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        color: "lightgrey"
                        height: 1
                        width: parent.width
                    }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true

            Button {
                id: checkAllButton
                objectName: "checkAllButton"
                text: qsTr("Check/Uncheck All")

                onClicked: {
                    if (root.listModel)
                        root.listModel.checkAll();
                }
            }
            Item {
                Layout.fillWidth: true
            }
            Button {
                id: decisionButton
                highlighted: true
                objectName: "decisionButton"
                text: root.listModel && root.listModel.isItemsChecked ? qsTr("Submit as Default Debtor") : qsTr("Skip")

                onClicked: {
                    root.suspendPressed();
                    root.close();
                }
            }
        }
    }
}
