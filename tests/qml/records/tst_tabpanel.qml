import QtQuick
import QtTest
import ferrow.components
import ferrow.models

// The tab bar of record windows: full size on wide pages unless collapsed,
// an icon strip that widens while hovered on narrow ones, rows that hide
// or refuse clicks, and the save question of unsaved records.
TestCase {
    id: testCase
    function make(width) {
        const host = createTemporaryObject(hostComponent, testCase, {
                "width": width
            });
        return host;
    }
    function test_clicksFollowTheRows() {
        const host = make(1000);
        const clicks = createTemporaryObject(spyComponent, testCase, {
                "target": host.second,
                "signalName": "clicked"
            });
        // A disabled row does nothing; a hidden one takes no room.
        host.panel.activate(2);
        compare(host.panel.currentIndex, -1);
        tryCompare(host.panel.list, "contentHeight", 3 * 40);
        host.panel.activate(1);
        compare(host.panel.currentIndex, 1);
        compare(clicks.count, 1);
        // With the save question on, a click only asks the model.
        const asked = createTemporaryObject(spyComponent, testCase, {
                "target": host.model,
                "signalName": "openSaveDialog"
            });
        host.model.showSaveDialog = true;
        host.panel.activate(0);
        compare(host.panel.currentIndex, 1);
        host.panel.activate(1);
        compare(asked.count, 1);
        compare(host.panel.currentIndex, 1);
    }
    function test_keysMoveBetweenRows() {
        const host = make(1000);
        host.panel.activate(0);
        verify(host.panel.list.activeFocus);
        keyClick(Qt.Key_Down);
        compare(host.panel.currentIndex, 1);
        // The disabled third row is not entered.
        keyClick(Qt.Key_Down);
        compare(host.panel.currentIndex, 1);
        keyClick(Qt.Key_Up);
        compare(host.panel.currentIndex, 0);
    }
    function test_widths(data) {
        const host = make(data.width);
        host.panel.compactMode = data.compact;
        compare(host.panel.compactWidth, data.compactWidth);
        tryCompare(host.panel, "width", data.compactWidth);
        host.panel.setHovered(true);
        tryCompare(host.panel, "width", data.hoveredWidth);
        host.panel.setHovered(false);
        tryCompare(host.panel, "width", data.compactWidth);
    }
    function test_widths_data() {
        return [{
                "tag": "900 wide",
                "width": 900,
                "compact": false,
                "compactWidth": 40,
                "hoveredWidth": 200
            }, {
                "tag": "901 wide",
                "width": 901,
                "compact": false,
                "compactWidth": 200,
                "hoveredWidth": 200
            }, {
                "tag": "901 wide, collapsed",
                "width": 901,
                "compact": true,
                "compactWidth": 40,
                "hoveredWidth": 40
            }, {
                "tag": "900 wide, collapsed",
                "width": 900,
                "compact": true,
                "compactWidth": 40,
                "hoveredWidth": 40
            }];
    }

    height: 400
    visible: true
    when: windowShown
    width: 1000

    Component {
        id: spyComponent
        SignalSpy {
        }
    }
    Component {
        id: hostComponent
        Item {
            readonly property alias model: model
            readonly property alias panel: panel
            readonly property alias second: second

            height: 400

            TabPanelModel {
                id: model
                TabPanelElement {
                    text: "General"
                }
                TabPanelElement {
                    id: second
                    counter: 2
                    text: "Files"
                }
                TabPanelElement {
                    enabled: false
                    text: "Locked"
                }
                TabPanelElement {
                    text: "Hidden"
                    visible: false
                }
            }
            TabPanel {
                id: panel
                tabsModel: model
            }
        }
    }
}
