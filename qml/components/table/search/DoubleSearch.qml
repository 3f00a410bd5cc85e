import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.utils
import "SearchLists.js" as Lists

// The search of a number or percent column: a comparison with one value,
// or between two. The values go into the filter as the texts typed.
FocusScope {
    id: root

    readonly property bool between: operation === HttpFilterFormatter.Between || operation === HttpFilterFormatter.NotBetween
    property int defaultComboBoxValue: -1
    property string filter: ""
    property string filterLogText: ""
    readonly property int operation: box.actualValue === undefined ? HttpFilterFormatter.Equal : box.actualValue
    // Most digits before and after the point.
    property int precision: 15
    property int scale: 2
    property string searchName: ""
    property string searchText: ""
    property bool useJson: false

    signal accepted
    signal changed

    function clear() {
        const had = filter !== "";
        first.text = "";
        second.text = "";
        filter = "";
        filterLogText = "";
        // The host drops the condition only when told.
        if (had)
            changed();
    }
    function formFilter() {
        if (!priv.ready)
            return;
        let next = "";
        if (first.text !== "" && (!between || second.text !== ""))
            next = HttpFilterFormatter.formatColumnFilter(searchName, operation, first.text, between ? second.text : undefined);
        filterLogText = box.textAt(box.currentIndex) + " '" + first.text + "'" + (between ? " '" + second.text + "'" : "");
        if (next !== filter) {
            filter = next;
            changed();
        }
    }

    implicitHeight: 30
    implicitWidth: 500
    objectName: "DoubleSearch"

    Component.onCompleted: {
        Lists.fill(operators, Lists.comparisonRows(HttpFilterFormatter, false, false));
        box.actualValue = defaultComboBoxValue >= 0 ? defaultComboBoxValue : HttpFilterFormatter.Equal;
        priv.ready = true;
    }
    onSearchTextChanged: {
        first.text = searchText;
        box.actualValue = HttpFilterFormatter.Equal;
        formFilter();
    }

    QtObject {
        id: priv

        property bool ready: false
    }
    ListModel {
        id: operators
    }
    RegularExpressionValidator {
        id: numberValidator
        regularExpression: new RegExp("^$|^([0-9]{1," + root.precision + "}){1}(\\.[0-9]{1," + root.scale + "})?$")
    }
    RowLayout {
        anchors.fill: parent
        spacing: 5

        ComboBox {
            id: box
            Layout.maximumHeight: 30
            Layout.maximumWidth: root.width > 450 ? -1 : 90
            Layout.minimumWidth: root.width > 450 ? 180 : 0
            model: operators
            objectName: "operatorBox"
            textRole: "text"
            toolTipText: hovered ? currentText : ""

            onActualValueChanged: root.formFilter()
        }
        Label {
            Layout.maximumWidth: 130
            text: qsTr("From")
            visible: root.between && root.width > 400
            wrapMode: Text.WrapAnywhere
        }
        TextField {
            id: first
            Layout.fillWidth: true
            focus: true
            objectName: "firstValue"
            validator: numberValidator

            onAccepted: {
                if (!root.between)
                    root.accepted();
                else
                    second.forceActiveFocus();
            }
            onEditingFinished: root.formFilter()
        }
        Label {
            Layout.maximumWidth: 130
            text: qsTr("To")
            visible: root.between && root.width > 400
            wrapMode: Text.WrapAnywhere
        }
        TextField {
            id: second
            Layout.fillWidth: true
            objectName: "secondValue"
            validator: numberValidator
            visible: root.between

            onAccepted: {
                if (first.acceptableInput && first.text !== "" && second.text !== "")
                    root.accepted();
                else if (first.text === "" || !first.acceptableInput)
                    first.forceActiveFocus();
            }
            onEditingFinished: root.formFilter()
        }
    }
}
