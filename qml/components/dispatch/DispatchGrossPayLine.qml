import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.utils
import ferrow.validators

// The gross pay of a split, at least a cent, its highest pay as the hint.
RowLayout {
    id: root

    property var bindingTarget: null
    readonly property alias field: eGrossPay
    property alias grossPay: eGrossPay.money
    property real maxGrossPay: 0

    spacing: 10

    Label {
        Layout.preferredWidth: 80
        text: qsTr("Gross Pay*")
    }
    MoneyField {
        id: eGrossPay
        Layout.fillWidth: true
        bindingTarget: root.bindingTarget
        mandatory: true
        objectName: "grossPayField"
        placeholderText: qsTr("max: ") + MoneyConverter.money2String(Number(root.maxGrossPay))
        type: MoneyValidator.UnsignedPositive
    }
}
