import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.controllers
import ferrow.enums
import ferrow.models
import ferrow.utils
import ferrow.validators

// The loads the company's load-board accounts offer: the dispatcher picks an
// origin ZIP (and, if wanted, a destination), days, radii, the company and
// its accounts and an equipment type, searches, opens a load with its route,
// and books it from its row or from the load dialog. While a booking runs
// only a DAT booking's Cancel stays usable; once the booked load is an order,
// the order's window opens.
Page {
    id: page

    readonly property alias bSearch: bSearch
    readonly property alias buttonsTable: buttonsTable
    readonly property alias companyBox: companyBox
    readonly property alias controller: controller
    readonly property alias destinationRadius: destinationRadius
    readonly property alias destinationZip: destinationZip
    readonly property alias dialog: dialog
    readonly property alias eEquipmentType: eEquipmentType
    readonly property alias loadBoardsTable: loadBoardsTable
    readonly property alias notifier: notifier
    readonly property alias originRadius: originRadius
    readonly property alias originZip: originZip
    readonly property alias providers: providers
    readonly property bool searchEnabled: controller.originZip !== "" && controller.companyId !== 0 && originZip.validInput && (destinationZip.text === "" || destinationZip.validInput) && controller.providersModel.displayText !== "" && eEquipmentType.itemId !== "" && !controller.bookProcessing
    readonly property alias suggestionDialog: suggestionDialog

    function bookRow(row) {
        Tracker.customScreenTriggered(page.title, page.analyticsName, "loadboards_book");
        loadBoardsTable.selection.select(row);
        controller.book(loadBoardsTable.currentRow);
    }
    function runSearch() {
        Tracker.customScreenTriggered(page.title, page.analyticsName, "loadboards_search");
        controller.search();
    }
    // A typed ZIP left without a pick: when one of the suggestions carries
    // it, fill the place from that row (through `fill`) and keep the text.
    function takeTypedZip(suggestions, typed, fill) {
        const row = suggestions.indexOfZip(typed);
        if (row < 0)
            return false;
        fill(row);
        return true;
    }
    function tellZipDropped(typed) {
        notifier.showWarning(qsTr("\"%1\" is not a place of the list: type a ZIP or a city and choose it from the suggestions.").arg(typed));
    }
    function viewRow(row) {
        loadBoardsTable.selection.select(row);
        controller.view(loadBoardsTable.currentRow);
    }

    analyticsName: "Load Boards"
    enabled: !controller.processing
    minimumHeight: 600
    minimumWidth: 900
    preferredHeight: 800
    preferredWidth: 1200
    title: qsTr("Load Boards")

    LoadBoards {
        id: controller
        onError: errorString => notifier.showError(errorString)
        onMessage: messageString => notifier.showMessage(messageString)
        onOpenSuggestLocationDialog: {
            suggestionDialog.customerFieldVisible = controller.containsDatProvider();
            // Reset first, so that the dialog reacts at every opening.
            suggestionDialog.customerId = 0;
            suggestionDialog.customerName = "";
            suggestionDialog.customerId = controller.getCurrentCustomerId();
            suggestionDialog.customerName = controller.getCurrentCustomerName();
            suggestionDialog.open();
        }
        onProcessingChanged: {
            loadBoardsTable.stopBusyIndicatorAfterLoad = !controller.processing;
            if (controller.processing)
                loadBoardsTable.loadingStarted();
            else
                loadBoardsTable.loadingFinished();
        }
        onViewLoad: dialog.open()
        onViewOrder: orderId => {
            const window = WindowFactory.editViewWindow("orders", orderId);
            if (!window)
                return;
            window.page.parentAnalyticName = page.analyticsName;
            WindowFactory.showWindow(window);
        }
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 5
        spacing: 5

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 5
            spacing: 5

            T.GroupBox {
                Layout.fillWidth: true
                title: qsTr("Origin")

                GridLayout {
                    anchors.fill: parent
                    columns: 4

                    Label {
                        text: qsTr("Zip*")
                    }
                    DynamicSuggestionEditField {
                        id: originZip
                        Layout.fillWidth: true

                        // A typed ZIP that a suggestion carries is taken as if picked.
                        acceptTypedText: typed => page.takeTypedZip(controller.originSuggestionModel, typed, row => controller.fillOriginInfo(row))
                        clearOnFocusChanged: true
                        maximumLength: 50
                        minSearchTextLength: 3
                        model: controller.originSuggestionModel
                        objectName: "originZip"
                        text: controller.origin

                        validator: ZipCityStateValidator {
                        }

                        onInvalidSuggestionClicked: controller.clearOriginInfo()
                        onTextEdited: (text, index) => controller.fillOriginInfo(index)
                        onTypedTextDropped: typed => page.tellZipDropped(typed)
                        onUpdateSuggestion: text => {
                            if (!controller.processing)
                                controller.originSuggestionModel.fillSuggestion(text);
                        }
                    }
                    Label {
                        text: qsTr("Radius")
                    }
                    TextField {
                        id: originRadius
                        Layout.preferredWidth: 70
                        enabled: controller.originZip !== ""
                        objectName: "originRadius"
                        text: String(controller.originRadius)

                        validator: IntValidator {
                            bottom: 0
                            top: 9999
                        }

                        onTextChanged: {
                            if (acceptableInput && text !== "" && Number(text) !== controller.originRadius)
                                controller.originRadius = Number(text);
                        }
                    }
                    Label {
                        text: qsTr("From")
                    }
                    DateField {
                        Layout.fillWidth: true
                        bindingProperty: "originFrom"
                        bindingTarget: controller
                        objectName: "originFrom"
                    }
                    Label {
                        text: qsTr("To")
                    }
                    DateField {
                        Layout.fillWidth: true
                        bindingProperty: "originTo"
                        bindingTarget: controller
                        objectName: "originTo"
                    }
                }
            }
            T.GroupBox {
                Layout.fillWidth: true
                title: qsTr("Destination")

                GridLayout {
                    anchors.fill: parent
                    columns: 4

                    Label {
                        text: qsTr("Zip")
                    }
                    DynamicSuggestionEditField {
                        id: destinationZip
                        Layout.fillWidth: true
                        acceptTypedText: typed => page.takeTypedZip(controller.destinationSuggestionModel, typed, row => controller.fillDestinationInfo(row))
                        clearOnFocusChanged: true
                        maximumLength: 50
                        minSearchTextLength: 3
                        model: controller.destinationSuggestionModel
                        objectName: "destinationZip"
                        text: controller.destination

                        validator: ZipCityStateValidator {
                        }

                        onInvalidSuggestionClicked: controller.clearDestinationInfo()
                        onTextEdited: (text, index) => controller.fillDestinationInfo(index)
                        onTypedTextDropped: typed => page.tellZipDropped(typed)
                        onUpdateSuggestion: text => {
                            if (!controller.processing)
                                controller.destinationSuggestionModel.fillSuggestion(text);
                        }
                    }
                    Label {
                        text: qsTr("Radius")
                    }
                    TextField {
                        id: destinationRadius
                        Layout.preferredWidth: 70
                        enabled: controller.destinationZip !== ""
                        objectName: "destinationRadius"
                        text: String(controller.destinationRadius)

                        validator: IntValidator {
                            bottom: 0
                            top: 9999
                        }

                        onTextChanged: {
                            if (acceptableInput && text !== "" && Number(text) !== controller.destinationRadius)
                                controller.destinationRadius = Number(text);
                        }
                    }
                    Label {
                        text: qsTr("From")
                    }
                    DateField {
                        Layout.fillWidth: true
                        bindingProperty: "destinationFrom"
                        bindingTarget: controller
                        objectName: "destinationFrom"
                    }
                    Label {
                        text: qsTr("To")
                    }
                    DateField {
                        Layout.fillWidth: true
                        bindingProperty: "destinationTo"
                        bindingTarget: controller
                        objectName: "destinationTo"
                    }
                }
            }
            GridLayout {
                Layout.fillHeight: true
                Layout.fillWidth: true
                columns: 2

                Label {
                    text: qsTr("Company*")
                }
                ComboBox {
                    id: companyBox
                    Layout.fillWidth: true
                    bindingProperty: "companyId"
                    bindingTarget: controller
                    mandatory: true
                    model: controller.companyModel
                    objectName: "companyBox"

                    // The first company as soon as the companies arrive,
                    // once the box has taken its new rows.
                    onCountChanged: {
                        if (count > 0)
                            firstCompany.start();
                    }

                    Timer {
                        id: firstCompany
                        interval: 0

                        onTriggered: {
                            if (companyBox.count > 0 && controller.companyId === 0) {
                                companyBox.currentIndex = 0;
                                controller.companyId = Number(companyBox.valueAt(0));
                            }
                        }
                    }
                }
                Label {
                    text: qsTr("Load Boards*")
                }
                MultiComboBox {
                    id: providers
                    Layout.fillWidth: true
                    model: controller.providersModel
                    objectName: "providers"
                    // The ticked boards seldom fit the box: the pointer over it shows them all.
                    toolTipText: hovered ? displayText : ""
                }
                Label {
                    text: qsTr("Equipment Type*")
                }
                SuggestionEditField {
                    id: eEquipmentType
                    Layout.fillWidth: true
                    bindingProperty: "equipmentType"
                    bindingTarget: controller
                    expandEnabled: true
                    mandatory: true
                    objectName: "eEquipmentType"

                    model: SuggestionsListFilterModel {
                        model: controller.equipmentTypeModel
                        searchText: eEquipmentType.text
                    }
                }
                Button {
                    id: bSearch
                    Layout.alignment: Qt.AlignRight
                    Layout.columnSpan: 2
                    Layout.rowSpan: 2
                    color: ButtonColors.Green
                    enabled: page.searchEnabled
                    icon.name: "search"
                    objectName: "bSearch"
                    text: qsTr("Search")

                    onClicked: page.runSearch()
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            color: "#c3c3c3"
            implicitHeight: 1
        }
        TableViewControl {
            id: loadBoardsTable
            Layout.fillHeight: true
            Layout.fillWidth: true
            columnsEnabled: false
            columnsFilterEnable: false
            columnsParent: page
            contentTable.anchors.right: buttonsTable.left
            customAnalyticsAction: true
            exportFileName: qsTr("Load Boards List ") + Qt.formatDate(new Date(), "yyyy-MM-dd")
            headerTable.anchors.right: buttonsTable.left
            model: controller.loadBoardsModel
            objectName: "loadBoardsTable"
            pagerEnabled: true
            refreshEnabled: page.searchEnabled
            rowsHeight: 40
            showNoResultsPrompt: true
            verticalScrollBarPolicy: T.ScrollBar.AlwaysOff

            onCurrentRowChanged: buttonsTable.selection.select(currentRow)
            onError: errorString => notifier.showError(errorString)
            onLoadingFinished: buttonsTable.selection.select(currentRow)
            onNoResultsFound: html => notifier.showRichError(html)

            Connections {
                function onRefreshClicked() {
                    controller.search();
                }

                target: loadBoardsTable.pager
            }
            TableViewControl {
                id: buttonsTable
                anchors.right: parent.right
                anchors.top: parent.top
                columnsFilterEnable: false
                contentTable.flickableDirection: Flickable.VerticalFlick
                contentTable.syncDirection: Qt.Vertical
                contentTable.syncView: loadBoardsTable.contentTable.rows > 0 ? loadBoardsTable.contentTable : null
                customAnalyticsAction: true
                delegateEnabled: !controller.bookProcessing
                enabled: !controller.processing
                headerTable.enabled: false
                height: loadBoardsTable.contentTable.y + loadBoardsTable.contentTable.height
                horizontalScrollBarPolicy: T.ScrollBar.AlwaysOff
                implicitWidth: 180
                model: controller.buttonsModel
                objectName: "buttonsTable"
                pagerEnabled: false
                rowsHeight: loadBoardsTable.rowsHeight
                width: implicitWidth

                onBook: row => page.bookRow(row)
                onCancel: controller.cancelBooking()
                onLoadingFinished: buttonsTable.selection.select(loadBoardsTable.currentRow)
                onView: row => page.viewRow(row)
            }
        }
    }
    LoadBoardDialog {
        id: dialog
        model: controller.loadBoard

        onBookLoad: {
            controller.book(loadBoardsTable.currentRow);
            dialog.close();
        }
    }
    LoadBoardsSuggestedLocationsDialog {
        id: suggestionDialog
        model: controller.suggestLocationsModel

        onAccepted: {
            if (controller.currentProvider() === LoadBoardProvider.DAT && suggestionDialog.customerId !== 0)
                controller.setCurrentCustomerId(suggestionDialog.customerId);
            controller.saveOrder();
            suggestionDialog.close();
        }
    }
    MessageNotifier {
        id: notifier
        objectName: "notifier"
    }
}
