import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.utils
import ferrow.validators

// The shipper (first pick-up) or the consignee (final delivery) of the
// order: the place, its address and comments, the scheduled and actual
// time windows, the time zone and the phone, and the Blind Shipments lock.
T.Frame {
    id: root

    // "Pickup" or "Delivery": the model's properties of this box.
    required property string kind
    required property var editModel
    required property var general
    readonly property string lower: kind === "Pickup" ? "pickup" : "delivery"
    readonly property alias locationField: locationField
    readonly property alias lockBox: lockBox
    readonly property alias lockDialog: lockDialog
    readonly property bool pickup: kind === "Pickup"
    readonly property string locationId: editModel[lower + "Id"]
    readonly property string billingId: editModel[lower + "BillingId"]
    readonly property bool locationEditable: general.isStatusEditable && !general.isDateSet(editModel["real" + kind + "From"])

    // Checks the lock when the loaded order shows other addresses for this place.
    function readLock() {
        lockBox.checked = billingId !== "";
    }

    padding: 10

    GridLayout {
        anchors.fill: parent
        columnSpacing: 10
        columns: 2

        Label {
            text: root.pickup ? qsTr("Shipper*") : qsTr("Consignee*")
            toolTipText: root.pickup ? qsTr("Order's first pick up location") : qsTr("Order's final delivery location")
        }
        CompositeLocationSearchTextField {
            id: locationField
            Layout.fillWidth: true
            bindingProperty: root.lower + "Id"
            bindingTarget: root.editModel
            enabled: root.locationEditable
            field: "name"
            isReadOnly: root.general.isTender
            mandatory: true
            objectName: root.lower + "Field"
            suggestionsFields: ["address", "zip", "city", "state", "country"]
            table: "locations"

            onEditingFinished: {
                if (root.general.checkLocation(text)) {
                    if (root.pickup)
                        root.editModel.createPickupLocation(text.trim());
                    else
                        root.editModel.createDeliveryLocation(text.trim());
                }
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight

            Image {
                Layout.preferredHeight: 40
                Layout.preferredWidth: 40
                source: "qrc:/images/lock.png"
                visible: lockBox.checked
            }
            CheckBox {
                id: lockBox
                enabled: !root.editModel.isNew && root.general.isSet(root.editModel.itemId) && root.general.isSet(root.locationId) && !root.general.isTender
                objectName: root.lower + "LockBox"
                toolTipText: root.pickup ? qsTr("Activates the use of the Blind Shipments Tab") : qsTr("Activate the use of the Blind Shipments Tab")

                onToggled: {
                    const model = root.editModel;
                    if (!checked && root.general.isSet(root.billingId) && root.billingId !== root.locationId && root.general.isSet(root.locationId)) {
                        lockDialog.open();
                        return;
                    }
                    model[root.lower + "BillingId"] = checked ? root.locationId : "0";
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true

            TextField {
                Layout.fillWidth: true
                objectName: root.lower + "AddressField"
                readOnly: true
                text: root.editModel[root.lower + "Address"]

                TapHandler {
                    onDoubleTapped: {
                        // The window factory is the program's singleton.
                        // qmllint disable
                        if (root.general.isSet(root.locationId))
                            WindowFactory.openEditView("locations", root.locationId);
                        // qmllint enable
                    }
                }
            }
            Image {
                id: commentsIcon

                readonly property string comments: root.editModel[root.lower + "Comments"]

                Layout.preferredHeight: 40
                Layout.preferredWidth: 40
                objectName: root.lower + "CommentsIcon"
                source: "qrc:/images/info_hover.png"
                visible: comments !== ""

                HoverHandler {
                    id: commentsHover
                }
                ToolTip {
                    text: commentsIcon.comments
                    visible: commentsHover.hovered
                }
            }
        }
        Label {
            text: qsTr("From") + (fromField.mandatory ? "*" : "")
        }
        RowLayout {
            Layout.fillWidth: true

            DateField {
                id: fromField
                Layout.fillWidth: true
                Layout.minimumWidth: 160
                autoFillYear: true
                bindingProperty: root.lower + "From"
                bindingTarget: root.editModel
                isReadOnly: !locationField.enabled || root.general.isTender
                mandatory: root.editModel.fieldsModel.isRequired(root.pickup ? "PickupFromTo" : "DeliveryFromTo")
                objectName: root.lower + "FromField"
                toolTipText: root.pickup ? qsTr("Scheduled pickup date and time") : qsTr("Scheduled delivery date and time")
                type: DateTimeValidator.DateTime
            }
            DateField {
                Layout.minimumWidth: 160
                autoFillYear: true
                bindingProperty: "real" + root.kind + "From"
                bindingTarget: root.editModel
                isReadOnly: true
                objectName: "real" + root.kind + "FromField"
                toolTipText: root.pickup ? qsTr("Actual pickup date and time") : qsTr("Actual delivery date and time")
                type: DateTimeValidator.DateTime
            }
            Label {
                id: zoneLabel
                Layout.minimumWidth: 60
                text: qsTr("Time Zone")
            }
        }
        Label {
            text: qsTr("To") + (toField.mandatory ? "*" : "")
        }
        RowLayout {
            Layout.fillWidth: true

            DateField {
                id: toField
                Layout.fillWidth: true
                Layout.minimumWidth: 160
                autoFillYear: true
                bindingProperty: root.lower + "To"
                bindingTarget: root.editModel
                defaultDate: new Date(2000, 0, 1, 23, 59)
                isReadOnly: !(root.general.isStatusEditable && !root.general.isDateSet(root.editModel["real" + root.kind + "To"])) || root.general.isTender
                mandatory: fromField.mandatory
                objectName: root.lower + "ToField"
                type: DateTimeValidator.DateTime
            }
            DateField {
                Layout.minimumWidth: 160
                autoFillYear: true
                bindingProperty: "real" + root.kind + "To"
                bindingTarget: root.editModel
                isReadOnly: true
                objectName: "real" + root.kind + "ToField"
                type: DateTimeValidator.DateTime
            }
            TextField {
                Layout.maximumWidth: zoneLabel.width
                Layout.minimumWidth: zoneLabel.width
                objectName: root.lower + "TimeZoneField"
                readOnly: true
                text: root.editModel[root.lower + "TimeZone"]
            }
        }
        Label {
            text: qsTr("Phone")
        }
        PhoneNumberField {
            Layout.fillWidth: true
            bindingProperty: root.lower + "Phone"
            bindingTarget: root.editModel
            enabled: root.editModel[root.lower + "Address"] !== ""
            extentionEnabled: true
            isReadOnly: root.general.isTender
            objectName: root.lower + "PhoneField"
        }
    }
    T.Dialog {
        id: lockDialog
        anchors.centerIn: T.Overlay.overlay
        modal: true
        objectName: root.lower + "LockDialog"
        parent: T.Overlay.overlay
        standardButtons: T.Dialog.Yes | T.Dialog.No
        title: root.pickup ? qsTr("Do you really want to remove a pickup address from the Blind Shipments tab?") : qsTr("Do you really want to remove a delivery address from the Blind Shipments tab?")
        width: root.pickup ? 505 : 510

        onAccepted: root.editModel[root.lower + "BillingId"] = "0"
        // No keeps the blind address, so the lock stays on.
        onRejected: lockBox.checked = true
    }
}
