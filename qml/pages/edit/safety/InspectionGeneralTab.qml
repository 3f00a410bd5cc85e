import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.validators

// The roadside inspection's own fields: the inspector's report, the court
// outcome, and the driver and equipment it concerns.
Item {
    id: root

    readonly property alias amountField: eAmount
    required property var editModel
    readonly property alias levelField: levelField
    readonly property alias reportField: reportField
    readonly property alias stateField: stateField

    implicitHeight: columns.implicitHeight

    RowLayout {
        id: columns
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 10

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            spacing: 10

            RowLayout {
                Layout.fillWidth: true
                spacing: 10

                Label {
                    text: qsTr("ID")
                }
                TextField {
                    Layout.fillWidth: true
                    objectName: "idField"
                    readOnly: true
                    text: root.editModel.itemId
                }
            }
            T.GroupBox {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                title: qsTr("General")

                GridLayout {
                    anchors.fill: parent
                    columnSpacing: 10
                    columns: 2

                    Label {
                        text: qsTr("Report #*")
                        toolTipText: qsTr("Report number provided by the Inspector")
                    }
                    TextField {
                        id: reportField
                        Layout.fillWidth: true
                        bindingProperty: "reportNumber"
                        bindingTarget: root.editModel
                        mandatory: true
                        maximumLength: 50
                        objectName: "reportField"
                    }
                    Label {
                        text: qsTr("Inspection Date*")
                    }
                    DateField {
                        Layout.fillWidth: true
                        bindingProperty: "date"
                        bindingTarget: root.editModel
                        mandatory: true
                        objectName: "dateField"
                    }
                    Label {
                        text: qsTr("Inspection State*")
                    }
                    TextField {
                        id: stateField
                        Layout.fillWidth: true
                        bindingProperty: "state"
                        bindingTarget: root.editModel
                        mandatory: true
                        // Always upper case, whatever the company's choice for other fields.
                        noUpper: false
                        objectName: "stateField"

                        validator: RegularExpressionValidator {
                            regularExpression: /[A-Z]{2}/i
                        }
                    }
                    Label {
                        text: qsTr("Inspection Level*")
                        toolTipText: qsTr("Inspection Level provided by the Inspector")
                    }
                    ComboBox {
                        id: levelField
                        Layout.fillWidth: true
                        bindingProperty: "level"
                        bindingTarget: root.editModel
                        mandatory: true
                        model: root.editModel.inspectionLevelsModel
                        objectName: "levelField"
                    }
                    Label {
                        text: qsTr("Status")
                    }
                    ComboBox {
                        Layout.fillWidth: true
                        bindingProperty: "status"
                        bindingTarget: root.editModel
                        model: root.editModel.statusModel
                        objectName: "statusField"
                    }
                }
            }
            T.GroupBox {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                title: qsTr("Court")

                GridLayout {
                    anchors.fill: parent
                    columnSpacing: 10
                    columns: 2

                    Label {
                        text: qsTr("Court Date")
                    }
                    DateField {
                        Layout.fillWidth: true
                        bindingProperty: "courtDate"
                        bindingTarget: root.editModel
                        objectName: "courtDateField"
                    }
                    Label {
                        text: qsTr("Defender")
                    }
                    SearchTextField {
                        Layout.fillWidth: true
                        bindingProperty: "defenderId"
                        bindingTarget: root.editModel
                        field: "name"
                        objectName: "defenderField"
                        table: "vendors"
                    }
                    Label {
                        text: qsTr("Court Results")
                    }
                    ComboBox {
                        Layout.fillWidth: true
                        bindingProperty: "courtResult"
                        bindingTarget: root.editModel
                        model: root.editModel.courtResultsModel
                        objectName: "courtResultField"
                    }
                    Label {
                        text: qsTr("Amount")
                    }
                    MoneyField {
                        id: eAmount
                        Layout.fillWidth: true
                        bindingProperty: "amount"
                        bindingTarget: root.editModel
                        objectName: "amountField"
                        type: MoneyValidator.Unsigned
                    }
                }
            }
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            spacing: 10

            RowLayout {
                spacing: 10

                CheckBox {
                    Layout.preferredHeight: 30
                    bindingProperty: "courtMember"
                    bindingTarget: root.editModel
                    objectName: "courtMemberField"
                    text: qsTr("Court Member")
                }
                CheckBox {
                    Layout.preferredHeight: 30
                    bindingProperty: "deductible"
                    bindingTarget: root.editModel
                    objectName: "deductibleField"
                    text: qsTr("Deductible")
                }
            }
            T.GroupBox {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                title: qsTr("Driver & Equipment")

                GridLayout {
                    anchors.fill: parent
                    columnSpacing: 10
                    columns: 2

                    Label {
                        text: qsTr("Company")
                    }
                    SearchTextField {
                        Layout.fillWidth: true
                        bindingProperty: "companyId"
                        bindingTarget: root.editModel
                        field: "name"
                        objectName: "companyField"
                        table: "companies"
                    }
                    Label {
                        text: qsTr("Driver")
                    }
                    SearchTextField {
                        Layout.fillWidth: true
                        bindingProperty: "driverId"
                        bindingTarget: root.editModel
                        field: "driverFullName"
                        objectName: "driverField"
                        table: "drivers"
                    }
                    Label {
                        text: qsTr("Truck")
                    }
                    SearchTextField {
                        Layout.fillWidth: true
                        bindingProperty: "truckId"
                        bindingTarget: root.editModel
                        field: "unitNumber"
                        objectName: "truckField"
                        table: "trucks"
                    }
                    Label {
                        text: qsTr("Trailer")
                    }
                    SearchTextField {
                        id: eTrailer
                        Layout.fillWidth: true
                        bindingProperty: "trailerId"
                        bindingTarget: root.editModel
                        field: "unitNumber"
                        objectName: "trailerField"
                        table: "trailers"
                    }
                }
            }
        }
    }
}
