import QtQuick
import QtQuick.Controls
import QtTest
import ferrow.components

// Documents import the shared controls after QtQuick.Controls; the later
// import must win for every control that has the toolkit's name.
TestCase {
    id: testCase
    function test_sharedControlsReplaceTheToolkits(data) {
        const object = createTemporaryObject(data.component, testCase);
        verify(object);
        verify(data.member in object, data.member);
    }
    function test_sharedControlsReplaceTheToolkits_data() {
        return [{
                "tag": "TextField",
                "component": textField,
                "member": "bindingTarget"
            }, {
                "tag": "TextArea",
                "component": textArea,
                "member": "maximumLength"
            }, {
                "tag": "Label",
                "component": label,
                "member": "toolTipText"
            }, {
                "tag": "Button",
                "component": button,
                "member": "rights"
            }, {
                "tag": "CheckBox",
                "component": checkBox,
                "member": "searchName"
            }, {
                "tag": "RadioButton",
                "component": radioButton,
                "member": "isReadOnly"
            }, {
                "tag": "MenuItem",
                "component": menuItem,
                "member": "toolTipText"
            }, {
                "tag": "ToolTip",
                "component": toolTip,
                "member": "showOnFullWidth"
            }, {
                "tag": "Popup",
                "component": popup,
                "member": "closeButtonVisible"
            }, {
                "tag": "Page",
                "component": page,
                "member": "analyticsName"
            }];
    }

    name: "Imports"

    Component {
        id: textField
        TextField {
        }
    }
    Component {
        id: textArea
        TextArea {
        }
    }
    Component {
        id: label
        Label {
        }
    }
    Component {
        id: button
        Button {
        }
    }
    Component {
        id: checkBox
        CheckBox {
        }
    }
    Component {
        id: radioButton
        RadioButton {
        }
    }
    Component {
        id: menuItem
        MenuItem {
        }
    }
    Component {
        id: toolTip
        ToolTip {
        }
    }
    Component {
        id: popup
        Popup {
        }
    }
    Component {
        id: page
        Page {
        }
    }
}
