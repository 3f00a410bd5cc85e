import QtQuick

// A place as city, state and ZIP code: words of letters, digits, ".", ",",
// "'", "(" and ")" separated by one space or one "-" (Dallas, TX 75201).
RegularExpressionValidator {
    property int length: 50

    regularExpression: new RegExp("^([a-zA-Z0-9.,'()]+(?:[\\s-][a-zA-Z0-9.,()']+)*$){1," + length + "}")
}
