/*
 * Checks the list models behind the chat views purely in memory, with no session or server. Two
 * small subclasses open up the conversation and contacts models so that a case can place and drop
 * rows itself; the other models are filled through their public functions. Much of it is about
 * edges: rows just outside the range, indexes that outlive their row, duplicate names and ids that
 * match nothing. Where a call must change nothing, a spy on dataChanged shows that views are not
 * told otherwise.
 */
#include "models/messaging/AttachFilesModel.h"
#include "models/messaging/ContactsModel.h"
#include "models/messaging/ConversationModel.h"
#include "models/messaging/EmojiListModel.h"
#include "models/messaging/MembersModel.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A conversation whose rows a test sets directly.
class RowsConversation : public ConversationModel
{
public:
    using ConversationModel::appendResult;
    using ConversationModel::clear;
    using ConversationModel::prependResult;
    using ConversationModel::updateMessageStatus;
    // Empty overrides, so the rows change through the calls of a test alone.
    void sendMessage(const QString &) override { }
    void select(bool) override { }
    void cancelSending() override { }
    void markLastMessageAsRead() override { }

    // Sets the body and leaves the other fields at their defaults, which is enough for cases that
    // look at text and order.
    static Message text(const QString &body)
    {
        Message message;
        message.message = body;
        return message;
    }
    QStringList bodies() const
    {
        QStringList list;
        for (int row = 0; row < rowCount(); ++row)
            list.append(data(index(row), MessageRole).toString());
        return list;
    }
};

// Fills the inherited items list directly, so each change has to be wrapped in the begin and end
// calls that keep views and indexes in step.
class RowsContacts : public ContactsModel
{
public:
    void add(const QString &name, uint id)
    {
        // First and last are both the current count, which announces one row at the end. The count
        // must be read before the append; with 2 rows the new one is row 2.
        beginInsertRows(QModelIndex(), rowCount(), rowCount());
        Contact contact;
        contact.name = name;
        contact.identifiers = QVariant(id);
        items.append(contact);
        endInsertRows();
    }
    void clear()
    {
        // A reset tells views to drop everything they hold, but a plain QModelIndex copied earlier
        // keeps its row number; writesOutsideTheRows relies on that.
        beginResetModel();
        items.clear();
        endResetModel();
    }
};

} // namespace

// The rows of the chat models: the display hints of emoji-only messages,
// the order of loaded pages, and writes that reach no row.
class TestChatRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One symbol alone gets scale 4, two or three get 2, and four or more get 1. Text and the
    // empty string stay at 1. A variation selector is a UTF-16 unit of its own but no symbol, so
    // it must not lower the scale.
    void scaleAndText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("scale");
        QTest::addColumn<bool>("containsText");
        const QString grin = QString::fromUtf8("😀");  // one surrogate pair
        const QString heart = QString::fromUtf8("❤️"); // U+2764 with a variation selector
        QTest::newRow("empty") << QString() << 1 << false;
        QTest::newRow("one unit symbol") << QString(QChar(0x2602)) << 4 << false;
        QTest::newRow("one pair") << grin << 4 << false;
        QTest::newRow("pair and selector") << grin + QChar(0xFE0F) << 4 << false;
        QTest::newRow("two pairs") << grin + grin << 2 << false;
        QTest::newRow("three pairs") << grin + grin + grin << 2 << false;
        QTest::newRow("three, one with a selector") << grin + grin + grin + QChar(0xFE0F) << 2 << false;
        QTest::newRow("four pairs") << grin + grin + grin + grin << 1 << false;
        // Four surrogate pairs make 8 units and the selector the ninth.
        QTest::newRow("nine units") << grin + grin + grin + grin + QChar(0xFE0F) << 1 << false;
        QTest::newRow("heart") << heart << 4 << false;
        QTest::newRow("a letter") << QStringLiteral("a") << 1 << true;
        // A single space counts as text and takes the scale back to 1.
        QTest::newRow("emoji and space") << grin + QLatin1Char(' ') << 1 << true;
        // Unicode lists digits among the characters with the Emoji property, so a check on that
        // property alone would take "7" for an emoji.
        QTest::newRow("digit") << QStringLiteral("7") << 1 << true;
    }
    void scaleAndText()
    {
        QFETCH(QString, text);
        QFETCH(int, scale);
        QFETCH(bool, containsText);
        RowsConversation model;
        model.prependResult(RowsConversation::text(text));
        const QModelIndex row = model.index(0);
        QCOMPARE(model.data(row, ConversationModel::ScaleSizeRole).toInt(), scale);
        // The role is read as a number, 1 or 0, not as a bool.
        QCOMPARE(model.data(row, ConversationModel::ContainsTextRole).toInt(), containsText ? 1 : 0);
    }

    // Appended pages go below the rows already there, and a prepended list goes above them.
    void newestFirst()
    {
        RowsConversation model;
        model.appendResult({ RowsConversation::text("D"), RowsConversation::text("E") });
        // The list goes in as a block with its order kept: A, B, C above D, E, not C, B, A as it
        // would be if each were put on top in turn.
        model.prependResult(
            QList { RowsConversation::text("A"), RowsConversation::text("B"), RowsConversation::text("C") });
        QCOMPARE(model.bodies(), QStringList({ "A", "B", "C", "D", "E" }));
        model.appendResult({ RowsConversation::text("F"), RowsConversation::text("G") });
        QCOMPARE(model.bodies(), QStringList({ "A", "B", "C", "D", "E", "F", "G" }));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Seven rows have the numbers 0 to 6, so -1 and 7 are the nearest ones outside. Both are
        // ignored without a signal.
        model.updateMessageStatus(-1, ConversationModel::Failed);
        model.updateMessageStatus(7, ConversationModel::Failed);
        QCOMPARE(changed.count(), 0);
    }

    // The first id written to a row stays: after 15, the write of 16 has no effect. A row can thus
    // not turn into another message.
    void messageIdIsKept()
    {
        RowsConversation model;
        auto message = RowsConversation::text("x");
        model.prependResult(message);
        QVERIFY(model.setData(model.index(0), 15u, ConversationModel::MessageIdRole));
        model.setData(model.index(0), 16u, ConversationModel::MessageIdRole);
        QCOMPARE(model.data(model.index(0), ConversationModel::MessageIdRole).toUInt(), 15u);
        // The text cannot be changed through setData(), even on a row that exists.
        QVERIFY(!model.setData(model.index(0), QStringLiteral("x"), ConversationModel::MessageRole));
    }

    // A write to a row that does not exist stores nothing, announces
    // nothing and says so.
    void writesOutsideTheRows_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("conversation") << "conversation";
        QTest::newRow("contacts") << "contacts";
        QTest::newRow("members") << "members";
        QTest::newRow("files") << "files";
    }
    void writesOutsideTheRows()
    {
        QFETCH(QString, model);
        // Owns whichever model the case builds, through the base class, so that the checks below
        // are written once for all four.
        std::unique_ptr<QAbstractListModel> rows;
        QVariant value;
        // The first custom role, used as it is for contacts and members; the other two branches
        // choose their own.
        int role = Qt::UserRole + 1;
        if (model == "conversation") {
            auto *m = new RowsConversation;
            m->prependResult(RowsConversation::text("one"));
            rows.reset(m);
            value = QStringLiteral("other");
            role = ConversationModel::MessageRole;
        } else if (model == "contacts") {
            auto *m = new RowsContacts;
            m->add("Cora", 3);
            rows.reset(m);
            value = QStringLiteral("other");
        } else if (model == "members") {
            auto *m = new MembersModel;
            m->append(1, 0, 2, "Adam");
            rows.reset(m);
            value = QStringLiteral("other");
        } else {
            auto *m = new AttachFilesModel;
            m->append(QStringLiteral("a.png"), QByteArray("png"));
            rows.reset(m);
            value = QByteArray("other");
            role = AttachFilesModel::FileDataRole;
        }
        QSignalSpy changed(rows.get(), &QAbstractItemModel::dataChanged);
        // An invalid index has row -1, so a model that used the row unchecked would reach before
        // its first item.
        QVERIFY(!rows->setData(QModelIndex(), value, role));
        // An index kept from before the rows went (a delegate still holds one).
        const QModelIndex kept = rows->index(0);
        // A QModelIndex is a plain value that the model does not update. After the rows are gone
        // it still says row 0 and isValid(), so setData() has to compare the row with the current
        // count.
        QVERIFY(kept.isValid());
        // The functions that empty a model are not part of the common base class, hence the casts.
        // Each is right because the same string chose the type above.
        if (model == "conversation")
            static_cast<RowsConversation *>(rows.get())->clear();
        else if (model == "contacts")
            static_cast<RowsContacts *>(rows.get())->clear();
        else if (model == "members")
            static_cast<MembersModel *>(rows.get())->clear();
        else
            static_cast<AttachFilesModel *>(rows.get())->remove(0);
        QVERIFY(!rows->setData(kept, value, role));
        // The spy has been running since before both writes, so it covers the invalid index and
        // the outdated one. Emptying a model must not emit dataChanged either.
        QCOMPARE(changed.count(), 0);
    }

    // A repeated name gets a number before its first dot, so archive.tar.gz becomes
    // archive(1).tar.gz and keeps its double suffix.
    void uniqueFileNames_data()
    {
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("image thrice") << QStringList { "a.png", "a.png", "a.png" }
                                      << QStringList { "a.png", "a(1).png", "a(2).png" };
        QTest::newRow("double suffix") << QStringList { "archive.tar.gz", "archive.tar.gz" }
                                       << QStringList { "archive.tar.gz", "archive(1).tar.gz" };
        QTest::newRow("no suffix") << QStringList { "notes", "notes" } << QStringList { "notes", "notes(1)." };
        // Names are compared with their case, so these two do not clash.
        QTest::newRow("case differs") << QStringList { "A.png", "a.png" } << QStringList { "A.png", "a.png" };
    }
    void uniqueFileNames()
    {
        QFETCH(QStringList, added);
        QFETCH(QStringList, names);
        AttachFilesModel files;
        for (const QString &name : added)
            files.append(name, QByteArray("bytes"));
        QCOMPARE(files.names(), names);
        // Files added by name have no id from the service yet and carry "0"; three files give
        // three times "0".
        QCOMPARE(files.idList(), QStringList(added.size(), "0"));
    }

    // Uses the append() that takes an id, for files the service already knows. Unlike the one that
    // takes bytes, it leaves repeated names alone.
    void filesByIdAndName()
    {
        AttachFilesModel files;
        files.append(7, QStringLiteral("photo.JPG"));
        files.append(7, QStringLiteral("photo.JPG")); // the service's names stay as they are
        files.append(8, QStringLiteral("notes"));
        QCOMPARE(files.names(), QStringList({ "photo.JPG", "photo.JPG", "notes" }));
        // The type is what follows the dot, in its original case; a name without a dot gives the
        // whole name.
        QCOMPARE(files.data(files.index(0), AttachFilesModel::TypeRole).toString(), "JPG");
        QCOMPARE(files.data(files.index(2), AttachFilesModel::TypeRole).toString(), "notes");
        QSignalSpy changed(&files, &QAbstractItemModel::dataChanged);
        // No file has the id 9, so nothing is stored or announced.
        files.setDataById(9, "none");
        QCOMPARE(changed.count(), 0);
        // Two rows share the id 7, and both take the bytes, with one signal each.
        files.setDataById(7, "thumb");
        QCOMPARE(changed.count(), 2);
        files.setIdByName(QStringLiteral("notes"), 12);
        // An unknown name changes no id; the list below would otherwise show 13.
        files.setIdByName(QStringLiteral("absent"), 13);
        QCOMPARE(files.idList(), QStringList({ "7", "7", "12" }));
    }

    // The count together with the first and last emoji pins each group, so adding or moving an
    // entry at either end means changing its row here.
    void emojiGroups_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("smileys") << 0 << "Smileys" << 112 << QString::fromUtf8("😀") << QString::fromUtf8("😾");
        QTest::newRow("gestures") << 1 << "Gestures and Body Parts" << 51 << QString::fromUtf8("👋") << QString::fromUtf8("🩸");
        QTest::newRow("people") << 2 << "People and Fantasy" << 27 << QString::fromUtf8("👶") << QString::fromUtf8("💁");
        QTest::newRow("clothing") << 3 << "Clothing and Accessories" << 46 << QString::fromUtf8("🧳") << QString::fromUtf8("💼");
        QTest::newRow("animals") << 4 << "Animals & Nature" << 183 << QString::fromUtf8("🐶") << QString::fromUtf8("🌫");
        QTest::newRow("food") << 5 << "Food & Drink" << 115 << QString::fromUtf8("🍏") << QString::fromUtf8("🧂");
        QTest::newRow("activity") << 6 << "Activity and Sports" << 60 << QString::fromUtf8("⚽️") << QString::fromUtf8("🧩");
        QTest::newRow("travel") << 7 << "Travel & Places" << 112 << QString::fromUtf8("🚗") << QString::fromUtf8("🏞");
        QTest::newRow("objects") << 8 << "Objects" << 189 << QString::fromUtf8("⌚️") << QString::fromUtf8("🔓");
        QTest::newRow("symbols") << 9 << "Symbols" << 276 << QString::fromUtf8("❤️") << QString::fromUtf8("🕧");
    }
    void emojiGroups()
    {
        QFETCH(int, row);
        QFETCH(QString, title);
        QFETCH(int, size);
        QFETCH(QString, first);
        QFETCH(QString, last);
        EmojiListModel list;
        QCOMPARE(list.rowCount(list.index(3)), 10);
        const QModelIndex group = list.index(row);
        QCOMPARE(list.data(group, EmojiListModel::GroupRole).toString(), title);
        // The role hands out the nested model as a QObject pointer; the cast gives null if it is
        // not a list model, which the next check catches.
        auto *emoji = qobject_cast<QAbstractListModel *>(list.data(group, EmojiListModel::EmojisModelRole).value<QObject *>());
        QVERIFY(emoji);
        QCOMPARE(emoji->rowCount(), size);
        QCOMPARE(emoji->data(emoji->index(0), Qt::UserRole + 1).toString(), first);
        // Reads the last row by the expected size, which the count check above has already
        // confirmed.
        QCOMPARE(emoji->data(emoji->index(size - 1), Qt::UserRole + 1).toString(), last);
        // Both the groups and their emoji answer their own roles only, and both refuse writes.
        QVERIFY(!emoji->data(emoji->index(0), Qt::DisplayRole).isValid());
        QVERIFY(!emoji->setData(emoji->index(0), "x", Qt::UserRole + 1));
        QVERIFY(!list.setData(group, "x", EmojiListModel::GroupRole));
        QVERIFY(!list.data(list.index(0), Qt::DisplayRole).isValid());
    }

    void memberRows()
    {
        MembersModel members;
        // The first value of each entry is the id that getIndexById() looks for, the third is the
        // driver id, and the fourth the name.
        members.setItems({ { 11, 2, 0, "Adam Admin", {} }, { 12, 0, 1, "Maria Lopez", {} }, { 13, 4, 0, "Cora", {} } });
        QCOMPARE(members.roleNames().keys().size(), 3);
        // The driver id is left out of the role names, so QML delegates cannot reach it by name,
        // while C++ still reads it through data().
        QVERIFY(!members.roleNames().contains(MembersModel::DriverIdRole));
        QCOMPARE(members.data(members.index(1), MembersModel::DriverIdRole).toUInt(), 1u);
        QCOMPARE(members.getIndexById(12), 1);
        QCOMPARE(members.getIndexById(99), -1);
        // Three members have the rows 0 to 2, so a start at -1 or 3 is refused and removes
        // nothing.
        QVERIFY(!members.removeRows(-1, 1));
        QVERIFY(!members.removeRows(3, 1));
        // Asks for five rows from row 1 where two are left. The count is cut to what exists, so
        // Maria and Cora go and Adam stays.
        QVERIFY(members.removeRows(1, 5));
        QCOMPARE(members.getMemberNames(), QStringList({ "Adam Admin" }));
    }
};

// As the test class lives in this source file, its moc output is included here as well.
QTEST_MAIN(TestChatRows)
#include "tst_chatrows.moc"
