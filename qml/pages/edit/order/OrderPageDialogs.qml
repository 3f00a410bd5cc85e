import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.components.dialogs

// The order page's own dialogs, each made on its first showing: the
// assets alert, the hold reason, the zero-rate and start-point questions
// of the save and the invoice date.
Item {
    id: root

    readonly property alias confirmChangeStartPointDialog: startPointLoader
    // The dialogs' fields are no edits of the order.
    readonly property bool ignoreEditTracking: true
    required property var editModel
    readonly property alias holdReasonPopup: holdReasonLoader
    readonly property alias invoiceDateDialog: invoiceDateLoader
    readonly property alias messageDialog: messageLoader
    required property bool readOnly
    readonly property alias saveWithoutRateDialog: saveWithoutRateLoader
    // The Start Point and Start Point Date texts of the form, for the question.
    property string startPointDateText: ""
    property string startPointText: ""

    // Makes the dialog of `loader` and opens it, with `setUp` run on it first.
    function show(loader, setUp) {
        loader.active = true;
        if (setUp)
            setUp(loader.item);
        loader.item.open();
    }

    Loader {
        id: messageLoader
        active: false

        // The component reaches the ids of this file.
        // qmllint disable unqualified
        sourceComponent: MessageDialog {
            id: alertDialog

            // The alert asks the window for room like the record pop-ups.
            signal popupOpened(bool opened, int newWidth, int newHeight)

            anchors.centerIn: T.Overlay.overlay
            height: 500
            objectName: "messageDialog"
            parent: T.Overlay.overlay
            textFormat: Text.RichText
            title: qsTr("Assets Alerts")
            width: 500

            onAboutToHide: alertDialog.popupOpened(false, 0, 0)
            onAboutToShow: alertDialog.popupOpened(true, 500, 500)
        }
        // qmllint enable unqualified
    }
    Loader {
        id: holdReasonLoader
        active: false

        // The component reaches the ids of this file.
        // qmllint disable unqualified
        sourceComponent: TextAreaDialog {
            anchors.centerIn: T.Overlay.overlay
            maximumLength: 200
            objectName: "holdReasonPopup"
            parent: T.Overlay.overlay
            title: qsTr("Reason")

            onAccepted: root.editModel.orderHold(text)
        }
        // qmllint enable unqualified
    }
    Loader {
        id: saveWithoutRateLoader
        active: false

        // The component reaches the ids of this file.
        // qmllint disable unqualified
        sourceComponent: T.Dialog {
            anchors.centerIn: T.Overlay.overlay
            modal: true
            objectName: "saveWithoutRateDialog"
            parent: T.Overlay.overlay
            standardButtons: T.Dialog.Yes | T.Dialog.No
            title: qsTr("Save Order")
            width: 300

            onAccepted: root.editModel.saveOrder(true)
            onRejected: root.editModel.saveOrder(false)

            Label {
                anchors.fill: parent
                text: qsTr("Order Rate is $0.00! Do you want to save order?")
                wrapMode: Text.WordWrap
            }
        }
        // qmllint enable unqualified
    }
    Loader {
        id: startPointLoader
        active: false

        // The component reaches the ids of this file.
        // qmllint disable unqualified
        sourceComponent: T.Dialog {
            id: startPointDialog

            property bool continueOrderSave: false
            property var startPointDate: null
            property var startPointLocationId: null
            property string startPointLocationName: ""

            anchors.centerIn: T.Overlay.overlay
            modal: true
            objectName: "confirmChangeStartPointDialog"
            parent: T.Overlay.overlay
            standardButtons: T.Dialog.Yes | T.Dialog.No
            title: qsTr("Adjust start point")
            width: 400

            onAccepted: root.editModel.updateStartPointAndSave(startPointLocationId, startPointDate)
            onRejected: {
                if (continueOrderSave)
                    root.editModel.saveOrder(true);
            }

            Label {
                anchors.fill: parent
                text: qsTr("The system has found a different suggested start point based on updated time continuity of the movements and orders in Ferrow.\nCurrent Start Point: %1 @ %2.\nSuggested Start Point: %3 @ %4.\nDo you want to update it?").arg(root.startPointText).arg(root.startPointDateText).arg(startPointDialog.startPointLocationName).arg(startPointDialog.startPointDate ? Qt.formatDateTime(startPointDialog.startPointDate, "M/d/yyyy h:mm") : "")
                wrapMode: Text.WordWrap
            }
        }
        // qmllint enable unqualified
    }
    Loader {
        id: invoiceDateLoader
        active: false

        // The component reaches the ids of this file.
        // qmllint disable unqualified
        sourceComponent: DateDialog {
            anchors.centerIn: T.Overlay.overlay
            modal: true
            objectName: "invoiceDateDialog"
            parent: T.Overlay.overlay
            readOnly: root.readOnly
            title: qsTr("Choose Invoice Date")
            width: 300

            onValueAccepted: value => root.editModel.orderInvoice(value)
        }
        // qmllint enable unqualified
    }
}
