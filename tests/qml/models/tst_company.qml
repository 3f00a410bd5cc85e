import QtQuick
import QtTest
import ferrow.enums

TestCase {
    id: testCase
    function test_holderCannotBeCreated() {
        let message = "";
        try {
            Qt.createQmlObject("import ferrow.enums; Company {}", testCase);
        } catch (error) {
            message = error.qmlErrors.map(e => e.message).join("\n");
        }
        verify(message.indexOf("Error: only enums") >= 0, message);
    }
    function test_typesByName(data) {
        compare(data.value, data.expected);
    }
    function test_typesByName_data() {
        return [{
                "tag": "Driver",
                "value": Company.Driver,
                "expected": 1
            }, {
                "tag": "LLC",
                "value": Company.LLC,
                "expected": 1
            }, {
                "tag": "Staff",
                "value": Company.Staff,
                "expected": 2
            }, {
                "tag": "SoleProprietorship",
                "value": Company.SoleProprietorship,
                "expected": 4
            }, {
                "tag": "Partnership",
                "value": Company.Partnership,
                "expected": 5
            }];
    }

    name: "Company"
}
