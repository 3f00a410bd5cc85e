.pragma library
.import ferrow.testing 1.0 as Testing

// Waits as a user waits before acting on a page: until the page's requests
// to the service have answered (TestRequests counts them from the verb until
// the answer was handled, and the usage analytics events apart) and the
// control shows (visible up to the window, enabled, laid out with a size). A busy machine only makes the wait
// longer: the limit is far above what a settled page needs and decides
// nothing but a failure's message.
//   test: the TestCase; item: the control; name: how failures name it.

const limitMs = 60000;

// Whether nothing the program sent waits for its answer: no request to the
// service in flight, seen so at two looks with the event loop turned
// between and no request begun and answered between (an answer's handler
// that queues the next request has queued it by then), and no usage
// analytics event on its way (the events a page's answers report).
function quiet(test) {
    const requests = Testing.TestRequests;
    if (!requests.idle || requests.analyticsPosts() !== 0)
        return false;
    const times = requests.idleTimes();
    test.wait(0);
    return requests.idle && requests.idleTimes() === times && requests.analyticsPosts() === 0;
}

// Whether `item` shows as a user sees it: on the screen, enabled and laid out.
function shows(item) {
    return item !== null && item !== undefined && item.visible === true && item.enabled === true && item.width > 0 && item.height > 0;
}

// Until every request in flight has answered.
function idle(test, name) {
    test.tryVerify(() => quiet(test), limitMs, (name || "the page") + ": its requests answered");
}

// Until `item` shows (whatever is in flight elsewhere).
function shown(test, item, name) {
    test.tryVerify(() => shows(item), limitMs, (name || String(item)) + " shown");
}

// Until the requests have answered and `item` shows, both at once.
function settled(test, item, name) {
    test.tryVerify(() => shows(item) && quiet(test), limitMs, (name || String(item)) + " shown on a settled page");
}

// Until `condition()` holds on a settled page: a value read once the
// answers it waits on have been handled.
function until(test, condition, name) {
    test.tryVerify(() => quiet(test) && condition(), limitMs, name || "the page settled");
}

// A click on `item` once it shows on a settled page.
function click(test, item, name) {
    settled(test, item, name);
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
