import QtQuick

// Made once and dropped by the program while the engine still reads the
// first page's documents (application/FirstObjectWarmUp), so that what the
// first objects of a run set up once is ready when the page is made: an item,
// and Qt's enumerations read in a binding, as the style's check box reads
// them (the engine assembles the meta-object of their type on the first
// look-up).
Item {
    // Read by name: compiled ahead, a named enumeration is a constant.
    property string name: "Checked"
    readonly property var value: Qt[name]
}
