import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.validators

// The questions and row dialogs of a work order's part and service lines:
// removing a line, its technicians, its quantity, price and description.
// Fills the page, so that the dialogs centre on it.
Item {
    id: root

    readonly property alias deletePartDialog: deletePartDialog
    readonly property alias deleteServiceDialog: deleteServiceDialog
    required property var editModel
    // The page the dialogs are sized by.
    required property Item page
    readonly property alias partPriceDialog: partPriceDialog
    readonly property alias partQuantityDialog: partQuantityDialog
    property bool readOnly: false
    readonly property alias serviceDescriptionDialog: serviceDescriptionDialog
    readonly property alias serviceMechanicsPopup: serviceMechanicsPopup
    readonly property alias servicePriceDialog: servicePriceDialog
    readonly property alias serviceQuantityDialog: serviceQuantityDialog

    anchors.fill: parent

    // A new order ticks the technicians it keeps for the line once the
    // list has come.
    Connections {
        function onLoadingFinished() {
            if (root.editModel.isNew)
                root.editModel.setCheckedMechanicsModel(root.editModel.serviceLineRow(serviceMechanicsPopup.line));
        }

        target: root.editModel.serviceMechanicsModel
    }
    // A rebuilt table closes its row dialogs unchanged: the row they were
    // opened for may show another line now.
    Connections {
        function onModelReset() {
            partQuantityDialog.close();
            partPriceDialog.close();
        }

        target: root.editModel.partsModel
    }
    // The questions name the line they were asked for: a reload in between
    // removes that line, wherever it stands now, or nothing once it is gone.
    T.Dialog {
        id: deletePartDialog

        property string line: ""

        anchors.centerIn: T.Overlay.overlay
        height: 100
        modal: true
        objectName: "deletePartDialog"
        parent: T.Overlay.overlay
        standardButtons: T.Dialog.Yes | T.Dialog.No
        title: qsTr("Do you want to remove the selected item(s)?")
        width: 300

        onAccepted: {
            const row = root.editModel.partLineRow(line);
            if (row >= 0)
                root.editModel.deletePart(row);
        }
    }
    T.Dialog {
        id: deleteServiceDialog

        property string line: ""

        anchors.centerIn: T.Overlay.overlay
        height: 100
        modal: true
        objectName: "deleteServiceDialog"
        parent: T.Overlay.overlay
        standardButtons: T.Dialog.Yes | T.Dialog.No
        title: qsTr("Do you want to remove the selected item(s)?")
        width: 300

        onAccepted: {
            const row = root.editModel.serviceLineRow(line);
            if (row >= 0)
                root.editModel.deleteService(row);
        }
    }
    T.Dialog {
        id: serviceMechanicsPopup

        property string line: ""

        anchors.centerIn: parent
        closePolicy: T.Popup.CloseOnPressOutside | T.Popup.CloseOnEscape
        focus: true
        height: 100
        modal: true
        objectName: "serviceMechanicsPopup"
        // A read-only work order shows its technicians and changes nothing.
        standardButtons: root.readOnly ? T.Dialog.Close : T.Dialog.Ok | T.Dialog.Cancel
        width: 250

        onAccepted: {
            if (!root.readOnly)
                root.editModel.setServiceMechanics(root.editModel.serviceLineRow(line));
        }

        ColumnLayout {
            anchors.fill: parent

            Label {
                font.pixelSize: 12
                text: qsTr("Technician:")
            }
            MultiComboBox {
                Layout.fillWidth: true
                Layout.minimumWidth: 220
                dropUp: true
                model: root.editModel.serviceMechanicsModel
                objectName: "mechanicsBox"
                readOnly: root.readOnly
            }
        }
    }
    TextDialog {
        id: partQuantityDialog

        property string line: ""

        objectName: "partQuantityDialog"
        readOnly: root.readOnly
        title: qsTr("Quantity")

        validator: RegularExpressionValidator {
            regularExpression: /^(?!0*\.?0*$)\d{1,7}(\.\d{1,3})?$/
        }

        onTextAccepted: text => root.editModel.setPartQuantity(root.editModel.partLineRow(line), Number(text))
    }
    MoneyDialog {
        id: partPriceDialog

        property string line: ""

        objectName: "partPriceDialog"
        readOnly: root.readOnly
        title: qsTr("Price")
        type: MoneyValidator.Unsigned

        onMoneyAccepted: money => root.editModel.setPartPrice(root.editModel.partLineRow(line), money)
    }
    MoneyDialog {
        id: servicePriceDialog

        property string line: ""

        objectName: "servicePriceDialog"
        readOnly: root.readOnly
        title: qsTr("Price")
        type: MoneyValidator.UnsignedPositive

        onMoneyAccepted: money => root.editModel.setServicePrice(root.editModel.serviceLineRow(line), money)
    }
    TextDialog {
        id: serviceQuantityDialog

        property string line: ""

        objectName: "serviceQuantityDialog"
        readOnly: root.readOnly
        title: qsTr("Quantity")

        validator: RegularExpressionValidator {
            regularExpression: /^(?!0*\.?0*$)\d{1,7}(\.\d{1,3})?$/
        }

        onTextAccepted: text => root.editModel.setServiceQuantity(root.editModel.serviceLineRow(line), Number(text))
    }
    TextAreaDialog {
        id: serviceDescriptionDialog

        property string line: ""

        closePolicy: T.Popup.CloseOnEscape
        height: Math.min(300, root.page.height)
        maximumLength: 1024
        objectName: "serviceDescriptionDialog"
        readOnly: root.readOnly
        title: qsTr("Description")
        width: Math.min(500, root.page.width)

        onAccepted: root.editModel.setServiceDescription(root.editModel.serviceLineRow(line), text)
    }
}
