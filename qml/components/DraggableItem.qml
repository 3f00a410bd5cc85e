import QtQuick

// The delegate wrapper of a vertical ListView whose entries the user drags
// up or down. It moves nothing itself: a drop that changes the entry's
// place asks the owner with moveItemRequested(from, to).
Item {
    id: root

    default property Item contentItem
    readonly property alias dragArea: mouseArea
    // Carries the entry while it is dragged (normally the list view).
    property Item draggedItemParent: null
    // The entry's index in the list.
    readonly property int itemIndex: priv.modelIndex()

    signal itemReleased
    signal moveItemRequested(int from, int to)

    // The drop area of the list under a point of the scene: the areas of
    // every entry and the one before the first.
    function dropAreaAt(point) {
        const carrier = draggedItemParent;
        const content = carrier ? carrier[priv.contentName] : null;
        const entries = content ? content.children : [];
        for (let i = 0; i < entries.length; ++i) {
            const parts = entries[i].children;
            for (let j = 0; j < parts.length; ++j) {
                const part = parts[j];
                const area = part.dropIndex !== undefined ? part : (part.item && part.item.dropIndex !== undefined ? part.item : null);
                if (!area || !area.visible)
                    continue;
                const local = area.mapFromItem(null, point.x, point.y);
                if (local.x >= 0 && local.y >= 0 && local.x < area.width && local.y < area.height)
                    return area;
            }
        }
        return null;
    }
    // Where a drop over the area leaves the entry, or -1 for no move.
    function targetIndex(area) {
        if (!area || area.dropIndex === undefined)
            return -1;
        let target = area.dropIndex;
        if (itemIndex < target)
            target -= 1;
        return target === itemIndex ? -1 : target;
    }

    height: contentItem ? contentItem.height : 0
    width: contentItem ? contentItem.width : 0

    onContentItemChanged: {
        if (contentItem)
            contentItem.parent = wrapper;
    }

    Rectangle {
        id: wrapper
        Drag.active: mouseArea.drag.active
        Drag.hotSpot.x: root.contentItem ? root.contentItem.width / 2 : 0
        Drag.hotSpot.y: root.contentItem ? root.contentItem.height / 2 : 0
        color: "transparent"
        height: root.contentItem ? root.contentItem.height : 0
        width: root.contentItem ? root.contentItem.width : 0

        states: State {
            name: "dragging"
            when: mouseArea.drag.active

            ParentChange {
                parent: root.draggedItemParent
                target: wrapper
            }
            PropertyChanges {
                opacity: 0.9
                target: wrapper
            }
            PropertyChanges {
                height: 0
                target: root
            }
            PropertyChanges {
                ListView.delayRemove: true
                target: root
            }
        }

        MouseArea {
            id: mouseArea
            anchors.fill: parent
            drag.axis: Drag.YAxis
            drag.smoothed: false
            drag.target: wrapper

            onReleased: {
                if (drag.active) {
                    const target = root.targetIndex(root.dropAreaAt(wrapper.mapToItem(null, wrapper.Drag.hotSpot.x, wrapper.Drag.hotSpot.y)));
                    if (target >= 0)
                        root.moveItemRequested(root.itemIndex, target);
                }
                root.itemReleased();
            }
        }
    }
    // The drop area after this entry: from its centre to the next one's.
    DraggableItemDropArea {
        dropIndex: root.itemIndex + 1
        height: root.contentItem ? root.contentItem.height : 0
        width: root.width
        y: root.contentItem ? root.contentItem.height / 2 : 0
    }
    // The first entry also takes drops before it.
    Loader {
        active: root.itemIndex === 0
        height: root.contentItem ? root.contentItem.height : 0
        width: root.width
        y: root.contentItem ? root.contentItem.height / 2 - height : 0

        sourceComponent: DraggableItemDropArea {
            dropIndex: 0
        }
    }
    QtObject {
        id: priv

        // The list's content item, read by name from a plain Item.
        readonly property string contentName: "contentItem"

        // The index of the delegate's context. Only a number counts: where
        // "model" names the list's model itself, model.index is its index()
        // function.
        function modelIndex() {
            // qmllint disable unqualified
            if (typeof index === "number")
                return index;
            return typeof model !== "undefined" && model && typeof model.index === "number" ? model.index : -1;
        // qmllint enable unqualified
        }
    }
}
