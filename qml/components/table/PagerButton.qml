import QtQuick
import QtQuick.Controls as T

// An icon button of a table's pager: the style's button at the height of the
// shared Button, without what the shared one adds (tool tip, rights, colours),
// which the page buttons never use. Made for every shown pager, six to a bar.
T.Button {
    implicitHeight: 30
}
