import QtQuick
import QtQuick.Controls
import QtTest
import ferrow.models
import ferrow.testing

// Check boxes bound to the columns' visibility, as a column chooser binds
// them: a hide the model refuses puts the box back.
TestCase {
    id: testCase

    property ColumnsModel columns: null

    function boxes() {
        const result = [];
        for (let i = 0; i < repeater.count; ++i)
            result.push(repeater.itemAt(i));
        return result;
    }
    function cleanup() {
        columns = null;
    }
    function test_refusedHidePutsTheBoxBack(data) {
        columns = ColumnsFixture.columns(data.attributes);
        compare(repeater.count, data.attributes.length);
        const box = boxes()[data.row];
        verify(box.checked);
        mouseClick(box);
        compare(box.checked, data.checkedAfter);
        compare(columns.data(columns.index(data.row, 0), ColumnsModel.HiddenRole), !data.checkedAfter);
    }
    function test_refusedHidePutsTheBoxBack_data() {
        // 13: required and shown; 9: shown; 1: hidden.
        return [{
                "tag": "required column",
                "attributes": [13, 9],
                "row": 0,
                "checkedAfter": true
            }, {
                "tag": "last shown column",
                "attributes": [1, 9, 1],
                "row": 1,
                "checkedAfter": true
            }, {
                "tag": "second of two shown",
                "attributes": [9, 1, 9],
                "row": 2,
                "checkedAfter": false
            }];
    }

    height: 300
    name: "ColumnChooser"
    visible: true
    when: windowShown
    width: 300

    Column {
        Repeater {
            id: repeater
            model: testCase.columns

            delegate: CheckBox {
                required property bool hidden
                required property var model
                required property string title

                checked: !hidden
                text: title

                onToggled: model.hidden = !checked
            }
        }
    }
}
