import QtQuick
import QtQuick.Layouts
import ferrow.components
import ferrow.models

// A chooser of one expense account of the provider's invoicing company: the
// accounts of the service's chart whose company is `companyId`.
SearchTextField {
    id: root

    // The invoicing company whose accounts are offered ("" offers none).
    property string companyId: ""

    Layout.fillWidth: true
    field: "name"
    table: "accounts"

    filterModel: TableFilterModel {
        TableFilterColumn {
            name: "companyId"
            operation: "="
            value: root.companyId === "" ? -1 : Number(root.companyId)
        }
    }
}
