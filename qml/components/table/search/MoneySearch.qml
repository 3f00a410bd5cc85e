import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.utils
import "SearchLists.js" as Lists

// The search of a money column: a comparison with one amount, or between
// two. The amounts go into the filter as numbers.
FocusScope {
    id: root

    readonly property bool between: operation === HttpFilterFormatter.Between || operation === HttpFilterFormatter.NotBetween
    property int decimals: 2
    property int defaultComboBoxValue: -1
    property string filter: ""
    property string filterLogText: ""
    property alias money: first.money
    readonly property int operation: box.actualValue === undefined ? HttpFilterFormatter.Equal : box.actualValue
    property string searchName: ""
    property bool useJson: false

    signal accepted
    signal changed

    function clear() {
        first.clear();
        second.clear();
        first.text = "";
        second.text = "";
        filter = "";
        filterLogText = "";
    }
    function formFilter() {
        if (!priv.ready)
            return;
        let next = "";
        if (!isNaN(first.money) && (!between || !isNaN(second.money)))
            next = HttpFilterFormatter.formatColumnFilter(searchName, operation, first.money, between ? second.money : undefined);
        filterLogText = box.textAt(box.currentIndex) + " '" + first.text + "'" + (between ? " '" + second.text + "'" : "");
        if (next !== filter) {
            filter = next;
            changed();
        }
    }

    implicitHeight: 30
    implicitWidth: 500
    objectName: "MoneySearch"

    Component.onCompleted: {
        Lists.fill(operators, Lists.comparisonRows(HttpFilterFormatter, false, false));
        box.actualValue = defaultComboBoxValue >= 0 ? defaultComboBoxValue : HttpFilterFormatter.Equal;
        priv.ready = true;
    }

    QtObject {
        id: priv

        property bool ready: false
    }
    ListModel {
        id: operators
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
            visible: root.between && root.width > 300
            wrapMode: Text.WrapAnywhere
        }
        MoneyField {
            id: first
            Layout.fillWidth: true
            decimals: root.decimals
            focus: true
            objectName: "firstAmount"

            onAccepted: {
                if (!root.between)
                    root.accepted();
                else
                    second.forceActiveFocus();
            }
            onMoneyChanged: root.formFilter()
        }
        Label {
            Layout.maximumWidth: 130
            text: qsTr("To")
            visible: root.between && root.width > 300
            wrapMode: Text.WrapAnywhere
        }
        MoneyField {
            id: second
            Layout.fillWidth: true
            decimals: root.decimals
            objectName: "secondAmount"
            visible: root.between

            onAccepted: {
                if (!isNaN(first.money) && !isNaN(second.money))
                    root.accepted();
                else if (isNaN(first.money))
                    first.forceActiveFocus();
            }
            onMoneyChanged: root.formFilter()
        }
    }
}
