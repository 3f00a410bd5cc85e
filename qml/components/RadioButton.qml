import QtQuick
import QtQuick.Controls as T

// A radio button that mirrors a boolean model property both ways.
T.RadioButton {
    id: root

    property QtObject bindingTarget: null
    property string bindingProperty: ""
    property bool isReadOnly: false

    enabled: !isReadOnly
    onCheckedChanged: mirror.write(checked)

    TwoWayBinding {
        id: mirror

        control: root
        controlProperty: "checked"
        target: root.bindingTarget
        targetProperty: root.bindingProperty

        function read(value) {
            return value === true;
        }
    }
}
