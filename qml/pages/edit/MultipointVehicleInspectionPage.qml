import QtQuick
import QtQuick.Layouts
import qml
import ferrow.components
import ferrow.models
import ferrow.utils
import ferrow.validators

// The record page of one multipoint inspection of the shop: who inspected
// and when, the truck, trailer and customer, the miles, the next PM
// reading and the steer tires' tread, the 22-point checklist, and the
// inspection's pictures on a tab of their own, made on its first click.
EditPage {
    id: page

    readonly property alias checklist: checklist
    readonly property alias milesField: milesField
    readonly property alias nextPmField: nextPmField
    readonly property alias photosTableLoader: photosTableLoader
    readonly property alias stack: stack

    analyticsName: "Multi-Point Vehicle Inspection"

    tabPanelModel: TabPanelModel {
        showSaveDialog: page.editModel.isNew

        TabPanelElement {
            iconName: "tab_general"
            text: qsTr("General")
        }
        TabPanelElement {
            counter: page.editModel.photosModel.totalCount
            forceSendAnalitycs: true
            iconName: "tab_photos"
            text: qsTr("Pictures")

            onClicked: {
                photosTableLoader.active = true;
                const photos = photosTableLoader.item as PhotosTableView;
                if (photos)
                    photos.load();
            }
        }
    }

    StackLayout {
        id: stack
        anchors.fill: parent
        currentIndex: page.tabPanel ? Math.max(0, page.tabPanel.currentIndex) : 0

        ColumnLayout {
            Layout.alignment: Qt.AlignTop

            GridLayout {
                Layout.alignment: Qt.AlignHCenter
                columnSpacing: 10
                columns: 4

                Label {
                    text: qsTr("ID")
                }
                TextField {
                    Layout.fillWidth: true
                    isReadOnly: true
                    objectName: "idField"
                    readOnly: true
                    text: page.editModel.itemId
                }
                Item {
                    Layout.columnSpan: 2
                    implicitHeight: 1
                }
                Label {
                    text: qsTr("Work Order")
                }
                TextField {
                    Layout.fillWidth: true
                    bindingProperty: "workOrderId"
                    bindingTarget: page.editModel
                    isReadOnly: true
                    objectName: "workOrderField"
                    readOnly: true
                }
                Label {
                    text: qsTr("User*")
                }
                SearchTextField {
                    Layout.fillWidth: true
                    bindingProperty: "userId"
                    bindingTarget: page.editModel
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
                Label {
                    text: qsTr("Date*")
                }
                DateField {
                    Layout.fillWidth: true
                    bindingProperty: "date"
                    bindingTarget: page.editModel
                    mandatory: true
                    objectName: "dateField"
                    type: DateTimeValidator.DateTime
                }
                Label {
                    text: qsTr("Customer")
                }
                SearchTextField {
                    Layout.fillWidth: true
                    bindingProperty: "customerId"
                    bindingTarget: page.editModel
                    field: "name"
                    objectName: "customerField"
                    table: "customers"
                }
                Label {
                    text: qsTr("Truck")
                }
                SearchTextField {
                    Layout.fillWidth: true
                    bindingProperty: "truckId"
                    bindingTarget: page.editModel
                    field: "unitNumber"
                    objectName: "truckField"
                    table: "trucks"
                }
                Label {
                    text: qsTr("Trailer")
                }
                SearchTextField {
                    Layout.fillWidth: true
                    bindingProperty: "trailerId"
                    bindingTarget: page.editModel
                    field: "unitNumber"
                    objectName: "trailerField"
                    table: "trailers"
                }
                Label {
                    text: qsTr("Miles*")
                }
                TextField {
                    id: milesField
                    Layout.fillWidth: true
                    bindingProperty: "miles"
                    bindingTarget: page.editModel
                    mandatory: true
                    objectName: "milesField"

                    validator: IntValidator {
                        bottom: 1
                        top: 9999999
                    }
                }
                Label {
                    text: qsTr("Next PM")
                }
                TextField {
                    id: nextPmField
                    Layout.fillWidth: true
                    bindingProperty: "nextPm"
                    bindingTarget: page.editModel
                    objectName: "nextPmField"

                    validator: IntValidator {
                        bottom: 0
                    }
                }
                Label {
                    text: qsTr("Steer Tires Thread: RH")
                }
                TextField {
                    Layout.fillWidth: true
                    bindingProperty: "steerTiresThreadRh"
                    bindingTarget: page.editModel
                    maximumLength: 8
                    objectName: "steerTiresThreadRhField"
                }
                Label {
                    text: qsTr("Steer Tires Thread: LH")
                }
                TextField {
                    Layout.fillWidth: true
                    bindingProperty: "steerTiresThreadLh"
                    bindingTarget: page.editModel
                    maximumLength: 8
                    objectName: "steerTiresThreadLhField"
                }
            }
            GridLayout {
                id: checklist
                Layout.alignment: Qt.AlignHCenter
                columnSpacing: 10
                columns: 3

                Label {
                    Layout.columnSpan: 3
                    Layout.minimumHeight: 20
                    text: ""
                }
                Repeater {
                    model: [["oilLevel", qsTr("Oil Level")], ["powerSteeringFluid", qsTr("Power Steering Fluid")], ["coolantOilLeaks", qsTr("Coolant/Oil Leaks")], ["beltsHoses", qsTr("Belts/Hoses")], ["headlamps", qsTr("Headlamps")], ["turnSignals", qsTr("Turn Signals")], ["clearanceLight", qsTr("Clearance Light")], ["brakeLights", qsTr("Brake Lights")], ["backUpLights", qsTr("Back-Up Lights")], ["utilityLights", qsTr("Utility Lights")], ["apuUnit", qsTr("APU Unit")], ["glass", qsTr("Glass")], ["washerWipes", qsTr("Washer Wipes")], ["acHeaterDefroster", qsTr("AC/Heater and Defroster")], ["hornCityAir", qsTr("Horn City Air")], ["tireInflation", qsTr("Tire Inflation")], ["batteriesVisualInspection", qsTr("Batteries Visual Inspection")], ["pitmanArm", qsTr("Pitman Arm")], ["transmissionOilHose", qsTr("Transmission Oil Hose")], ["clutchAdjustmentsGreaseHose", qsTr("Clutch Adjustments/Grease Hose")], ["reverseOilCoolant", qsTr("Reverse Oil/Coolant")], ["annualInspection", qsTr("Annual Inspection")]]

                    // qmllint disable unqualified
                    RowLayout {
                        id: row

                        required property var modelData

                        Layout.columnSpan: 3
                        spacing: 10

                        Label {
                            Layout.preferredWidth: 220
                            text: row.modelData[1]
                        }
                        CheckBox {
                            bindingProperty: row.modelData[0]
                            bindingTarget: page.editModel
                            objectName: row.modelData[0]
                        }
                        TextField {
                            Layout.preferredWidth: 300
                            bindingProperty: row.modelData[0] + "Comment"
                            bindingTarget: page.editModel
                            maximumLength: 20
                            objectName: row.modelData[0] + "Comment"
                        }
                    }
                    // qmllint enable unqualified
                }
            }
        }
        Loader {
            id: photosTableLoader
            active: false

            // qmllint disable unqualified
            sourceComponent: PhotosTableView {
                buttonCaptureVisible: true
                readOnly: page.readOnly
                rights: Rights.MultiPointInspectionView
                tableModel: page.editModel.photosModel

                onError: errorText => page.editModel.error(errorText)
            }
            // qmllint enable unqualified
        }
    }
}
