import QtQuick
import qml

// One contact person of a customer, edited in the customer's contacts pop-up.
EditPage {
    id: page

    readonly property alias form: form

    implicitHeight: form.implicitHeight

    ContactForm {
        id: form
        editModel: page.editModel
    }
}
