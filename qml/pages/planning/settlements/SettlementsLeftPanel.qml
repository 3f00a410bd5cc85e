import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.components.dialogs
import ferrow.enums
import ferrow.models
import ferrow.utils
import ferrow.validators
import qml
import ferrow.dialogs

// The left side of a pay run: the payee kind, the cutoff and settlement
// dates, the sending, the settlement company, the payees with their
// approval marks, the totals, and the approve, process, preview and
// refresh actions. The list model of the shown kind does the work; the
// panel copies the values on screen into each kind's list it shows.
Rectangle {
    id: root

    readonly property alias addButton: addButton
    readonly property alias companyBox: companyBox
    required property SettlementsPageMediator controller
    readonly property alias cutoffField: cutoffField
    readonly property alias d: d
    readonly property alias exportButton: exportButton
    readonly property alias fileDialog: fileDialog
    readonly property alias listMenu: listMenu
    readonly property alias listMenuButton: listMenuButton
    readonly property alias mainButton: mainButton
    required property var openEditView
    readonly property alias payeeList: payeeList
    readonly property bool processing: progressDialog.visible
    readonly property alias progressDialog: progressDialog
    readonly property alias refreshButton: refreshButton
    readonly property alias saveOrderFileMenu: saveOrderFileMenu
    readonly property alias scheduleSendItem: scheduleSendItem
    readonly property alias searchField: searchField
    readonly property alias settlementDateField: settlementDateField
    readonly property alias shortcuts: shortcuts
    readonly property string textColor: "#FEFEFE"
    readonly property alias totalsGrid: totalsGrid
    readonly property alias typeBox: typeBox
    readonly property alias warningDialog: warningDialog

    // A run stored settlements: which, whose, and their totals.
    signal posted(string message)

    // Ends a run the user gives up on; the list stops after the payee in
    // hand and removes a sending job the run made.
    function cancelRun() {
        progressDialog.close();
        if (d.listModel)
            d.listModel.cancel();
    }
    // Writes the preview of the selected payee's settlement to the file.
    function exportTo(fileUrl, owner) {
        const model = d.itemModel;
        if (!model)
            return;
        if (d.selectedSettlementType === SettlementType.DriverSettlement)
            model.exportToFile(fileUrl, owner);
        else
            model.exportToFile(fileUrl);
    }

    color: "#374486"

    QtObject {
        id: d

        property bool accepted: false
        readonly property bool allowProcessing: itemModel !== null && itemModel.progressValue >= itemModel.progressMaximum
        readonly property bool bottomEnabled: itemModel !== null && allowProcessing && companyBox.currentIndex >= 0 && datesValid
        // A cleared or unreadable date would show nothing while the list
        // kept its old one: the bottom row waits for two valid dates.
        readonly property bool datesValid: cutoffField.text !== "" && cutoffField.acceptableInput && settlementDateField.text !== "" && settlementDateField.acceptableInput
        readonly property var itemModel: root.controller.selectedItemModel
        readonly property var listModel: root.controller.selectedListModel
        readonly property int selectedSettlementType: root.controller.settlementType
        readonly property bool withTotals: listModel !== null && listModel.total !== undefined

        // The values on screen go to the list now shown.
        function applyScreenValues() {
            if (!listModel)
                return;
            if (!isNaN(cutoffField.date.getTime()))
                listModel.cutoffDate = cutoffField.date;
            if (!isNaN(settlementDateField.date.getTime()))
                listModel.settlementDate = settlementDateField.date;
            listModel.invoicingCompanyId = companyBox.currentIndex >= 0 ? String(companyBox.actualValue ?? "") : "";
        }
        function call(name) {
            if (listModel && typeof listModel[name] === "function")
                listModel[name]();
        }
        // Makes the row current and its payee's preparation fresh.
        function selectRow(row) {
            if (!listModel || row < 0 || row >= filter.rowCount()) {
                root.controller.selectedItemModel = null;
                return;
            }
            const id = String(filter.data(filter.index(row, 0), ListMenuItemsModel.IdRole));
            root.controller.selectedItemId = id;
            accepted = filter.data(filter.index(row, 0), ListMenuItemsModel.CheckedRole) === true;
            root.controller.reloadItemModel(id);
            root.controller.selectedItemModel = listModel.itemModel(id);
            if (itemModel)
                itemModel.select();
        }
        // A row that became current without an index change (the current
        // payee removed, the next one moved up into its place) loads its
        // own tables too.
        function followCurrentRow() {
            const row = payeeList.currentIndex;
            if (!listModel || row < 0 || row >= filter.rowCount())
                return;
            const id = String(filter.data(filter.index(row, 0), ListMenuItemsModel.IdRole));
            if (id !== String(root.controller.selectedItemId) || root.controller.selectedItemModel === null)
                selectRow(row);
        }
        // The payee of the row on show, when its tables are the ones shown;
        // "" otherwise.
        function shownPayeeId() {
            const row = payeeList.currentIndex;
            if (!listModel || row < 0 || row >= filter.rowCount())
                return "";
            const id = String(filter.data(filter.index(row, 0), ListMenuItemsModel.IdRole));
            return id === String(root.controller.selectedItemId) ? id : "";
        }
        function startRun(id) {
            progressDialog.open();
            if (id === undefined)
                listModel.process();
            else
                listModel.process(id);
        }
    }
    Timer {
        id: followTimer
        interval: 0

        onTriggered: d.followCurrentRow()
    }
    SettlementsListFilterModel {
        id: filter
        model: d.listModel
        searchText: searchField.text
    }
    InvoicingCompanyListModel {
        id: companies
        onModelReset: {
            companyBox.currentIndex = rowCount() > 0 ? 0 : -1;
            d.applyScreenValues();
        }
    }
    Connections {
        function onSelectedListModelChanged() {
            d.applyScreenValues();
            payeeList.currentIndex = -1;
            payeeList.currentIndex = filter.rowCount() > 0 ? 0 : -1;
            if (payeeList.currentIndex < 0)
                root.controller.selectedItemModel = null;
        }

        target: root.controller
    }
    Connections {
        // The list names the row of its own that is to be current; under a
        // search the shown rows are fewer and counted otherwise. A payee the
        // search hides (one that took the place of a payee gone) leaves the
        // first shown row current.
        function onChangeCurrentIndex(index) {
            const row = filter.shownRow(index);
            payeeList.currentIndex = row >= 0 ? row : (filter.rowCount() > 0 ? 0 : -1);
            if (payeeList.currentIndex < 0)
                root.controller.selectedItemModel = null;
        }
        function onDataChanged() {
            if (payeeList.currentIndex >= 0)
                d.accepted = filter.data(filter.index(payeeList.currentIndex, 0), ListMenuItemsModel.CheckedRole) === true;
        }
        function onError(errorString) {
            progressDialog.close();
            root.controller.showError(errorString);
        }
        function onFilterChanged() {
            if (d.itemModel)
                d.itemModel.select();
        }
        function onFinished() {
            if (d.itemModel)
                d.itemModel.select();
            progressDialog.close();
            const stored = d.listModel.postedText ? d.listModel.postedText() : "";
            if (stored !== "")
                root.posted(stored);
            const errors = d.listModel.errorText();
            if (errors !== "") {
                warningDialog.detailedText = errors;
                warningDialog.open();
            }
        }
        function onModelReset() {
            payeeList.currentIndex = -1;
            payeeList.currentIndex = filter.rowCount() > 0 ? 0 : -1;
            if (payeeList.currentIndex < 0)
                root.controller.selectedItemModel = null;
        }

        target: d.listModel
    }
    Connections {
        function onRowsInserted() {
            if (payeeList.currentIndex < 0 && filter.rowCount() > 0)
                payeeList.currentIndex = 0;
        }
        function onRowsRemoved() {
            if (filter.rowCount() === 0) {
                payeeList.currentIndex = -1;
                root.controller.selectedItemModel = null;
            } else {
                // The list moves its current index after this handler.
                followTimer.restart();
            }
        }

        target: filter
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 5

        ComboBox {
            id: typeBox
            Layout.fillWidth: true
            enabled: !root.processing
            model: root.controller.typeModel
            objectName: "typeBox"

            onActualValueChanged: {
                if (actualValue !== undefined && Number(actualValue) !== Number(root.controller.settlementType))
                    root.controller.settlementType = Number(actualValue);
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 5

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                Label {
                    color: root.textColor
                    font.pixelSize: 12
                    text: qsTr("Cutoff Date*")
                }
                DateField {
                    id: cutoffField
                    Layout.fillWidth: true
                    date: DateHelper.currentServerDate()
                    highlightMandatory: true
                    mandatory: true
                    objectName: "cutoffField"
                    type: DateTimeValidator.Date

                    onDateChanged: {
                        if (d.listModel && !isNaN(date.getTime()))
                            d.listModel.cutoffDate = date;
                    }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                Label {
                    color: root.textColor
                    font.pixelSize: 12
                    text: qsTr("Settlement Date*")
                }
                DateField {
                    id: settlementDateField
                    Layout.fillWidth: true
                    date: DateHelper.currentServerDate()
                    highlightMandatory: true
                    mandatory: true
                    objectName: "settlementDateField"
                    type: DateTimeValidator.Date

                    onDateChanged: {
                        if (d.listModel && !isNaN(date.getTime()))
                            d.listModel.settlementDate = date;
                    }
                }
            }
        }
        ScheduleSendItem {
            id: scheduleSendItem
            Layout.fillWidth: true
            contentItemColor: root.textColor
            model: d.listModel ? d.listModel.scheduledSendModel : null
            objectName: "scheduleSendItem"
            sendName: qsTr("Send Settlements")
        }
        Label {
            color: root.textColor
            font.pixelSize: 12
            text: qsTr("Settlement Company")
        }
        ComboBox {
            id: companyBox
            Layout.fillWidth: true
            model: companies
            objectName: "companyBox"

            onActualValueChanged: {
                if (d.listModel)
                    d.listModel.invoicingCompanyId = currentIndex >= 0 ? String(actualValue ?? "") : "";
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 5
            Layout.topMargin: 10
            spacing: 5

            Button {
                id: addButton
                enabled: companyBox.currentIndex >= 0 && !root.processing
                highlighted: true
                icon.name: "add"
                objectName: "addButton"

                onClicked: shortcuts.open(d.selectedSettlementType, d.listModel)
            }
            Label {
                Layout.fillWidth: true
                color: "#0D98DA"
                font.bold: true
                font.pixelSize: 14
                horizontalAlignment: Text.AlignHCenter
                objectName: "headerLabel"
                text: root.controller.headerText
            }
            Button {
                id: listMenuButton
                enabled: searchField.text === ""
                icon.name: "drawer"
                objectName: "listMenuButton"

                onClicked: listMenu.popup()
            }
        }
        TextField {
            id: searchField
            Layout.fillWidth: true
            enabled: filter.rowCount() > 0 || text !== "" || payeeList.count > 0
            objectName: "searchField"
            placeholderText: qsTr("Search...")

            Keys.onDownPressed: {
                payeeList.incrementCurrentIndex();
                payeeList.forceActiveFocus();
            }
        }
        T.ScrollView {
            Layout.fillHeight: true
            Layout.fillWidth: true
            T.ScrollBar.horizontal.policy: T.ScrollBar.AlwaysOff

            background: Rectangle {
                color: "#374486"
            }

            ListView {
                id: payeeList
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                focus: true
                keyNavigationEnabled: true
                model: filter
                objectName: "payeeList"

                // qmllint disable unqualified
                delegate: ListMenuItemDelegate {
                    required property int index
                    required property var model

                    backgroundColor: "#374486"
                    checkable: true
                    checked: model.checked === true
                    deleteFeature: true
                    extraText: model.extraText ?? ""
                    height: 50
                    highlighted: ListView.isCurrentItem
                    objectName: "payeeRow"
                    text: model.text ?? ""
                    width: ListView.view ? ListView.view.width : 0

                    onClicked: {
                        payeeList.currentIndex = index;
                        payeeList.forceActiveFocus();
                    }
                    onDeleteClicked: {
                        const list = d.listModel;
                        const row = filter.originalIndex(index);
                        if (!list || row < 0)
                            return;
                        const approved = model.checked === true;
                        if (typeof list.removeFromPaycheckMap === "function")
                            list.removeFromPaycheckMap(row);
                        list.remove(row);
                        if (approved && typeof list.calcTotal === "function")
                            list.calcTotal();
                    }
                    onDoubleClicked: {
                        const names = ["drivers", "carriers", "users"];
                        root.openEditView(names[d.selectedSettlementType] ?? "drivers", String(model.itemId));
                    }
                    onToggled: {
                        if (model.checked === true)
                            d.listModel.uncheck(String(model.itemId));
                        else
                            d.listModel.check(String(model.itemId));
                    }
                }

                // qmllint enable unqualified
                onCountChanged: {
                    if (count > 0 && currentIndex < 0)
                        currentIndex = 0;
                    if (count > 0 && searchField.text !== "" && !searchField.activeFocus && !activeFocus)
                        searchField.forceActiveFocus();
                }
                onCurrentIndexChanged: d.selectRow(currentIndex)
            }
        }
        GridLayout {
            id: totalsGrid
            Layout.fillWidth: true
            columnSpacing: 10
            columns: 2

            Label {
                color: root.textColor
                font.pixelSize: 12
                text: qsTr("Total Amount:")
                visible: totalLabel.visible
            }
            Label {
                id: totalLabel
                Layout.fillWidth: true
                color: root.textColor
                font.pixelSize: 12
                objectName: "totalAmount"
                text: d.withTotals ? d.listModel.total : ""
                visible: d.withTotals && MoneyConverter.string2Money(text) !== 0
            }
            Label {
                color: root.textColor
                font.pixelSize: 12
                text: root.controller.totalLabel
                visible: countLabel.visible
            }
            Label {
                id: countLabel
                Layout.fillWidth: true
                color: root.textColor
                font.pixelSize: 12
                objectName: "approvedCount"
                text: d.withTotals ? String(d.listModel.checkedItems) : ""
                visible: d.withTotals && Number(d.listModel.checkedItems) !== 0
            }
        }
        RowLayout {
            Layout.fillWidth: true
            enabled: d.bottomEnabled
            objectName: "bottomRow"
            spacing: 5

            ButtonWithToolTip {
                id: mainButton
                Layout.fillWidth: true
                buttonWidth: width
                highlighted: true
                objectName: "mainButton"
                text: d.accepted ? qsTr("Process") : qsTr("Approve")
                toolTipText: d.accepted ? qsTr("Process - generate settlement") : qsTr("Approve - ready to be submitted")

                // It acts on the payee whose row and tables are on show.
                onButtonClicked: {
                    const id = d.shownPayeeId();
                    if (id === "")
                        return;
                    if (d.accepted)
                        d.startRun(id);
                    else
                        d.listModel.check(id);
                }
            }
            Button {
                id: exportButton
                Layout.preferredHeight: 30
                Layout.preferredWidth: 40
                icon.name: "export"
                objectName: "exportButton"
                toolTipText: qsTr("Download settlement without ID as a file for preview. It can be generated even total is 0 or negative.")

                onClicked: {
                    if (d.itemModel && d.itemModel.count > 1) {
                        saveOrderFileMenu.popup();
                    } else {
                        fileDialog.owner = false;
                        fileDialog.open();
                    }
                }
            }
            Button {
                id: refreshButton
                Layout.preferredHeight: 30
                Layout.preferredWidth: 40
                enabled: d.listModel !== null && d.listModel.refreshEnabled && d.itemModel !== null && d.itemModel.refreshEnabled
                icon.name: "refresh"
                objectName: "refreshButton"

                onClicked: {
                    d.listModel.refresh(filter.originalIndex(payeeList.currentIndex));
                    d.call("calcTotal");
                }
            }
        }
    }
    T.Menu {
        id: listMenu
        T.MenuItem {
            enabled: filter.rowCount() > 0 || payeeList.count > 0
            objectName: "approveAll"
            text: qsTr("Approve All")

            onTriggered: d.listModel.checkAll()
        }
        T.MenuItem {
            enabled: payeeList.count > 0
            objectName: "disapproveAll"
            text: qsTr("Disapprove All")

            onTriggered: d.listModel.uncheckAll()
        }
        T.MenuSeparator {
        }
        T.MenuItem {
            enabled: payeeList.count > 0 && d.datesValid && companyBox.currentIndex >= 0
            objectName: "processAll"
            text: qsTr("Process All")

            onTriggered: d.startRun()
        }
    }
    T.Menu {
        id: saveOrderFileMenu
        T.MenuItem {
            icon.name: "export"
            objectName: "driverSettlement"
            text: qsTr("Driver Settlement")

            onTriggered: {
                fileDialog.owner = false;
                fileDialog.open();
            }
        }
        T.MenuItem {
            icon.name: "export"
            objectName: "ownerSettlement"
            text: qsTr("Owner Settlement")

            onTriggered: {
                fileDialog.owner = true;
                fileDialog.open();
            }
        }
    }
    FileSaveDialog {
        id: fileDialog

        property bool owner: false

        fileName: "Settlement"
        folder: FileHelper.homeFolder()
        nameFilters: [qsTr("PDF Files (*.pdf)")]
        title: qsTr("Export to file")

        onAccepted: root.exportTo(fileUrl, owner)
    }
    ProgressDialog {
        id: progressDialog
        from: 0
        title: qsTr("Processing...")
        to: d.listModel ? d.listModel.progressMaximum : 0
        value: d.listModel ? d.listModel.progressValue : 0

        // Cancel: the run stops after the payee in hand; the first payee
        // then comes back with a fresh preparation.
        onRejected: {
            if (d.listModel)
                d.listModel.cancel();
            payeeList.currentIndex = -1;
            payeeList.currentIndex = filter.rowCount() > 0 ? 0 : -1;
        }
    }
    MessageDialog {
        id: warningDialog
        title: qsTr("Finished with errors")
    }
    SettlementsShortcutsMenu {
        id: shortcuts
    }
}
