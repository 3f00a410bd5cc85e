import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.enums

// On the way from a booked load to its order: for each stop address of the
// load the user takes one of the saved locations that resemble it, creates
// it as entered or picks one; a DAT load also needs the order's customer.
// The choices go into the model as they are made. There is no way back:
// the load is booked, so the dialog closes only through Ok.
T.Dialog {
    id: root

    property bool customerFieldVisible: false
    property int customerId: 0
    property string customerName: ""
    readonly property alias eCustomer: eCustomer
    property var model: null
    readonly property alias notifier: notifier
    readonly property alias okButton: okButton
    readonly property Item pageItem: parent

    closePolicy: T.Popup.NoAutoClose
    focus: true
    height: pageItem ? pageItem.height : 600
    modal: true
    objectName: "suggestedLocationsDialog"
    padding: 10
    parent: T.Overlay.overlay
    width: pageItem ? Math.max(600, pageItem.width / 2) : 600
    x: pageItem ? pageItem.width - width : 0
    y: 0

    enter: Transition {
        NumberAnimation {
            duration: 300
            from: root.pageItem ? root.pageItem.width : 0
            property: "x"
            to: root.pageItem ? root.pageItem.width - root.width : 0
        }
    }

    onCustomerNameChanged: {
        if (customerId === 0)
            eCustomer.text = customerName;
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 5

        Label {
            Layout.alignment: Qt.AlignHCenter
            font.bold: true
            font.pointSize: 14
            text: qsTr("Suggested Locations")
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("We've found similar locations already created in your Ferrow.")
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Please review the suggestions and choose which locations to use.")
        }
        RateConfSuggestLocationsList {
            Layout.fillHeight: true
            Layout.fillWidth: true
            model: root.model
            objectName: "suggestionsList"
        }
        RowLayout {
            Layout.fillWidth: true
            visible: root.customerFieldVisible

            Label {
                text: qsTr("Customer")
            }
            SearchTextField {
                id: eCustomer
                Layout.fillWidth: true
                field: "Name"
                itemId: root.customerId === 0 ? "" : String(root.customerId)
                mandatory: true
                objectName: "eCustomer"
                table: "customers"

                onItemIdChanged: {
                    const id = Number(itemId === "" ? 0 : itemId);
                    if (id !== root.customerId)
                        root.customerId = id;
                }
            }
        }
        Label {
            Layout.preferredHeight: root.customerFieldVisible ? 30 : 0
            text: ""
        }
        RowLayout {
            Layout.fillWidth: true

            Item {
                Layout.fillWidth: true
            }
            Button {
                id: okButton
                Layout.preferredWidth: 200
                color: ButtonColors.Green
                enabled: root.model !== null && root.model.locationsSelected
                highlighted: true
                objectName: "okButton"
                text: qsTr("Ok")

                onClicked: {
                    if (root.customerFieldVisible && root.customerId === 0) {
                        eCustomer.highlightMandatory = true;
                        notifier.showError(qsTr("Please fill all required fields correctly."));
                        return;
                    }
                    root.accepted();
                }
            }
        }
    }
    MessageNotifier {
        id: notifier
        objectName: "notifier"
    }
}
