import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.models
import ferrow.validators

// One highlight rule of the Highlighting tab: override (named presets),
// on/off, early and critical thresholds with their colours, the fail
// colour and whom to notify. Thresholds reach the model as they are
// typed, so that Apply right after typing keeps them.
Item {
    id: row

    required property bool active
    required property string color
    required property bool criticalEditable
    required property string earlyColor
    required property bool earlyEditable
    required property string earlyValue
    // The row may be edited: always under "Default", else with override on.
    readonly property bool editable: !rules || rules.defaultPreset || overrideEnabled
    required property string failColor
    required property bool failEditable
    required property int fieldType
    required property string group
    required property int index
    required property string name
    required property bool notificationEditable
    required property bool notificationEnabled
    required property bool overrideEnabled
    required property var regExp
    property HighlightsModel rules: null
    property var tab: null
    required property string value

    // The tool tip of the fail colour: when the list starts colouring.
    function failTip() {
        let ending = qsTr("on the last input date in profile");
        if (name.indexOf("Annual") >= 0 || name.indexOf("Clearinghouse") >= 0)
            ending = qsTr("a year after the last input date");
        else if (name.indexOf("Quarterly") >= 0)
            ending = qsTr("three months after last input date");
        return qsTr("Highlight the ") + group + qsTr(" in the list with this color starting ") + ending;
    }
    function moneyText(text) {
        const number = parseFloat(String(text).replace(/[$,\s]/g, ""));
        return isNaN(number) ? "" : String(number);
    }

    height: 35

    RowLayout {
        anchors.fill: parent
        spacing: 10

        CheckBox {
            Layout.preferredWidth: 110
            checked: row.overrideEnabled
            objectName: "overrideBox"
            toolTipText: qsTr("Override")
            visible: !!row.rules && !row.rules.defaultPreset

            onClicked: row.rules.setOverride(row.index, checked)

            MouseArea {
                acceptedButtons: Qt.RightButton
                anchors.fill: parent

                onClicked: groupMenu.popup()
            }
            T.Menu {
                id: groupMenu
                objectName: "groupOverrideMenu"

                T.MenuItem {
                    text: qsTr("Check all in group")

                    onTriggered: row.rules.setGroupOverride(row.group, true)
                }
                T.MenuItem {
                    text: qsTr("Uncheck all in group")

                    onTriggered: row.rules.setGroupOverride(row.group, false)
                }
            }
        }
        CheckBox {
            Layout.fillWidth: true
            Layout.leftMargin: 15
            checked: row.active
            enabled: row.editable
            objectName: "activeBox"
            text: row.name

            onClicked: row.rules.setActive(row.index, checked)
        }
        ColorField {
            Layout.preferredHeight: 25
            Layout.preferredWidth: 25
            color: row.earlyColor
            enabled: row.editable && row.active && row.earlyEditable
            objectName: "earlyColorField"

            onClicked: row.tab.pickColor(row.index, "early", row.earlyColor)
        }
        TextField {
            Layout.preferredWidth: 80
            enabled: row.editable && row.active && row.earlyEditable
            objectName: "earlyValueField"
            text: row.earlyValue
            visible: row.fieldType !== 1

            validator: RegularExpressionValidator {
                regularExpression: row.regExp
            }

            onTextEdited: row.rules.setEarlyValue(row.index, text)
        }
        MoneyField {
            Layout.preferredWidth: 80
            enabled: row.editable && row.active && row.earlyEditable
            money: row.earlyValue === "" ? NaN : Number(row.earlyValue)
            noEmpty: false
            objectName: "earlyMoneyField"
            type: MoneyValidator.Unsigned
            visible: row.fieldType === 1

            onTextEdited: row.rules.setEarlyValue(row.index, row.moneyText(text))
        }
        ColorField {
            Layout.preferredHeight: 25
            Layout.preferredWidth: 25
            color: row.color
            enabled: row.editable && row.active && row.criticalEditable
            objectName: "colorField"

            onClicked: row.tab.pickColor(row.index, "critical", row.color)
        }
        TextField {
            Layout.preferredWidth: 80
            Layout.rightMargin: 20
            enabled: row.editable && row.active && row.criticalEditable
            objectName: "valueField"
            text: row.value
            visible: row.fieldType !== 1

            validator: RegularExpressionValidator {
                regularExpression: row.regExp
            }

            onTextEdited: {
                if (acceptableInput)
                    row.rules.setValue(row.index, text);
            }
        }
        MoneyField {
            Layout.preferredWidth: 80
            Layout.rightMargin: 20
            enabled: row.editable && row.active && row.criticalEditable
            money: row.value === "" ? NaN : Number(row.value)
            noEmpty: false
            objectName: "moneyField"
            type: MoneyValidator.Unsigned
            visible: row.fieldType === 1

            onTextEdited: row.rules.setValue(row.index, row.moneyText(text))
        }
        ColorField {
            Layout.preferredHeight: 25
            Layout.preferredWidth: 25
            Layout.rightMargin: 20
            color: row.failColor
            enabled: row.editable && row.active && row.failEditable
            objectName: "failColorField"
            toolTipText: row.failTip()

            onClicked: row.tab.pickColor(row.index, "fail", row.failColor)
        }
        CheckBox {
            id: notifyBox
            checked: row.notificationEnabled
            enabled: row.editable && row.active && row.notificationEditable
            objectName: "notificationBox"

            onClicked: row.rules.setNotificationEnabled(row.index, checked)
        }
        MultiComboBox {
            Layout.preferredWidth: 130
            Layout.rightMargin: 10
            enabled: notifyBox.enabled
            model: row.rules.getUserTypesModel(row.index)
            objectName: "userTypesBox"

            onDisplayTextChanged: row.rules.setNotificationUserTypes(row.index)
        }
    }
}
