import QtQuick

// A page without any of the members a window looks for.
Item {
}
