import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.models
import ferrow.validators

// The General tab of a vehicle inspection: the header (id, type, truck,
// the linked Outbound inspection, driver), then who inspected, when, the
// miles and next oil change, the 31 checklist points, the keys, gauges and
// stickers. On an Inbound inspection the Outbound inspection's values stand
// read-only beside the inspection's own; the Sign button ends the tab.
ColumnLayout {
    id: root

    required property var editModel
    readonly property bool inbound: editModel.type === VehicleInspectionStatus.Inbound
    readonly property int sideWidth: 270
    readonly property alias cType: cType
    readonly property alias cTypeToolTip: cTypeToolTip
    readonly property alias typeLock: typeLock
    readonly property alias eTruck: eTruck
    readonly property alias eOutboundInspection: eOutboundInspection
    readonly property alias eDriver: eDriver
    readonly property alias eUser: eUser
    readonly property alias eDate: eDate
    readonly property alias eMilesStartYard: eMilesStartYard
    readonly property alias eMilesEndYard: eMilesEndYard
    readonly property alias eNextOilChange: eNextOilChange
    readonly property alias eNextOilChangeEndYard: eNextOilChangeEndYard
    readonly property alias checklist: checklist
    readonly property alias signRow: signRow
    readonly property alias bSign: bSign
    readonly property alias signHover: signHover
    // The truck and driver as the record was loaded: their look-ups after
    // opening are no pick of the user and suggest nothing.
    property string loadedDriverId: ""
    property string loadedTruckId: ""
    property bool signEnabled: false
    property string signDisabledText: ""

    signal signRequested

    // A value of the search field's record that is absent, empty or zero is "".
    function present(field, name) {
        const value = field.helper.fieldValue(name);
        return value === undefined || value === null || value === "" || value === 0 || String(value) === "0" ? "" : String(value);
    }

    spacing: 0

    GridLayout {
        id: header
        Layout.alignment: Qt.AlignHCenter
        columnSpacing: 10
        columns: 4

        Label {
            text: qsTr("ID")
        }
        TextField {
            Layout.fillWidth: true
            activeFocusOnTab: false
            isReadOnly: true
            objectName: "idField"
            readOnly: true
            text: root.editModel.itemId
        }
        Label {
            text: ""
        }
        Item {
            implicitHeight: 1
            implicitWidth: 1
        }
        Label {
            text: qsTr("Type")
            toolTipText: qsTr("Select OUTBOUND if the Vehicle was issued to the Driver or INBOUND when the Driver returned the Vehicle")
        }
        // Shows the record's type and writes only the user's choice: a type
        // this program has no name for shows no choice and stays as stored.
        ComboBox {
            id: cType
            Layout.fillWidth: true
            currentIndex: indexOfValue(root.editModel.type)
            enabled: root.editModel.inboundId === ""
            model: root.editModel.typeModel
            objectName: "typeField"

            onActivated: index => root.editModel.type = valueAt(index)

            MouseArea {
                id: typeLock
                anchors.fill: parent
                enabled: !cType.enabled
                hoverEnabled: true
                z: 1

                onEntered: {
                    if (!cType.enabled)
                        cTypeToolTip.visible = true;
                }
                onExited: {
                    if (!cType.enabled)
                        cTypeToolTip.visible = false;
                }
            }
            ToolTip {
                id: cTypeToolTip
                text: qsTr("Vehicle inspection is currently used in Inbound Vehicle Inspection. (Inbound Vehicle Inspection ID = ") + root.editModel.inboundId + ")"
            }
        }
        Label {
            text: qsTr("Truck*")
        }
        SearchTextField {
            id: eTruck
            Layout.fillWidth: true
            bindingProperty: "truckId"
            bindingTarget: root.editModel
            extraFields: ["driverId"]
            field: "unitNumber"
            mandatory: true
            objectName: "truckField"
            readOnly: root.inbound
            table: "trucks"

            onFieldValuesChanged: {
                if (!root.editModel.loading && root.editModel.truckId !== root.loadedTruckId)
                    root.editModel.updateDriverId(root.present(eTruck, "driverId"));
            }
        }
        Label {
            Layout.preferredWidth: 121
            text: qsTr("Outbound Inspection") + (eOutboundInspection.enabled ? "*" : "")
            toolTipText: qsTr("Only Available when selecting INBOUND as the type to associate the original Outbound inspection where Truck was issued to the Driver")
            wrapMode: Text.WordWrap
        }
        SearchTextField {
            id: eOutboundInspection
            Layout.fillWidth: true
            addButtonVisible: !root.editModel.isNew
            bindingProperty: "outboundInspectionId"
            bindingTarget: root.editModel
            enabled: root.inbound
            field: "id"
            mandatory: enabled
            objectName: "outboundInspectionField"
            table: "vehicle_inspections"

            // Offers neither the record itself nor an Outbound inspection
            // another Inbound one links; the stored link's look-up by id is
            // not filtered, so it still shows.
            filterModel: TableFilterModel {
                TableFilterColumn {
                    name: root.editModel.isNew ? "" : "id"
                    operation: "<>"
                    value: root.editModel.itemId
                }
                TableFilterColumn {
                    name: "id"
                    operation: "INSQL"
                    value: "inboundOutboundFilter"
                }
            }
        }
        Label {
            text: qsTr("Driver")
        }
        SearchTextField {
            id: eDriver
            Layout.fillWidth: true
            bindingProperty: "driverId"
            bindingTarget: root.editModel
            extraFields: ["truckId", "email", "driverFullName"]
            field: "driverFullName"
            objectName: "driverField"
            readOnly: root.inbound
            table: "drivers"

            onFieldValuesChanged: {
                if (!root.editModel.loading && root.editModel.driverId !== root.loadedDriverId)
                    root.editModel.updateTruckId(root.present(eDriver, "truckId"));
                root.editModel.updateDriverInfo(root.present(eDriver, "email"), root.present(eDriver, "driverFullName"));
            }
        }
    }
    ColumnLayout {
        id: checklist
        Layout.alignment: Qt.AlignHCenter
        spacing: 4

        Item {
            Layout.minimumHeight: 20
            implicitWidth: 1
        }
        RowLayout {
            spacing: 10
            visible: root.inbound

            Item {
                implicitWidth: 170
            }
            Label {
                Layout.preferredWidth: root.sideWidth
                font.pixelSize: 14
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Outbound Inspection")
            }
            Label {
                Layout.preferredWidth: root.sideWidth
                font.pixelSize: 14
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Inbound Inspection")
            }
        }
        RowLayout {
            spacing: 10

            Label {
                Layout.preferredWidth: 170
                text: qsTr("User*")
            }
            SearchTextField {
                Layout.preferredWidth: root.sideWidth
                activeFocusOnTab: false
                bindingProperty: "userId2"
                bindingTarget: root.editModel
                field: "name"
                objectName: "userField2"
                readOnly: true
                table: "users"
                visible: root.inbound

                filterModel: TableFilterModel {
                    TableFilterColumn {
                        name: "systemUser"
                        operation: "="
                        value: true
                    }
                }
            }
            SearchTextField {
                id: eUser
                Layout.preferredWidth: root.sideWidth
                bindingProperty: "userId"
                bindingTarget: root.editModel
                field: "name"
                mandatory: true
                objectName: "userField"
                table: "users"

                filterModel: TableFilterModel {
                    TableFilterColumn {
                        name: "systemUser"
                        operation: "="
                        value: true
                    }
                }
            }
        }
        RowLayout {
            spacing: 10

            Label {
                Layout.preferredWidth: 170
                text: qsTr("Date*")
            }
            DateField {
                Layout.minimumWidth: 155
                Layout.preferredWidth: root.sideWidth
                activeFocusOnTab: false
                bindingProperty: "date2"
                bindingTarget: root.editModel
                objectName: "dateField2"
                readOnly: true
                type: DateTimeValidator.DateTime
                visible: root.inbound
            }
            DateField {
                id: eDate
                Layout.minimumWidth: 155
                Layout.preferredWidth: root.sideWidth
                bindingProperty: "date"
                bindingTarget: root.editModel
                mandatory: true
                objectName: "dateField"
                type: DateTimeValidator.DateTime
            }
        }
        RowLayout {
            spacing: 10

            Label {
                Layout.preferredWidth: 170
                text: qsTr("Miles")
            }
            TextField {
                id: eMilesStartYard
                Layout.preferredWidth: root.sideWidth
                activeFocusOnTab: false
                bindingProperty: "miles2"
                bindingTarget: root.editModel
                isReadOnly: true
                objectName: "milesField2"
                readOnly: true
                visible: root.inbound

                validator: IntValidator {
                    bottom: 0
                    top: 9999999
                }
            }
            TextField {
                id: eMilesEndYard
                Layout.preferredWidth: root.sideWidth
                bindingProperty: "miles"
                bindingTarget: root.editModel
                objectName: "milesField"

                validator: IntValidator {
                    bottom: 0
                    top: 9999999
                }
            }
        }
        RowLayout {
            spacing: 10

            Label {
                Layout.preferredWidth: 170
                text: qsTr("Next Oil Change")
            }
            TextField {
                id: eNextOilChange
                Layout.preferredWidth: root.sideWidth
                activeFocusOnTab: false
                bindingProperty: "nextOilChange2"
                bindingTarget: root.editModel
                isReadOnly: true
                objectName: "nextOilChangeField2"
                readOnly: true
                visible: root.inbound

                validator: IntValidator {
                    bottom: 0
                    top: 9999999
                }
            }
            TextField {
                id: eNextOilChangeEndYard
                Layout.preferredWidth: root.sideWidth
                bindingProperty: "nextOilChange"
                bindingTarget: root.editModel
                objectName: "nextOilChangeField"

                validator: IntValidator {
                    bottom: 0
                    top: 9999999
                }
            }
        }
        Repeater {
            id: items
            model: [["oilLevel", qsTr("Oil Level")], ["powerSteeringFluid", qsTr("Power Steering Fluid")], ["waterCoolantLevel", qsTr("Water Coolant Level")], ["coolant", qsTr("Coolant/Oil Leaks")], ["headlamps", qsTr("Headlamps")], ["turnSignals", qsTr("Turn Signals")], ["clearanceLights", qsTr("Clearance Lights")], ["brakeLights", qsTr("Brake Lights")], ["backupLights", qsTr("Backup Lights")], ["glassMirror", qsTr("Glass & Mirror")], ["beltsHoses", qsTr("Belts/Hoses")], ["dashCam", qsTr("Dash Cam")], ["mattresses", qsTr("Mattresses")], ["transponder", qsTr("License Plate/Transponder")], ["defroster", qsTr("A/C Heater/Defroster")], ["wipers", qsTr("Wipers/Washers")], ["fireExtinguisher", qsTr("Fire Extinguisher")], ["emergencyReflectors", qsTr("Emergency Reflectors")], ["towingHooks", qsTr("Towing Hooks")], ["gauges", qsTr("Gauges: Oil Pressure, Volt, Fuel, Temp, DEF")], ["seatbelts", qsTr("Seatbelts")], ["radio", qsTr("Radio")], ["registrationInsurance", qsTr("Registration/Insurance")], ["hornCityAir", qsTr("Horn City/Air")], ["cleanInterior", qsTr("Clean Interior")], ["chains", qsTr("Chains")], ["straps", qsTr("Straps")], ["extraCoolant", qsTr("Extra Coolant")], ["extraOil", qsTr("Extra Oil")], ["powerInverter", qsTr("Power Inverter")], ["tires", qsTr("Tires")]]

            // qmllint disable unqualified
            InspectionChecklistRow {
                id: point

                required property var modelData

                editModel: root.editModel
                inbound: root.inbound
                item: point.modelData[0]
                label: point.modelData[1]
            }
            // qmllint enable unqualified
        }
        RowLayout {
            spacing: 10

            Label {
                Layout.preferredWidth: 170
                text: qsTr("Keys")
            }
            ComboBox {
                Layout.preferredWidth: root.sideWidth
                bindingProperty: "key2"
                bindingTarget: root.editModel
                enabled: false
                focusPolicy: Qt.NoFocus
                model: root.editModel.keysModel
                objectName: "keysField2"
                visible: root.inbound
            }
            ComboBox {
                Layout.preferredWidth: root.sideWidth
                bindingProperty: "key"
                bindingTarget: root.editModel
                model: root.editModel.keysModel
                objectName: "keysField"
            }
        }
        RowLayout {
            spacing: 10

            Label {
                Layout.preferredWidth: 170
                text: qsTr("Fuel Gauge")
            }
            ComboBox {
                Layout.preferredWidth: root.sideWidth
                bindingProperty: "fuelGauge2"
                bindingTarget: root.editModel
                enabled: false
                focusPolicy: Qt.NoFocus
                model: root.editModel.fuelGaugeModel
                objectName: "fuelGaugeField2"
                visible: root.inbound
            }
            ComboBox {
                Layout.preferredWidth: root.sideWidth
                bindingProperty: "fuelGauge"
                bindingTarget: root.editModel
                model: root.editModel.fuelGaugeModel
                objectName: "fuelGaugeField"
            }
        }
        RowLayout {
            spacing: 10

            Label {
                Layout.preferredWidth: 170
                text: qsTr("DEF Gauge")
            }
            ComboBox {
                Layout.preferredWidth: root.sideWidth
                bindingProperty: "defGauge2"
                bindingTarget: root.editModel
                enabled: false
                focusPolicy: Qt.NoFocus
                model: root.editModel.defGaugeModel
                objectName: "defGaugeField2"
                visible: root.inbound
            }
            ComboBox {
                Layout.preferredWidth: root.sideWidth
                bindingProperty: "defGauge"
                bindingTarget: root.editModel
                model: root.editModel.defGaugeModel
                objectName: "defGaugeField"
            }
        }
        RowLayout {
            spacing: 10

            Label {
                Layout.preferredWidth: 170
                text: qsTr("Stickers")
            }
            MultiComboBox {
                Layout.preferredWidth: root.sideWidth
                enabled: false
                focusPolicy: Qt.NoFocus
                model: root.editModel.stickersModel2
                objectName: "stickersField2"
                visible: root.inbound
            }
            MultiComboBox {
                Layout.preferredWidth: root.sideWidth
                model: root.editModel.stickersModel
                objectName: "stickersField"
            }
        }
        RowLayout {
            id: signRow
            Layout.fillWidth: true
            Layout.topMargin: 10
            spacing: 10

            Item {
                Layout.fillWidth: true
            }
            Button {
                id: bSign
                enabled: root.signEnabled
                hoverEnabled: true
                icon.name: "vehicle_inspection"
                objectName: "signButton"
                text: qsTr("Sign")

                onClicked: root.signRequested()

                // Tells why the button is off.
                MouseArea {
                    id: signHover
                    anchors.fill: parent
                    enabled: !bSign.enabled
                    hoverEnabled: true
                    z: 1

                    T.ToolTip.text: root.signDisabledText
                    T.ToolTip.visible: containsMouse && !bSign.enabled
                }
            }
        }
    }
}
