import QtQuick
import QtQuick.Controls as T
import QtQuick.Controls.Imagine

// A web address with a button that opens it in the system's browser. Only
// an address the validator accepts is opened, with "http://" put in front
// when it has no scheme, so no other scheme ever reaches the system.
T.TextField {
    id: root

    property string bindingProperty: ""
    property QtObject bindingTarget: null
    property bool highlightMandatory: false
    property bool mandatory: false
    readonly property bool marked: highlightMandatory && ((mandatory && (text === "" || !acceptableInput)) || (text !== "" && !acceptableInput))

    function markVisited() {
        if (!highlightMandatory)
            highlightMandatory = true;
    }
    function openUrl() {
        const url = openableUrl();
        if (url !== "")
            Qt.openUrlExternally(url);
    }
    // The address the button opens, or "" when there is none to open.
    function openableUrl() {
        if (text === "" || !acceptableInput)
            return "";
        return /^https?:\/\//.test(text) ? text : "http://" + text;
    }

    autoScroll: false
    placeholderText: "http://"
    rightPadding: openButton.width
    selectByMouse: true

    validator: RegularExpressionValidator {
        regularExpression: /^((http|https):\/\/)?(www.)?(?!.*(http|https|www.))[a-zA-Z0-9_-]+(\.[a-zA-Z]+)+((\/)[\w#]+)*(\/\w+\?[a-zA-Z0-9_]+=\w+(&[a-zA-Z0-9_]+=\w+)*)?$/
    }

    Component.onCompleted: {
        const keptPath = Imagine.path;
        Imagine.path = Qt.binding(() => marked ? "qrc:/imagine-assets-mandatory" : keptPath);
    }
    onActiveFocusChanged: {
        if (!activeFocus)
            markVisited();
    }
    onCursorVisibleChanged: autoScroll = true
    onEditingFinished: markVisited()
    onTextChanged: {
        if (text.indexOf("\n") !== -1) {
            text = text.replace(/[\r]?\n/g, "");
            return;
        }
        mirror.write(text);
    }

    T.Button {
        id: openButton
        anchors.right: parent.right
        flat: true
        height: root.height
        visible: root.enabled
        width: root.height

        background: Item {
        }
        contentItem: Image {
            fillMode: Image.PreserveAspectFit
            horizontalAlignment: Image.AlignHCenter
            source: "qrc:/images/external-link.png"
            sourceSize.height: 20
            sourceSize.width: 20
            verticalAlignment: Image.AlignVCenter
        }

        onClicked: root.openUrl()
    }
    TextMenuArea {
        target: root
    }
    TwoWayBinding {
        id: mirror
        function read(value) {
            return value === undefined || value === null ? "" : String(value);
        }

        target: root
        property: "text"
        source: root.bindingTarget
        sourceProperty: root.bindingProperty
    }
}
