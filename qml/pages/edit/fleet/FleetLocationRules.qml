import QtQuick
import ferrow.utils

// When a truck's or trailer's location and location date are required and
// when they are locked: a location needs its date and a date its location
// (a stored truck needs both); a user without the right to edit locations
// may fill an empty one but not change one that is set.
QtObject {
    id: root

    readonly property bool dateLocked: isSet(editModel.locationDate) && !mayEdit
    required property var editModel

    // The right that lets the user change a set location.
    required property int editRight
    readonly property bool locationLocked: isSetId(editModel.locationId) && !mayEdit
    readonly property bool mayEdit: Rights.hasRight(editRight)
    readonly property bool required: requiredAnyway || isSetId(editModel.locationId) || isSet(editModel.locationDate)
    // Required whatever is filled (a stored truck).
    property bool requiredAnyway: false

    function isSet(date) {
        return date instanceof Date && !isNaN(date.getTime());
    }
    function isSetId(id) {
        return id !== undefined && id !== null && String(id) !== "" && String(id) !== "0";
    }
}
