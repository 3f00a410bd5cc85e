import QtQuick
import QtQuick.Controls
import QtTest
import ferrow.components
import ferrow.testing

// The shared pieces of the shell: the ELD status row, the side-list row
// and the folding group box.
TestCase {
    id: testCase
    function test_eldStatusShowsWhatApplies(data) {
        const log = MainTest.makeEldLog(data.hos, data.location, data.values);
        const holder = createTemporaryObject(holderComponent, testCase, {
                "width": data.width
            });
        const row = findChild(holder, "status");
        row.eldLog = log;
        for (const name of ["breakTime", "driveTime", "shiftTime", "cycleTime", "status", "location", "errorMarker", "viewButton"])
            compare(findChild(row, name).visible, data.shown.indexOf(name) >= 0, name);
        if (data.hos) {
            compare(findChild(row, "driveTime").text, "");
            compare(findChild(row, "status").text, "N/A");
        }
        row.eldLog = null;
        verify(!row.visible);
    }
    function test_eldStatusShowsWhatApplies_data() {
        return [{
                "tag": "no hours of service",
                "hos": false,
                "location": true,
                "values": {
                    "location": "Dallas, TX",
                    "unitId": "17"
                },
                "width": 1200,
                "shown": ["location", "viewButton"]
            }, {
                "tag": "unknown clocks show empty",
                "hos": true,
                "location": false,
                "values": {},
                "width": 1200,
                "shown": ["breakTime", "driveTime", "shiftTime", "cycleTime", "status"]
            }, {
                "tag": "narrow: no location, no View",
                "hos": false,
                "location": true,
                "values": {
                    "location": "Dallas, TX",
                    "unitId": "17"
                },
                "width": 900,
                "shown": []
            }, {
                "tag": "no unit id: no View",
                "hos": false,
                "location": false,
                "values": {
                    "error": "Provider down"
                },
                "width": 1200,
                "shown": ["errorMarker"]
            }];
    }
    function test_eldStatusWithVisibleLocationFitsTheText() {
        const log = MainTest.makeEldLog(false, true, {
                "location": "Dallas, TX"
            });
        const holder = createTemporaryObject(holderComponent, testCase, {
                "width": 600
            });
        const row = findChild(holder, "status");
        row.visibleLocation = true;
        row.eldLog = log;
        const text = findChild(row, "location");
        compare(text.visible, text.implicitWidth + 350 < 600);
        holder.width = text.implicitWidth + 340;
        verify(!findChild(row, "location").visible);
    }
    function test_groupBoxFoldsAndFollowsItsContent() {
        const box = createTemporaryObject(boxComponent, testCase);
        const content = findChild(box, "content");
        const expandedHeight = box.height;
        verify(expandedHeight > 100);
        // Two clicks within the delay toggle once.
        const area = findChild(box, "arrowArea");
        mouseClick(area);
        mouseClick(area);
        tryCompare(box, "expanded", false);
        verify(!content.visible);
        verify(box.height < expandedHeight - 90);
        mouseClick(area);
        tryCompare(box, "expanded", true);
        verify(content.visible);
        // Content that grows later grows the box.
        content.implicitHeight = 250;
        tryVerify(() => box.height >= 250);
    }
    function test_groupBoxStartsCollapsed() {
        const box = createTemporaryObject(boxComponent, testCase, {
                "expanded": false
            });
        verify(!findChild(box, "content").visible);
        verify(box.height < 60);
    }
    function test_listRow(data) {
        const row = createTemporaryObject(rowComponent, testCase, data.props);
        compare(findChild(row, "mainText").wrapMode, data.wrap);
        compare(findChild(row, "counterBadge").visible, data.badge);
        compare(findChild(row, "deleteButton").visible, data.remove);
        compare(findChild(row, "texts").visible, !data.props.compactMode);
        compare(findChild(row, "checkBox").visible, data.props.checkable === true);
        compare(findChild(row, "roundIcon").visible, data.props.iconVisible === true);
    }
    function test_listRowColoursAndSignals() {
        const row = createTemporaryObject(rowComponent, testCase, {
                "text": "Row",
                "checkable": true
            });
        const background = findChild(row, "background");
        verify(Qt.colorEqual(background.color, "#374486"));
        row.highlighted = true;
        verify(Qt.colorEqual(background.color, "#0D98DA"));
        mouseMove(row, row.width / 2, row.height / 2);
        verify(Qt.colorEqual(background.color, "#0D98DA"), "a highlighted row keeps the pressed colour");
        row.highlighted = false;
        // The box asks the list; it does not tick itself.
        const toggled = createTemporaryObject(spyComponent, testCase, {
                "target": row,
                "signalName": "toggled"
            });
        const clicked = createTemporaryObject(spyComponent, testCase, {
                "target": row,
                "signalName": "clicked"
            });
        mouseClick(findChild(row, "checkBox"));
        compare(toggled.count, 1);
        compare(clicked.count, 0);
        verify(!row.checked);
        compare(findChild(row, "checkBox").checkState, Qt.Unchecked);
        row.checked = true;
        compare(findChild(row, "checkBox").checkState, Qt.Checked);
        mouseClick(row, row.width / 2, row.height / 2);
        compare(clicked.count, 1);
        // On a white row the dark cross at 0.7.
        row.deleteFeature = true;
        row.backgroundColor = "#ffffff";
        row.hoverEnabled = false;
        const cross = findChild(row, "deleteButton");
        compare(String(cross.source), "qrc:/images/close.png");
        compare(cross.scale, 0.7);
    }
    function test_listRow_data() {
        return [{
                "tag": "two lines keep the text on one",
                "props": {
                    "text": "A long name",
                    "extraText": "second"
                },
                "wrap": Text.NoWrap,
                "badge": false,
                "remove": false
            }, {
                "tag": "one line wraps",
                "props": {
                    "text": "A long name"
                },
                "wrap": Text.Wrap,
                "badge": false,
                "remove": false
            }, {
                "tag": "counter",
                "props": {
                    "text": "x",
                    "counter": 3
                },
                "wrap": Text.Wrap,
                "badge": true,
                "remove": false
            }, {
                "tag": "delete wins over the counter",
                "props": {
                    "text": "x",
                    "counter": 3,
                    "deleteFeature": true
                },
                "wrap": Text.Wrap,
                "badge": false,
                "remove": true
            }, {
                "tag": "compact keeps box, icon and counter",
                "props": {
                    "text": "x",
                    "counter": 3,
                    "compactMode": true,
                    "checkable": true,
                    "iconVisible": true,
                    "deleteFeature": false
                },
                "wrap": Text.Wrap,
                "badge": true,
                "remove": false
            }];
    }

    height: 600
    visible: true
    when: windowShown
    width: 1200

    Component {
        id: holderComponent
        Item {
            height: 50

            EldLogStatus {
                objectName: "status"
                visibleButtonView: true
            }
        }
    }
    Component {
        id: boxComponent
        ExpandingGroupBox {
            title: "Stops"
            width: 300

            Rectangle {
                implicitHeight: 120
                implicitWidth: 200
                objectName: "content"
            }
        }
    }
    Component {
        id: rowComponent
        ListMenuItemDelegate {
            width: 300
        }
    }
    Component {
        id: spyComponent
        SignalSpy {
        }
    }
}
