import QtQuick
import QtTest
import ferrow.components
import ferrow.models
import ferrow.testing
import ferrow.utils

// The column search editors: the filter each forms, and the rows of the
// "test-grid" list that filter finds on the local service.
TestCase {
    id: testCase

    property var table: null

    // The rows of the whole list that a filter finds.
    function countOf(filter) {
        const grid = GridFixture.grid("editors_count");
        table = grid;
        grid.filter = filter;
        const reset = createTemporaryObject(spyComponent, testCase, {
                "target": grid,
                "signalName": "modelReset"
            });
        grid.select();
        reset.wait(5000);
        return grid.count;
    }
    function make(component, properties) {
        return createTemporaryObject(component, testCase, properties);
    }
    function test_betweenNeedsBothAmounts() {
        const editor = make(moneyComponent, {
                "defaultComboBoxValue": HttpFilterFormatter.Between
            });
        const changes = createTemporaryObject(spyComponent, testCase, {
                "target": editor,
                "signalName": "changed"
            });
        editor.money = 10;
        compare(editor.filter, "");
        compare(changes.count, 0);
        findChild(editor, "secondAmount").money = 42;
        verify(editor.filter.indexOf("$and") >= 0, editor.filter);
        compare(changes.count, 1);
        compare(countOf(editor.filter), 3); // 10.5, 21 and 31.5
    }
    // Clearing a number or money search tells the host: the list drops the
    // condition instead of keeping it.
    function test_clearingANumberDropsItsCondition(data) {
        const editor = make(data.component, {});
        const changes = createTemporaryObject(spyComponent, testCase, {
                "target": editor,
                "signalName": "changed"
            });
        data.fill(editor);
        verify(editor.filter !== "");
        compare(changes.count, 1);
        editor.clear();
        compare(editor.filter, "");
        compare(changes.count, 2);
        // Nothing left to drop: no further news.
        editor.clear();
        compare(changes.count, 2);
    }
    function test_clearingANumberDropsItsCondition_data() {
        return [{
                "tag": "number",
                "component": doubleComponent,
                "fill": editor => {
                    findChild(editor, "firstValue").text = "1.25";
                    editor.formFilter();
                }
            }, {
                "tag": "money",
                "component": moneyComponent,
                "fill": editor => editor.money = 10
            }];
    }
    function test_comboBlankIsNoCondition() {
        const combo = make(comboComponent, {
                "type": SqlTableColumn.YesNo
            });
        const changes = createTemporaryObject(spyComponent, testCase, {
                "target": combo,
                "signalName": "changed"
            });
        compare(combo.count, 3);
        compare(combo.filter, "");
        combo.currentIndex = 2;
        compare(combo.filter, "{\"paid\":{\"$eq\":\"0\"}}");
        compare(combo.filterLogText, "Equals 'No'");
        compare(countOf(combo.filter), 60);
        combo.currentIndex = 0;
        compare(combo.filter, "");
        compare(changes.count, 2);
        combo.currentIndex = 0;
        compare(changes.count, 2);
        // A column of several codes is searched by containment.
        const files = make(comboComponent, {
                "type": SqlTableColumn.OrderFileType,
                "multiset": true,
                "searchName": "fileTypes"
            });
        files.currentIndex = 2; // "POD"
        compare(files.filter, "{\"fileTypes\":{\"$cont\":\"POD\"}}");
        compare(countOf(files.filter), 40);
    }
    function test_moneyAsNumbersDoublesAsTexts() {
        const money = make(moneyComponent, {});
        money.money = 0;
        compare(money.filter, "{\"amount\":{\"$eq\":0}}");
        compare(countOf(money.filter), 1);
        const rate = make(doubleComponent, {});
        const field = findChild(rate, "firstValue");
        field.text = "1.25";
        rate.formFilter();
        compare(rate.filter, "{\"rate\":{\"$eq\":\"1.25\"}}");
        compare(countOf(rate.filter), 1);
        // More decimals than the scale cannot be typed.
        field.text = "";
        field.forceActiveFocus();
        typeText("2.125");
        compare(field.text, "2.12");
    }
    function test_multiChoiceIsOneListElement() {
        const actions = make(multiComponent, {
                "type": SqlTableColumn.ChangeLogAction,
                "searchName": "Action"
            });
        compare(actions.model.rowCount(), 3);
        verify(actions.model.setData(actions.model.index(0, 0), true, 258));
        verify(actions.model.setData(actions.model.index(1, 0), true, 258));
        compare(actions.filter, "{\"Action\":{\"$in\":[\"'I','U'\"]}}");
        actions.clear();
        compare(actions.filter, "");
        const files = make(multiComponent, {
                "type": SqlTableColumn.OrderFileType,
                "searchName": "fileTypes",
                "filterFormatter": HttpFilterFormatter.ContainsFrom
            });
        verify(files.model.setData(files.model.index(1, 0), true, 258)); // POD
        verify(files.model.setData(files.model.index(4, 0), true, 258)); // Invoice
        compare(files.filter, "{\"fileTypes\":{\"$containsfrom\":[\"'POD','Invoice'\"]}}");
        compare(countOf(files.filter), 60);
    }
    function test_noDataSurvivesClear() {
        const editor = make(textComponent, {
                "defaultComboBoxValue": HttpFilterFormatter.NoData
            });
        const expected = HttpFilterFormatter.formatColumnFilter("name", HttpFilterFormatter.NoData);
        compare(editor.filter, expected);
        editor.clear();
        compare(editor.filter, expected);
        compare(editor.filterLogText, "No Data ''");
    }
    function test_phoneAsE164ChangedOnceForTheSameText() {
        const phone = make(phoneComponent, {});
        const changes = createTemporaryObject(spyComponent, testCase, {
                "target": phone,
                "signalName": "changed"
            });
        phone.text = "(512) 555-1001";
        phone.updateFilter();
        phone.updateFilter();
        compare(changes.count, 1);
        compare(phone.filter, "{\"phone\":{\"$eq\":\"+15125551001\"}}");
        compare(countOf(phone.filter), 1);
    }
    function test_textEditor(data) {
        const editor = make(textComponent, {
                "defaultComboBoxValue": data.operation
            });
        editor.text = data.text;
        editor.formFilter();
        compare(editor.filter, data.filter);
        compare(countOf(editor.filter), data.rows);
    }
    function test_textEditor_data() {
        return [{
                "tag": "quotes doubled",
                "text": "o'brien",
                "operation": HttpFilterFormatter.Contains,
                "filter": "{\"name\":{\"$cont\":\"o''brien\"}}",
                "rows": 1
            }, {
                "tag": "two quotes doubled",
                "text": "'B'",
                "operation": HttpFilterFormatter.Contains,
                "filter": "{\"name\":{\"$cont\":\"''B''\"}}",
                "rows": 0
            }, {
                "tag": "starts with",
                "text": "northwind row 1",
                "operation": HttpFilterFormatter.StartsWith,
                "filter": "{\"name\":{\"$starts\":\"northwind row 1\"}}",
                "rows": 31
            }, {
                "tag": "equals",
                "text": "100% Organic Farms",
                "operation": HttpFilterFormatter.Equal,
                "filter": "{\"name\":{\"$eq\":\"100% Organic Farms\"}}",
                "rows": 1
            }, {
                "tag": "blank operator",
                "text": "x",
                "operation": HttpFilterFormatter.None,
                "filter": "",
                "rows": 120
            }];
    }

    // Types the text key by key, as a user would.
    function typeText(text) {
        for (const ch of text) {
            if (ch >= "0" && ch <= "9")
                keyClick(Qt.Key_0 + Number(ch));
            else if (ch === ".")
                keyClick(Qt.Key_Period);
            else
                keyClick(ch);
        }
    }

    height: 400
    name: "Editors"
    visible: true
    when: windowShown
    width: 800

    Component {
        id: spyComponent
        SignalSpy {
        }
    }
    Component {
        id: textComponent
        TextFieldSearch {
            searchName: "name"
            useJson: true
            width: 600
        }
    }
    Component {
        id: moneyComponent
        MoneySearch {
            searchName: "amount"
            useJson: true
            width: 600
        }
    }
    Component {
        id: doubleComponent
        DoubleSearch {
            scale: 2
            searchName: "rate"
            useJson: true
            width: 600
        }
    }
    Component {
        id: phoneComponent
        PhoneNumberSearch {
            searchName: "phone"
            useJson: true
            width: 400
        }
    }
    Component {
        id: comboComponent
        ComboBoxSearch {
            searchName: "paid"
            useJson: true
            width: 300
        }
    }
    Component {
        id: multiComponent
        MultiComboBoxSearch {
            width: 300
        }
    }
}
