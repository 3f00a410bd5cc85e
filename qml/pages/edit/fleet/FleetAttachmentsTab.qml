import QtQuick
import ferrow.components

// The Files or Comments tab of a truck or trailer: the files or comments
// view with its own buttons; its errors go to the record's message bar.
SubRecordTab {
    id: root

    required property var editModel
    // The Files tab; else the Comments tab.
    property bool files: false
    // The height of the file pop-up, as the record's file page needs it
    // (0: the view's own).
    property int filePopupHeight: 0
    property bool readOnly: false
    required property int viewRight

    tableComponent: files ? filesView : commentsView
    tableModel: files ? editModel.filesModel : editModel.commentsModel

    // The components reach the ids of this file.
    // qmllint disable unqualified
    Component {
        id: filesView
        FilesTableView {
            readOnly: root.readOnly
            rights: root.viewRight
            tableModel: root.editModel.filesModel

            Component.onCompleted: {
                if (root.filePopupHeight > 0)
                    hightEditPage = root.filePopupHeight;
            }
            onError: errorText => root.editModel.error(errorText)
        }
    }
    Component {
        id: commentsView
        CommentsTableView {
            actionDateVisible: true
            popupAlertVisible: true
            readOnly: root.readOnly
            rights: root.viewRight
            tableModel: root.editModel.commentsModel

            onError: errorText => root.editModel.error(errorText)
        }
    }
    // qmllint enable unqualified
}
