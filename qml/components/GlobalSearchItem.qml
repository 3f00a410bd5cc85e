import QtQuick
import QtQuick.Controls as T
import ferrow.models
import ferrow.utils

// The search box of the main page's menu bar. Typing searches every kind of
// record 500 ms after the last key (never two searches at once); the hits
// drop down under the bar and the chosen one opens in its record window.
// Short texts search only when they are a record id.
Item {
    id: root
    function activateCurrent() {
        // qmllint disable
        const row = resultList.currentItem;
        if (row)
            row.activate();
    // qmllint enable
    }
    // Opens the record of a hit; the "no result" row has neither id nor table.
    function open(itemId, table) {
        if (itemId === "" || itemId === "0" || table === "")
            return;
        resultPopup.close();
        // qmllint disable unqualified
        const factory = WindowFactory;
        // qmllint enable unqualified
        factory.openEditView(table, itemId);
    }

    // Whether a text starts a search: long enough, or a non-zero whole number.
    function qualifies(text) {
        if (text.length >= searchModel.minSearchTextLength)
            return true;
        return /^[0-9]+$/.test(text) && Number(text) !== 0;
    }

    TextField {
        id: searchField
        anchors.fill: parent
        color: "white"
        leftPadding: 12
        objectName: "searchField"
        placeholderText: qsTr("Search")
        placeholderTextColor: "#7982ae"
        rightPadding: 12 + height

        background: Rectangle {
            color: "#556098"
            implicitHeight: root.height
            implicitWidth: root.width - 10
        }
        validator: RegularExpressionValidator {
            regularExpression: /^\S+(?: \S+)*$/
        }

        Keys.onDownPressed: event => {
            if (resultPopup.opened) {
                resultList.forceActiveFocus(Qt.TabFocusReason);
                event.accepted = true;
            } else {
                event.accepted = false;
            }
        }
        onActiveFocusChanged: {
            if (!activeFocus && focusReason !== Qt.PopupFocusReason)
                Tracker.customScreenTriggered("Dashboard", "Dashboard", "search");
        }
        onTextEdited: {
            const tooShort = text.length < searchModel.minSearchTextLength && !(parseInt(text) > 0);
            if (!tooShort) {
                searchTimer.restart();
                return;
            }
            searchTimer.stop();
            if (searchModel.rowCount() > 0)
                searchModel.clear();
            else if (resultPopup.opened)
                resultPopup.close();
        }
    }
    // The magnifier at the right end: an icon-only button that takes no clicks.
    T.ToolButton {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        enabled: false
        height: parent.height
        icon.color: "#7982ae"
        icon.source: "qrc:/images/search.png"
        objectName: "searchIcon"
        padding: 0
        width: height

        background: Item {
        }
    }
    Timer {
        id: searchTimer
        interval: Timing.ms(500)
        objectName: "searchTimer"

        onTriggered: {
            if (searchModel.processing)
                restart();
            else if (root.qualifies(searchField.text))
                searchModel.search(searchField.text);
        }
    }
    GlobalSearchModel {
        id: searchModel
        objectName: "searchModel"

        onModelReset: {
            if (rowCount() === 0 || searchField.text === "")
                resultPopup.close();
            else if (!resultPopup.opened)
                resultPopup.open();
        }
    }
    Popup {
        id: resultPopup
        bottomPadding: 1
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
        height: Math.min(resultList.contentHeight + 2, 400)
        leftPadding: 0
        objectName: "resultPopup"
        parent: root.parent
        rightPadding: 0
        topPadding: 1
        width: parent ? parent.width / 2 - 2 : 0
        x: width
        y: parent ? parent.height : 0

        onClosed: {
            if (resultList.activeFocus)
                searchField.forceActiveFocus(Qt.PopupFocusReason);
        }

        ListView {
            id: resultList
            anchors.fill: parent
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            focus: true
            model: searchModel
            objectName: "resultList"

            T.ScrollBar.vertical: T.ScrollBar {
            }

            // qmllint disable unqualified
            delegate: T.ItemDelegate {
                id: row

                required property int index
                required property var model

                function activate() {
                    root.open(String(model.itemId || ""), String(model.table || ""));
                }

                highlighted: ListView.isCurrentItem
                hoverEnabled: true
                width: ListView.view.width

                contentItem: Text {
                    font.pixelSize: 12
                    fontSizeMode: Text.VerticalFit
                    text: row.model.text
                    textFormat: Text.PlainText
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                }

                onClicked: activate()
                onHoveredChanged: {
                    if (hovered && !searchModel.processing)
                        resultList.currentIndex = index;
                }
            }

            // qmllint enable unqualified
            Keys.onEnterPressed: root.activateCurrent()
            Keys.onEscapePressed: {
                searchField.forceActiveFocus(Qt.PopupFocusReason);
                resultPopup.close();
            }
            Keys.onReturnPressed: root.activateCurrent()
            onActiveFocusChanged: {
                if (activeFocus)
                    currentIndex = 0;
                else if (!searchField.activeFocus && resultPopup.opened)
                    searchField.forceActiveFocus(Qt.PopupFocusReason);
            }
        }
    }
}
