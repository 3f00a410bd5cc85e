import QtQuick
import QtQuick.Controls as T

// An icon button of a table's pager: the style's button at the height of the
// shared Button, without what the shared one adds (tool tip, rights, colours),
// which the page buttons never use. Six to a pager's bar.
// Its width is the bar's from the start: a button that the bar's layout
// narrowed afterwards laid out its icon twice, and each new size of the icon
// looks it up in the theme and tints it again.
T.Button {
    implicitHeight: 30
    implicitWidth: 40
}
