import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.models
import ferrow.validators

// The load of a parsed rate confirmation: its numbers, what is carried and
// in what equipment.
T.GroupBox {
    id: root

    required property var editModel

    title: qsTr("Load and Equipment")

    GridLayout {
        columnSpacing: 10
        columns: 2
        width: root.availableWidth

        Label {
            text: qsTr("Load Number*")
        }
        TextField {
            Layout.fillWidth: true
            Layout.preferredWidth: 200
            bindingProperty: "loadNumber"
            bindingTarget: root.editModel
            mandatory: true
            maximumLength: 100
            noUpper: true
            objectName: "loadNumberField"
            trim: true

            onEditingFinished: root.editModel.checkLoadNumber()
        }
        Label {
            text: qsTr("Pickup Number")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "pickupNumber"
            bindingTarget: root.editModel
            maximumLength: 100
            noUpper: true
            objectName: "pickupNumberField"
        }
        Label {
            text: qsTr("Delivery Number")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "deliveryNumber"
            bindingTarget: root.editModel
            maximumLength: 100
            noUpper: true
            objectName: "deliveryNumberField"
        }
        Label {
            text: qsTr("Commodity")
        }
        ComboBox {
            Layout.fillWidth: true
            bindingProperty: "commodity"
            bindingTarget: root.editModel
            currentIndex: -1
            editable: true
            maximumLength: 100
            model: root.editModel.commodityModel
            objectName: "commodityField"
            selectTextByMouse: true
        }
        Label {
            text: qsTr("Weight")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "weight"
            bindingTarget: root.editModel
            objectName: "weightField"

            validator: IntValidator {
                bottom: 0
                top: 2147483647
            }
        }
        Label {
            text: qsTr("Pieces")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "pieces"
            bindingTarget: root.editModel
            maximumLength: 255
            noUpper: true
            objectName: "piecesField"
        }
        Label {
            text: qsTr("Pallets")
        }
        TextField {
            Layout.fillWidth: true
            bindingProperty: "pallets"
            bindingTarget: root.editModel
            objectName: "palletsField"

            validator: IntValidator {
                bottom: 0
                top: 2147483647
            }
        }
        Label {
            text: qsTr("Equipment Type")
        }
        SuggestionEditField {
            id: equipment
            Layout.fillWidth: true
            bindingProperty: "equipmentType"
            bindingTarget: root.editModel
            expandEnabled: true
            objectName: "equipmentField"

            model: SuggestionsListFilterModel {
                model: root.editModel.equipmentTypeModel
                searchText: equipment.text
            }
        }
        Label {
            text: qsTr("Temperature Range")
        }
        RowLayout {
            spacing: 1

            TextField {
                Layout.preferredWidth: 80
                bindingProperty: "temperatureMin"
                bindingTarget: root.editModel
                objectName: "temperatureMinField"

                validator: RegularExpressionValidator {
                    regularExpression: /([-]\d{1,3})|\d{0,3}/
                }
            }
            TextField {
                Layout.preferredWidth: 80
                bindingProperty: "temperatureMax"
                bindingTarget: root.editModel
                objectName: "temperatureMaxField"

                validator: RegularExpressionValidator {
                    regularExpression: /([-]\d{1,3})|\d{0,3}/
                }
            }
        }
    }
}
