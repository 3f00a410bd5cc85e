import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.validators
import qml

// Relay's own record of a purchase, read-only: the integration id, when
// and where, driver and product, and Relay's six figures with three
// decimals.
EditPage {
    id: page
    analyticsName: "Relay Fuel Card"
    implicitHeight: mainLayout.implicitHeight
    implicitWidth: mainLayout.implicitWidth
    readOnly: true

    RowLayout {
        id: mainLayout
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: 10

        GridLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            columnSpacing: 10
            columns: 2

            Label {
                text: qsTr("Integration Id*")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "integrationId"
                bindingTarget: page.editModel
                mandatory: true
                maximumLength: 16
                objectName: "integrationId"
            }
            Label {
                text: qsTr("Created At*")
            }
            DateField {
                Layout.fillWidth: true
                bindingProperty: "createdAt"
                bindingTarget: page.editModel
                mandatory: true
                objectName: "createdAt"
                type: DateTimeValidator.DateTime
            }
            Label {
                text: qsTr("City / State")
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 80

                TextField {
                    Layout.fillWidth: true
                    bindingProperty: "city"
                    bindingTarget: page.editModel
                    maximumLength: 20
                    objectName: "city"

                    validator: CityValidator {
                        length: 20
                    }
                }
                TextField {
                    Layout.maximumWidth: 50
                    Layout.preferredWidth: 50
                    bindingProperty: "state"
                    bindingTarget: page.editModel
                    noUpper: false
                    objectName: "state"

                    validator: RegularExpressionValidator {
                        regularExpression: /[A-Z]{2}/i
                    }
                }
            }
            Label {
                text: qsTr("Location Name")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "locationName"
                bindingTarget: page.editModel
                maximumLength: 60
                objectName: "locationName"
            }
            Label {
                text: qsTr("Driver Name")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "driverName"
                bindingTarget: page.editModel
                maximumLength: 60
                objectName: "driverName"
            }
            Label {
                text: qsTr("Product Type")
            }
            TextField {
                Layout.fillWidth: true
                bindingProperty: "productType"
                bindingTarget: page.editModel
                maximumLength: 60
                objectName: "productType"
            }
        }
        GridLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            columnSpacing: 10
            columns: 2

            Label {
                text: qsTr("Quantity")
            }
            ReportedNumberField {
                Layout.fillWidth: true
                bindingProperty: "quantity"
                bindingTarget: page.editModel
                decimals: 3
                max: 9999999.999
                objectName: "quantity"
            }
            Label {
                text: qsTr("Fees")
            }
            ReportedNumberField {
                Layout.fillWidth: true
                bindingProperty: "fees"
                bindingTarget: page.editModel
                decimals: 3
                max: 9999999.999
                objectName: "fees"
            }
            Label {
                text: qsTr("Retail Unit Price")
            }
            ReportedNumberField {
                Layout.fillWidth: true
                bindingProperty: "retailUnitPrice"
                bindingTarget: page.editModel
                decimals: 3
                max: 9999999.999
                objectName: "retailUnitPrice"
            }
            Label {
                text: qsTr("Total Retail Price")
            }
            ReportedNumberField {
                Layout.fillWidth: true
                bindingProperty: "totalRetailPrice"
                bindingTarget: page.editModel
                decimals: 3
                max: 9999999.999
                objectName: "totalRetailPrice"
            }
            Label {
                text: qsTr("Discounted Unit Price")
            }
            ReportedNumberField {
                Layout.fillWidth: true
                bindingProperty: "discountedUnitPrice"
                bindingTarget: page.editModel
                decimals: 3
                max: 9999999.999
                objectName: "discountedUnitPrice"
            }
            Label {
                text: qsTr("Total Discounted Price")
            }
            ReportedNumberField {
                Layout.fillWidth: true
                bindingProperty: "totalDiscountedPrice"
                bindingTarget: page.editModel
                decimals: 3
                max: 9999999.999
                objectName: "totalDiscountedPrice"
            }
        }
    }
}
