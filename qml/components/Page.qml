import QtQuick
import QtQuick.Controls as T
import ferrow.utils

// The base of every page shown in a window: the size limits and initial
// size the window takes from it, the analytics names, and the closing
// signals between page and window.
T.Page {
    id: root

    // Screen name for usage analytics; empty reports nothing.
    property string analyticsName: ""
    property int maximumHeight: 16777215
    property int maximumWidth: 16777215
    property int minimumHeight: 0
    property int minimumWidth: 0
    // Analytics path of the page that opened this one.
    property string parentAnalyticName: ""
    // The window's initial size; -1 leaves the window's size alone.
    property int preferredHeight: -1
    property int preferredWidth: -1
    // Overrides the name under which the window stores its state.
    property string windowName: ""

    // Emitted by the window before it closes; a handler may keep the window
    // open by setting close.accepted to false.
    signal closing(var close)
    // Asks the window to close without emitting closing.
    signal forceClose

    implicitHeight: Math.max(preferredHeight, minimumHeight, 200)
    implicitWidth: Math.max(preferredWidth, minimumWidth, 200)

    // A page with a record model of its own (the edit view page) reports its
    // screens itself.
    Component.onCompleted: {
        if (!("editModel" in root) && visible && analyticsName !== "")
            Tracker.screenTriggered(root, title);
    }
}
