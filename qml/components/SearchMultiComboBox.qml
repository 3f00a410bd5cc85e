import QtQuick
import QtQuick.Controls as T
import ferrow.utils

// A multi-select box over a server search: pressing it opens a pop-up with
// a search field and the rows of a SearchMultiComboBoxModel, the ticked
// ones first. The search runs 500 ms after the last typed character, or at
// once on Return; closing the pop-up puts the ticked rows first and the
// list back to unfiltered. An empty result offers to add a record. The
// pop-up's content is made when it first opens.
ComboBox {
    id: root

    // A record of the listed table can be added here: its record window is
    // built.
    readonly property bool addNewAvailable: {
        // qmllint disable unqualified
        const factory = WindowFactory;
        // qmllint enable unqualified
        return model !== null && model !== undefined && factory.hasRecordWindow(String(model.tableName));
    }
    property bool dropUp: false
    // Property of a new record that receives the search text.
    property string foreignKeyNameField: ""
    property int minPopupHeight: 280
    property bool readOnly: false
    // The search text, the pop-up's search field's while it exists.
    property string text: ""

    // A row was toggled, or the ticked set changed.
    signal toggled

    // Opens a window for a new record of the listed table, its name field
    // prefilled with the search text; saving it searches again from the
    // first page.
    function addNew() {
        // qmllint disable unqualified
        const factory = WindowFactory;
        // qmllint enable unqualified
        const window = factory.editViewWindow(model.tableName, 0, root);
        if (!window)
            return;
        const page = window.page;
        if (page["saved"])
            page["saved"].connect(() => root.model.search(true));
        const recordModel = page["editModel"];
        const text = model.searchText;
        if (foreignKeyNameField !== "" && text !== "" && recordModel) {
            // A new record's load clears its fields: the text goes in after it.
            const fill = () => {
                recordModel[foreignKeyNameField] = text;
                page["d"].saveEnabled = true;
            };
            if (recordModel.loading) {
                const once = () => {
                    if (recordModel.loading)
                        return;
                    recordModel.loadingChanged.disconnect(once);
                    fill();
                };
                recordModel.loadingChanged.connect(once);
            } else {
                fill();
            }
        }
        factory.showWindow(window);
    }
    function clear() {
        if (model)
            model.clear();
    }
    function missing() {
        return displayText.replace(/\s/g, "") === "";
    }
    // Searches for the text now, or as soon as the search under way has
    // answered, so that the last text typed is always searched.
    function runSearch() {
        if (!model)
            return;
        if (model.isFetching) {
            priv.searchPending = true;
            return;
        }
        priv.searchPending = false;
        model.search();
    }

    currentIndex: -1
    displayText: model && model.displayText !== undefined ? model.displayText : ""
    objectName: "SearchMultiComboBox"

    delegate: Item {
    }
    // The pop-up's parts reach the box and each other by id.
    // qmllint disable unqualified deferred-property-id
    popup: Popup {
        id: searchPopup
        focus: true
        padding: 1
        width: root.width
        y: root.dropUp ? -Math.round(height) : 0

        contentItem: Loader {
            id: content
            active: false

            sourceComponent: Item {
                // The parts the pop-up's handlers reach.
                readonly property alias field: searchField
                readonly property alias list: list

                implicitHeight: searchRow.height + 1 + Math.min(root.minPopupHeight, priv.tallestList) + 15

                Column {
                    anchors.fill: parent

                    Item {
                        id: searchRow
                        height: searchField.height + 10
                        width: parent.width

                        TextField {
                            id: searchField
                            function searchNow(event) {
                                searchTimer.stop();
                                root.runSearch();
                                event.accepted = true;
                            }

                            noUpper: true
                            objectName: "searchField"
                            placeholderText: "Search..."
                            width: parent.width - 10
                            x: 5
                            y: 5

                            validator: RegularExpressionValidator {
                                regularExpression: /[\dA-Za-z]*/
                            }

                            Component.onCompleted: text = root.text
                            Keys.onEnterPressed: event => searchField.searchNow(event)
                            Keys.onReturnPressed: event => searchField.searchNow(event)
                            onTextChanged: root.text = text
                            onTextEdited: searchTimer.restart()
                        }
                    }
                    Rectangle {
                        color: "#ddd"
                        height: 1
                        width: parent.width
                    }
                    ListView {
                        id: list
                        boundsBehavior: Flickable.StopAtBounds
                        clip: true
                        height: Math.min(root.minPopupHeight, priv.tallestList)
                        model: root.model
                        objectName: "searchList"
                        width: parent.width

                        delegate: T.CheckDelegate {
                            id: row

                            required property int index
                            required property var model

                            T.ToolTip.delay: 1000
                            T.ToolTip.text: nameLabel.text
                            T.ToolTip.visible: row.hovered && nameLabel.truncated
                            checked: row.model.checked === true
                            enabled: !root.readOnly
                            highlighted: root.highlightedIndex === index
                            width: root.width

                            contentItem: T.Label {
                                id: nameLabel
                                elide: Text.ElideRight
                                leftPadding: 10
                                maximumLineCount: 1
                                rightPadding: 33
                                text: row.model.name !== undefined ? row.model.name : ""
                                textFormat: Text.PlainText
                                verticalAlignment: Text.AlignVCenter
                            }

                            onToggled: {
                                if (row.model.checked !== checked)
                                    row.model.checked = checked;
                                root.toggled();
                            }
                        }
                        footer: Item {
                            height: emptyLabel.visible ? 55 : 25
                            width: list.width

                            T.BusyIndicator {
                                height: 25
                                // Lists that load nothing from the service have no isFetching.
                                running: root.model ? root.model.isFetching === true : false
                                visible: running
                                width: 25
                                x: 9
                            }
                            T.Label {
                                id: emptyLabel
                                color: searchField.placeholderTextColor
                                fontSizeMode: Text.HorizontalFit
                                horizontalAlignment: Text.AlignHCenter
                                objectName: "noMatchesLabel"
                                text: "No matches found"
                                textFormat: Text.PlainText
                                visible: root.model !== null && root.model !== undefined && !root.model.isFetching && list.count === 0
                                width: root.width - 10
                                wrapMode: Text.WordWrap
                                x: 5
                                y: 5
                            }
                            HyperLabel {
                                id: addNewLabel
                                horizontalAlignment: Text.AlignHCenter
                                objectName: "addNewLabel"
                                richText: "<a href=\"download\">Add New</a>"
                                visible: emptyLabel.visible && root.addNewAvailable
                                width: emptyLabel.width
                                x: 5
                                y: emptyLabel.y + emptyLabel.height + 5

                                onLinkActivated: root.addNew()
                            }
                        }

                        onContentHeightChanged: priv.tallestList = Math.max(priv.tallestList, contentHeight)
                    }
                }
                Connections {
                    function onTextChanged() {
                        if (searchField.text !== root.text)
                            searchField.text = root.text;
                    }

                    target: root
                }
            }
        }

        // The content is made before the pop-up is placed, and its list
        // grown to the rows already there, so that it opens at its size.
        onAboutToShow: {
            if (content.active)
                return;
            content.active = true;
            const list = content.item["list"];
            for (let pass = 0; pass < 20; ++pass) {
                const height = list.height;
                list.forceLayout();
                if (list.height === height)
                    break;
            }
        }
        onActiveFocusChanged: {
            if (!activeFocus && !root.activeFocus && visible)
                close();
        }
        onClosed: {
            searchTimer.stop();
            if (!root.model)
                return;
            root.model.sortCheckedToTop();
            if (root.model.searchText !== "") {
                root.text = "";
                root.model.searchText = "";
                root.runSearch();
            }
        }
        onOpened: {
            const parts = content.item;
            parts["field"].forceActiveFocus();
            parts["list"].positionViewAtBeginning();
        }
    }

    onCurrentIndexChanged: {
        if (currentIndex !== -1)
            currentIndex = -1;
    }

    // qmllint enable unqualified deferred-property-id
    onTextChanged: {
        if (model && model.searchText !== text)
            model.searchText = text;
    }

    Connections {
        function onDisplayTextChanged() {
            root.toggled();
        }
        function onIsFetchingChanged() {
            if (!root.model.isFetching && priv.searchPending)
                root.runSearch();
        }
        function onSearchTextChanged() {
            if (root.text !== root.model.searchText)
                root.text = root.model.searchText;
        }

        ignoreUnknownSignals: true
        target: root.model
    }
    QtObject {
        id: priv

        // A search was asked for while another was under way.
        property bool searchPending: false
        // The tallest the list has been: the pop-up never shrinks.
        property real tallestList: 0
    }
    Timer {
        id: searchTimer
        interval: Timing.ms(500)
        objectName: "searchTimer"

        onTriggered: root.runSearch()
    }
}
