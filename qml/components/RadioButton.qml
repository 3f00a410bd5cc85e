import QtQuick
import QtQuick.Controls as T

// A radio button that mirrors a boolean model property both ways.
T.RadioButton {
    id: root

    property string bindingProperty: ""
    property QtObject bindingTarget: null
    property bool isReadOnly: false

    enabled: !isReadOnly

    onCheckedChanged: mirror.write(checked)

    TwoWayBinding {
        id: mirror
        function read(value) {
            return value === true;
        }

        target: root
        property: "checked"
        source: root.bindingTarget
        sourceProperty: root.bindingProperty
    }
}
