import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.utils

// The carrier the order is brokered to, with its dispatch, phone, driver
// and equipment; takes no room while no carrier is set.
T.GroupBox {
    id: root

    required property var editModel
    required property var general
    readonly property bool carrierSet: general.isSet(editModel.carrierId)

    Layout.fillWidth: true
    implicitHeight: visible ? implicitContentHeight + topPadding + bottomPadding : 0
    title: qsTr("Carrier Details")
    visible: carrierSet

    GridLayout {
        anchors.fill: parent
        columnSpacing: 10
        columns: 2

        Label {
            text: qsTr("Carrier")
        }
        ExtraDataSearchTextField {
            id: carrier
            Layout.fillWidth: true
            bindingProperty: "carrierId"
            bindingTarget: root.editModel
            extraFields: ["phoneNumber"]
            field: "name"
            isReadOnly: true
            objectName: "carrierField"
            readOnly: true
            table: "carriers"

            onFieldValuesChanged: root.editModel.carrierPhone = String(helper.fieldValue("phoneNumber") ?? "")

            TapHandler {
                // The window factory is the program's singleton.
                // qmllint disable
                onDoubleTapped: WindowFactory.openEditView("carriers", root.editModel.carrierId)
                // qmllint enable
            }
        }
        Label {
            text: qsTr("Dispatch")
            visible: dispatch.visible
        }
        TextField {
            id: dispatch
            Layout.fillWidth: true
            bindingProperty: "carrierDispatch"
            bindingTarget: root.editModel
            mandatory: root.editModel.fieldsModel.isRequired("CarrierDispatch")
            maximumLength: 30
            objectName: "carrierDispatchField"
            visible: root.editModel.fieldsModel.isVisible("CarrierDispatch")
        }
        Label {
            text: qsTr("Carrier Phone")
            visible: carrierPhone.visible
        }
        PhoneNumberField {
            id: carrierPhone
            Layout.fillWidth: true
            bindingProperty: "carrierPhone"
            bindingTarget: root.editModel
            isReadOnly: true
            objectName: "carrierPhoneField"
            readOnly: true
            visible: root.editModel.fieldsModel.isVisible("CarrierPhone")
        }
        Label {
            text: qsTr("Carrier Driver") + (carrierDriver.mandatory ? "*" : "")
            visible: carrierDriver.visible
        }
        TextField {
            id: carrierDriver
            Layout.fillWidth: true
            bindingProperty: "carrierDriver"
            bindingTarget: root.editModel
            mandatory: root.editModel.fieldsModel.isRequired("CarrierDriver")
            maximumLength: 100
            objectName: "carrierDriverField"
            visible: root.editModel.fieldsModel.isVisible("CarrierDriver")
        }
        Label {
            text: qsTr("Driver Cell Phone") + (carrierDriverPhone.mandatory ? "*" : "")
            visible: carrierDriverPhone.visible
        }
        PhoneNumberField {
            id: carrierDriverPhone
            Layout.fillWidth: true
            bindingProperty: "carrierDriverPhone"
            bindingTarget: root.editModel
            mandatory: root.editModel.fieldsModel.isRequired("CarrierDriverPhone")
            objectName: "carrierDriverPhoneField"
            visible: root.editModel.fieldsModel.isVisible("CarrierDriverPhone")
        }
        Label {
            text: qsTr("Carrier Truck") + (carrierTruck.mandatory ? "*" : "")
            visible: carrierTruck.visible
        }
        TextField {
            id: carrierTruck
            Layout.fillWidth: true
            bindingProperty: "carrierTruck"
            bindingTarget: root.editModel
            mandatory: root.editModel.fieldsModel.isRequired("CarrierTruck")
            maximumLength: 50
            objectName: "carrierTruckField"
            visible: root.editModel.fieldsModel.isVisible("CarrierTruck")
        }
        Label {
            text: qsTr("Carrier Trailer") + (carrierTrailer.mandatory ? "*" : "")
            visible: carrierTrailer.visible
        }
        TextField {
            id: carrierTrailer
            Layout.fillWidth: true
            bindingProperty: "carrierTrailer"
            bindingTarget: root.editModel
            mandatory: root.editModel.fieldsModel.isRequired("CarrierTrailer")
            maximumLength: 50
            objectName: "carrierTrailerField"
            visible: root.editModel.fieldsModel.isVisible("CarrierTrailer")
        }
    }
}
