import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.models
import ferrow.utils
import ferrow.validators

// What is carried and with what: load numbers, commodity, weight, equipment
// with its hazardous class and temperature, the ETA or last free day, the
// released trailers and the tarp.
T.GroupBox {
    id: root

    required property var editModel
    required property var general
    readonly property bool hazMatShown: editModel.fieldsModel.isVisible("HazMatType") && String(Config.getValue(Config.MapProvider)).toLowerCase() === "trimble" && ["VZ", "RZ", "FZ"].indexOf(editModel.equipmentType) >= 0

    onHazMatShownChanged: {
        if (!hazMatShown && ["VZ", "RZ", "FZ"].indexOf(editModel.equipmentType) < 0 && editModel.hazMatType !== 0)
            editModel.hazMatType = 0;
    }

    Layout.alignment: Qt.AlignTop
    Layout.fillWidth: true
    title: qsTr("Load and Equipment Details")

    GridLayout {
        anchors.fill: parent
        columnSpacing: 10
        columns: 2

        Label {
            text: qsTr("Tender ID")
            visible: root.general.isTender
        }
        TextField {
            Layout.fillWidth: true
            objectName: "tenderIdField"
            readOnly: true
            text: root.editModel.tenderId
            visible: root.general.isTender

            MouseArea {
                anchors.fill: parent
                objectName: "tenderIdArea"

                // The window factory is the program's singleton.
                // qmllint disable
                onDoubleClicked: WindowFactory.openEditView("tenders", root.editModel.tenderId)
                // qmllint enable
            }
        }
        Label {
            text: qsTr("Load Number") + (loadNumber.mandatory ? "*" : "")
        }
        TextField {
            id: loadNumber
            Layout.fillWidth: true
            Layout.preferredWidth: 200
            bindingProperty: "loadNumber"
            bindingTarget: root.editModel
            isReadOnly: root.general.isTender
            mandatory: !root.general.isQuote
            maximumLength: 100
            objectName: "loadNumberField"
            trim: true

            // Enter and then leaving the field check the number once.
            property bool finishHandled: false

            onActiveFocusChanged: {
                if (activeFocus)
                    finishHandled = false;
            }
            onEditingFinished: {
                if (finishHandled)
                    return;
                finishHandled = true;
                root.editModel.checkLoadNumber();
            }
            onTextEdited: finishHandled = false
        }
        Label {
            text: qsTr("Pickup Number") + (pickupNumberField.mandatory ? "*" : "")
            visible: pickupNumberField.visible
        }
        TextField {
            id: pickupNumberField
            Layout.fillWidth: true
            bindingProperty: "pickupNumber"
            bindingTarget: root.editModel
            mandatory: root.editModel.fieldsModel.isRequired("PickupNumber")
            maximumLength: 100
            objectName: "pickupNumberField"
            visible: root.editModel.fieldsModel.isVisible("PickupNumber")
        }
        Label {
            text: qsTr("Delivery Number") + (deliveryNumberField.mandatory ? "*" : "")
            visible: deliveryNumberField.visible
        }
        TextField {
            id: deliveryNumberField
            Layout.fillWidth: true
            bindingProperty: "deliveryNumber"
            bindingTarget: root.editModel
            mandatory: root.editModel.fieldsModel.isRequired("DeliveryNumber")
            maximumLength: 100
            objectName: "deliveryNumberField"
            visible: root.editModel.fieldsModel.isVisible("DeliveryNumber")
        }
        Label {
            text: qsTr("BOL Number") + (bolField.mandatory ? "*" : "")
            visible: bolField.visible
        }
        TextField {
            id: bolField
            Layout.fillWidth: true
            bindingProperty: "bol"
            bindingTarget: root.editModel
            mandatory: root.editModel.fieldsModel.isRequired("BOL")
            maximumLength: 100
            objectName: "bolField"
            visible: root.editModel.fieldsModel.isVisible("BOL")
        }
        Label {
            text: qsTr("Seal Number") + (sealField.mandatory ? "*" : "")
            visible: sealField.visible
        }
        TextField {
            id: sealField
            Layout.fillWidth: true
            bindingProperty: "seal"
            bindingTarget: root.editModel
            mandatory: root.editModel.fieldsModel.isRequired("SealNumber")
            maximumLength: 255
            objectName: "sealField"
            visible: root.editModel.fieldsModel.isVisible("SealNumber")
        }
        Label {
            text: qsTr("Commodity") + (commodity.mandatory ? "*" : "")
            visible: commodity.visible
        }
        ComboBox {
            id: commodity
            Layout.fillWidth: true
            bindingProperty: "commodity"
            bindingTarget: root.editModel
            currentIndex: -1
            editable: true
            mandatory: root.editModel.fieldsModel.isRequired("Commodity")
            maximumLength: 100
            model: root.editModel.commodityModel
            objectName: "commodityField"
            selectTextByMouse: true
            visible: root.editModel.fieldsModel.isVisible("Commodity")
        }
        Label {
            text: qsTr("Weight") + (weightField.mandatory ? "*" : "")
            visible: weightField.visible
        }
        TextField {
            id: weightField
            Layout.fillWidth: true
            bindingProperty: "weight"
            bindingTarget: root.editModel
            mandatory: root.editModel.fieldsModel.isRequired("Weight")
            objectName: "weightField"
            visible: root.editModel.fieldsModel.isVisible("Weight")

            validator: IntValidator {
                bottom: 0
                top: 2147483647
            }

            onEditingFinished: {
                if (text === "")
                    text = "0";
            }
        }
        Label {
            text: qsTr("Pieces") + (piecesField.mandatory ? "*" : "")
            visible: piecesField.visible
        }
        TextField {
            id: piecesField
            Layout.fillWidth: true
            bindingProperty: "pieces"
            bindingTarget: root.editModel
            mandatory: root.editModel.fieldsModel.isRequired("Pieces")
            maximumLength: 255
            objectName: "piecesField"
            visible: root.editModel.fieldsModel.isVisible("Pieces")
        }
        Label {
            text: qsTr("Pallets") + (palletsField.mandatory ? "*" : "")
            visible: palletsField.visible
        }
        TextField {
            id: palletsField
            Layout.fillWidth: true
            bindingProperty: "pallets"
            bindingTarget: root.editModel
            mandatory: root.editModel.fieldsModel.isRequired("Pallets")
            objectName: "palletsField"
            visible: root.editModel.fieldsModel.isVisible("Pallets")

            validator: IntValidator {
                bottom: 0
                top: 2147483647
            }

            onEditingFinished: {
                if (text === "")
                    text = "0";
            }
        }
        Label {
            text: qsTr("Equipment Type") + (equipment.mandatory ? "*" : "")
            visible: equipment.visible
        }
        SuggestionEditField {
            id: equipment
            Layout.fillWidth: true
            bindingProperty: "equipmentType"
            bindingTarget: root.editModel
            expandEnabled: true
            implicitHeight: 40
            mandatory: root.editModel.fieldsModel.isRequired("EquipmentType")
            objectName: "equipmentField"
            visible: root.editModel.fieldsModel.isVisible("EquipmentType")

            model: SuggestionsListFilterModel {
                model: root.editModel.equipmentTypeModel
                searchText: equipment.text
            }
        }
        Label {
            text: qsTr("HazMat Type")
            visible: root.hazMatShown
        }
        ComboBox {
            Layout.fillWidth: true
            bindingProperty: "hazMatType"
            bindingTarget: root.editModel
            model: root.editModel.hazMatTypeModel
            objectName: "hazMatField"
            visible: root.hazMatShown
        }
        Label {
            readonly property bool required: root.editModel.fieldsModel.isRequired("Temperature")

            text: qsTr("Temperature Range") + (required ? "*" : "")
            visible: temperatureRow.visible
        }
        RowLayout {
            id: temperatureRow
            Layout.fillWidth: true
            spacing: 1
            visible: root.editModel.fieldsModel.isVisible("Temperature")

            TextField {
                id: temperatureMin
                Layout.fillWidth: true
                Layout.preferredWidth: 80
                bindingProperty: "temperatureMin"
                bindingTarget: root.editModel
                mandatory: root.editModel.fieldsModel.isRequired("Temperature")
                objectName: "temperatureMinField"

                validator: RegularExpressionValidator {
                    regularExpression: /([-]\d{1,3})|\d{0,3}/
                }
            }
            TextField {
                Layout.fillWidth: true
                Layout.preferredWidth: 80
                bindingProperty: "temperatureMax"
                bindingTarget: root.editModel
                mandatory: root.editModel.fieldsModel.isRequired("Temperature")
                objectName: "temperatureMaxField"

                validator: RegularExpressionValidator {
                    regularExpression: /([-]\d{1,3})|\d{0,3}/
                }
            }
            ComboBox {
                Layout.fillWidth: true
                // Wide enough for its longest choice ("Continuous T").
                Layout.minimumWidth: implicitContentWidth + leftPadding + rightPadding
                Layout.preferredWidth: 80
                bindingProperty: "temperatureRange"
                bindingTarget: root.editModel
                implicitContentWidthPolicy: T.ComboBox.WidestText
                mandatory: root.editModel.fieldsModel.isRequired("Temperature")
                model: root.editModel.temperatureRangeModel
                objectName: "temperatureRangeField"
            }
        }
        Label {
            text: qsTr("ETA/Free Day") + (eta.mandatory ? "*" : "")
            toolTipText: qsTr("User selected Load's pickup deadline/last free day. Set the deadline and be notified of it")
            visible: eta.visible
        }
        DateField {
            id: eta
            Layout.fillWidth: true
            autoFillYear: true
            bindingProperty: "etaFreeDay"
            bindingTarget: root.editModel
            mandatory: root.editModel.fieldsModel.isRequired("ETAFreeDay")
            objectName: "etaField"
            type: DateTimeValidator.Date
            visible: root.editModel.fieldsModel.isVisible("ETAFreeDay")

            Rectangle {
                anchors.fill: parent
                anchors.margins: 1
                border.color: color
                color: root.editModel.etaFreeDayColor !== "" ? root.editModel.etaFreeDayColor : "transparent"
                opacity: 0.4
                radius: 4
                visible: root.editModel.etaFreeDayColor !== ""
            }
        }
        Label {
            text: qsTr("Loaded Trailer") + (loadedTrailerField.mandatory ? "*" : "")
            toolTipText: qsTr("Loaded Trailer for Released Trailers Report")
            visible: root.editModel.fieldsModel.isVisible("LoadedTrailer")
        }
        RowLayout {
            Layout.fillWidth: true
            visible: root.editModel.fieldsModel.isVisible("LoadedTrailer")

            TextField {
                id: loadedTrailerField
                Layout.fillWidth: true
                bindingProperty: "loadedTrailer"
                bindingTarget: root.editModel
                mandatory: root.editModel.fieldsModel.isRequired("LoadedTrailer")
                maximumLength: 50
                objectName: "loadedTrailerField"
            }
            CheckBox {
                bindingProperty: "loadedTrailerReleased"
                bindingTarget: root.editModel
                enabled: loadedTrailerField.text !== "" || checked
                objectName: "loadedTrailerReleasedBox"
                text: qsTr("Released")
                toolTipText: qsTr("Release Trailer for Released Trailers Report")
            }
        }
        Label {
            text: qsTr("Empty Trailer") + (emptyTrailerField.mandatory ? "*" : "")
            toolTipText: qsTr("Empty Trailer for Released Trailers Report")
            visible: root.editModel.fieldsModel.isVisible("EmptyTrailer")
        }
        RowLayout {
            Layout.fillWidth: true
            visible: root.editModel.fieldsModel.isVisible("EmptyTrailer")

            TextField {
                id: emptyTrailerField
                Layout.fillWidth: true
                bindingProperty: "emptyTrailer"
                bindingTarget: root.editModel
                mandatory: root.editModel.fieldsModel.isRequired("EmptyTrailer")
                maximumLength: 50
                objectName: "emptyTrailerField"
            }
            CheckBox {
                bindingProperty: "emptyTrailerReleased"
                bindingTarget: root.editModel
                enabled: emptyTrailerField.text !== "" || checked
                objectName: "emptyTrailerReleasedBox"
                text: qsTr("Released")
                toolTipText: qsTr("Release Trailer for Released Trailers Report")
            }
        }
        Label {
            text: tarp.mandatory ? qsTr("Tarp *") : qsTr("Tarp")
            visible: tarp.visible
        }
        ComboBox {
            id: tarp
            Layout.fillWidth: true
            bindingProperty: "tarp"
            bindingTarget: root.editModel
            mandatory: root.editModel.fieldsModel.isRequired("Tarp")
            model: root.editModel.tarpModel
            objectName: "tarpField"
            visible: root.editModel.fieldsModel.isVisible("Tarp")
        }
    }
}
