import QtQuick
import QtQuick.Controls as T
import ferrow.enums
import ferrow.models

// A combo box whose drop-down is the tree of part categories: a click on a
// category without sub-categories picks it, a click on one with
// sub-categories opens or closes it. The box itself lists at most the one
// category picked.
ComboBox {
    id: root

    property int popupHeight: 200
    property var treeModel: null

    // Shows the category of actualValue as the box's one item.
    function showCategory() {
        if (!priv.ready || !treeModel)
            return;
        priv.ready = false;
        const value = actualValue;
        const found = treeModel.match(treeModel.index(0, 0), Category.CategoryId, value);
        const index = found.length > 0 ? found[0] : treeModel.index(-1, -1);
        const name = treeModel.data(index, Category.Name);
        selected.clear();
        if (name !== undefined && name !== null && String(name) !== "")
            selected.addItem(String(name), value);
        currentIndex = 0;
        actualValue = value;
        priv.ready = true;
    }

    model: selected
    textRole: "text"

    // The tree's rows reach the box and the tree by id.
    // qmllint disable unqualified deferred-property-id
    popup: Popup {
        id: treePopup
        height: root.popupHeight
        width: root.width
        y: root.height

        contentItem: Loader {
            active: treePopup.visible || treePopup.opened
            asynchronous: true

            sourceComponent: TreeView {
                id: tree
                boundsBehavior: Flickable.StopAtBounds
                boundsMovement: Flickable.StopAtBounds
                clip: true
                height: root.popupHeight - 25
                model: root.treeModel
                objectName: "categoryTree"
                width: root.width - 25

                delegate: T.TreeViewDelegate {
                    id: row
                    implicitHeight: 25
                    indentation: 17

                    background: Item {
                    }
                    contentItem: T.Label {
                        font.family: "Roboto"
                        font.pixelSize: 14
                        leftPadding: row.leftMargin + (row.depth + 1) * row.indentation + 6
                        text: row.model ? row.model.categoryName || "" : ""
                        textFormat: Text.PlainText
                        verticalAlignment: Text.AlignVCenter
                    }
                    indicator: Image {
                        fillMode: Image.PreserveAspectFit
                        height: 20
                        rotation: row.expanded ? 0 : -90
                        source: "qrc:/images/arrow_hover.png"
                        width: 20
                        x: row.leftMargin + row.depth * row.indentation
                        y: (row.height - height) / 2

                        TapHandler {
                            onTapped: tree.toggleExpanded(row.row)
                        }
                    }

                    TapHandler {
                        onTapped: {
                            if (row.hasChildren) {
                                tree.toggleExpanded(row.row);
                                return;
                            }
                            const value = root.treeModel.data(tree.modelIndex(0, row.row), Category.CategoryId);
                            if (value !== undefined && value !== null) {
                                root.actualValue = value;
                                treePopup.close();
                            }
                        }
                    }
                }
            }
        }
    }

    // qmllint enable unqualified deferred-property-id
    Component.onCompleted: showCategory()
    onActualValueChanged: showCategory()
    onTreeModelChanged: showCategory()

    ComboBoxListModel {
        id: selected
    }
    QtObject {
        id: priv

        property bool ready: true
    }
}
