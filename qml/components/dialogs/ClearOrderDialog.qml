import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components

// Confirms clearing or voiding an order and asks what goes with its
// dispatch data: the assets, the accessorials and the extra pay. Clearing
// the assets always clears the extra pay paid for them.
T.Dialog {
    id: root

    readonly property alias clearAccessorials: accessorialsBox.checked
    readonly property alias clearAssets: assetsBox.checked
    readonly property alias clearExtraPay: extraPayBox.checked
    required property bool isVoid
    required property var orderModel

    anchors.centerIn: T.Overlay.overlay
    focus: true
    modal: true
    parent: T.Overlay.overlay
    title: isVoid ? qsTr("Void Order") : qsTr("Clear Order")
    width: 450

    footer: T.DialogButtonBox {
        alignment: Qt.AlignRight

        Button {
            id: okButton
            T.DialogButtonBox.buttonRole: T.Dialog.AcceptRole
            flat: true
            objectName: "okButton"
            text: qsTr("OK")
        }
        Button {
            T.DialogButtonBox.buttonRole: T.Dialog.RejectRole
            flat: true
            objectName: "cancelButton"
            text: qsTr("Cancel")
        }
    }

    onAboutToShow: {
        assetsBox.checked = true;
        accessorialsBox.checked = true;
        extraPayBox.checked = true;
        // Off while a request of this kind is still out.
        okButton.enabled = Qt.binding(() => root.isVoid ? root.orderModel.voidButtonEnabled : root.orderModel.clearButtonEnabled);
    }
    onAccepted: {
        if (isVoid)
            orderModel.orderVoid(clearAssets, clearAccessorials, clearExtraPay);
        else
            orderModel.orderClear(clearAssets, clearAccessorials, clearExtraPay);
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        Label {
            Layout.fillWidth: true
            text: root.isVoid ? qsTr("The order will be voided. All dispatched movements and updates will be removed. Select the additional data to clear:") : qsTr("All dispatched movements will be removed. Select the additional data to clear:")
            wrapMode: Text.WordWrap
        }
        CheckBox {
            id: assetsBox
            objectName: "clearAssetsBox"
            text: qsTr("Clear Assets")

            onToggled: {
                if (checked)
                    extraPayBox.checked = true;
            }
        }
        CheckBox {
            id: accessorialsBox
            objectName: "clearAccessorialsBox"
            text: qsTr("Clear Accessorials")
        }
        CheckBox {
            id: extraPayBox
            enabled: !assetsBox.checked
            objectName: "clearExtraPayBox"
            text: qsTr("Clear Extra Pay")
        }
        Label {
            Layout.fillWidth: true
            objectName: "clearAssetsNote"
            text: qsTr("Clearing assets also clears extra pay.")
            visible: assetsBox.checked
            wrapMode: Text.WordWrap
        }
    }
}
