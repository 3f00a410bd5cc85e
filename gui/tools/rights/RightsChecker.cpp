#include "RightsChecker.h"

#include "tools/logging/Logging.h"

#include "RightsCatalogue.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace {
constexpr int bitsPerByte = 8;

QString translated(const char *label)
{
    return QCoreApplication::translate("RightsChecker", label);
}

// One byte of a rights string read as its digits say: two hexadecimal digits,
// or the single last digit of a text of odd length; anything else reads 0.
int hexByte(const QString &hex, qsizetype byteIndex)
{
    bool ok = false;
    const int value = QStringView(hex).mid(byteIndex * 2, 2).toInt(&ok, 16);
    return ok && value >= 0 ? value : 0;
}
} // namespace

RightsChecker::GroupNode::GroupNode(int group, QObject *parent)
    : QObject(parent)
    , m_group(group)
{ }

RightsChecker::GroupNode::~GroupNode() = default;

RightsChecker::GroupNode *RightsChecker::GroupNode::addChild(int group)
{
    m_children.append(new GroupNode(group, this));
    return this;
}

void RightsChecker::GroupNode::appendChild(GroupNode *node)
{
    m_children.append(node);
}

RightsChecker *RightsChecker::getInstance()
{
    // Created on first use (thread-safe initialisation of a local static) and
    // kept until the process ends.
    static RightsChecker *instance = new RightsChecker;
    return instance;
}

RightsChecker *RightsChecker::qmlInstance(QQmlEngine *, QJSEngine *)
{
    RightsChecker *instance = getInstance();
    // The process owns the object: the engine must not delete it, or a later
    // getInstance() would hand out a dangling pointer.
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}

RightsChecker::RightsChecker()
    : QObject(nullptr)
{
    // The group tree. Top-level nodes belong to the checker, sub-groups to
    // their group; all of them end with the checker.
    m_root = new GroupNode(GroupGeneral, this);
    QHash<int, GroupNode *> nodes;
    for (const RightsCatalogue::GroupPlace &place : RightsCatalogue::groupLayout()) {
        GroupNode *node = nullptr;
        if (place.parent == RightsCatalogue::TopLevel) {
            node = new GroupNode(place.group, this);
            m_root->appendChild(node);
        } else {
            GroupNode *parent = nodes.value(place.parent);
            Q_ASSERT(parent);
            node = parent->addChild(place.group)->subGroups().constLast();
        }
        nodes.insert(place.group, node);
    }

    for (const RightsCatalogue::GroupName &name : RightsCatalogue::groupNames())
        m_groupNames.insert(name.group, translated(name.label));

    const auto entries = RightsCatalogue::entries();
    m_catalogue.reserve(qsizetype(entries.size()));
    m_byKey.reserve(qsizetype(entries.size()));
    for (const RightsCatalogue::Entry &entry : entries) {
        const QString key = QString::fromLatin1(entry.key);
        QString label = translated(entry.label);
        if (label.isEmpty())
            label = key;
        m_catalogue.append(AppRight { entry.right, key, label, entry.group });
        // A key shared by several entries finds the first of them.
        if (!m_byKey.contains(key))
            m_byKey.insert(key, entry.right);
    }
}

RightsChecker::~RightsChecker() = default;

void RightsChecker::setUserId(unsigned int id)
{
    m_userId = id;
}

void RightsChecker::setUserRecordId(unsigned int id)
{
    m_userRecordId = id;
}

void RightsChecker::setUserIp(const QString &address)
{
    m_userIp = address;
}

void RightsChecker::setUserType(int type)
{
    m_userType = type;
}

void RightsChecker::setUserRights(const QString &rights)
{
    m_userBits = hexStringToBinaryString(rights);
}

RightsChecker::Right RightsChecker::string2right(const QString &key) const
{
    return m_byKey.value(key, Empty);
}

bool RightsChecker::userHolds(int right) const
{
    if (m_userType == administratorUserType)
        return true;
    return right >= 0 && right < m_userBits.size() && m_userBits.at(right) == QLatin1Char('1');
}

bool RightsChecker::hasRight(Right right) const
{
    return userHolds(right);
}

bool RightsChecker::hasRight(const QString &key) const
{
    // A key the catalogue does not know stands for Empty, the first bit of
    // the rights string. Keys made from an empty record prefix ("_edit")
    // are asked on purpose; any other is named once, so a drifted name is
    // found.
    const Right right = string2right(key);
    if (right == Empty && !key.startsWith(QLatin1Char('_')) && !m_warnedKeys.contains(key)) {
        m_warnedKeys.insert(key);
        qCWarning(lcRights) << "Unknown right key, asked as the first right:" << key;
    }
    return userHolds(right);
}

bool RightsChecker::hasRight(const AppRight &right) const
{
    return userHolds(right.right);
}

bool RightsChecker::hasRight(const QString &rights, Right right) const
{
    // Reads the one byte that holds the right, which answers exactly as
    // expanding the whole string would.
    if (right < 0 || right / bitsPerByte >= (rights.size() + 1) / 2)
        return false;
    const int byte = hexByte(rights, right / bitsPerByte);
    return byte & (0x80 >> (right % bitsPerByte));
}

bool RightsChecker::hasRight(const QString &rights, const QString &key) const
{
    return hasRight(rights, string2right(key));
}

bool RightsChecker::hasRight(const QString &rights, const AppRight &right) const
{
    return hasRight(rights, right.right);
}

QList<RightsChecker::AppRight> RightsChecker::getGroupRights(GroupFlags group) const
{
    QList<AppRight> result;
    for (const AppRight &entry : m_catalogue) {
        if (int(entry.group) == group.toInt())
            result.append(entry);
    }
    return result;
}

QString RightsChecker::binaryStringToHexString(QString bits)
{
    if (bits.size() % bitsPerByte != 0)
        bits
            = bits.leftJustified((bits.size() & ~qsizetype(bitsPerByte - 1)) + bitsPerByte, QLatin1Char('0'));

    QString hex;
    hex.reserve(bits.size() / 4);
    for (qsizetype at = 0; at < bits.size(); at += bitsPerByte) {
        bool ok = false;
        int value = QStringView(bits).mid(at, bitsPerByte).toInt(&ok, 2);
        if (!ok || value < 0)
            value = 0;
        hex += QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0'));
    }
    return hex;
}

QString RightsChecker::hexStringToBinaryString(QString hex)
{
    const qsizetype bytes = (hex.size() + 1) / 2;
    QString bits;
    bits.reserve(bytes * bitsPerByte);
    for (qsizetype byte = 0; byte < bytes; ++byte)
        bits += QStringLiteral("%1").arg(hexByte(hex, byte), bitsPerByte, 2, QLatin1Char('0'));
    return bits;
}

QString RightsChecker::rightsToHexString(QList<Right> rights)
{
    QString bits;
    for (const Right right : std::as_const(rights)) {
        if (right < 0)
            continue;
        if (right >= bits.size())
            bits = bits.leftJustified(right + 1, QLatin1Char('0'));
        bits[right] = QLatin1Char('1');
    }
    return binaryStringToHexString(bits);
}

#include "moc_RightsChecker.cpp"
