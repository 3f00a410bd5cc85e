import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.utils
import ferrow.validators
import "SearchLists.js" as Lists

// The search of a date or date-time column: a comparison with one date, or
// between two, or no data. Dates go into the filter as "yyyy-MM-dd" (with
// "h:mm" for date-times) in local time.
FocusScope {
    id: root

    readonly property bool between: operation === HttpFilterFormatter.Between || operation === HttpFilterFormatter.NotBetween
    property alias date: first.date
    property int defaultComboBoxValue: -1
    property alias defaultDateFrom: first.defaultDate
    property string filter: ""
    property string filterLogText: ""
    readonly property int operation: box.actualValue === undefined ? HttpFilterFormatter.Equal : box.actualValue
    property bool searchByDateOnly: false
    property string searchName: ""
    property bool showSelector: true
    property alias text: first.text
    // "date", or "datetime" for date-and-time fields.
    property string type: "date"
    property bool useJson: false
    readonly property string valueFormat: type === "datetime" ? "yyyy-MM-dd h:mm" : "yyyy-MM-dd"

    signal accepted
    signal changed

    function clear() {
        first.clear();
        second.clear();
        filter = "";
        filterLogText = "";
    }
    function formFilter() {
        if (!priv.ready)
            return;
        const op = operation;
        let next = "";
        if (op === HttpFilterFormatter.NoData)
            next = HttpFilterFormatter.formatColumnFilter(searchName, op);
        else if (valid(first.date) && (!between || valid(second.date)))
            next = HttpFilterFormatter.formatColumnFilter(searchName, op, Qt.formatDateTime(first.date, valueFormat), between ? Qt.formatDateTime(second.date, valueFormat) : undefined);
        filterLogText = box.textAt(box.currentIndex) + " '" + first.text + "'" + (between && showSelector ? " '" + second.text + "'" : "");
        if (next !== filter) {
            filter = next;
            changed();
        }
        if (op !== HttpFilterFormatter.NoData) {
            if (between && showSelector && valid(first.date))
                second.forceActiveFocus();
            else
                first.forceActiveFocus();
        }
    }
    function valid(value) {
        return value instanceof Date && !isNaN(value.getTime());
    }

    implicitHeight: 30
    implicitWidth: 600
    objectName: "DateSearch"

    Component.onCompleted: {
        Lists.fill(operators, Lists.comparisonRows(HttpFilterFormatter, true, searchByDateOnly));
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
            Layout.fillWidth: root.operation === HttpFilterFormatter.NoData
            Layout.maximumHeight: 30
            Layout.maximumWidth: root.operation === HttpFilterFormatter.NoData ? -1 : (root.width > 500 ? -1 : 80)
            Layout.minimumWidth: root.width > 500 ? 180 : 0
            model: operators
            objectName: "operatorBox"
            textRole: "text"
            toolTipText: hovered ? currentText : ""
            visible: root.showSelector

            onActualValueChanged: root.formFilter()
        }
        Label {
            text: qsTr("From")
            visible: root.operation !== HttpFilterFormatter.NoData && root.between && root.showSelector && root.width > 550
        }
        DateField {
            id: first
            Layout.fillWidth: true
            focus: true
            objectName: "firstDate"
            type: root.type === "datetime" ? DateTimeValidator.DateTime : DateTimeValidator.Date
            visible: root.operation !== HttpFilterFormatter.NoData

            onAccepted: {
                if (first.text === "")
                    return;
                if (!root.between || !root.showSelector)
                    root.accepted();
                else
                    second.forceActiveFocus();
            }
            onDateChanged: root.formFilter()
        }
        Label {
            text: qsTr("To")
            visible: root.operation !== HttpFilterFormatter.NoData && root.between && root.showSelector && root.width > 550
        }
        DateField {
            id: second
            Layout.fillWidth: true
            objectName: "secondDate"
            type: first.type
            visible: root.operation !== HttpFilterFormatter.NoData && root.between && root.showSelector

            onAccepted: {
                if (root.valid(first.date) && root.valid(second.date))
                    root.accepted();
                else if (!root.valid(first.date))
                    first.forceActiveFocus();
            }
            onDateChanged: root.formFilter()
        }
    }
}
