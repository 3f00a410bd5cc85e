import QtQuick
import QtTest
import ferrow.components
import ferrow.testing

// A driver's licence expiry under the demo company's rule (warning 30 days
// ahead, early warning 60): the field's tint follows the item's colour.
TestCase {
    id: testCase
    function cleanup() {
        TestClock.reset();
    }
    function test_tint(data) {
        TestClock.setToday(2026, 6, 15);
        const record = TestRecords.makeDriver(testCase);
        const field = createTemporaryObject(fieldComponent, testCase, {
                "model": record
            });
        verify(field);
        const tint = findChild(field, "highlightTint");
        field.date = new Date(2026, 5, 15 + data.days);
        compare(record.licenseExpiration.color, data.color);
        compare(tint.visible, data.color !== "");
        if (data.color !== "") {
            verify(Qt.colorEqual(tint.color, data.color));
            verify(Qt.colorEqual(tint.border.color, data.color));
            compare(tint.opacity, 0.4);
            compare(tint.radius, 4);
            compare(tint.width, field.width - 2);
            compare(tint.height, field.height - 2);
        }
        // Switching highlighting off clears it; a field without an item
        // has nothing to switch.
        field.setHighlightEnabled(false);
        compare(record.licenseExpiration.color, "");
        verify(!tint.visible);
    }
    function test_tint_data() {
        return [{
                "tag": "due in 20 days",
                "days": 20,
                "color": "Red"
            }, {
                "tag": "due in 50 days",
                "days": 50,
                "color": "#ff9933"
            }, {
                "tag": "due in 90 days",
                "days": 90,
                "color": ""
            }];
    }
    function test_withoutItem() {
        const field = createTemporaryObject(fieldComponent, testCase, {
                "model": TestRecords.makeDriver(testCase),
                "colorProperty": "noSuchItem"
            });
        verify(field);
        field.setHighlightEnabled(false);
        verify(!findChild(field, "highlightTint").visible);
    }

    height: 300
    name: "HighlightDateField"
    visible: true
    when: windowShown
    width: 400

    Component {
        id: fieldComponent
        HighlightDateField {
            colorProperty: "licenseExpiration"
            width: 200
            y: 200
        }
    }
}
