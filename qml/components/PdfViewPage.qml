import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import QtQuick.Pdf
import ferrow.items
import ferrow.utils

// Shows one PDF document with its own toolbar: paging, zoom and fit, find
// with a match count, rotation, a sidebar of page thumbnails and the
// outline, the document's title, author and pages, and printing. Bytes that
// are no PDF (pictures) are turned into one first; a file that cannot be
// shown is reported and the document on show stays.
Page {
    id: root

    // The document on show. Each file gets one of its own from the keeper,
    // not from this view: it outlives the view, or the next file, while
    // pages may still be drawing from it on the image reader's thread
    // (loading the next file into the document on show would swap it under
    // a page that draws).
    readonly property PdfDocument document: d.document
    readonly property alias matchCount: matches.count
    property bool printButtonEnabled: PrintHelper.printEnabled
    readonly property alias rawData: helper.rawData
    property bool showPrintButton: false
    // Room left free at the right end of the tools (for a control of the
    // window that holds the view).
    property int toolsRightPadding: 0
    readonly property alias view: pdfView

    function loadData(data) {
        helper.viewPdf(data);
    }
    function loadFile(filePath) {
        helper.viewPdfFile(filePath);
    }
    function print() {
        if (root.printButtonEnabled && helper.hasDocument)
            PrintHelper.printFile(helper.rawData);
    }
    function zoomBy(factor) {
        pdfView.renderScale = Math.min(10, Math.max(0.1, pdfView.renderScale * factor));
    }

    implicitHeight: 600
    implicitWidth: 800

    Component.onDestruction: PdfDocumentKeeper.retire(d.document)

    header: T.ToolBar {
        // The tools wrap onto a second line where the view is narrower than
        // they are, rather than being cut at its edge.
        Flow {
            objectName: "toolsFlow"
            spacing: 4
            width: parent.width - root.toolsRightPadding

            T.ToolButton {
                checkable: true
                checked: sidebar.visible
                objectName: "sidebarButton"
                text: qsTr("Pages")

                onToggled: sidebar.visible = checked
            }
            T.ToolButton {
                enabled: pdfView.currentPage > 0
                text: "<"

                onClicked: pdfView.goToPage(pdfView.currentPage - 1)
            }
            T.SpinBox {
                id: pageBox
                editable: true
                from: 1
                objectName: "pageBox"
                to: Math.max(1, root.document.pageCount)
                value: pdfView.currentPage + 1
                width: 110

                onValueModified: pdfView.goToPage(value - 1)
            }
            T.Label {
                height: pageBox.height
                text: qsTr("of %1").arg(root.document.pageCount)
                textFormat: Text.PlainText
                verticalAlignment: Text.AlignVCenter
            }
            T.ToolButton {
                enabled: pdfView.currentPage < root.document.pageCount - 1
                text: ">"

                onClicked: pdfView.goToPage(pdfView.currentPage + 1)
            }
            T.ToolButton {
                text: "-"

                onClicked: root.zoomBy(1 / Math.sqrt(2))
            }
            T.Label {
                height: pageBox.height
                horizontalAlignment: Text.AlignHCenter
                objectName: "zoomLabel"
                text: Math.round(pdfView.renderScale * 100) + "%"
                textFormat: Text.PlainText
                verticalAlignment: Text.AlignVCenter
                width: 45
            }
            T.ToolButton {
                text: "+"

                onClicked: root.zoomBy(Math.sqrt(2))
            }
            T.ToolButton {
                text: qsTr("Fit width")

                onClicked: pdfView.scaleToWidth(pdfView.width, pdfView.height)
            }
            T.ToolButton {
                text: qsTr("Fit page")

                onClicked: pdfView.scaleToPage(pdfView.width, pdfView.height)
            }
            T.ToolButton {
                objectName: "rotateButton"
                text: qsTr("Rotate")

                onClicked: pdfView.pageRotation = (pdfView.pageRotation + 90) % 360
            }
            T.TextField {
                id: findField
                objectName: "findField"
                placeholderText: qsTr("Find in document")
                width: 160

                Keys.onReturnPressed: pdfView.searchForward()
            }
            T.Label {
                height: pageBox.height
                objectName: "matchLabel"
                text: findField.text === "" ? "" : (matches.count > 0 ? qsTr("%1 of %2").arg(pdfView.searchModel.currentResult + 1).arg(matches.count) : qsTr("No matches"))
                textFormat: Text.PlainText
                verticalAlignment: Text.AlignVCenter
            }
            T.ToolButton {
                enabled: matches.count > 0
                text: "\u2191"

                onClicked: pdfView.searchBack()
            }
            T.ToolButton {
                enabled: matches.count > 0
                text: "\u2193"

                onClicked: pdfView.searchForward()
            }
            T.ToolButton {
                objectName: "propertiesButton"
                text: qsTr("Properties")

                onClicked: properties.open()
            }
            T.ToolButton {
                enabled: root.printButtonEnabled && helper.hasDocument
                objectName: "printButton"
                text: qsTr("Print")
                visible: root.showPrintButton

                onClicked: root.print()
            }
        }
    }

    Shortcut {
        enabled: root.visible
        sequence: "Ctrl+F"

        onActivated: findField.forceActiveFocus()
    }
    Shortcut {
        enabled: root.visible
        sequences: ["Ctrl++", "Ctrl+="]

        onActivated: root.zoomBy(Math.sqrt(2))
    }
    Shortcut {
        enabled: root.visible
        sequence: "Ctrl+-"

        onActivated: root.zoomBy(1 / Math.sqrt(2))
    }
    Shortcut {
        enabled: root.visible
        sequence: "PgDown"

        onActivated: pdfView.goToPage(Math.min(pdfView.currentPage + 1, root.document.pageCount - 1))
    }
    Shortcut {
        enabled: root.visible
        sequence: "PgUp"

        onActivated: pdfView.goToPage(Math.max(pdfView.currentPage - 1, 0))
    }
    QtObject {
        id: d

        // (The keeper hands it over as a QObject.)
        // qmllint disable type
        property PdfDocument document: PdfDocumentKeeper.newDocument()
        // qmllint enable type

        // The file at url on show in a document of its own; the one shown
        // before goes back to the keeper. The first file takes the empty
        // document the view started with. The views follow the new document
        // before it loads, so that they take back the pages they had
        // queued from the old one and a password request reaches the page.
        function show(url) {
            const shown = d.document;
            if (String(shown.source) === "") {
                PdfDocumentKeeper.open(shown, url);
                return;
            }
            const next = PdfDocumentKeeper.newDocument();
            if (!next) {
                PdfDocumentKeeper.open(shown, url);
                return;
            }
            d.document = next;
            PdfDocumentKeeper.open(next, url);
            PdfDocumentKeeper.retire(shown);
        }
    }
    PdfViewHelper {
        id: helper
        onLoadFailed: notifier.showError(qsTr("The file is corrupted!"))
        // A failed document leaves the one on show.
        onRawDataChanged: {
            if (!helper.hasDocument)
                return;
            d.show(helper.fileUrl);
            if (helper.fromPicture)
                fitPicture.start();
        }
    }
    // A page made from a picture opens fitted, the picture whole, once its
    // document has loaded.
    Timer {
        id: fitPicture

        property int tries: 0

        interval: 20
        repeat: true

        onRunningChanged: if (running)
            tries = 0
        onTriggered: {
            if (root.document && root.document.status === PdfDocument.Ready) {
                stop();
                pdfView.scaleToPage(pdfView.width, pdfView.height);
            } else if (++tries > 250) {
                stop();
            }
        }
    }
    Timer {
        id: passwordAsk
        interval: 0

        onTriggered: {
            passwordField.text = "";
            passwordDialog.open();
        }
    }
    // Asked again after a wrong password, while the dialog is closing: it
    // opens once it has closed.
    Connections {
        function onPasswordRequired() {
            passwordAsk.restart();
        }

        target: root.document
    }
    // The matches of the find field, counted.
    Repeater {
        id: matches
        model: pdfView.searchModel

        delegate: Item {
        }
    }
    RowLayout {
        anchors.fill: parent
        spacing: 0

        ColumnLayout {
            id: sidebar
            Layout.fillHeight: true
            Layout.preferredWidth: 170
            objectName: "sidebar"
            spacing: 0
            visible: false

            T.TabBar {
                id: sidebarTabs
                Layout.fillWidth: true

                T.TabButton {
                    text: qsTr("Thumbnails")
                }
                T.TabButton {
                    text: qsTr("Outline")
                }
            }
            StackLayout {
                Layout.fillHeight: true
                Layout.fillWidth: true
                currentIndex: sidebarTabs.currentIndex

                ListView {
                    id: thumbnails
                    clip: true
                    model: root.document.pageCount
                    objectName: "thumbnails"
                    spacing: 6

                    // The rows reach the view by its ids.
                    // qmllint disable unqualified
                    delegate: Rectangle {
                        id: thumb

                        required property int index

                        border.color: pdfView.currentPage === thumb.index ? "#0D98DA" : "transparent"
                        border.width: 2
                        color: "transparent"
                        height: pageImage.height + 24
                        width: ListView.view.width

                        PdfPageImage {
                            id: pageImage
                            anchors.horizontalCenter: parent.horizontalCenter
                            currentFrame: thumb.index
                            document: root.document
                            fillMode: Image.PreserveAspectFit
                            sourceSize.width: 120
                            y: 4
                        }
                        T.Label {
                            anchors.bottom: parent.bottom
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: thumb.index + 1
                            textFormat: Text.PlainText
                        }
                        MouseArea {
                            anchors.fill: parent

                            onClicked: pdfView.goToPage(thumb.index)
                        }
                    }
                }
                // qmllint enable unqualified
                ListView {
                    id: outline
                    clip: true
                    objectName: "outline"

                    // qmllint disable unqualified
                    delegate: T.ItemDelegate {
                        id: entry

                        required property int level
                        required property int page
                        required property string title

                        leftPadding: 8 + entry.level * 12
                        text: entry.title
                        width: ListView.view.width

                        onClicked: pdfView.goToPage(entry.page)
                    }
                    // qmllint enable unqualified
                    model: PdfBookmarkModel {
                        document: root.document
                    }
                }
            }
        }
        PdfMultiPageView {
            id: pdfView
            Layout.fillHeight: true
            Layout.fillWidth: true
            document: root.document
            searchString: findField.text
        }
    }
    MessageNotifier {
        id: notifier
        objectName: "notifier"
    }
    T.Dialog {
        id: properties
        modal: true
        standardButtons: T.Dialog.Close
        title: qsTr("Document Properties")
        width: 320
        x: Math.round((root.width - width) / 2)
        y: Math.round((root.height - height) / 2)

        GridLayout {
            columns: 2

            T.Label {
                text: qsTr("Title:")
            }
            T.Label {
                objectName: "titleValue"
                text: root.document.title
                textFormat: Text.PlainText
            }
            T.Label {
                text: qsTr("Author:")
            }
            T.Label {
                text: root.document.author
                textFormat: Text.PlainText
            }
            T.Label {
                text: qsTr("Pages:")
            }
            T.Label {
                text: root.document.pageCount
                textFormat: Text.PlainText
            }
        }
    }
    T.Dialog {
        id: passwordDialog
        modal: true
        objectName: "passwordDialog"
        standardButtons: T.Dialog.Ok | T.Dialog.Cancel
        title: qsTr("Password")
        width: 320
        x: Math.round((root.width - width) / 2)
        y: Math.round((root.height - height) / 2)

        onAccepted: root.document.password = passwordField.text

        ColumnLayout {
            T.Label {
                text: qsTr("Enter the password to open this PDF file.")
            }
            T.TextField {
                id: passwordField
                Layout.fillWidth: true
                echoMode: TextInput.Password
                objectName: "passwordField"

                Keys.onReturnPressed: passwordDialog.accept()
            }
        }
    }
}
