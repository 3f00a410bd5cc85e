import QtQuick
import QtTest
import ferrow.components

// The camera page's round button: its colours and the fade of a click.
TestCase {
    id: testCase
    function background() {
        return button.background;
    }
    function test_clickFades() {
        button.enabled = true;
        clicks.clear();
        mouseClick(button);
        compare(clicks.count, 1);
        tryVerify(() => background().opacity < 1);
        tryCompare(background(), "opacity", 1, 1000);
    }
    function test_looks(data) {
        button.highlighted = data.highlighted;
        button.enabled = data.enabled;
        compare(String(background().color), data.color);
        compare(background().opacity, data.opacity);
        compare(background().radius, button.width / 2);
    }
    function test_looks_data() {
        return [{
                "tag": "highlighted, disabled",
                "highlighted": true,
                "enabled": false,
                "color": "#aab2bd",
                "opacity": 0.5
            }, {
                "tag": "highlighted, enabled",
                "highlighted": true,
                "enabled": true,
                "color": "#4fc1e9",
                "opacity": 1
            }, {
                "tag": "plain, enabled",
                "highlighted": false,
                "enabled": true,
                "color": "#aab2bd",
                "opacity": 1
            }];
    }

    height: 200
    name: "CameraButton"
    visible: true
    when: windowShown
    width: 300

    CameraButton {
        id: button
        height: 60
        icon.name: "camera"
        width: 60
    }
    SignalSpy {
        id: clicks
        signalName: "clicked"
        target: button
    }
}
