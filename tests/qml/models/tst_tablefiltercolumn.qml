import QtQuick
import QtTest
import ferrow.models

TestCase {
    id: testCase
    function make(component, properties) {
        const object = createTemporaryObject(component, testCase, properties || {});
        verify(object);
        return object;
    }
    function test_columnNumbersAsInCpp() {
        compare(SqlTableColumn.None, 0);
        compare(SqlTableColumn.Money, 1);
        compare(SqlTableColumn.YesNo, 2);
        compare(SqlTableColumn.DateTime, 5);
        compare(SqlTableColumn.Percent, 24);
        compare(SqlTableColumn.UrlList, 90);
        compare(SqlTableColumn.AccountClass, 93);
        compare(SqlTableColumn.Hidden, 0x002);
        compare(SqlTableColumn.NotExportable, 0x800);
        compare(ColumnsModel.TitleRole, 257);
        compare(ColumnsModel.IdRole, 265);
        compare(ColumnsModel.ExportableRole, 277);
        verify(make(sqlColumnComponent));
        compare(make(columnsComponent).rowCount(), 0);
    }
    function test_createObject(data) {
        const made = make(blankComponent).createObject(data.arguments);
        verify(made);
        compare(made.name, data.name);
        compare(made.operation, data.operation);
        compare(made.condition, data.condition);
        compare(made.groupOr, false);
        compare(made.isEmpty(), data.empty);
        compare(made.value, data.arguments.value);
    }
    function test_createObject_data() {
        return [{
                "tag": "name and value only",
                "arguments": {
                    "name": "status",
                    "value": 3
                },
                "name": "status",
                "operation": "=",
                "condition": "AND",
                "empty": false
            }, {
                "tag": "all given",
                "arguments": {
                    "name": "status",
                    "value": 3,
                    "operator": "<>",
                    "condition": "OR"
                },
                "name": "status",
                "operation": "<>",
                "condition": "OR",
                "empty": false
            }, {
                "tag": "an empty operator stays empty",
                "arguments": {
                    "name": "status",
                    "value": 3,
                    "operator": "",
                    "condition": ""
                },
                "name": "status",
                "operation": "",
                "condition": "",
                "empty": true
            }, {
                "tag": "the key is operator, not operation",
                "arguments": {
                    "name": "status",
                    "value": 3,
                    "operation": "<>"
                },
                "name": "status",
                "operation": "=",
                "condition": "AND",
                "empty": false
            }, {
                "tag": "a list",
                "arguments": {
                    "name": "driverId",
                    "value": [3, 4],
                    "operator": "IN"
                },
                "name": "driverId",
                "operation": "IN",
                "condition": "AND",
                "empty": false
            }, {
                "tag": "nothing given",
                "arguments": {},
                "name": "",
                "operation": "=",
                "condition": "AND",
                "empty": true
            }];
    }
    function test_declaredWithNameAndValue() {
        const filter = make(declaredComponent);
        compare(filter.operation, "=");
        compare(filter.condition, "AND");
        compare(filter.groupOr, false);
        verify(!filter.isEmpty());
        filter.value = undefined;
        verify(filter.isEmpty(), "no operand left");
    }
    function test_isEmpty(data) {
        const filter = make(blankComponent, {
                "name": data.name,
                "operation": data.operation
            });
        if (data.value !== undefined)
            filter.value = data.value;
        compare(filter.isEmpty(), data.empty);
    }
    function test_isEmpty_data() {
        return [{
                "tag": "empty name",
                "name": "",
                "value": 1,
                "operation": "=",
                "empty": true
            }, {
                "tag": "value 0",
                "name": "active",
                "value": 0,
                "operation": "=",
                "empty": false
            }, {
                "tag": "value false",
                "name": "active",
                "value": false,
                "operation": "=",
                "empty": false
            }, {
                "tag": "no value",
                "name": "active",
                "value": undefined,
                "operation": "=",
                "empty": true
            }, {
                "tag": "empty text",
                "name": "active",
                "value": "",
                "operation": "=",
                "empty": true
            }, {
                "tag": "empty list",
                "name": "status",
                "value": [],
                "operation": "IN",
                "empty": true
            }, {
                "tag": "one-element list with IN",
                "name": "status",
                "value": ["AVAILABLE"],
                "operation": "IN",
                "empty": false
            }, {
                "tag": "list of numbers with NOT IN",
                "name": "driverId",
                "value": [3, 4],
                "operation": "NOT IN",
                "empty": false
            }, {
                "tag": "IS NULL with value 1",
                "name": "deletedAt",
                "value": 1,
                "operation": "IS NULL",
                "empty": false
            }, {
                "tag": "IS NULL without value",
                "name": "deletedAt",
                "value": undefined,
                "operation": "IS NULL",
                "empty": true
            }, {
                "tag": "no operator",
                "name": "status",
                "value": 3,
                "operation": "",
                "empty": true
            }];
    }
    function test_settersSignalOnlyChanges(data) {
        const filter = make(declaredComponent);
        const spy = make(spyComponent, {
                "target": filter,
                "signalName": data.property + "Changed"
            });
        filter[data.property] = data.same;
        compare(spy.count, 0, "the value it had");
        filter[data.property] = data.other;
        compare(spy.count, 1);
        compare(filter[data.property], data.other);
        filter[data.property] = data.other;
        compare(spy.count, 1);
    }
    function test_settersSignalOnlyChanges_data() {
        return [{
                "tag": "name",
                "property": "name",
                "same": "status",
                "other": "active"
            }, {
                "tag": "value",
                "property": "value",
                "same": 3,
                "other": 4
            }, {
                "tag": "an equal list",
                "property": "value",
                "same": 3,
                "other": ["AVAILABLE", "DISPATCHED"]
            }, {
                "tag": "operation",
                "property": "operation",
                "same": "=",
                "other": "<>"
            }, {
                "tag": "condition",
                "property": "condition",
                "same": "AND",
                "other": "OR"
            }, {
                "tag": "groupOr",
                "property": "groupOr",
                "same": false,
                "other": true
            }];
    }

    name: "TableFilterColumn"

    Component {
        id: declaredComponent
        TableFilterColumn {
            name: "status"
            value: 3
        }
    }
    Component {
        id: blankComponent
        TableFilterColumn {
        }
    }
    Component {
        id: sqlColumnComponent
        SqlTableColumn {
        }
    }
    Component {
        id: columnsComponent
        ColumnsModel {
        }
    }
    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
