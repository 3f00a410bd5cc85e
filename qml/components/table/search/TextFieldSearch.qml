import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.utils

// The search of a text column: an operator (contains, starts with, equals,
// no data, ...) and a text. Every single quote typed is doubled in the
// filter's value.
FocusScope {
    id: root

    property int defaultComboBoxValue: -1
    property string filter: ""
    property string filterLogText: ""
    property alias maximumLength: field.maximumLength
    readonly property int operation: box.actualValue === undefined ? HttpFilterFormatter.None : box.actualValue
    property alias placeholderText: field.placeholderText
    property string searchName: ""
    property string searchText: ""
    property bool showSelector: true
    property alias text: field.text
    property bool useJson: false
    property alias validator: field.validator

    signal accepted
    signal changed

    function clear() {
        field.clear();
        formFilter();
    }
    function formFilter() {
        if (!priv.ready)
            return;
        const op = operation;
        let next = "";
        if (field.text !== "" || op === HttpFilterFormatter.NoData || op === HttpFilterFormatter.NotEmpty)
            next = HttpFilterFormatter.formatColumnFilter(searchName, op, field.text.replace(/'/g, "''"));
        filterLogText = box.textAt(box.currentIndex) + " '" + field.text + "'";
        if (next !== filter) {
            filter = next;
            changed();
        }
    }
    function selectAll() {
        field.selectAll();
    }

    implicitHeight: 30
    implicitWidth: 400
    objectName: "TextFieldSearch"

    Component.onCompleted: {
        const rows = [[" ", HttpFilterFormatter.None], [qsTr("No Data"), HttpFilterFormatter.NoData], [qsTr("Not Empty"), HttpFilterFormatter.NotEmpty], [qsTr("Start with"), HttpFilterFormatter.StartsWith], [qsTr("End with"), HttpFilterFormatter.EndsWith], [qsTr("Equals"), HttpFilterFormatter.Equal], [qsTr("Does not equal"), HttpFilterFormatter.NotEqual], [qsTr("Contains"), HttpFilterFormatter.Contains]];
        for (const row of rows)
            operators.append({
                    "text": row[0],
                    "cost": row[1]
                });
        box.actualValue = defaultComboBoxValue >= 0 ? defaultComboBoxValue : HttpFilterFormatter.Contains;
        priv.ready = true;
        formFilter();
    }
    onSearchTextChanged: {
        field.text = searchText;
        formFilter();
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
            Layout.minimumWidth: 140
            model: operators
            objectName: "operatorBox"
            textRole: "text"
            toolTipText: hovered && root.operation !== HttpFilterFormatter.None ? currentText : ""
            visible: root.showSelector

            onActualValueChanged: root.formFilter()
        }
        FocusScope {
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.minimumHeight: 22
            focus: true

            TextField {
                id: field
                anchors.fill: parent
                enabled: !root.showSelector || (root.operation !== HttpFilterFormatter.None && root.operation !== HttpFilterFormatter.NoData && root.operation !== HttpFilterFormatter.NotEmpty)
                focus: true
                maximumLength: 255
                objectName: "searchText"

                onAccepted: root.accepted()
                onEditingFinished: root.formFilter()
            }
        }
    }
}
