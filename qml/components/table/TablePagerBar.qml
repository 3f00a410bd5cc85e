import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.validators
import "PageSizes.js" as PageSizes

// The controls of a table's pager: search button, page size, page number
// and count, first/previous/refresh/next/last, and on the right the "Active"
// box, the columns button and the export button. It shows the state of its
// `host` and pages through it. The pagers of a record's tabs share one bar,
// which the shown tab's pager holds (SharedItem), so a tab shown for the
// first time makes none of its own.
RowLayout {
    id: bar

    // The pager that shows the bar now.
    required property TablePager host
    readonly property alias sizeBox: sizeBox

    anchors.fill: parent
    spacing: 5

    // The box shows the row its pager keeps, whichever pager that is.
    onHostChanged: sizeBox.currentIndex = bar.host.sizeIndex

    Connections {
        function onSizeIndexChanged() {
            sizeBox.currentIndex = bar.host.sizeIndex;
        }

        target: bar.host
    }

    PagerButton {
        id: searchButton
        icon.color: bar.host.isSearchSet ? "#1d97d4" : "#ffffff"
        icon.name: "search"
        objectName: "searchButton"
        visible: bar.host.searchEnabled

        onClicked: bar.host.filterClicked()
    }
    RowLayout {
        spacing: 10

        ComboBox {
            id: sizeBox
            Layout.preferredWidth: 90
            model: PageSizes.sizes
            objectName: "sizeBox"

            Component.onCompleted: currentIndex = bar.host.sizeIndex
            onActivated: index => bar.host.setPageLimit(PageSizes.sizes[index])
        }
        Label {
            font.pixelSize: 14
            text: qsTr("Page") + " "
            visible: bar.host.width > 670
        }
        TextField {
            id: pageField
            Layout.maximumWidth: 60
            objectName: "pageField"
            text: String(bar.host.currentPage)

            validator: IntValidator {
                bottom: 1
                top: Math.max(1, bar.host.totalPages)
            }

            onEditingFinished: {
                const page = parseInt(text);
                bar.host.goToPage(isNaN(page) || page === 0 ? 1 : page);
                text = Qt.binding(() => String(bar.host.currentPage));
            }
        }
        Label {
            id: countLabel
            Layout.maximumWidth: 150
            font.pixelSize: 14
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            objectName: "countLabel"
            text: qsTr(" of ") + (bar.host.hasCountLimited ? qsTr("many") : String(bar.host.totalPages)) + (bar.host.width > 780 ? " (" + (bar.host.hasCountLimited ? "10000+" : String(bar.host.table ? bar.host.table.count : 0)) + qsTr(" items)") : "")
        }
        RowLayout {
            spacing: 5

            PagerButton {
                icon.name: "first"
                objectName: "firstPageButton"
                visible: bar.host.width > 540

                onClicked: bar.host.goToFirstPage()
            }
            PagerButton {
                icon.name: "previous"
                objectName: "previousPageButton"

                onClicked: bar.host.goToPrevPage()
            }
            PagerButton {
                enabled: bar.host.refreshEnabled
                icon.name: "refresh"
                objectName: "refreshButton"

                onClicked: {
                    if (bar.host.table)
                        bar.host.table.load();
                    bar.host.refreshClicked();
                }
            }
            PagerButton {
                icon.name: "next"
                objectName: "nextPageButton"

                onClicked: bar.host.goToNextPage()
            }
            PagerButton {
                enabled: !bar.host.hasCountLimited
                icon.name: "last"
                objectName: "lastButton"
                visible: bar.host.width > 540

                onClicked: bar.host.goToLastPage()
            }
            T.BusyIndicator {
                Layout.preferredHeight: 30
                Layout.preferredWidth: 32
                running: bar.host.loading
            }
        }
    }
    Item {
        Layout.fillWidth: true
    }
    // The "Active" box, made for a list that has that filter.
    Loader {
        Layout.preferredWidth: bar.host.width > 820 ? 70 : 20
        active: bar.host.activeOnlyFilter
        visible: bar.host.activeOnlyFilter

        // The box reaches the ids of this file.
        // qmllint disable unqualified
        sourceComponent: CheckBox {
            checked: bar.host.model ? bar.host.model.activeOnly === true : false
            text: bar.host.width > 820 ? qsTr("Active") : ""

            onClicked: {
                bar.host.model.activeOnly = checked;
                if (bar.host.table)
                    bar.host.table.load();
            }
        }
        // qmllint enable unqualified
    }
    Button {
        icon.name: "columns"
        implicitWidth: 40
        objectName: "columnsButton"
        toolTipText: qsTr("Visible Columns")
        visible: bar.host.columnsEnabled && bar.host.width > 630

        onClicked: bar.host.table.openColumnsDialog()
    }
    Button {
        id: exportButton
        icon.name: "export"
        implicitWidth: 40
        objectName: "exportButton"
        toolTipText: qsTr("Export")
        visible: bar.host.exportEnabled && bar.host.width > 630

        onClicked: {
            if (bar.host.useHttpExport && !bar.host.showExportMenu) {
                bar.host.openExportDialog();
                return;
            }
            bar.host.openExportMenu(exportButton);
        }
    }
}
