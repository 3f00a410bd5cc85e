import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components
import ferrow.signin

// The choice of the company to sign in to, with a search over the names and
// ids. OK appears once a company is selected; a double click chooses at
// once. Cancel rejects the dialog.
T.Dialog {
    id: selectionTenantDialog

    // The companies: the tenantsModel of the sign-in model.
    property var tenantModel: null

    signal tenantAccepted(string tenant)

    function choose(tenantId) {
        close();
        tenantAccepted(tenantId);
    }

    closePolicy: T.Popup.NoAutoClose
    height: 400
    modal: true
    standardButtons: mTenantModel.selectedTenantId !== "" ? T.Dialog.Ok | T.Dialog.Cancel : T.Dialog.Cancel
    title: qsTr("Select Company")
    width: 400

    // The standard buttons at their own width, on the right.
    footer: T.DialogButtonBox {
        alignment: Qt.AlignRight

        delegate: Button {
            flat: true
        }
    }

    onAccepted: tenantAccepted(mTenantModel.selectedTenantId)
    onOpened: eSearch.forceActiveFocus()

    ColumnLayout {
        anchors.fill: parent

        TextField {
            id: eSearch
            Layout.fillWidth: true
            noUpper: true
            objectName: "eSearch"
            placeholderText: qsTr("Search company...")
        }
        ListView {
            id: mTenantModel

            property string selectedTenantId: ""

            Layout.fillHeight: true
            Layout.fillWidth: true
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            currentIndex: -1
            objectName: "mTenantModel"

            delegate: TenantDelegate {
                width: ListView.view.width

                onChosen: tenantId => selectionTenantDialog.choose(tenantId)
                onSelected: (row, tenantId) => {
                    mTenantModel.currentIndex = row;
                    mTenantModel.selectedTenantId = tenantId;
                }
            }
            model: TenantsFilterModel {
                model: selectionTenantDialog.tenantModel
                searchText: eSearch.text
            }

            // A changed list loses its selection: OK waits for a new click.
            onCountChanged: {
                currentIndex = -1;
                selectedTenantId = "";
            }
        }
    }
}
