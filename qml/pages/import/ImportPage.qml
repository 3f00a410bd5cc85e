import QtQuick

// The base of import views: the import model they show.
Item {
    property var importModel: null
}
