import QtQuick
import QtQuick.Controls as T
import ferrow.components

// One row of a suggestion list: the suggestion's text, wrapped and shrunk
// to the row, or "id: text" where the list shows ids.
T.ItemDelegate {
    id: row

    required property int index
    property bool isValid: true
    property string itemId: ""
    property bool showIds: false
    // Text.PlainText, or Text.StyledText for a list whose rows mark up text
    // they escaped.
    property int textFormat: Text.PlainText

    highlighted: ListView.isCurrentItem
    hoverEnabled: true
    width: ListView.view ? ListView.view.width : 0

    contentItem: Label {
        font.pixelSize: 12
        fontSizeMode: Text.VerticalFit
        text: row.showIds ? (row.text !== "" ? row.itemId + ": " + row.text : row.itemId) : row.text
        textFormat: row.textFormat
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
    }

    onHoveredChanged: ListView.view.currentIndex = index
}
