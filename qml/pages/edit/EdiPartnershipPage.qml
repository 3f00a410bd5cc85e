import QtQuick
import QtQuick.Layouts
import qml
import ferrow.components
import ferrow.models

// One EDI partnership: the active EDI provider a customer's tenders come
// through, the customer's partnership ID there and how often the provider
// is asked for updates.
EditPage {
    id: page

    readonly property alias customerField: customerField
    readonly property alias intervalBox: intervalBox
    readonly property alias partnershipField: partnershipField
    readonly property alias providerField: providerField

    analyticsName: qsTr("EDI Partnership")
    implicitHeight: grid.implicitHeight

    GridLayout {
        id: grid
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        columnSpacing: 10
        columns: 2
        width: 380

        Label {
            text: qsTr("Provider *")
        }
        SearchTextField {
            id: providerField
            Layout.fillWidth: true
            bindingProperty: "providerId"
            bindingTarget: page.editModel
            field: "Name"
            mandatory: true
            objectName: "providerField"
            table: "edi_providers"

            filterModel: TableFilterModel {
                TableFilterColumn {
                    name: "Active"
                    value: true
                }
            }
        }
        Label {
            text: qsTr("Customer *")
        }
        SearchTextField {
            id: customerField
            Layout.fillWidth: true
            bindingProperty: "customerId"
            bindingTarget: page.editModel
            field: "Name"
            mandatory: true
            objectName: "customerField"
            table: "customers"
        }
        Label {
            text: qsTr("Partnership ID *")
        }
        TextField {
            id: partnershipField
            Layout.fillWidth: true
            bindingProperty: "partnershipId"
            bindingTarget: page.editModel
            mandatory: true
            maximumLength: 25
            noSpace: true
            noUpper: true
            objectName: "partnershipField"
        }
        Label {
            text: qsTr("Update Interval")
        }
        ComboBox {
            id: intervalBox
            Layout.fillWidth: true
            bindingProperty: "updateInterval"
            bindingTarget: page.editModel
            model: page.editModel.updateIntervalModel
            objectName: "intervalBox"
        }
    }
}
