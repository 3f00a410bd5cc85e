import QtQuick
import QtQuick.Controls as T

// Chooses one entry of a list the program already holds (equipment types,
// late reasons, document types): typed text narrows the list, and only a
// picked row sets the value, the entry's id. Editing the text of a chosen
// entry drops the choice and starts the search again from nothing.
FocusScope {
    id: root

    property string bindingProperty: ""
    property QtObject bindingTarget: null
    property bool expandEnabled: false
    property bool highlightMandatory: false
    property bool isReadOnly: false
    property string itemId: ""
    property bool mandatory: false
    // A name that no chosen entry stands behind is drawn invalid, even in an
    // optional field.
    readonly property bool marked: highlightMandatory && itemId === "" && (mandatory || text !== "")
    property alias maximumLength: textField.maximumLength
    // A SuggestionsListFilterModel whose searchText the page binds to text.
    property var model: null
    property bool showExpandButton: true
    property alias text: textField.text
    // The inner field, for the pages and tests that reach into it.
    readonly property alias textField: textField

    signal popupOpened(bool opened, int newWidth, int newHeight)
    signal textEdited(string text)

    function openSuggestionList() {
        popup.open();
    }

    enabled: !isReadOnly
    implicitHeight: textField.implicitHeight
    implicitWidth: textField.implicitWidth

    onItemIdChanged: {
        textField.text = model ? model.getNameById(itemId) : "";
        mirror.write(itemId);
    }

    QtObject {
        id: d

        // The row the list button shows in the middle of the list, or -1.
        property int scrollTo: -1

        function followText() {
            if (popup.list.count > 0 && root.text !== "" && root.itemId === "")
                popup.open();
            else
                popup.close();
        }
        function pick(itemId, text) {
            root.itemId = itemId;
            textField.text = text;
            popup.close();
        }
    }
    Timer {
        id: textFollower
        interval: 0

        onTriggered: d.followText()
    }
    Timer {
        id: choiceDropper
        interval: 0

        onTriggered: root.itemId = ""
    }
    TwoWayBinding {
        id: mirror
        function read(value) {
            return value === undefined || value === null ? "" : String(value);
        }

        target: root
        property: "itemId"
        source: root.bindingTarget
        sourceProperty: root.bindingProperty
    }
    TextField {
        id: textField

        // True while the Down key hands the focus to the list: the field is
        // not being left.
        property bool movingIntoList: false

        anchors.fill: parent
        focus: true
        modelValidationPassed: !root.marked
        noUpper: true
        readOnly: !root.expandEnabled
        rightPadding: expandButton.width
        toolTipText: contentWidth > width - expandButton.width ? text : ""

        Keys.onDownPressed: event => {
            if (!popup.visible) {
                event.accepted = false;
                return;
            }
            movingIntoList = true;
            popup.list.forceActiveFocus();
            movingIntoList = false;
        }
        Keys.onEscapePressed: event => {
            if (popup.visible)
                popup.close();
            else
                event.accepted = false;
        }
        onActiveFocusChanged: {
            if (!activeFocus && !movingIntoList && (root.mandatory || text !== "") && !root.highlightMandatory)
                root.highlightMandatory = true;
        }
        onEditingFinished: {
            if (!popup.list.activeFocus && !movingIntoList)
                popup.close();
        }
        onTextChanged: {
            popup.list.currentIndex = -1;
            // Judged once the page's filter has followed the text.
            textFollower.restart();
            root.textEdited(text);
        }
        // Editing a chosen entry's name drops the choice, and its name goes
        // too, once the edit itself has been told.
        onTextEdited: {
            // A field that cannot be typed in keeps its choice.
            if (root.itemId !== "" && !readOnly)
                choiceDropper.restart();
        }
    }
    T.Button {
        id: expandButton
        anchors.right: parent.right
        flat: true
        // The text keeps the keyboard.
        focusPolicy: Qt.NoFocus
        height: textField.height
        icon.color: "transparent"
        icon.source: "qrc:/images/arrow_hover.png"
        objectName: "expandButton"
        padding: 0
        visible: root.expandEnabled && root.showExpandButton && root.enabled
        width: height

        background: Item {
        }

        onClicked: {
            if (!root.model)
                return;
            root.model.showAll = true;
            // Scrolled once the list has its size.
            d.scrollTo = root.model.getIndexById(root.itemId);
            popup.open();
        }
    }
    SuggestionPopup {
        id: popup
        field: root
        model: root.model

        onClosed: root.popupOpened(false, 0, 0)
        onOpened: {
            if (d.scrollTo !== -1)
                list.positionViewAtIndex(d.scrollTo, ListView.Center);
            d.scrollTo = -1;
            root.popupOpened(true, width, height + root.height);
        }
        onPicked: (row, itemId, text) => d.pick(itemId, text)
    }
}
