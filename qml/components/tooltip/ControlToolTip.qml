import QtQuick
import ferrow.utils

// The hover tool tip of a control: shown 500 ms after the pointer came, at
// most 350 wide plus 20 unless showOnFullWidth is set.
ToolTip {
    id: root
    delay: Timing.ms(500)
    width: (showOnFullWidth ? naturalWidth : Math.min(naturalWidth, 350)) + 20
}
