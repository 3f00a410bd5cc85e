/*
 * Holds a conversation's messages as list rows and gives subclasses the tools to change them:
 * inserting at either end, clearing, and editing single fields through setData. Each of these
 * sends the matching model signal, which keeps attached views in step. It also works out how large
 * a message made up only of emoji is shown.
 */
#include "ConversationModel.h"

ConversationModel::ConversationModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

int ConversationModel::rowCount(const QModelIndex &) const
{
    return int(messages.size());
}

QVariant ConversationModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= messages.size())
        return {};
    const Message &m = messages.at(index.row());
    switch (role) {
    case AuthorRole:
        return m.author;
    case RecipientRole:
        return m.recipient;
    case DateRole:
        return m.date;
    case MessageRole:
        return m.message;
    case UserNameRole:
        return m.userName;
    case SentByMeRole:
        return m.sentByMe ? 1 : 0;
    case StatusRole:
        return uint(m.status);
    case MessageIdRole:
        return uint(m.messageId);
    case ModifiedDateRole:
        return m.modifiedDate;
    case ScaleSizeRole:
        return scaleSize(m.message);
    case ContainsTextRole:
        return containsText(m.message) ? 1 : 0;
    case FilesModelRole:
        return QVariant::fromValue(m.filesModel);
    default:
        return {};
    }
}

// Writes one field and announces just that role; a bad index or an equal value changes nothing and
// returns false.
bool ConversationModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= messages.size())
        return false;
    if (data(index, role) == value)
        return false;
    Message &m = messages[index.row()];
    switch (role) {
    case DateRole:
        m.date = value.toDateTime();
        break;
    case MessageRole:
        m.message = value.toString();
        break;
    case StatusRole:
        m.status = value.toUInt();
        break;
    case MessageIdRole:
        // An id is taken only while the row has none, so a second reply cannot replace the
        // identity under which the row is found.
        if (m.messageId == 0)
            m.messageId = value.toUInt();
        break;
    case ModifiedDateRole:
        m.modifiedDate = value.toDateTime();
        break;
    default:
        break;
    }
    Q_EMIT dataChanged(index, index, { role });
    return true;
}

QHash<int, QByteArray> ConversationModel::roleNames() const
{
    return { { AuthorRole, "author" }, { RecipientRole, "recipient" }, { DateRole, "date" },
        { MessageRole, "message" }, { UserNameRole, "userName" }, { SentByMeRole, "sentByMe" },
        { StatusRole, "status" }, { MessageIdRole, "messageId" }, { ModifiedDateRole, "modifiedDate" },
        { ScaleSizeRole, "scaleSize" }, { ContainsTextRole, "containsText" }, { FilesModelRole, "filesModel" } };
}

QString ConversationModel::font() const
{
#ifdef Q_OS_MACOS
    return QStringLiteral("Apple Color Emoji");
#else
    return QStringLiteral("Noto Color Emoji");
#endif
}

// Judges one UTF-16 unit, not a whole character. Emoji beyond the basic plane arrive as two
// surrogates, while joiners and variation selectors count as format or nonspacing marks, so all
// parts of a composed emoji pass.
bool ConversationModel::isSpecialSymbol(QChar c) const
{
    switch (c.category()) {
    case QChar::Other_Surrogate:
    case QChar::Symbol_Other:
    case QChar::Other_Format:
    case QChar::Mark_NonSpacing:
        return true;
    default:
        return false;
    }
}

// One ordinary character, even a space, makes the message text; an empty string has none.
bool ConversationModel::containsText(const QString &text) const
{
    for (const QChar c : text) {
        if (!isSpecialSymbol(c))
            return true;
    }
    return false;
}

// Sizes count UTF-16 units, and text or more than 8 units gives 1. A single emoji of 2 units gives
// 4, three of them (6 units) give 2, four (8 units) give 1.
int ConversationModel::scaleSize(const QString &text) const
{
    const qsizetype n = text.size();
    if (n == 0 || n > 8 || containsText(text))
        return 1;
    if (n <= 2)
        return 4;
    bool joined = false;
    for (const QChar c : text) {
        const auto category = c.category();
        joined = joined || category == QChar::Mark_NonSpacing || category == QChar::Other_Format;
    }
    // Joiners and selectors add units without adding pictures, so the limits are wider: a
    // surrogate pair plus selector (3 units) still gives 4, and two emoji linked by a joiner (5
    // units) give 2.
    if (joined)
        return n == 3 ? 4 : n <= 7 ? 2 : 1;
    return n <= 6 ? 2 : 1;
}

void ConversationModel::retry(int) { }

// Common end of an action: success reloads the newest messages, failure passes the text on as an
// error.
void ConversationModel::showMessage(bool ok, const QString &msg)
{
    if (ok)
        select(false);
    else
        Q_EMIT error(msg);
}

void ConversationModel::clear()
{
    beginResetModel();
    messages.clear();
    endResetModel();
}

// The row range is announced before the list changes, as Qt requires. With 20 rows and 3 new ones
// it is 20 to 22; an empty list would give an invalid range, so it returns early.
void ConversationModel::appendResult(const QList<Message> &list)
{
    if (list.isEmpty())
        return;
    const int first = int(messages.size());
    beginInsertRows(QModelIndex(), first, first + int(list.size()) - 1);
    messages.append(list);
    endInsertRows();
}

void ConversationModel::prependResult(const QList<Message> &list)
{
    if (list.isEmpty())
        return;
    beginInsertRows(QModelIndex(), 0, int(list.size()) - 1);
    // The new list keeps its own order, so its first entry becomes row 0.
    messages = list + messages;
    endInsertRows();
}

void ConversationModel::prependResult(const Message &message)
{
    beginInsertRows(QModelIndex(), 0, 0);
    messages.prepend(message);
    endInsertRows();
}

void ConversationModel::updateMessageStatus(int row, Status status)
{
    if (row < 0 || row >= messages.size())
        return;
    setData(index(row), uint(status), StatusRole);
}

// Key 0 marks rows without a key, so searching for it must not match them.
int ConversationModel::rowOfLocalKey(quint64 key) const
{
    if (key == 0)
        return -1;
    for (int row = 0; row < messages.size(); ++row) {
        if (messages.at(row).localKey == key)
            return row;
    }
    return -1;
}

#include "moc_ConversationModel.cpp"
