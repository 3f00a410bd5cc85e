.import QtQuick 2.15 as Q
.import QtQuick.Controls 2.15 as T
.import "Settle.js" as Settle

// Clicks as a user makes them, for the Qt Quick tests of windows: the
// pointer comes to the item first, and the click comes once nothing lies
// over the item. A record window of the offscreen platform opens under the
// pointer at its top left corner: the tab rail of a narrow window widens
// over the button rows while the pointer is over its tabs and narrows again
// once the pointer has left them; a modal dialog that a late answer opens
// (an Assets Alert) lies over the whole window. A press without the move
// lands on what lies over the item.

// Whether `item` takes or stops a press, or draws over what lies under it:
// an item of none of these types (an Item, a layout, a loader, a drop area,
// the pop-ups' overlay) lets the press through to what lies under it.
function isSolid(item) {
    return item instanceof Q.MouseArea || item instanceof T.Control || item instanceof Q.Flickable || item instanceof Q.Rectangle || item instanceof Q.Image || item instanceof Q.Text || item instanceof Q.TextInput || item instanceof Q.TextEdit;
}

// The window's root item, which holds its content and its pop-ups.
function rootOf(item) {
    let root = item;
    while (root.parent)
        root = root.parent;
    return root;
}

// The topmost solid item drawn at the centre of `item`, which a press there
// reaches first: the children in paint order (z, then their order).
function itemOver(item) {
    const root = rootOf(item);
    const centre = item.mapToItem(root, item.width / 2, item.height / 2);
    const topmost = parent => {
        const children = Array.from(parent.children).map((child, index) => ({
                    "child": child,
                    "index": index
                })).sort((a, b) => a.child.z - b.child.z || a.index - b.index);
        for (let i = children.length - 1; i >= 0; --i) {
            const child = children[i].child;
            if (!child.visible || child.opacity === 0)
                continue;
            const at = child.mapFromItem(root, centre.x, centre.y);
            if (at.x < 0 || at.y < 0 || at.x >= child.width || at.y >= child.height)
                continue;
            const found = topmost(child);
            if (found !== null)
                return found;
            if (isSolid(child))
                return child;
        }
        return null;
    };
    return topmost(root);
}

// Whether the press at the centre of `item` reaches it (or its own parts).
function reaches(item) {
    for (let up = itemOver(item); up; up = up.parent) {
        if (up === item)
            return true;
    }
    return false;
}

// Clicks `item` (named `name` in failures) with the test case `test`: the
// pointer comes from the middle of the window, as a user's comes from the
// form and not along the tab rail, waits there until nothing lies over the
// item, then rests on the item, and the click comes once the press would
// reach it, on a settled page (Settle.js). A pointer that waited on the
// item while the widened rail lay over it would hold the rail open: the
// pointer would be over its tabs.
function click(test, item, name) {
    Settle.settled(test, item, name);
    const root = rootOf(item);
    test.mouseMove(root, root.width / 2, root.height / 2);
    for (let waited = 0; waited < Settle.limitMs && !reaches(item); waited += 50)
        test.wait(50);
    test.verify(reaches(item), name + " lies under " + itemOver(item));
    test.mouseMove(item);
    for (let waited = 0; waited < Settle.limitMs && !reaches(item); waited += 50)
        test.wait(50);
    test.verify(reaches(item), name + " lies under " + itemOver(item) + " once the pointer is on it");
    test.mouseClick(item);
}
