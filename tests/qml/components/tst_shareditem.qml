import QtQuick
import QtTest
import ferrow.items

// Shared items: the holders under one scope pass one item between them as
// they show; a holder outside any scope keeps what it made.
TestCase {
    id: testCase

    function holderIn(parentItem, name) {
        const holder = holderComponent.createObject(parentItem, {
                "objectName": name
            });
        verify(holder);
        return holder;
    }
    function test_aHolderOutsideAScopeKeepsItsItem() {
        const plain = itemComponent.createObject(testCase);
        const holder = holderIn(plain, "alone");
        holder.shared.active = true;
        const item = holder.shared.item;
        verify(item);
        holder.shared.active = false;
        compare(holder.shared.item, item);
        const other = holderIn(plain, "other");
        other.shared.active = true;
        verify(other.shared.item !== item);
        plain.destroy();
    }
    // The item goes to the holder that shows now, follows it, and outlives
    // the holder that made it.
    function test_holdersOfAScopeShareOneItem() {
        const scope = scopeComponent.createObject(testCase);
        const first = holderIn(scope, "first");
        const second = holderIn(scope, "second");
        first.shared.active = true;
        const item = first.shared.item;
        verify(item);
        compare(item.parent, first);
        compare(item.text, "first");
        first.shared.active = false;
        compare(first.shared.item, null);
        second.shared.active = true;
        compare(second.shared.item, item);
        compare(item.parent, second);
        compare(item.text, "second");
        // Both shown: the second makes one of its own.
        first.shared.active = true;
        verify(first.shared.item && first.shared.item !== item);
        compare(first.shared.item.text, "first");
        first.destroy();
        wait(0);
        compare(second.shared.item, item);
        second.objectName = "renamed";
        compare(item.text, "renamed");
        scope.destroy();
    }
    // A document that does not load gives no item, and says why.
    function test_aMissingDocumentMakesNothing() {
        const scope = scopeComponent.createObject(testCase);
        const holder = holderIn(scope, "missing");
        ignoreWarning(/Shared item: not made/);
        holder.shared.source = Qt.resolvedUrl("shared/NoSuchItem.qml");
        holder.shared.active = true;
        compare(holder.shared.item, null);
        scope.destroy();
    }
    // Of two free items, a holder gets back the one it held.
    function test_aHolderGetsItsOwnItemBack() {
        const scope = scopeComponent.createObject(testCase);
        const first = holderIn(scope, "first");
        const second = holderIn(scope, "second");
        first.shared.active = true;
        second.shared.active = true;
        const secondItem = second.shared.item;
        first.shared.active = false;
        second.shared.active = false;
        second.shared.active = true;
        compare(second.shared.item, secondItem);
        compare(secondItem.parent, second);
        scope.destroy();
    }

    name: "SharedItem"

    Component {
        id: scopeComponent
        Item {
            readonly property bool sharedItemScope: true
        }
    }
    Component {
        id: itemComponent
        Item {
        }
    }
    Component {
        id: holderComponent
        Item {
            id: holder

            readonly property alias shared: shared

            SharedItem {
                id: shared
                holder: holder
                source: Qt.resolvedUrl("shared/HostLabel.qml")
            }
        }
    }
}
