import QtQuick

// A US ZIP code of five digits or a Canadian postal code (K1A 0B1), in
// either case.
RegularExpressionValidator {
    regularExpression: /([0-9]{5})|([A-VXY][0-9][A-Z] [0-9][A-Z][0-9])/i
}
