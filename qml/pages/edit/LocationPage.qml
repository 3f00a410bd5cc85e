import QtQuick
import QtQuick.Layouts
import QtPositioning
import qml
import ferrow.components
import ferrow.models
import ferrow.utils

// One saved location: its name and address (with place suggestions where
// the company's maps offer them), contact and flags, the weekly open hours,
// where it lies on a small map, and the trailers dropped there.
EditPage {
    id: page

    readonly property alias addressField: addressField
    readonly property bool addressRequired: String(Config.getValue(Config.OrderLocationAddressRequired)) === "1"
    readonly property alias addressSuggestField: addressSuggestField
    readonly property alias cityField: cityField
    readonly property alias commentsField: commentsField
    readonly property alias contactField: contactField
    readonly property alias countryField: countryField
    readonly property alias dropAndHookBox: dropAndHookBox
    readonly property alias latField: latField
    readonly property alias lonField: lonField
    readonly property alias map: map
    readonly property alias nameField: nameField
    readonly property alias nameSuggestField: nameSuggestField
    readonly property alias openHoursCard: openHoursCard
    readonly property alias opener: opener
    readonly property alias phoneField: phoneField
    readonly property bool placesSearch: page.editModel.addressSuggestionModel.placesSearchAllowed
    readonly property alias poolTab: poolTab
    readonly property alias stateField: stateField
    readonly property alias terminalBox: terminalBox
    readonly property alias warehouseBox: warehouseBox
    readonly property alias zipField: zipField

    // Opens the record behind a cell of the trailer pool: the trailer,
    // truck, driver or order of its row; any other column nothing.
    function openPoolCell(row, column) {
        const pool = page.editModel.trailerPoolModel;
        if (row < 0 || column < 0)
            return;
        const active = pool.activeColumns();
        const key = String(active.data(active.index(column, 0), ColumnsModel.NameRole));
        const links = {
            "Trailer": ["trailers", pool.trailerId(row)],
            "Truck": ["trucks", pool.truckId(row)],
            "Driver": ["drivers", pool.driverId(row)],
            "Order": ["orders", pool.orderId(row)]
        };
        const link = links[key];
        if (!link || !link[1])
            return;
        opener.open(link[0], link[1], pool, null);
    }

    analyticsName: "Location"

    tabPanelModel: TabPanelModel {
        TabPanelElement {
            iconName: "tab_general"
            text: qsTr("General")
        }
        TabPanelElement {
            counter: page.editModel.trailerPoolModel.totalCount
            enabled: page.editModel.itemId !== ""
            iconName: "trailer_pool"
            text: qsTr("Trailer Pool")

            onClicked: poolTab.open()
        }
    }

    Connections {
        // Texts the model writes (a load, a picked place) ask for no new suggestions.
        function onLoadingChanged() {
            nameSuggestField.selected = true;
            addressSuggestField.selected = true;
        }
        // A zip set while the record loads is the stored one: its look-up
        // leaves the stored city, state and country.
        function onZipChanged() {
            zipField.loaded = page.editModel.loading;
            if (countryField.text !== "")
                page.editModel.geocode();
        }

        target: page.editModel
    }
    // The component reaches the ids of this file.
    // qmllint disable unqualified
    Component {
        id: poolTable
        TableViewControl {
            model: page.editModel.trailerPoolModel
            objectName: "poolTable"
            pagerEnabled: true

            onCellDoubleClicked: (row, column) => page.openPoolCell(row, column)
            onEnterPressed: page.openPoolCell(currentRow, currentColumn)
        }
    }
    // qmllint enable unqualified
    SubRecordWindowOpener {
        id: opener
        analyticsName: page.analyticsName + "/" + page.tabAnalyticsName
    }
    StackLayout {
        id: stack
        anchors.fill: parent
        currentIndex: page.tabPanel ? Math.max(0, page.tabPanel.currentIndex) : 0

        RowLayout {
            spacing: 10

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                Layout.preferredWidth: 400

                GridLayout {
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true
                    columnSpacing: 10
                    columns: 2

                    Label {
                        text: qsTr("ID")
                    }
                    TextField {
                        Layout.fillWidth: true
                        activeFocusOnTab: false
                        isReadOnly: true
                        objectName: "idField"
                        readOnly: true
                        text: page.editModel.itemId
                    }
                    Label {
                        text: qsTr("Name*")
                        toolTipText: qsTr("Location Name")
                    }
                    Item {
                        Layout.fillWidth: true
                        implicitHeight: nameField.implicitHeight

                        TextField {
                            id: nameField
                            anchors.fill: parent
                            bindingProperty: page.placesSearch ? "" : "name"
                            bindingTarget: page.placesSearch ? null : page.editModel
                            mandatory: visible
                            maximumLength: 100
                            objectName: "nameField"
                            trim: true
                            visible: !page.placesSearch
                        }
                        DynamicSuggestionEditField {
                            id: nameSuggestField
                            anchors.fill: parent
                            bindingProperty: page.placesSearch ? "name" : ""
                            bindingTarget: page.placesSearch ? page.editModel : null
                            mandatory: visible
                            maximumLength: 100
                            model: page.editModel.nameSuggestionModel
                            objectName: "nameSuggestField"
                            // The places' names in bold.
                            suggestionTextFormat: Text.StyledText
                            trim: true
                            visible: page.placesSearch

                            // Asked at the user's pause, as the field asks: it
                            // drops an answer to a text typed on from since,
                            // and the next pause asks again.
                            onUpdateSuggestion: text => page.editModel.updateSuggestion(text, false)
                            onTextEdited: (text, index) => page.editModel.fillAddressInfo(String(index), false)
                        }
                    }
                    Label {
                        text: page.addressRequired ? qsTr("Address*") : qsTr("Address")
                        toolTipText: qsTr("Location Address")
                    }
                    Item {
                        Layout.fillWidth: true
                        implicitHeight: addressField.implicitHeight

                        TextField {
                            id: addressField
                            anchors.fill: parent
                            bindingProperty: page.placesSearch ? "" : "address"
                            bindingTarget: page.placesSearch ? null : page.editModel
                            mandatory: visible && page.addressRequired
                            maximumLength: 100
                            objectName: "addressField"
                            trim: true
                            visible: !page.placesSearch

                            onEditingFinished: {
                                if (acceptableInput)
                                    page.editModel.geocode();
                            }
                        }
                        DynamicSuggestionEditField {
                            id: addressSuggestField
                            anchors.fill: parent
                            bindingProperty: page.placesSearch ? "address" : ""
                            bindingTarget: page.placesSearch ? page.editModel : null
                            mandatory: visible && page.addressRequired
                            maximumLength: 100
                            model: page.editModel.addressSuggestionModel
                            objectName: "addressSuggestField"
                            trim: true
                            visible: page.placesSearch

                            onEditingFinished: page.editModel.geocode()
                            onUpdateSuggestion: text => page.editModel.updateSuggestion(text, true)
                            onTextEdited: (text, index) => page.editModel.fillAddressInfo(String(index), true)
                        }
                    }
                    Label {
                        text: qsTr("City* / State*")
                        toolTipText: qsTr("Location City/State")
                    }
                    RowLayout {
                        Layout.fillWidth: true

                        TextField {
                            id: cityField
                            Layout.fillWidth: true
                            bindingProperty: "city"
                            bindingTarget: page.editModel
                            mandatory: true
                            maximumLength: 50
                            objectName: "cityField"
                            trim: true

                            onEditingFinished: {
                                if (acceptableInput)
                                    page.editModel.geocode();
                            }
                        }
                        TextField {
                            id: stateField
                            Layout.preferredWidth: 50
                            bindingProperty: "state"
                            bindingTarget: page.editModel
                            mandatory: true
                            maximumLength: 2
                            noUpper: false
                            objectName: "stateField"

                            validator: RegularExpressionValidator {
                                regularExpression: /[A-Z]{2}/i
                            }

                            onEditingFinished: {
                                if (acceptableInput)
                                    page.editModel.geocode();
                            }
                        }
                    }
                    Label {
                        text: qsTr("Zip*")
                        toolTipText: qsTr("Location ZIP")
                    }
                    ZipTextField {
                        id: zipField
                        Layout.fillWidth: true
                        bindingProperty: "zip"
                        bindingTarget: page.editModel
                        loaded: !page.editModel.isNew
                        mandatory: true
                        objectName: "zipField"

                        onValuesChanged: {
                            const model = page.editModel;
                            if (loaded || city === "")
                                return;
                            if (city === model.city && state === model.state && countryName === model.country)
                                return;
                            model.city = city;
                            model.state = state;
                            model.country = countryName;
                            model.geocode();
                        }
                    }
                    Label {
                        text: qsTr("Country*")
                        toolTipText: qsTr("Location Country")
                    }
                    CountryTextField {
                        id: countryField
                        Layout.fillWidth: true
                        bindingProperty: "country"
                        bindingTarget: page.editModel
                        mandatory: true
                        objectName: "countryField"
                    }
                    Label {
                        text: qsTr("Contact Name")
                        toolTipText: qsTr("Location Contact")
                    }
                    TextField {
                        id: contactField
                        Layout.fillWidth: true
                        bindingProperty: "contact"
                        bindingTarget: page.editModel
                        maximumLength: 100
                        objectName: "contactField"
                    }
                    Label {
                        text: qsTr("Phone Number")
                        toolTipText: qsTr("Location Phone Number")
                    }
                    PhoneNumberField {
                        id: phoneField
                        Layout.fillWidth: true
                        bindingProperty: "phone"
                        bindingTarget: page.editModel
                        objectName: "phoneField"
                    }
                    Item {
                        implicitWidth: 1
                    }
                    RowLayout {
                        Layout.fillWidth: true

                        CheckBox {
                            id: dropAndHookBox
                            bindingProperty: "dropAndHook"
                            bindingTarget: page.editModel
                            enabled: Rights.hasRight(Rights.LocationEditDropAndHook)
                            objectName: "dropAndHookBox"
                            text: qsTr("Drop and Hook")
                            toolTipText: qsTr("Drop and Hook Location")
                        }
                        CheckBox {
                            id: terminalBox
                            bindingProperty: "terminal"
                            bindingTarget: page.editModel
                            objectName: "terminalBox"
                            text: qsTr("Terminal")
                            toolTipText: qsTr("Terminal Location")
                        }
                        CheckBox {
                            id: warehouseBox
                            bindingProperty: "warehouse"
                            bindingTarget: page.editModel
                            objectName: "warehouseBox"
                            text: qsTr("Warehouse")
                            toolTipText: qsTr("Warehouse Location")
                        }
                    }
                }
                OpenHoursCard {
                    id: openHoursCard
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true
                    model: page.editModel.openHoursModel
                    objectName: "openHoursCard"
                    readOnly: page.readOnly
                }
                Item {
                    Layout.fillHeight: true
                }
            }
            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.preferredWidth: 400

                Map {
                    id: map

                    readonly property var fixedCenter: QtPositioning.coordinate(41.829511, -87.7805177)

                    // Tab goes from the open hours to Comments: the web view
                    // (and the item it draws into, made once it shows) is
                    // left out of the chain; the map still pans and zooms.
                    function leaveTabChain(item) {
                        item.activeFocusOnTab = false;
                        for (let i = 0; i < item.children.length; ++i)
                            leaveTabChain(item.children[i]);
                    }

                    Layout.fillWidth: true
                    Layout.preferredHeight: 300
                    center: page.editModel.coordinate.isValid ? page.editModel.coordinate : fixedCenter
                    objectName: "map"
                    pinAnchor: Qt.point(0.25, 1)
                    pinCoordinate: page.editModel.coordinate
                    pinSource: "qrc:/images/location_point.png"

                    Component.onCompleted: leaveTabChain(view)
                    onLoadedChanged: leaveTabChain(view)
                }
                RowLayout {
                    Layout.fillWidth: true

                    Label {
                        text: qsTr("Lat")
                    }
                    TextField {
                        id: latField
                        Layout.preferredWidth: 100
                        activeFocusOnTab: false
                        isReadOnly: true
                        objectName: "latField"
                        readOnly: true
                        text: isNaN(page.editModel.latitude) ? "" : String(page.editModel.latitude)
                    }
                    Label {
                        text: qsTr("Lon")
                    }
                    TextField {
                        id: lonField
                        Layout.preferredWidth: 100
                        activeFocusOnTab: false
                        isReadOnly: true
                        objectName: "lonField"
                        readOnly: true
                        text: isNaN(page.editModel.longitude) ? "" : String(page.editModel.longitude)
                    }
                    Label {
                        Layout.fillWidth: true
                    }
                }
                Label {
                    text: qsTr("Comments")
                    toolTipText: qsTr("Comments")
                }
                TextArea {
                    id: commentsField
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    Layout.maximumHeight: 200
                    Layout.minimumHeight: 70
                    bindingProperty: "comments"
                    bindingTarget: page.editModel
                    maximumLength: 255
                    objectName: "commentsField"
                }
            }
        }
        SubRecordTab {
            id: poolTab
            tableComponent: poolTable
            tableModel: page.editModel.trailerPoolModel
        }
    }
}
