import QtQuick
import QtTest
import ferrow.components

// The order status selector: each row walks the selector through clicks and
// calls and checks the state it ends in.
TestCase {
    id: testCase
    function child(slider, name) {
        const item = findChild(slider, name);
        verify(item, name);
        return item;
    }
    function click(slider, name) {
        const item = child(slider, name);
        mouseClick(item, item.width / 2, item.height / 2);
    }
    function run(slider, step) {
        if (step.click)
            click(slider, step.click);
        else if (step.setStatus !== undefined)
            slider.setStatus(step.setStatus);
        else if (step.hold !== undefined)
            slider.setHoldFilter(step.hold);
        else if (step.drag !== undefined) {
            // A press and release on the track at that status's place.
            const track = child(slider, "statusSlider");
            const x = track.leftPadding + step.drag / 5 * (track.availableWidth - 22) + 11;
            mouseClick(track, x, track.height / 2);
        }
    }
    function test_states(data) {
        const slider = createTemporaryObject(sliderComponent, testCase);
        verify(slider);
        const changes = [];
        slider.currentStatusChanged.connect(() => changes.push(slider.currentStatus));
        for (const step of data.steps)
            run(slider, step);
        if (data.showExtra === false)
            slider.showExtraStatuses = false;
        const expected = data.expect;
        compare(slider.currentStatus, expected.status);
        compare(slider.holdFilter, expected.hold);
        const track = child(slider, "statusSlider");
        compare(track.enabled, expected.sliderOn);
        compare(child(slider, "sliderHandle").visible, expected.sliderOn);
        compare(track.value, expected.value);
        compare(child(slider, "voidButton").checked, expected.voidOn);
        compare(child(slider, "quoteButton").checked, expected.quoteOn);
        compare(child(slider, "holdButton").checked, expected.hold);
        compare(child(slider, "voidLabel").font.bold, expected.voidOn);
        compare(child(slider, "quoteLabel").font.bold, expected.quoteOn);
        compare(child(slider, "holdLabel").font.bold, expected.hold);
        for (let i = 0; i < 6; ++i)
            compare(child(slider, "statusLabel" + i).font.bold, expected.sliderOn && i === expected.value, "label " + i);
        compare(child(slider, "extraStatuses").visible, data.showExtra !== false);
        if (expected.changes !== undefined)
            compare(changes, expected.changes);
    }
    function test_states_data() {
        const working = (status, changes) => ({
                    "status": status,
                    "hold": false,
                    "sliderOn": true,
                    "value": status,
                    "voidOn": false,
                    "quoteOn": false,
                    "changes": changes
                });
        const off = (status, value, choice) => ({
                    "status": status,
                    "hold": choice === "hold",
                    "sliderOn": false,
                    "value": value,
                    "voidOn": choice === "void",
                    "quoteOn": choice === "quote"
                });
        return [{
                "tag": "initial state",
                "steps": [],
                "expect": working(0, [])
            }, {
                "tag": "label click",
                "steps": [{
                        "click": "statusLabel2"
                    }],
                "expect": working(2, [2])
            }, {
                "tag": "dragging the slider",
                "steps": [{
                        "drag": 4
                    }],
                "expect": working(4, [4])
            }, {
                "tag": "Void label",
                "steps": [{
                        "click": "voidLabel"
                    }],
                "expect": off(6, 0, "void")
            }, {
                "tag": "Quote button",
                "steps": [{
                        "click": "quoteButton"
                    }],
                "expect": off(7, 0, "quote")
            }, {
                "tag": "Quote then Void",
                "steps": [{
                        "click": "quoteButton"
                    }, {
                        "click": "voidButton"
                    }],
                "expect": off(6, 0, "void")
            }, {
                "tag": "checked Void clicked again stays",
                "steps": [{
                        "click": "voidButton"
                    }, {
                        "click": "voidButton"
                    }],
                "expect": off(6, 0, "void")
            }, {
                "tag": "from Void a label click sets the working status once",
                "steps": [{
                        "click": "voidLabel"
                    }, {
                        "click": "statusLabel3"
                    }],
                "expect": working(3, [6, 3])
            }, {
                "tag": "disabled track click returns to the slider's status",
                "steps": [{
                        "click": "statusLabel1"
                    }, {
                        "click": "quoteLabel"
                    }, {
                        "click": "disabledTrackArea"
                    }],
                "expect": working(1, [1, 7, 1])
            }, {
                "tag": "Hold label while Void keeps the status",
                "steps": [{
                        "click": "voidButton"
                    }, {
                        "click": "holdLabel"
                    }],
                "expect": off(6, 0, "hold")
            }, {
                "tag": "Hold button",
                "steps": [{
                        "click": "statusLabel5"
                    }, {
                        "click": "holdButton"
                    }],
                "expect": off(5, 5, "hold")
            }, {
                "tag": "choosing a status turns Hold off",
                "steps": [{
                        "click": "holdLabel"
                    }, {
                        "click": "statusLabel4"
                    }],
                "expect": working(4, [4])
            }, {
                "tag": "the current status only turns Hold off",
                "steps": [{
                        "click": "statusLabel2"
                    }, {
                        "click": "holdButton"
                    }, {
                        "setStatus": 2
                    }],
                "expect": working(2, [2])
            }, {
                "tag": "setHoldFilter(false) after Hold",
                "steps": [{
                        "hold": true
                    }, {
                        "hold": false
                    }],
                "expect": working(0, [])
            }, {
                "tag": "setStatus(8) leaves the controls",
                "steps": [{
                        "click": "statusLabel1"
                    }, {
                        "setStatus": 8
                    }],
                "expect": {
                    "status": 8,
                    "hold": false,
                    "sliderOn": true,
                    "value": 1,
                    "voidOn": false,
                    "quoteOn": false,
                    "changes": [1, 8]
                }
            }, {
                "tag": "extra choices hidden keep their state",
                "steps": [{
                        "click": "quoteLabel"
                    }],
                "showExtra": false,
                "expect": off(7, 0, "quote")
            }];
    }

    visible: true
    when: windowShown

    Component {
        id: sliderComponent
        OrderStatusSlider {
            width: 600
        }
    }
}
