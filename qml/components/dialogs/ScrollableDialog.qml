import QtQuick
import QtQuick.Controls as T

// The base of dialogs whose content may be taller (or wider) than the
// window: the one item declared inside becomes the content of a pane of
// preferedWidth, shown in a flickable that scrolls only where the content
// exceeds the view and stops at its ends.
T.Dialog {
    id: root

    default property alias content: pane.contentItem
    property int preferedWidth: 0

    // Shows the end of the content, for a row just added at the bottom; the
    // view stops at the last line rather than scrolling past it.
    function scrollToBottom() {
        const bottom = Math.max(0, flickable.contentHeight - flickable.height);
        flickable.contentY = Math.min(root.contentHeight, bottom);
    }

    contentHeight: pane.implicitHeight + 32
    contentWidth: Math.max(pane.implicitWidth, preferedWidth)

    // qmllint disable deferred-property-id
    contentItem: Flickable {
        id: flickable
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        contentHeight: pane.implicitHeight
        contentWidth: Math.max(pane.implicitWidth, root.preferedWidth)
        flickableDirection: Flickable.AutoFlickIfNeeded
        objectName: "scrollableFlickable"

        T.ScrollIndicator.horizontal: T.ScrollIndicator {
        }
        T.ScrollIndicator.vertical: T.ScrollIndicator {
        }

        T.Pane {
            id: pane
            objectName: "scrollablePane"
            width: root.preferedWidth
        }
    }

    // qmllint enable deferred-property-id
    Component.onCompleted: {
        if (preferedWidth === 0)
            preferedWidth = width;
    }
}
