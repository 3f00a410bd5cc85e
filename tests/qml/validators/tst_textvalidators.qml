import QtQuick
import QtQuick.Controls
import QtTest
import ferrow.components as F

// The time, city, place and ZIP validators typed one character at a time
// into a real text field: what is kept, and whether the result is complete.
TestCase {
    id: testCase
    function test_search() {
        // A page testing a text against the ZIP pattern finds it anywhere.
        const validator = createTemporaryObject(zipComponent, testCase);
        verify(validator.regularExpression.test("Dallas 75201"));
        verify(!validator.regularExpression.test("Dallas"));
    }
    function test_typing(data) {
        const validator = createTemporaryObject(data.validator, testCase, data.properties || {});
        verify(validator);
        const field = createTemporaryObject(fieldComponent, testCase, {
                "validator": validator
            });
        field.forceActiveFocus();
        for (const character of data.typed)
            keyClick(character);
        compare(field.text, data.text);
        compare(field.acceptableInput, data.acceptable);
    }
    function test_typing_data() {
        const longWord = "A".repeat(80);
        return [
            // Time of day
            {
                "tag": "time 7:05",
                "validator": timeComponent,
                "typed": "7:05",
                "text": "7:05",
                "acceptable": true
            }, {
                "tag": "time 07:05",
                "validator": timeComponent,
                "typed": "07:05",
                "text": "07:05",
                "acceptable": true
            }, {
                "tag": "time 23:59",
                "validator": timeComponent,
                "typed": "23:59",
                "text": "23:59",
                "acceptable": true
            }, {
                "tag": "time 24 refused at the 4",
                "validator": timeComponent,
                "typed": "24",
                "text": "2",
                "acceptable": false
            }, {
                "tag": "time 123 refused at the 3",
                "validator": timeComponent,
                "typed": "123",
                "text": "12",
                "acceptable": false
            }, {
                "tag": "time 23:6 refused at the 6",
                "validator": timeComponent,
                "typed": "23:6",
                "text": "23:",
                "acceptable": false
            }, {
                "tag": "time 23:5 intermediate",
                "validator": timeComponent,
                "typed": "23:5",
                "text": "23:5",
                "acceptable": false
            },
            // City
            {
                "tag": "city Winston-Salem",
                "validator": cityComponent,
                "typed": "Winston-Salem",
                "text": "Winston-Salem",
                "acceptable": true
            }, {
                "tag": "city St. Louis",
                "validator": cityComponent,
                "typed": "St. Louis",
                "text": "St. Louis",
                "acceptable": true
            }, {
                "tag": "city O'Fallon",
                "validator": cityComponent,
                "typed": "O'Fallon",
                "text": "O'Fallon",
                "acceptable": true
            }, {
                "tag": "city Saint-Jean (QC)",
                "validator": cityComponent,
                "typed": "Saint-Jean (QC)",
                "text": "Saint-Jean (QC)",
                "acceptable": true
            }, {
                "tag": "city second space refused",
                "validator": cityComponent,
                "typed": "New  York",
                "text": "New York",
                "acceptable": true
            }, {
                "tag": "city digit refused",
                "validator": cityComponent,
                "typed": "City1",
                "text": "City",
                "acceptable": true
            }, {
                "tag": "city trailing space intermediate",
                "validator": cityComponent,
                "typed": "New ",
                "text": "New ",
                "acceptable": false
            }, {
                "tag": "city comma refused",
                "validator": cityComponent,
                "typed": "Dallas,",
                "text": "Dallas",
                "acceptable": true
            }, {
                "tag": "city 80 letters with the default length",
                "validator": cityComponent,
                "typed": longWord,
                "text": longWord,
                "acceptable": true
            },
            // City, state and ZIP
            {
                "tag": "place Dallas, TX 75201",
                "validator": placeComponent,
                "typed": "Dallas, TX 75201",
                "text": "Dallas, TX 75201",
                "acceptable": true
            }, {
                "tag": "place Dallas,TX",
                "validator": placeComponent,
                "typed": "Dallas,TX",
                "text": "Dallas,TX",
                "acceptable": true
            }, {
                "tag": "place 75201",
                "validator": placeComponent,
                "typed": "75201",
                "text": "75201",
                "acceptable": true
            }, {
                "tag": "place two spaces refused",
                "validator": placeComponent,
                "typed": "Dallas  TX",
                "text": "Dallas TX",
                "acceptable": true
            }, {
                "tag": "place semicolon refused",
                "validator": placeComponent,
                "typed": "Dallas; TX",
                "text": "Dallas TX",
                "acceptable": true
            },
            // ZIP or postal code
            {
                "tag": "zip five digits",
                "validator": zipComponent,
                "typed": "75201",
                "text": "75201",
                "acceptable": true
            }, {
                "tag": "zip sixth digit refused",
                "validator": zipComponent,
                "typed": "123456",
                "text": "12345",
                "acceptable": true
            }, {
                "tag": "zip plus four refused",
                "validator": zipComponent,
                "typed": "75201-1234",
                "text": "75201",
                "acceptable": true
            }, {
                "tag": "postal code",
                "validator": zipComponent,
                "typed": "K1A 0B1",
                "text": "K1A 0B1",
                "acceptable": true
            }, {
                "tag": "postal code lower case",
                "validator": zipComponent,
                "typed": "k1a 0b1",
                "text": "k1a 0b1",
                "acceptable": true
            }, {
                "tag": "postal code W refused",
                "validator": zipComponent,
                "typed": "W1A 0B1",
                "text": "101",
                "acceptable": false
            }, {
                "tag": "postal code without the space",
                "validator": zipComponent,
                "typed": "K1A0B1",
                "text": "K1A",
                "acceptable": false
            }];
    }

    height: 200
    name: "TextValidators"
    visible: true
    when: windowShown
    width: 400

    Component {
        id: fieldComponent
        TextField {
            width: 300
        }
    }
    Component {
        id: timeComponent
        F.TimeValidator {
        }
    }
    Component {
        id: cityComponent
        F.CityValidator {
        }
    }
    Component {
        id: placeComponent
        F.ZipCityStateValidator {
        }
    }
    Component {
        id: zipComponent
        F.ZipValidator {
        }
    }
}
