import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.models
import ferrow.utils

// The smart summary of a computed report: offered where the company has
// it switched on, asked of the service once per result, and shown in a
// pop-up rising from the button as Markdown (no raw HTML, no images; only
// web links open), with a busy sign while it is being made.
Button {
    id: root

    readonly property alias popup: popup
    property ReportsModel reportModel: null

    enabled: reportModel !== null && reportModel.progress < 0 && !reportModel.summarizing && reportModel.summaryEnabled
    // The text alone: the theme's badge, tinted as the button's icons are,
    // drew an empty box that read as a check box, and took the room the
    // Calculate button beside it needs for its text.
    display: T.AbstractButton.TextOnly
    icon.name: "ai"
    objectName: "smartSummaryButton"
    text: qsTr("Summary")
    visible: String(Config.getValue(Config.SmartReportEnabled)) === "1"

    // The pop-up shows the summary there is, or the wait for it; a summary
    // already there is not asked again.
    onClicked: {
        popup.open();
        reportModel.summarizeReport();
    }

    Connections {
        // Any failure of the report closes the pop-up; the page shows its text.
        function onError() {
            popup.close();
        }

        target: root.reportModel
    }
    Popup {
        id: popup

        readonly property int windowHeight: root.Window.window ? root.Window.window.height : 600
        readonly property int windowWidth: root.Window.window ? root.Window.window.width : 800

        closeButtonVisible: true
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
        height: Math.min(windowHeight / 2 + 20, Math.max(summaryText.implicitHeight + 30, 300))
        objectName: "summaryPopup"
        padding: 0
        width: Math.min(windowWidth / 2 + 20, Math.max(summaryText.implicitWidth, 300))
        // Rises from the button's lower edge.
        x: 5
        y: root.height - height - 5

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            T.Label {
                Layout.fillWidth: true
                Layout.preferredHeight: 30
                font.bold: true
                font.pixelSize: 12
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Smart Summary (Beta)")
                verticalAlignment: Text.AlignVCenter
            }
            T.ScrollView {
                id: scroll
                Layout.fillHeight: true
                Layout.fillWidth: true
                T.ScrollBar.horizontal.policy: T.ScrollBar.AlwaysOff
                clip: true
                contentWidth: availableWidth

                LabelCopyable {
                    id: summaryText

                    // Copy takes the Markdown as the service wrote it.
                    function getTextToCopy() {
                        return root.reportModel ? root.reportModel.smartSummary : "";
                    }

                    color: "black"
                    font.pixelSize: 12
                    objectName: "summaryText"
                    padding: 2
                    text: root.reportModel ? SafeMarkdown.sanitize(root.reportModel.smartSummary) : ""
                    textFormat: Text.MarkdownText
                    width: scroll.availableWidth
                    wrapMode: Text.Wrap

                    onLinkActivated: link => {
                        if (SafeMarkdown.isWebLink(link))
                            Qt.openUrlExternally(link);
                    }
                }
            }
        }
        T.BusyIndicator {
            anchors.centerIn: parent
            height: 100
            objectName: "summaryBusy"
            running: root.reportModel !== null && root.reportModel.summarizing
            visible: running
            width: 100
        }
    }
}
