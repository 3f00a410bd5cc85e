import QtQuick
import QtTest
import ferrow.models

// The filter conditions as pages declare them, and a list reassigned or
// cleared from QML while the conditions live on.
TestCase {
    id: testCase
    function test_declaredConditions() {
        compare(declared.toHttpFilter(), '{"$and":[{"active":{"$eq":true}},{"status":{"$ne":"Canceled"}}]}');
        verify(declared.containsActiveFilter("status"));
        verify(!declared.containsActiveFilter("Status"));
    }
    function test_reassignAndClearKeepTheConditions() {
        compare(reassigned.toHttpFilter(), '{"active":{"$eq":true}}');
        reassigned.data = [byCity, byState];
        compare(reassigned.toHttpFilter(), '{"$and":[{"city":{"$eq":"Omaha"}},{"state":{"$eq":"NE"}}]}');
        reassigned.data = [byState];
        compare(reassigned.toHttpFilter(), '{"state":{"$eq":"NE"}}');
        reassigned.data = [];
        compare(reassigned.toHttpFilter(), "");
        gc();
        // Every condition is still there to be used again.
        compare(first.name, "active");
        compare(byCity.name, "city");
        reassigned.data = [first, byCity];
        compare(reassigned.toHttpFilter(), '{"$and":[{"active":{"$eq":true}},{"city":{"$eq":"Omaha"}}]}');
    }

    name: "TableFilterModel"

    TableFilterModel {
        id: declared
        TableFilterColumn {
            name: "active"
            value: true
        }
        TableFilterColumn {
            name: "status"
            operation: "<>"
            value: "Canceled"
        }
    }
    TableFilterModel {
        id: reassigned
        TableFilterColumn {
            id: first
            name: "active"
            value: true
        }
    }
    TableFilterColumn {
        id: byCity
        name: "city"
        value: "Omaha"
    }
    TableFilterColumn {
        id: byState
        name: "state"
        value: "NE"
    }
}
