import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.enums
import ferrow.models
import qml

// The Stock window: the parts in stock on the right, filtered by the part
// category and the warehouse chosen on the left. The category column walks
// the built-in catalogue one level at a time; its header steps back up.
Page {
    id: page

    property var headerIdList: []
    property var headerNameList: []
    property string headerText: qsTr("Categories")
    readonly property alias categoriesList: categoriesView
    readonly property alias categoriesModel: categoriesModel
    required property var tableModel
    readonly property alias tableView: tableViewPage
    readonly property alias warehouseBox: warehouseBox
    property bool warehousesLoaded: false

    signal categorySelected

    // A category line as the user clicks it: the table shows that category,
    // and one with sub-categories opens them as the next level.
    function openCategory(id, name) {
        setCategory(id);
        if (!categoriesModel.hasNext(id))
            return;
        headerIdList = headerIdList.concat([headerIdList.length === 0 ? "" : id]);
        headerNameList = headerNameList.concat([name]);
        headerText = name;
        categoriesModel.resetModel(id);
    }
    // Back one level: the list shows the level above, and the table the
    // category whose sub-categories are now listed (none at the top).
    function back() {
        const ids = headerIdList.slice();
        const names = headerNameList.slice();
        const shown = ids.length > 0 ? ids.pop() : "";
        names.pop();
        headerIdList = ids;
        headerNameList = names;
        headerText = names.length > 0 ? names[names.length - 1] : qsTr("Categories");
        categoriesModel.resetHeader(shown);
        const headerId = categoriesModel.headerData(0, Qt.Horizontal, Category.ID);
        setCategory(headerId === undefined || headerId === null ? "" : String(headerId));
    }
    function setCategory(id) {
        if (id === tableModel.categoryId)
            return;
        categorySelected();
        tableModel.categoryId = id;
    }
    function setWarehouse(id) {
        if (warehousesLoaded) {
            warehouseBox.currentIndex = warehouses.getRowIndex(String(id));
            warehouseBox.enabled = false;
        } else if (tableModel.warehouseId !== id) {
            tableModel.warehouseId = id;
        }
    }
    function show() {
        tableViewPage.show();
    }

    minimumHeight: 400
    minimumWidth: 700
    preferredHeight: 600
    preferredWidth: 1300

    CategoriesListModel {
        id: categoriesModel
    }
    WarehouseListModel {
        id: warehouses

        onError: text => tableViewPage.messageNotifier.showError(text)
        onModelReset: {
            page.warehousesLoaded = true;
            if (page.tableModel.warehouseId !== 0)
                page.setWarehouse(page.tableModel.warehouseId);
            else
                warehouseBox.currentIndex = 0;
        }
    }
    RowLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillHeight: true
            Layout.maximumWidth: 250
            Layout.minimumWidth: 220
            Layout.preferredWidth: 220
            color: "#374486"

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                ListView {
                    id: categoriesView
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    model: categoriesModel

                    T.ScrollBar.vertical: T.ScrollBar {
                    }
                    // The line and the header reach the page by its id.
                    // qmllint disable unqualified
                    delegate: ListMenuItemDelegate {
                        id: line

                        required property string categoryId
                        required property string categoryName

                        backgroundColor: "#374486"
                        height: 60
                        text: categoryName
                        width: categoriesView.width

                        onClicked: {
                            // A category with sub-categories opens them, which
                            // replaces this line; a leaf stays highlighted.
                            const leaf = !page.categoriesModel.hasNext(categoryId);
                            page.openCategory(categoryId, categoryName);
                            if (leaf)
                                highlighted = true;
                        }

                        Connections {
                            function onCategorySelected() {
                                line.highlighted = false;
                            }

                            target: page
                        }
                    }
                    header: Item {
                        height: 60
                        width: categoriesView.width

                        Rectangle {
                            anchors.fill: parent
                            color: "#0D98DA"
                            visible: headerArea.pressed
                        }
                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: 10
                            anchors.rightMargin: 10

                            Image {
                                Layout.preferredHeight: 30
                                Layout.preferredWidth: 30
                                fillMode: Image.PreserveAspectFit
                                mipmap: true
                                source: "qrc:/images/previous.png"
                                visible: page.headerIdList.length > 0
                            }
                            Text {
                                Layout.fillHeight: true
                                Layout.fillWidth: true
                                color: headerArea.pressed ? "lightgray" : "#0D98DA"
                                font.bold: true
                                font.family: "Segoe UI"
                                font.pixelSize: 18
                                fontSizeMode: Text.VerticalFit
                                horizontalAlignment: page.headerIdList.length > 0 ? Text.AlignLeft : Text.AlignHCenter
                                text: page.headerText
                                textFormat: Text.PlainText
                                verticalAlignment: Text.AlignVCenter
                                wrapMode: Text.WordWrap
                            }
                        }
                        MouseArea {
                            id: headerArea
                            anchors.fill: parent

                            onClicked: page.back()
                        }
                    }
                    // qmllint enable unqualified
                }
                ColumnLayout {
                    Layout.bottomMargin: 14
                    Layout.fillWidth: true
                    Layout.leftMargin: 10
                    Layout.rightMargin: 10

                    Text {
                        color: "#FEFEFE"
                        font.pixelSize: 12
                        text: qsTr("Warehouse")
                    }
                    ComboBox {
                        id: warehouseBox
                        Layout.fillWidth: true
                        Layout.maximumWidth: 250
                        Layout.minimumWidth: 200
                        model: warehouses
                        textRole: "name"
                        valueRole: "id"

                        onCurrentIndexChanged: {
                            if (currentIndex < 0 || !page.warehousesLoaded)
                                return;
                            page.tableModel.warehouseId = Number(warehouses.data(warehouses.index(currentIndex, 0), WarehouseListModel.IdRole));
                        }
                    }
                }
            }
        }
        TableViewPage {
            id: tableViewPage
            Layout.fillHeight: true
            Layout.fillWidth: true
            columnsParent: page
            tableModel: page.tableModel
            title: qsTr("Stock")
        }
    }
}
