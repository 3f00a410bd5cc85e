import QtQuick
import QtQuick.Controls as T
import ferrow.components
import ferrow.items
import ferrow.models
import ferrow.utils

// The field with which a form names a record of another table: the user
// types part of its name or number and picks it from the suggestions that
// drop down after a pause, or from the list that the search button opens
// above the field. The lookups are the helper's; this item owns the timing,
// both pop-ups, keys and focus, the missing-value look, the binding of the
// chosen id to the page's model and the filter line of search dialogs. The
// pop-ups and the search button's tool tip are made on their first use (the
// first typed text or suggestions, the first opening of the list, the
// pointer first over the button): a form of many search fields carries none
// it never shows.
FocusScope {
    id: root

    property alias acceptableInput: textField.acceptableInput
    property bool addButtonVisible: true
    property string bindingProperty: ""
    property QtObject bindingTarget: null
    property alias contentWidth: textField.contentWidth
    property int defaultFilter: -1
    property string filter: ""
    property alias font: textField.font
    required property SearchTextFieldHelper helper
    property alias highlightMandatory: textField.highlightMandatory
    readonly property alias hovered: textField.hovered
    property bool isPopupOpened: false
    property alias isReadOnly: textField.isReadOnly
    property alias leftPadding: textField.leftPadding
    property bool mandatory: false
    // The missing-value look: a forced mark, or, once the user has been
    // through the field, a mandatory field without a record or a text the
    // validator refuses.
    readonly property bool marked: !modelValidationPassed || (highlightMandatory && ((mandatory && !helper.isValidItemId) || (validator !== null && text !== "" && !acceptableInput)))
    property alias maximumLength: textField.maximumLength
    property string messageForEmptyResult: ""
    property bool modelValidationPassed: true
    property alias noUpper: textField.noUpper
    property bool openPopupOutsideComponent: false
    property string parentAnalyticName: ""
    property alias placeholderText: textField.placeholderText
    property alias readOnly: textField.readOnly
    property alias rightPadding: textField.rightPadding
    property bool searchById: false
    property string searchName: ""
    // The list of the table pop-up, made from the helper's table when the
    // pop-up first opens (or a page asks for it: `ensureTableModel()`).
    property var tableModel: null
    property alias text: textField.text
    readonly property alias textActiveFocus: textField.activeFocus
    // The inner field, for the pages and tests that reach into it.
    readonly property alias textField: textField
    property alias toolTipText: textField.toolTipText
    property alias validator: textField.validator

    signal accepted
    signal changed
    signal editingFinished
    signal error(string error)
    signal fieldValuesChanged
    signal itemIdEdited
    signal notFound
    // The user chose another record, or none: from the suggestions, from
    // the list of the search button, or by a typed text. A record that the
    // page's model brings (a load, a related field) is no pick.
    signal picked
    signal popupOpenClicked
    signal popupOpened(bool opened, int newWidth, int newHeight)

    function clear() {
        textField.text = "";
        helper.text = "";
        helper.itemId = "";
    }
    function formatSearchText() {
        return searchById ? helper.itemId : textField.text.replace(/'/g, "''");
    }
    // The list of the table pop-up, made now if it is not yet; null without
    // a table.
    function ensureTableModel() {
        d.makeTableModel();
        return tableModel;
    }
    function getJsonSearchLine() {
        if (textField.text === "" && defaultFilter !== HttpFilterFormatter.NoData && defaultFilter !== HttpFilterFormatter.NotEmpty)
            return "";
        return HttpFilterFormatter.formatColumnFilter(searchName, defaultFilter, formatSearchText());
    }
    function openPopup() {
        if (readOnly)
            return;
        if (helper.isValidItemId) {
            if (d.searchAllowed)
                d.openTable();
            return;
        }
        helper.search(true, false, !d.searchAllowed);
    }
    function setFilter() {
        const line = getJsonSearchLine();
        if (line !== filter) {
            filter = line;
            changed();
        }
    }
    function setSort(sortColumn, sortOrder) {
        if (tableModel)
            tableModel.setSort(sortColumn, sortOrder);
        else
            d.sort = [sortColumn, sortOrder];
    }

    implicitHeight: textField.implicitHeight
    implicitWidth: textField.implicitWidth

    Component.onCompleted: {
        d.complete = true;
        d.prepareTableModel();
    }
    onMessageForEmptyResultChanged: {
        if (tableModel)
            tableModel.messageForEmptyResult = messageForEmptyResult;
    }

    QtObject {
        id: d

        property bool complete: false
        // Whether the user may open the list of the helper's table.
        property bool searchAllowed: true
        // The sort asked for before the list was made.
        property var sort: null
        // The suggestions, once they first came.
        property SuggestionPopup suggestionPopup: null
        // The list of the helper's table, once first opened.
        property Popup tablePopup: null

        function closeSuggestions() {
            if (d.suggestionPopup)
                d.suggestionPopup.close();
        }

        // The factory singleton of the window documents, which this
        // module cannot import.
        function factory() {
            // qmllint disable unqualified
            const windows = WindowFactory;
            // qmllint enable unqualified
            return windows;
        }
        // The name of the id in the search button's tool tip.
        function idTitle() {
            return root.helper.idName === "id" ? qsTr("ID") : root.helper.idName;
        }
        function makeSuggestionPopup(): SuggestionPopup {
            if (!d.suggestionPopup)
                d.suggestionPopup = suggestionPopupComponent.createObject(root) as SuggestionPopup;
            return d.suggestionPopup;
        }
        // Makes the list of the helper's table, once.
        function makeTableModel() {
            if (!complete || root.tableModel || root.helper.table === "")
                return;
            const model = TablesFactory.model(root.helper.table, root.helper.filterModel, root.helper.path, root);
            if (!model)
                return;
            model.messageForEmptyResult = root.messageForEmptyResult;
            model.limitCount = 10;
            if (d.sort)
                model.setSort(d.sort[0], d.sort[1]);
            root.tableModel = model;
        }
        // The width of the list's shown columns, as its header lays them out.
        function columnsWidth(): real {
            const model = root.tableModel;
            const columns = model && model.columns ? model.columns() : null;
            if (!columns)
                return 0;
            let width = 0;
            for (let row = 0; row < columns.rowCount(); ++row) {
                const index = columns.index(row, 0);
                if (columns.data(index, ColumnsModel.HiddenRole) !== true)
                    width += Math.max(31, Number(columns.data(index, ColumnsModel.WidthRole)));
            }
            return width;
        }
        function openTable() {
            makeTableModel();
            if (!d.tablePopup)
                d.tablePopup = tablePopupComponent.createObject(root) as Popup;
            // Set before it opens, so that it does not move under the
            // pointer: the columns and the page's margins and vertical
            // scroll bar, within the window (15 of its own on either side).
            const room = root.Window.width > 730 ? root.Window.width - 30 : 700;
            d.tablePopup.width = Math.min(Math.max(700, d.columnsWidth() + 45), room);
            d.tablePopup.open();
        }
        // What the field knows of the helper's table before its list is
        // made: whether its suggestions have the active-only switch and
        // whether the user may open the list. A list of another table goes.
        function prepareTableModel() {
            if (!complete)
                return;
            if (root.tableModel) {
                root.tableModel.destroy();
                root.tableModel = null;
            }
            const table = root.helper.table;
            if (table === "") {
                searchAllowed = true;
                return;
            }
            if (!TablesFactory.hasModel(table))
                return;
            root.helper.hasActive = TablesFactory.hasActiveOnlyFilter(table, root.helper.filterModel);
            searchAllowed = factory().canViewList(table);
        }
        function pick(row) {
            root.helper.setIdByIndex(row);
            closeSuggestions();
        }
        function suggestionsHaveFocus(): bool {
            return d.suggestionPopup !== null && d.suggestionPopup.list.activeFocus;
        }
        function suggestionsVisible(): bool {
            return d.suggestionPopup !== null && d.suggestionPopup.visible;
        }
        // A validated text (a complete ZIP code) is looked up at once.
        function searchValidated() {
            if (textField.acceptableInput && root.helper.text !== textField.text && !root.helper.isValidItemId)
                root.helper.text = textField.text;
            if (textField.acceptableInput && root.validator !== null && !root.helper.isValidItemId && textField.text !== "")
                root.helper.search(false, false, !searchAllowed);
        }
    }
    Connections {
        function onError(errorText) {
            root.error(errorText);
        }
        function onFieldValuesChanged() {
            root.fieldValuesChanged();
        }
        function onFilterModelChanged() {
            if (root.tableModel)
                root.tableModel.filterModel = root.helper.filterModel;
        }
        function onIdChanged() {
            root.itemIdEdited();
            suggestionTimer.stop();
            d.closeSuggestions();
            root.setFilter();
        }
        function onNotFound() {
            root.notFound();
        }
        function onPicked() {
            root.picked();
        }
        function onOpenTableView() {
            if (d.searchAllowed)
                d.openTable();
        }
        function onPathChanged() {
            if (root.tableModel)
                root.tableModel.path = root.helper.path;
        }
        function onSuggestionsModelChanged() {
            if (textField.text === "" || root.helper.isValidItemId)
                return;
            const popup = d.makeSuggestionPopup();
            if (popup.list.count > 0 && !popup.opened)
                popup.open();
        }
        function onTableChanged() {
            d.prepareTableModel();
        }
        function onTextChanged() {
            if (!textField.textEditing && textField.text !== root.helper.text)
                textField.text = root.helper.text;
        }

        target: root.helper
    }
    TwoWayBinding {
        id: mirror
        function read(value) {
            return value === undefined || value === null ? "" : String(value);
        }

        target: root.helper
        property: "itemId"
        source: root.bindingTarget
        sourceProperty: root.bindingProperty
    }
    Connections {
        // A number property (a record id kept as a number) takes the id as
        // a number, 0 for none.
        function onIdChanged() {
            const id = root.helper.itemId;
            const held = root.bindingTarget[root.bindingProperty];
            mirror.write(typeof held === "number" ? (id === "" ? 0 : Number(id)) : id);
        }

        enabled: mirror.active
        target: root.helper
    }
    Timer {
        id: validatedLookUp
        interval: 0

        onTriggered: d.searchValidated()
    }
    Timer {
        id: suggestionTimer
        interval: Timing.ms(500)
        objectName: "suggestionTimer"

        onTriggered: root.helper.initSuggestions()
    }
    TextField {
        id: textField

        property bool downButtonPressed: false
        property bool textEditing: false

        anchors.fill: parent
        focus: true
        modelValidationPassed: !root.marked
        rightPadding: searchButton.visible ? searchButton.width : 12

        Keys.onDownPressed: event => {
            if (!d.suggestionsVisible()) {
                event.accepted = false;
                return;
            }
            downButtonPressed = true;
            d.suggestionPopup.list.forceActiveFocus();
            downButtonPressed = false;
        }
        Keys.onEscapePressed: event => {
            if (d.suggestionsVisible())
                d.suggestionPopup.close();
            else
                event.accepted = false;
        }
        // Judged once the edit that completed the text has reached the helper.
        onAcceptableInputChanged: {
            if (acceptableInput)
                validatedLookUp.restart();
        }
        onAccepted: root.accepted()
        onActiveFocusChanged: {
            if (!activeFocus && !downButtonPressed && root.mandatory && !highlightMandatory)
                highlightMandatory = true;
        }
        onEditingFinished: {
            if (!d.suggestionsHaveFocus() && !downButtonPressed) {
                suggestionTimer.stop();
                d.closeSuggestions();
            }
            if (!root.helper.isValidItemId && !root.isPopupOpened) {
                if (activeFocus)
                    root.helper.search(false, false, !d.searchAllowed);
                else if (!downButtonPressed)
                    root.helper.search(false, true, true);
            }
            if ((root.mandatory || validator !== null) && !downButtonPressed)
                highlightMandatory = true;
            root.editingFinished();
        }
        onTextChanged: root.setFilter()
        onTextEdited: {
            textEditing = true;
            rewrite(typedForm);
            if (root.helper.isValidItemId)
                root.helper.pick("");
            root.helper.text = text;
            if (!readOnly) {
                if (text !== "") {
                    // Ready before its first suggestions come.
                    d.makeSuggestionPopup();
                    suggestionTimer.restart();
                } else {
                    suggestionTimer.stop();
                    d.closeSuggestions();
                }
            }
            textEditing = false;
        }
    }
    T.Button {
        id: searchButton
        anchors.right: parent.right
        flat: true
        // The text keeps the keyboard.
        focusPolicy: Qt.NoFocus
        height: textField.height
        hoverEnabled: true
        icon.color: "transparent"
        icon.source: d.searchAllowed ? "qrc:/images/search.png" : "qrc:/images/search-light-grey.png"
        objectName: "searchButton"
        padding: 0
        visible: root.enabled && !root.readOnly
        width: height

        // The tool tip, made when the pointer first comes over the button.
        property ToolTip toolTip: null

        background: Item {
        }

        onClicked: {
            if (!d.searchAllowed)
                return;
            if (root.openPopupOutsideComponent)
                root.popupOpenClicked();
            else
                root.openPopup();
        }
        onHoveredChanged: {
            if (hovered && !toolTip)
                toolTip = buttonToolTipComponent.createObject(searchButton) as ToolTip;
        }
    }
    // The components reach the ids of this file.
    // qmllint disable unqualified
    Component {
        id: buttonToolTipComponent
        ToolTip {
            delay: d.searchAllowed ? 0 : Timing.ms(500)
            objectName: "searchToolTip"
            text: d.searchAllowed ? d.idTitle() + ": " + root.helper.itemId : qsTr("You don't have permissions to view this list. Please use search suggestions instead")
            visible: searchButton.hovered && (!d.searchAllowed || root.helper.isValidItemId)
        }
    }
    Component {
        id: suggestionPopupComponent
        SuggestionPopup {
            field: root
            model: root.helper.suggestionsModel
            showIds: true

            onClosed: root.popupOpened(false, 0, 0)
            onOpened: root.popupOpened(true, width, height + root.height)
            onPicked: row => d.pick(row)
        }
    }
    Component {
        id: tablePopupComponent
        // As wide as the list's columns (at least 700, at most the window's
        // width) and high enough for a page of ten rows below its buttons
        // and above its pager; the window grows to hold it.
        Popup {
            id: tablePopup
            closeButtonVisible: true
            height: 440
            modal: true
            objectName: "tablePopup"
            padding: 0
            width: 700
            x: searchButton.x + searchButton.width - width
            y: -height - 5

            onAboutToHide: root.isPopupOpened = false
            onAboutToShow: root.isPopupOpened = true
            onClosed: {
                root.popupOpened(false, 0, 0);
                textField.forceActiveFocus();
            }
            onOpened: {
                if (tableLoader.status === Loader.Null) {
                    tableLoader.setSource("qrc:/qml/TableViewPage.qml", {
                            "tableModel": root.tableModel,
                            "exportEnabled": false,
                            "columnsEnabled": false,
                            "importButtonVisible": false,
                            "margins": 0,
                            "initialSearchName": root.helper.field,
                            "writeAnalytics": false
                        });
                }
                const page = tableLoader.item;
                if (!page) {
                    root.popupOpened(true, width, height);
                    return;
                }
                if (!root.addButtonVisible)
                    page.addButtonVisible = false;
                page.topPadding = page.topLayoutVisible ? 0 : 20;
                page.searchName = root.helper.field;
                page.searchText = textField.text;
                const analytics = root.parentAnalyticName !== "" ? root.parentAnalyticName : (root.parent ? d.factory().getParentAnalyticsName(root.parent) : undefined);
                if (analytics)
                    page.parentAnalyticName = analytics;
                page.show();
                root.popupOpened(true, width, height);
            }

            // Under the frame's close button.
            Loader {
                id: tableLoader
                anchors.fill: parent
                objectName: "tableLoader"
            }
            Connections {
                function onRowDoubleClicked(itemId) {
                    root.helper.pick(itemId);
                    tablePopup.close();
                }

                ignoreUnknownSignals: true
                target: tableLoader.item
            }
        }
    }
    // qmllint enable unqualified
}
