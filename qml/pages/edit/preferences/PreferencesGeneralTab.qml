import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.models

// The General tab of the preferences: the default invoicing company and the
// company-wide rules of trailers, codes, orders, order planning and
// locations.
GridLayout {
    id: root

    readonly property alias companyField: companyField
    required property PreferencesModel editModel
    readonly property alias targetPresetField: targetPresetField
    readonly property alias weekTypeBox: weekTypeBox

    columnSpacing: 10
    columns: 2
    rowSpacing: 10

    RowLayout {
        Layout.columnSpan: 2
        Layout.fillWidth: true
        spacing: 10

        Label {
            text: qsTr("Company*")
            toolTipText: qsTr("Select the Default Invoicing Company for your Ferrow account")
        }
        SearchTextField {
            id: companyField
            Layout.fillWidth: true
            bindingProperty: "companyId"
            bindingTarget: root.editModel
            field: "name"
            mandatory: true
            objectName: "companyField"
            table: "companies"

            onTextChanged: {
                if (root.editModel.companyName !== text)
                    root.editModel.companyName = text;
            }
        }
    }
    T.GroupBox {
        Layout.alignment: Qt.AlignTop
        Layout.fillWidth: true
        Layout.preferredHeight: codesBox.height
        title: qsTr("Trailer")

        ColumnLayout {
            anchors.fill: parent

            Flag {
                bindingProperty: "trailerDropLimitation"
                text: qsTr("Drop Limitation")
                toolTipText: qsTr("Users will be able to Pick Up and Drop Trailers only from designated Drop&Hook locations")
            }
            Item {
                Layout.fillHeight: true
            }
        }
    }
    T.GroupBox {
        id: codesBox
        Layout.alignment: Qt.AlignTop
        Layout.fillWidth: true
        title: qsTr("Codes")

        ColumnLayout {
            anchors.fill: parent

            Flag {
                bindingProperty: "useWireCodes"
                text: qsTr("Use Wire Codes")
                toolTipText: qsTr("Wire Code will be a required field on the Express Code window")
            }
            Flag {
                bindingProperty: "useChargesCodes"
                text: qsTr("Use Charges Codes")
                toolTipText: qsTr("Charges Code will be a required field on the Charges window")
            }
        }
    }
    T.GroupBox {
        id: orderBox
        Layout.alignment: Qt.AlignTop
        Layout.fillWidth: true
        title: qsTr("Order")

        ColumnLayout {
            anchors.fill: parent

            Flag {
                bindingProperty: "orderRateConfirmationRequired"
                text: qsTr("RC Required")
                toolTipText: qsTr("User won't be able to transfer Order to Invoiced status without Rate Confirmation")
            }
            Flag {
                bindingProperty: "orderBolPodRequired"
                text: qsTr("BOL/POD Required")
                toolTipText: qsTr("User won't be able to transfer Order to Invoiced status without Bill of Lading or Proof of Delivery")
            }
            Flag {
                bindingProperty: "orderSealNumberRequired"
                text: qsTr("Seal Number Required")
                toolTipText: qsTr("User won't be able to move order to the order to the Delivered status without Seal Number")
            }
            Flag {
                bindingProperty: "orderDispatchWithoutTrailer"
                text: qsTr("Dispatch without Trailer")
                toolTipText: qsTr("User is able to Dispatch Orders without Trailer assigned")
            }
            Flag {
                bindingProperty: "orderDispatchWithoutDriver"
                text: qsTr("Dispatch without Driver")
                toolTipText: qsTr("User is able to Dispatch Orders without Driver/Truck assigned to the Order")
            }
            Flag {
                bindingProperty: "orderAutoPopulateInvoice"
                text: qsTr("Assign Invoice # as Order ID")
                toolTipText: qsTr("Order ID automatically will be populated to the Invoice # field on the Order")
            }
            Flag {
                bindingProperty: "timeLocationContinuity"
                text: qsTr("Time & Location Continuity")
                toolTipText: qsTr("User is able to Dispatch Orders only in accordance with Time & Location Continuity")
            }
            RowLayout {
                Layout.fillWidth: true

                Label {
                    text: qsTr("Target Preset (%)")
                    toolTipText: qsTr("Gross pay will be automatically decreased in accordance with the added % of the margin. Brokerage functionality")
                }
                PercentField {
                    id: targetPresetField
                    Layout.fillWidth: true
                    bindingProperty: "orderTagetPreset"
                    bindingTarget: root.editModel
                    objectName: "targetPresetField"
                }
            }
        }
    }
    T.GroupBox {
        Layout.alignment: Qt.AlignTop
        Layout.fillWidth: true
        Layout.preferredHeight: orderBox.height
        title: qsTr("Order Planning")

        ColumnLayout {
            anchors.fill: parent

            RowLayout {
                Layout.fillWidth: true

                Label {
                    text: qsTr("Week Type")
                    toolTipText: qsTr("A week type used for the Gross, ARpM calculation on the Order Planning and widgets")
                }
                ComboBox {
                    id: weekTypeBox
                    Layout.fillWidth: true
                    bindingProperty: "orderPlanningWeekType"
                    bindingTarget: root.editModel
                    model: root.editModel.weekTypeModel
                    objectName: "weekTypeBox"
                }
            }
            Flag {
                bindingProperty: "orderPlanningHideTruckLocateTable"
                text: qsTr("Hide Trucks Table")
            }
            Item {
                Layout.fillHeight: true
            }
        }
    }
    T.GroupBox {
        Layout.alignment: Qt.AlignTop
        Layout.fillWidth: true
        title: qsTr("Location")

        ColumnLayout {
            anchors.fill: parent

            Flag {
                bindingProperty: "orderLocationAddressRequired"
                text: qsTr("Address Required")
            }
        }
    }

    // The rows keep their own heights in a taller window.
    Item {
        Layout.columnSpan: 2
        Layout.fillHeight: true
    }

    component Flag: CheckBox {
        // The component reaches the ids of this file.
        // qmllint disable unqualified
        bindingTarget: root.editModel
        // qmllint enable unqualified
        objectName: bindingProperty + "Box"
    }
}
