import QtQuick
import QtQuick.Layouts
import ferrow.components

// A new password typed twice, with the checklist of the four strength
// rules, shown once the first field has the focus or text. `acceptable`
// holds while the password meets every rule and the confirmation equals it.
GridLayout {
    id: root

    readonly property bool acceptable: tPassword.acceptablePassword && tPasswordConfirmation.text === tPassword.text
    // Mirrors the password into a model property (bindingTarget, bindingProperty).
    property alias bindingProperty: tPassword.bindingProperty
    property alias bindingTarget: tPassword.bindingTarget
    // A line above the fields; none when empty.
    property string heading: ""
    readonly property alias password: tPassword.text

    function clear() {
        tPassword.text = "";
        tPasswordConfirmation.text = "";
    }
    function focusPassword() {
        tPassword.forceActiveFocus();
    }

    columns: 2

    Label {
        Layout.columnSpan: 2
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 2
        text: root.heading
        visible: root.heading !== ""
        wrapMode: Text.WordWrap
    }
    Label {
        text: qsTr("Password*")
        toolTipText: qsTr("Change User's Password")
    }
    UserPasswordField {
        id: tPassword
        Layout.fillWidth: true
        mandatory: true
        objectName: "tPassword"
    }
    Label {
        text: qsTr("Password Confirm*")
        toolTipText: qsTr("Confirm the Password")
    }
    UserPasswordField {
        id: tPasswordConfirmation
        Layout.fillWidth: true
        mandatory: true
        objectName: "tPasswordConfirmation"
    }
    GridLayout {
        Layout.columnSpan: 2
        Layout.fillWidth: true
        columnSpacing: 10
        columns: 2
        objectName: "checklist"
        rowSpacing: 0
        visible: tPassword.text !== "" || tPassword.textActiveFocus

        RuleItem {
            met: tPassword.acceptableDigits
            objectName: "ruleDigits"
            text: qsTr("One or more digits")
        }
        RuleItem {
            met: tPassword.acceptableSpecialCharacters
            objectName: "ruleSpecial"
            text: qsTr("One special character")
        }
        RuleItem {
            met: tPassword.acceptableLength
            objectName: "ruleLength"
            text: qsTr("At least 8 characters")
        }
        RuleItem {
            met: tPassword.acceptableLetters
            objectName: "ruleLetters"
            text: qsTr("Upper and lower case letters")
        }
    }
    Item {
        Layout.columnSpan: 2
        Layout.fillHeight: true
    }

    component RuleItem: RowLayout {
        id: rule

        readonly property color colour: met ? "#009306" : "#8c8c8c"
        property bool met: false
        property alias text: ruleText.text

        spacing: 2

        Label {
            Layout.preferredWidth: 8
            color: rule.colour
            text: rule.met ? "✓" : "•"
        }
        Label {
            id: ruleText
            color: rule.colour
        }
    }
}
