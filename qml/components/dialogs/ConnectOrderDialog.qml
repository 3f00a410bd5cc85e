import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.controllers
import ferrow.validators

// Picks the truck or carrier an Unassigned order is connected to: for a
// truck the place and time it starts from (looked up, or typed when the
// lookup finds none) and whether the driver app gets the order; where the
// company tracks by Macropoint, the tracking order made with the connect.
// OK hands the choice over and leaves the dialog open: it closes once the
// connect and its tracking order succeeded, so a failed one can be retried.
TableDialog {
    id: root

    property date date: new Date(NaN)
    property alias dispatched: dispatchedBox.checked
    property bool displayCarrierFields: false
    required property var macropointModel
    property int orderId: 0

    signal orderConnected(string id, string startPointId, date startPointDate)

    function clearStartPoint() {
        startPointField.itemId = "";
        startPointDateField.clear();
    }

    enabled: !priv.busy
    // Tall enough for its sections, which the tracking and start point
    // rows lengthen, above the buttons.
    height: Math.max((priv.trackingAvailable ? (displayCarrierFields ? 450 : 300) : 170) + (priv.startPointVisible ? 100 : 0), implicitHeaderHeight + implicitFooterHeight + topPadding + bottomPadding + 2 * spacing + sections.y + sections.implicitHeight + 10)
    standardButtons: T.Dialog.NoButton
    width: priv.trackingAvailable ? (displayCarrierFields ? 550 : 450) : 350

    footer: T.DialogButtonBox {
        alignment: Qt.AlignRight

        Button {
            T.DialogButtonBox.buttonRole: T.Dialog.ActionRole
            enabled: priv.allowSave && !priv.busy && (!root.textFieldVisible || (root.chosen() && !root.dataRetrieving))
            flat: true
            objectName: "okButton"
            text: qsTr("OK")

            onClicked: root.orderConnected(String(root.itemId), priv.startPointVisible ? String(startPointField.itemId) : "", priv.startPointVisible ? startPointDateField.date : new Date(NaN))
        }
        Button {
            T.DialogButtonBox.buttonRole: T.Dialog.ActionRole
            enabled: !priv.busy
            flat: true
            objectName: "cancelButton"
            text: qsTr("Cancel")

            onClicked: root.reject()
        }
    }

    onAboutToShow: {
        macropointModel.resetModel();
        dispatchedBox.checked = true;
        macropointModel.createOrder = true;
        trackingStartField.highlightMandatory = false;
        durationField.highlightMandatory = false;
        intervalField.highlightMandatory = false;
        startPointError.visible = false;
        clearStartPoint();
    }
    onItemIdChanged: {
        startPointError.visible = false;
        clearStartPoint();
        if (chosen() && priv.startPointVisible)
            finder.findTruckStartPoint(String(itemId), String(orderId), date);
    }

    QtObject {
        id: priv

        readonly property bool allowSave: (!startPointVisible || startPointEntered) && (!trackingAvailable || !root.macropointModel.createOrder || (trackingStartField.text !== "" && trackingStartField.acceptableInput && durationField.text !== "" && durationField.acceptableInput && intervalField.text !== "" && intervalField.acceptableInput))

        // The request is out or the start point is looked up: nothing to press.
        readonly property bool busy: finder.processing || root.macropointModel.processing
        readonly property bool startPointEntered: startPointField.itemId !== undefined && String(startPointField.itemId) !== "" && String(startPointField.itemId) !== "0" && startPointDateField.text !== "" && startPointDateField.acceptableInput
        readonly property bool startPointVisible: root.table === "trucks" && root.orderId > 0
        readonly property bool trackingAvailable: root.macropointModel.macropointAvailable
    }
    TruckStartPointFinder {
        id: finder
        onError: {
            root.clearStartPoint();
            startPointError.visible = true;
        }
        onStartPointFound: (locationId, date) => {
            startPointField.itemId = locationId;
            startPointDateField.date = date;
        }
    }
    Connections {
        function onMacropointOrderCreationFinished(successful) {
            if (successful)
                root.close();
        }

        enabled: root.opened
        target: root.macropointModel
    }
    ColumnLayout {
        id: sections
        spacing: 10
        width: parent.width
        // Below the search field, or at the top where the caller hides it.
        y: root.textFieldVisible ? root.searchField.y + root.searchField.height + 10 : 0

        CheckBox {
            id: dispatchedBox
            checked: true
            objectName: "dispatchedBox"
            text: qsTr("Dispatched")
            toolTipText: qsTr("Dispatched orders are sent to driver app")
            visible: !root.displayCarrierFields
        }
        GridLayout {
            Layout.fillWidth: true
            columnSpacing: 10
            columns: 2
            objectName: "startPointSection"
            visible: priv.startPointVisible

            Label {
                id: startPointError
                Layout.bottomMargin: 10
                Layout.columnSpan: 2
                Layout.fillWidth: true
                color: "#EB5858"
                font.pixelSize: 14
                horizontalAlignment: Text.AlignHCenter
                objectName: "startPointError"
                text: qsTr("The starting point could not be found. Please enter it manually")
                visible: false
                wrapMode: Text.WordWrap
            }
            Label {
                text: qsTr("Start Point*")
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 5

                SearchTextField {
                    id: startPointField
                    Layout.fillWidth: true
                    enabled: !finder.processing
                    field: "name"
                    mandatory: true
                    objectName: "startPointField"
                    table: "locations"
                }
                T.BusyIndicator {
                    Layout.preferredHeight: 22
                    Layout.preferredWidth: 22
                    objectName: "startPointBusy"
                    running: finder.processing
                    visible: running
                }
            }
            Label {
                text: qsTr("Start Point Date*")
            }
            DateField {
                id: startPointDateField
                Layout.fillWidth: true
                autoFillYear: true
                enabled: !finder.processing
                implicitHeight: 30
                mandatory: true
                objectName: "startPointDateField"
                type: DateTimeValidator.DateTime
            }
        }
        GridLayout {
            id: tracking

            readonly property bool on: root.macropointModel.createOrder

            Layout.fillWidth: true
            columnSpacing: 10
            columns: 2
            objectName: "trackingSection"
            visible: priv.trackingAvailable

            CheckBox {
                Layout.columnSpan: 2
                bindingProperty: "createOrder"
                bindingTarget: root.macropointModel
                objectName: "createOrderBox"
                text: qsTr("Create Macropoint order")
            }
            Label {
                text: qsTr("Tracking Start Datetime*")
            }
            DateField {
                id: trackingStartField
                Layout.fillWidth: true
                autoFillYear: true
                bindingProperty: "startTracking"
                bindingTarget: root.macropointModel
                enabled: tracking.on && root.macropointModel.startTrackingEnabled
                implicitHeight: 30
                mandatory: true
                objectName: "trackingStartField"
                type: DateTimeValidator.DateTime
            }
            Label {
                text: qsTr("Tracking Duration (h)*")
            }
            TextField {
                id: durationField
                Layout.fillWidth: true
                bindingProperty: "trackingDuration"
                bindingTarget: root.macropointModel
                enabled: tracking.on
                mandatory: true
                objectName: "trackingDurationField"

                validator: IntValidator {
                    bottom: root.macropointModel.minTrackingDuration
                    top: 999
                }
            }
            Label {
                text: qsTr("Tracking Interval (min)*")
            }
            TextField {
                id: intervalField
                Layout.fillWidth: true
                bindingProperty: "trackingInterval"
                bindingTarget: root.macropointModel
                enabled: tracking.on
                mandatory: true
                objectName: "trackingIntervalField"
                placeholderText: qsTr("Min 15")

                validator: IntValidator {
                    bottom: 15
                    top: 999
                }

                onTextChanged: {
                    if (text === "0")
                        text = "";
                }
            }
            Label {
                text: qsTr("Email To")
            }
            SearchMultiComboBox {
                Layout.fillWidth: true
                model: root.macropointModel.customersModel
                objectName: "trackingEmailField"
                readOnly: !tracking.on
            }
            Label {
                text: qsTr("Driver")
                visible: root.displayCarrierFields
            }
            RowLayout {
                Layout.fillWidth: true
                enabled: tracking.on
                visible: root.displayCarrierFields

                TextField {
                    Layout.fillWidth: true
                    bindingProperty: "driverName"
                    bindingTarget: root.macropointModel
                    maximumLength: 100
                    objectName: "driverNameField"
                }
                TextField {
                    Layout.fillWidth: true
                    bindingProperty: "coDriverName"
                    bindingTarget: root.macropointModel
                    maximumLength: 100
                    objectName: "coDriverNameField"
                }
            }
            Label {
                text: qsTr("Driver Phone")
                visible: root.displayCarrierFields
            }
            RowLayout {
                Layout.fillWidth: true
                enabled: tracking.on
                visible: root.displayCarrierFields

                PhoneNumberField {
                    Layout.fillWidth: true
                    bindingProperty: "driverPhoneNumber"
                    bindingTarget: root.macropointModel
                    objectName: "driverPhoneField"
                }
                PhoneNumberField {
                    Layout.fillWidth: true
                    bindingProperty: "coDriverPhoneNumber"
                    bindingTarget: root.macropointModel
                    objectName: "coDriverPhoneField"
                }
            }
            Label {
                text: qsTr("Truck")
                visible: root.displayCarrierFields
            }
            SearchTextField {
                Layout.fillWidth: true
                enabled: tracking.on
                extraFields: ["unitNumber"]
                field: "unitNumber"
                objectName: "trackingTruckField"
                table: "trucks"
                visible: root.displayCarrierFields

                onFieldValuesChanged: root.macropointModel.truckUnitNumber = String(helper.fieldValue("unitNumber") ?? "")
            }
            Label {
                text: qsTr("Trailer")
                visible: root.displayCarrierFields
            }
            SearchTextField {
                Layout.fillWidth: true
                enabled: tracking.on
                extraFields: ["unitNumber"]
                field: "unitNumber"
                objectName: "trackingTrailerField"
                table: "trailers"
                visible: root.displayCarrierFields

                onFieldValuesChanged: root.macropointModel.trailerUnitNumber = String(helper.fieldValue("unitNumber") ?? "")
            }
        }
    }
}
