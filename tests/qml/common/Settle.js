.pragma library
.import QtQuick 2.15 as Q
.import QtQuick.Controls 2.15 as T
.import ferrow.testing 1.0 as Testing

// Waits as a user waits before acting on a page: until the page's requests
// to the service have answered (TestRequests counts them from the verb until
// the answer was handled, and the usage analytics events apart) and the
// control shows (visible up to the window, enabled, laid out with a size),
// and clicks as a user clicks. A busy machine only makes the wait longer:
// the limit is far above what a settled page needs and decides nothing but
// a failure's message.
//   test: the TestCase; item: the control; name: how failures name it.

const limitMs = 60000;

// A look at what the program sent: -1 while a request to the service or a
// usage analytics event (the events a page's answers report) waits for its
// answer, else how many times the requests in flight have fallen to none.
// The page is quiet when two looks a poll apart both see nothing waiting
// and the same count: no request began and answered between, and what an
// answer's handling starts a few turns of the event loop later (a queued
// call, a zero timer: a list's select asked while it was loading) has
// begun by the second look. A single turn between the looks runs one pass
// of the events due on a busy machine, where such a step comes after it.
function look() {
    const requests = Testing.TestRequests;
    return requests.idle && requests.analyticsPosts() === 0 ? requests.idleTimes() : -1;
}

// Until `condition()` holds, up to the limit, on a quiet page when
// `quietToo` is set (see look()): the wait ends the first time it holds.
// (tryVerify looks again after its loop: a page that began its next request
// in between failed a wait it had passed.) A wait that gives up names what
// was still in flight then, and what `missing()` (when given) names then: a
// page that never settles says which answer it waited for, a control that
// never shows what hides it.
function holds(test, condition, message, quietToo, missing) {
    const end = Date.now() + limitMs;
    let before = -1;
    for (;;) {
        const now = quietToo ? look() : 0;
        if ((!quietToo || (now >= 0 && now === before)) && condition())
            return;
        before = now;
        if (Date.now() > end) {
            test.verify(false, message + (missing ? ": " + missing() : "") + pending());
            return;
        }
        test.wait(50);
    }
}

// What was still in flight, for a failure's message.
function pending() {
    const sends = Testing.TestRequests.sendsInFlight();
    const posts = Testing.TestRequests.analyticsPosts();
    const parts = sends.slice();
    if (posts !== 0)
        parts.push(posts + " analytics event(s)");
    return parts.length === 0 ? " (nothing in flight)" : " (in flight: " + parts.join("; ") + ")";
}

// Whether `item` shows as a user sees it: on the screen, enabled and laid out.
function shows(item) {
    return item !== null && item !== undefined && item.visible === true && item.enabled === true && item.width > 0 && item.height > 0;
}

// The item of `item` or above it whose own `property` (visible, enabled)
// is false and whose parent's is not: where a hidden or disabled control
// gets its state from.
function causeOf(item, property) {
    let cause = item;
    while (cause.parent && cause.parent[property] === false)
        cause = cause.parent;
    return cause === item ? "" : " by " + cause + (cause.objectName ? " (" + cause.objectName + ")" : "");
}

// Why `item` does not show, as a failure names it: "" when it does.
function unshown(item) {
    if (item === null || item === undefined)
        return "there is none";
    const faults = [];
    if (item.visible !== true)
        faults.push("hidden" + causeOf(item, "visible"));
    if (item.enabled !== true)
        faults.push("disabled" + causeOf(item, "enabled"));
    if (!(item.width > 0 && item.height > 0))
        faults.push("laid out at " + item.width + " by " + item.height);
    return faults.join(", ");
}

// Until every request in flight has answered.
function idle(test, name) {
    holds(test, () => true, (name || "the page") + ": its requests answered", true);
}

// Until `item` shows (whatever is in flight elsewhere).
function shown(test, item, name) {
    holds(test, () => shows(item), (name || String(item)) + " shown", false, () => unshown(item));
}

// Until the requests have answered and `item` shows, both at once.
function settled(test, item, name) {
    holds(test, () => shows(item), (name || String(item)) + " shown on a settled page", true, () => unshown(item));
}

// Until `condition()` holds on a settled page: a value read once the
// answers it waits on have been handled.
function until(test, condition, name) {
    holds(test, condition, name || "the page settled", true);
}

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

// A click on `item` as a user makes it, once it shows on a settled page:
// the pointer comes to it from the middle of the window, as a user's comes
// from the form and not along a record window's tab rail, waits there until
// nothing lies over the item, then rests on the item, and the click comes
// once the press would reach it. A record window of the offscreen platform
// opens under the pointer at its top left corner: the tab rail of a narrow
// window widens over the page while the pointer is over its tabs and
// narrows again, drawn step by step, once the pointer has left them or a
// tab was chosen; a modal dialog that a late answer opens lies over the
// whole window. A press without the move lands on what lies over the item;
// a pointer that waited on the item while the widened rail lay over it
// would hold the rail open.
function click(test, item, name) {
    settled(test, item, name);
    const root = rootOf(item);
    const label = name || String(item);
    test.mouseMove(root, root.width / 2, root.height / 2);
    holds(test, () => reaches(item), label + " reached by a press", false, () => "it lies under " + itemOver(item));
    test.mouseMove(item);
    holds(test, () => reaches(item), label + " reached by a press once the pointer is on it", false, () => "it lies under " + itemOver(item));
    test.mouseClick(item);
}

// The record `id` ("" for none) set on a search field as the user's pick
// sets it: once the field shows on a settled page (its stored record's
// look-up answered), and then until the pick's own look-up has answered.
function pick(test, field, id, name) {
    settled(test, field, name);
    field.forceActiveFocus();
    field.itemId = id;
    idle(test, name);
}
