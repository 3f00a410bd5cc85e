import QtQuick

// A 24-hour time of day as hours and minutes: 7:05, 07:05, 23:59; the empty
// text means no time.
RegularExpressionValidator {
    regularExpression: /^$|^([01]?[0-9]|2[0-3]):[0-5][0-9]$/
}
