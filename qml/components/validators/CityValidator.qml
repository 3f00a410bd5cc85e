import QtQuick

// A city name: words of letters, ".", "'", "(" and ")" separated by one space
// or one "-" (Winston-Salem, St. Louis, O'Fallon). The field's maximum length
// limits the text; pages that set length set it to the same number.
RegularExpressionValidator {
    property int length: 50

    regularExpression: new RegExp("^([a-zA-Z.'()]+(?:[\\s-][a-zA-Z.()']+)*$){1," + length + "}")
}
