import QtQuick
import QtTest
import ferrow.components

TestCase {
    id: testCase

    property var moves: []
    property int releases: 0

    // The drop area of an entry as the list lays it out now: the one after
    // it, or the one before it (entry 0 only).
    function areaOf(entry, before) {
        for (let i = 0; i < entry.children.length; ++i) {
            const part = entry.children[i];
            const area = part.dropIndex !== undefined ? part : part.item;
            if (area && area.dropIndex !== undefined && (area.dropIndex === 0) === before)
                return area;
        }
        return null;
    }
    // Drags entry `from` (pressed at its centre, where the hot spot lies)
    // and drops it over the centre of the given area, or dy below its start.
    function drag(from, onto, before, dy) {
        const entry = list.itemAtIndex(from);
        verify(entry);
        const start = entry.mapToItem(stage.contentItem, entry.width / 2, entry.height / 2);
        const target = list.itemAtIndex(onto === undefined ? from : onto);
        const direction = onto === undefined ? Math.sign(dy) : (onto > from || (onto === from && !before) ? 1 : -1);
        mousePress(stage.contentItem, start.x, start.y);
        // Past the drag threshold first; the list then closes the gap.
        mouseMove(stage.contentItem, start.x, start.y + direction * 12);
        mouseMove(stage.contentItem, start.x, start.y + direction * 16);
        tryCompare(entry, "height", 0);
        let end = Qt.point(start.x, start.y + (dy || 0));
        if (onto !== undefined) {
            const area = areaOf(target, before);
            verify(area);
            end = area.mapToItem(stage.contentItem, area.width / 2, area.height / 2);
        }
        for (let step = 1; step <= 5; ++step)
            mouseMove(stage.contentItem, start.x, start.y + direction * 16 + (end.y - start.y - direction * 16) * step / 5);
        mouseRelease(stage.contentItem, start.x, end.y);
    }
    function init() {
        moves = [];
        releases = 0;
        stage.requestActivate();
        tryCompare(stage, "active", true);
        tryVerify(() => list.itemAtIndex(3) !== null);
    }
    function test_moves(data) {
        drag(data.from, data.onto, data.before, data.dy);
        compare(moves, data.moves);
        compare(releases, 1);
    }

    // While an entry is dragged it collapses and the entries below move up
    // by its height; the drop areas move with them.
    function test_moves_data() {
        return [{
                "tag": "entry 0 onto the area after entry 2",
                "from": 0,
                "onto": 2,
                "before": false,
                "moves": [[0, 2]]
            }, {
                "tag": "entry 3 onto the area before entry 0",
                "from": 3,
                "onto": 0,
                "before": true,
                "moves": [[3, 0]]
            }, {
                "tag": "entry 2 onto the area just above it",
                "from": 2,
                "onto": 1,
                "before": false,
                "moves": []
            }, {
                "tag": "entry 1 onto its own area",
                "from": 1,
                "onto": 1,
                "before": false,
                "moves": []
            }, {
                "tag": "entry 1 outside every drop area",
                "from": 1,
                "dy": 250,
                "moves": []
            }];
    }
    function test_plainClickOnlyReleases() {
        mouseClick(list.itemAtIndex(1));
        compare(moves, []);
        compare(releases, 1);
    }

    name: "DraggableItem"
    when: windowShown

    Window {
        id: stage
        height: 400
        visible: true
        width: 200

        ListView {
            id: list
            height: 120
            interactive: false
            width: 200

            delegate: DraggableItem {
                draggedItemParent: list

                onItemReleased: testCase.releases++
                onMoveItemRequested: (from, to) => testCase.moves = testCase.moves.concat([[from, to]])

                Rectangle {
                    color: "#eee"
                    height: 30
                    width: 200
                }
            }
            model: ListModel {
                ListElement {
                    name: "A"
                }
                ListElement {
                    name: "B"
                }
                ListElement {
                    name: "C"
                }
                ListElement {
                    name: "D"
                }
            }
        }
    }
}
