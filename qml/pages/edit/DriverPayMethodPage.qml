import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.validators
import qml

// How the driver (or the co-driver) of one movement is paid for it: the
// pay method and the values it takes. Only the chosen method's fields
// show; choosing a method zeroes the values it does not use.
EditPage {
    id: page

    readonly property alias guaranteedMilesField: eGuaranteedMiles
    readonly property int method: editModel.payMethod
    readonly property alias payMethodBox: cPayMethod
    readonly property alias payValue2Field: ePayValue2
    readonly property alias payValue2Label: lPayValue2
    readonly property alias payValueField: ePayValue
    readonly property alias payValueLabel: lPayValue
    readonly property alias percentField: ePercent

    // The unit of the method and the values it leaves at 0.
    function applyMethod() {
        const model = page.editModel;
        let unit = "";
        let unused = ["percent", "payValue", "payValue2", "guaranteedMiles"];
        switch (model.payMethod) {
        case Driver.PayMethod.Miles:
            unit = qsTr("mile");
            unused = ["percent", "payValue2", "guaranteedMiles"];
            break;
        case Driver.PayMethod.LoadedMiles:
            unit = qsTr("loaded mile");
            unused = ["percent", "guaranteedMiles"];
            break;
        case Driver.PayMethod.Percent:
            unit = qsTr("percent");
            unused = ["payValue", "payValue2", "guaranteedMiles"];
            break;
        case Driver.PayMethod.FlatSalary:
            unused = ["percent", "payValue2", "guaranteedMiles"];
            break;
        case Driver.PayMethod.MovementFlat:
            unit = qsTr("Movement Flat Rate");
            unused = ["payValue2", "percent", "guaranteedMiles"];
            break;
        case Driver.PayMethod.GuaranteedMiles:
            unit = qsTr("mile");
            unused = ["percent", "payValue2"];
            break;
        }
        lPayValue.text = unit;
        for (const name of unused)
            model[name] = 0;
    }

    analyticsName: "Driver Pay Method"
    implicitHeight: grid.implicitHeight + 10

    Component.onCompleted: {
        d.appliedMethod = method;
        applyMethod();
    }

    QtObject {
        id: d

        // The method whose unused values were last zeroed.
        property int appliedMethod: -1
    }
    // A new method (chosen, or loaded) zeroes what it does not use; the
    // zeroing itself changes the model, which the memo lets pass.
    Connections {
        function onDataChanged() {
            if (page.editModel.payMethod === d.appliedMethod)
                return;
            d.appliedMethod = page.editModel.payMethod;
            page.applyMethod();
        }

        target: page.editModel
    }
    GridLayout {
        id: grid
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 10
        columnSpacing: 10
        columns: 2

        Label {
            text: qsTr("Pay Method*")
        }
        ComboBox {
            id: cPayMethod
            Layout.fillWidth: true
            bindingProperty: "payMethod"
            bindingTarget: page.editModel
            focus: true
            mandatory: true
            model: page.editModel.payMethodsModel
            objectName: "payMethodBox"
        }
        Label {
            id: lPayValue
            objectName: "payValueLabel"
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            PercentField {
                id: ePercent
                Layout.fillWidth: true
                bindingProperty: "percent"
                bindingTarget: page.editModel
                objectName: "percentField"
                visible: page.method === Driver.PayMethod.Percent
            }
            MoneyField {
                id: ePayValue
                Layout.fillWidth: true
                bindingProperty: "payValue"
                bindingTarget: page.editModel
                decimals: 3
                max: 999999999999.999
                objectName: "payValueField"
                type: visible ? MoneyValidator.UnsignedPositive : MoneyValidator.Unsigned
                visible: page.method !== Driver.PayMethod.Percent && page.method !== Driver.PayMethod.FlatSalary
            }
        }
        Label {
            id: lPayValue2
            objectName: "payValue2Label"
            text: eGuaranteedMiles.visible ? qsTr("guaranteed miles") : qsTr("empty mile")
            visible: page.method === Driver.PayMethod.LoadedMiles || page.method === Driver.PayMethod.GuaranteedMiles
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 0
            visible: lPayValue2.visible

            MoneyField {
                id: ePayValue2
                Layout.fillWidth: true
                bindingProperty: "payValue2"
                bindingTarget: page.editModel
                decimals: 3
                max: 999999999999.999
                objectName: "payValue2Field"
                type: MoneyValidator.Unsigned
                visible: page.method === Driver.PayMethod.LoadedMiles
            }
            TextField {
                id: eGuaranteedMiles
                Layout.fillWidth: true
                bindingProperty: "guaranteedMiles"
                bindingTarget: page.editModel
                objectName: "guaranteedMilesField"
                visible: page.method === Driver.PayMethod.GuaranteedMiles

                validator: IntValidator {
                    bottom: 0
                    top: 99999
                }
            }
        }
    }
}
