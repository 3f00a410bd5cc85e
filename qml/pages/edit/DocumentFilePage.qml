import QtQuick
import QtQuick.Controls as T
import QtQuick.Layouts
import ferrow.components

// The record page of a driver's or a company's document: the file page with
// the document's type (fixed when the document tab chose it) and its issue
// date.
FilePage {
    id: page
    T.Label {
        text: qsTr("Type*")
    }
    ComboBox {
        Layout.fillWidth: true
        bindingProperty: "documentType"
        bindingTarget: page.editModel
        enabled: page.editModel.documentTypeEnabled
        mandatory: true
        model: page.editModel.documentTypeModel
        objectName: "typeBox"
    }
    T.Label {
        text: qsTr("Issue Date")
    }
    DateField {
        Layout.fillWidth: true
        bindingProperty: "issuedDate"
        bindingTarget: page.editModel
        objectName: "issuedField"
    }
}
