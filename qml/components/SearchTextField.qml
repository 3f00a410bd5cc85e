import QtQuick
import ferrow.items

// A search field over one list of the service, with a lookup helper of its
// own; the helper's settings are the field's.
SearchTextFieldImpl {
    id: root

    property alias extraFields: searchHelper.extraFields
    property alias field: searchHelper.field
    property alias filterModel: searchHelper.filterModel
    property alias idName: searchHelper.idName
    property alias itemId: searchHelper.itemId
    property alias path: searchHelper.path
    property alias suggestionsFields: searchHelper.suggestionsFields
    property alias table: searchHelper.table
    property alias useCache: searchHelper.useCache

    helper: SearchTextFieldHelper {
        id: searchHelper
    }
}
