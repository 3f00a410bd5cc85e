import QtQuick
import QtQuick.Controls as T
import ferrow.components.dialogs

// The one delete question of a truck or trailer page. A tab's Delete or
// Remove button calls ask(); Yes runs the owner model's operation named for
// the item in `operations`, which reloads its table. It sits on the page,
// centred, so that it reports to usage analytics under the page.
DeleteDialog {
    id: root

    required property var editModel
    // Item name -> the model's operation that deletes or removes it.
    required property var operations

    function ask(name, id, remove) {
        itemName = name;
        itemId = id === undefined || id === null ? "" : String(id);
        sendUpdateAnalyticsAction = remove === true;
        open();
    }

    focus: true

    onAccepted: {
        const operation = operations[itemName];
        if (operation)
            editModel[operation](itemId);
    }
    onOpened: {
        const no = standardButton(T.Dialog.No);
        if (no)
            no.forceActiveFocus();
    }
}
