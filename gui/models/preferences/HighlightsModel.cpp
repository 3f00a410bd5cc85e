/*
 * Holds the highlight rules as list rows that can be edited and compared with their last committed
 * state. The static rule table becomes items in fill(), each starting from the data of
 * HighligtsManager. An item keeps three copies: data is shown and edited, referenceData is what
 * hasChanges() compares with, and overrideData keeps the override's values while it is switched
 * off. Edits go through setData() or setNotificationUserTypes(), which refresh the save state, and
 * commit() makes the current values the new reference. The override setters act only while
 * m_highlightSetId is valid.
 */
#include "HighlightsModel.h"

#include "models/groups/HighlightSetsModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/users/UserModel.h"

namespace {

using HighlightsModelName = HighligtsManager::HighlightName;

// The fixed part of one row. It holds plain C strings and numbers; fill() turns them into
// translated texts and a regular expression.
struct Rule
{
    // Group and name are the untranslated source texts. QT_TRANSLATE_NOOP only marks them for
    // translation; the lookup happens through tr() in fill().
    const char *group;
    const char *name;
    HighlightsModelName highlightName;
    // Limits what can be typed as a value: "\\d{0,5}" accepts up to five digits and also an empty
    // field.
    const char *pattern;
    // A combination of the Editable bits, one for each part of the row the user may change.
    int editable;
    SqlTableColumn::Type fieldType;
};

// The three combinations the rules use: all four bits, all but the fail bit, and just the early
// and critical bits. A rule with thresholds alone has neither an editable fail color nor an
// editable notification.
constexpr int all = HighlightsModel::EarlyEditable | HighlightsModel::CriticalEditable
    | HighlightsModel::FailEditable | HighlightsModel::NotificationEditable;
constexpr int noFail = all & ~HighlightsModel::FailEditable;
constexpr int thresholds = HighlightsModel::EarlyEditable | HighlightsModel::CriticalEditable;

// The rules as the page lists them, by group.
const Rule rules[] = {
    { QT_TRANSLATE_NOOP("HighlightsModel", "Trailer"),
        QT_TRANSLATE_NOOP("HighlightsModel", "Annual Inspection (days past)"),
        HighligtsManager::TrailerAiDays, "\\d{0,5}", all, SqlTableColumn::None },
    { QT_TRANSLATE_NOOP("HighlightsModel", "Trailer"),
        QT_TRANSLATE_NOOP("HighlightsModel", "Quarterly Inspection (days past)"),
        HighligtsManager::TrailerQiDays, "\\d{0,5}", all, SqlTableColumn::None },
    { QT_TRANSLATE_NOOP("HighlightsModel", "Trailer"),
        QT_TRANSLATE_NOOP("HighlightsModel", "Planned Maintenance Inspection (days past)"),
        HighligtsManager::TrailerPmiDays, "\\d{0,5}", noFail, SqlTableColumn::None },
    { QT_TRANSLATE_NOOP("HighlightsModel", "Trailer"),
        QT_TRANSLATE_NOOP("HighlightsModel", "Trailer Age (years)"), HighligtsManager::TrailerServiceDueYears,
        "\\d{0,3}", thresholds, SqlTableColumn::None },
    { QT_TRANSLATE_NOOP("HighlightsModel", "Trailer"),
        QT_TRANSLATE_NOOP("HighlightsModel", "Reefer Unit PM Service (hours)"),
        HighligtsManager::TrailerReeferUnitPMServiceHours, "\\d{0,5}", thresholds, SqlTableColumn::None },
    { QT_TRANSLATE_NOOP("HighlightsModel", "Trailer"),
        QT_TRANSLATE_NOOP("HighlightsModel", "Plate Expiration (days before)"),
        HighligtsManager::TrailerExpirationDays, "\\d{0,5}", all, SqlTableColumn::None },
    { QT_TRANSLATE_NOOP("HighlightsModel", "Trailer"),
        QT_TRANSLATE_NOOP("HighlightsModel", "File Expiration (days before)"),
        HighligtsManager::TrailerFileExpirationDays, "\\d{0,5}", all, SqlTableColumn::None },
    { QT_TRANSLATE_NOOP("HighlightsModel", "Truck"),
        QT_TRANSLATE_NOOP("HighlightsModel", "Annual Inspection (days past)"), HighligtsManager::TruckAiDays,
        "\\d{0,5}", all, SqlTableColumn::None },
    { QT_TRANSLATE_NOOP("HighlightsModel", "Truck"),
        QT_TRANSLATE_NOOP("HighlightsModel", "Annual Inspection (odometer miles past)"),
        HighligtsManager::TruckAiOdometer, "\\d{0,7}", noFail, SqlTableColumn::None },
    { QT_TRANSLATE_NOOP("HighlightsModel", "Truck"),
        QT_TRANSLATE_NOOP("HighlightsModel", "Quarterly Inspection (days past)"),
        HighligtsManager::TruckQiDays, "\\d{0,5}", all, SqlTableColumn::None },
    { QT_TRANSLATE_NOOP("HighlightsModel", "Truck"),
        QT_TRANSLATE_NOOP("HighlightsModel", "Planned Maintenance Inspection (days past)"),
        HighligtsManager::TruckPmiDays, "\\d{0,5}", noFail, SqlTableColumn::None },
    { QT_TRANSLATE_NOOP("HighlightsModel", "Truck"),
        QT_TRANSLATE_NOOP("HighlightsModel", "Planned Maintenance Inspection (odometer miles past)"),
        HighligtsManager::TruckPmiOdometer, "\\d{0,7}", noFail, SqlTableColumn::None },
    { QT_TRANSLATE_NOOP("HighlightsModel", "Truck"),
        QT_TRANSLATE_NOOP("HighlightsModel", "Tread Wear Inspection (odometer miles past)"),
        HighligtsManager::TruckTreadWearOdometer, "\\d{0,7}", noFail, SqlTableColumn::None },
    { QT_TRANSLATE_NOOP("HighlightsModel", "Truck"),
        QT_TRANSLATE_NOOP("HighlightsModel", "Plate Expiration (days before)"),
        HighligtsManager::TruckExpirationDays, "\\d{0,5}", all, SqlTableColumn::None },
    { QT_TRANSLATE_NOOP("HighlightsModel", "Truck"),
        QT_TRANSLATE_NOOP("HighlightsModel", "Liability Expiration (days before)"),
        HighligtsManager::TruckLiabilityOffDateDays, "\\d{0,5}", all, SqlTableColumn::None },
    { QT_TRANSLATE_NOOP("HighlightsModel", "Truck"),
        QT_TRANSLATE_NOOP("HighlightsModel", "Tax 2290 (days before)"), HighligtsManager::TruckTax2290Days,
        "\\d{0,5}", all, SqlTableColumn::None },
    { QT_TRANSLATE_NOOP("HighlightsModel", "Truck"),
        QT_TRANSLATE_NOOP("HighlightsModel", "File Expiration (days before)"),
        HighligtsManager::TruckFileExpirationDays, "\\d{0,5}", all, SqlTableColumn::None },
    { QT_TRANSLATE_NOOP("HighlightsModel", "Driver"),
        QT_TRANSLATE_NOOP("HighlightsModel", "License Expiration (days before)"),
        HighligtsManager::DriverLicenseExpirationDays, "\\d{0,5}", all, SqlTableColumn::None },
    { QT_TRANSLATE_NOOP("HighlightsModel", "Driver"),
        QT_TRANSLATE_NOOP("HighlightsModel", "Medical Card Expiration (days before)"),
        HighligtsManager::DriverMedicalCardExpirationDays, "\\d{0,5}", all, SqlTableColumn::None },
    { QT_TRANSLATE_NOOP("HighlightsModel", "Driver"),
        QT_TRANSLATE_NOOP("HighlightsModel", "Annual MVR (days past)"), HighligtsManager::DriverDateMvrDays,
        "\\d{0,5}", all, SqlTableColumn::None },
    { QT_TRANSLATE_NOOP("HighlightsModel", "Driver"),
        QT_TRANSLATE_NOOP("HighlightsModel", "Clearinghouse Query (days past)"),
        HighligtsManager::DriverDateCQDays, "\\d{0,5}", all, SqlTableColumn::None },
    { QT_TRANSLATE_NOOP("HighlightsModel", "Driver"),
        QT_TRANSLATE_NOOP("HighlightsModel", "File Expiration (days before)"),
        HighligtsManager::DriverFileExpirationDays, "\\d{0,5}", all, SqlTableColumn::None },
    { QT_TRANSLATE_NOOP("HighlightsModel", "Driver"), QT_TRANSLATE_NOOP("HighlightsModel", "Upcoming Review"),
        HighligtsManager::DriverDateReviewDays, "\\d{0,5}", all, SqlTableColumn::None },
    { QT_TRANSLATE_NOOP("HighlightsModel", "Customer"),
        QT_TRANSLATE_NOOP("HighlightsModel", "File Expiration (days before)"),
        HighligtsManager::CustomerFileExpirationDays, "\\d{0,5}", all, SqlTableColumn::None },
    { QT_TRANSLATE_NOOP("HighlightsModel", "Customer"), QT_TRANSLATE_NOOP("HighlightsModel", "Credit Limit"),
        HighligtsManager::CustomerBalanceExpiration, "\\d{0,5}", thresholds, SqlTableColumn::Money },
    { QT_TRANSLATE_NOOP("HighlightsModel", "Carrier"),
        QT_TRANSLATE_NOOP("HighlightsModel", "File Expiration (days before)"),
        HighligtsManager::CarrierFileExpirationDays, "\\d{0,5}", all, SqlTableColumn::None },
    { QT_TRANSLATE_NOOP("HighlightsModel", "Shop"),
        QT_TRANSLATE_NOOP("HighlightsModel", "Parts End (quantity)"), HighligtsManager::ShopPartsQuantity,
        "\\d{0,5}", thresholds, SqlTableColumn::None },
    { QT_TRANSLATE_NOOP("HighlightsModel", "Invoicing Company"),
        QT_TRANSLATE_NOOP("HighlightsModel", "File Expiration (days before)"),
        HighligtsManager::CompanyFileExpirationDays, "\\d{0,5}", all, SqlTableColumn::None },
    { QT_TRANSLATE_NOOP("HighlightsModel", "Vendor"),
        QT_TRANSLATE_NOOP("HighlightsModel", "File Expiration (days before)"),
        HighligtsManager::VendorFileExpirationDays, "\\d{0,5}", all, SqlTableColumn::None },
    { QT_TRANSLATE_NOOP("HighlightsModel", "Ticket"),
        QT_TRANSLATE_NOOP("HighlightsModel", "Court Date (days before)"), HighligtsManager::TicketCourtDays,
        "\\d{0,5}", all, SqlTableColumn::None },
};

} // namespace

// The returned data is a copy. Changing it does not reach the manager until
// syncGlobalHighlightData hands it back.
HighligtsManager::HighlightData HighlightsModel::globalData(HighligtsManager::HighlightName name)
{
    // A rule the company has never stored still goes by its own key, so it
    // can be found in a preset and saved.
    auto *manager = HighligtsManager::getInstance();
    HighligtsManager::HighlightData data = manager->getData(name);
    if (data.name.isEmpty())
        data.name = manager->serverName(name);
    return data;
}

// Compares the fields a user can edit, plus the name. The user types are compared as one text, so
// the same types in another order count as a difference; a new editable field must be added here,
// or its changes would not enable saving.
bool HighlightsModel::sameData(
    const HighligtsManager::HighlightData &a, const HighligtsManager::HighlightData &b)
{
    return a.name == b.name && a.warnValue == b.warnValue && a.earlyWarnValue == b.earlyWarnValue
        && a.notifyUserTypes == b.notifyUserTypes && a.active == b.active && a.notification == b.notification
        && a.warnColor == b.warnColor && a.earlyWarnColor == b.earlyWarnColor && a.failColor == b.failColor;
}

namespace {

// An empty text gives a list with one empty string, not an empty list, because split() keeps empty
// parts.
QStringList splitTypes(const QString &text)
{
    return text.split(QLatin1Char(','));
}

} // namespace

// referenceData and overrideData are copied from data, so data must be declared before them in the
// class: members are initialized in the order of declaration, not in the order written here. The
// user types model is a child of the list model, not of the item, so copies of an item share it.
HighlightsModel::Item::Item(HighlightsModel *model, const QString &name, const QString &group,
    HighligtsManager::HighlightName highlightName, int editableFlags, SqlTableColumn::Type fieldType,
    const QRegularExpression &regExp)
    : userTypesModel(new MultiComboBoxModel(model))
    , name(name)
    , group(group)
    , regExp(regExp)
    , highlightName(highlightName)
    , data(globalData(highlightName))
    , referenceData(data)
    , overrideData(data)
    , editableFlags(editableFlags)
    , fieldType(fieldType)
{
    // The order here is the order of the checklist. Each entry's value is the number of the type,
    // the same number that stands in notifyUserTypes.
    static constexpr UserModel::Type types[]
        = { UserModel::Dispatcher, UserModel::Safety, UserModel::Accounting, UserModel::Administrator,
              UserModel::ShopUser, UserModel::Trial, UserModel::Manager, UserModel::DataEntry };
    for (const UserModel::Type type : types)
        userTypesModel->add(UserModel::getAccountTypeName(type), int(type), false);
    userTypesModel->setCheckedValues(splitTypes(data.notifyUserTypes));
}

// No rows are created here; the list stays empty until fill() runs.
HighlightsModel::HighlightsModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_highlightSetsModel(new HighlightSetsModel(this))
{
    connect(m_highlightSetsModel, &HighlightSetsModel::loaded, this, &HighlightsModel::handleSetsLoaded);
    connect(m_highlightSetsModel, &HighlightSetsModel::error, this, &HighlightsModel::handleSetsError);
}

QAbstractListModel *HighlightsModel::highlightSetsModel() const
{
    return m_highlightSetsModel;
}

// While the flag is set, edits do not recompute the save state, so filling in many values does not
// switch it back and forth. Changing the flag does not recompute it either.
void HighlightsModel::setLoadingHighlights(bool loading)
{
    if (m_loadingHighlights == loading)
        return;
    m_loadingHighlights = loading;
    Q_EMIT loadingHighlightsChanged();
}

// Rebuilds the rows from the rule table and drops edits that were not saved. Names and groups are
// translated at this moment, so the group texts that the group methods compare with are the
// translated ones.
void HighlightsModel::fill()
{
    beginResetModel();
    m_items.clear();
    for (const Rule &rule : rules)
        m_items.append(Item(this, tr(rule.name), tr(rule.group), rule.highlightName, rule.editable,
            rule.fieldType, QRegularExpression(QString::fromLatin1(rule.pattern))));
    endResetModel();
    // In the new items data equals referenceData, so earlier edits no longer keep saving enabled.
    setSaveEnabled(hasChanges());
}

int HighlightsModel::rowCount(const QModelIndex &) const
{
    return int(m_items.size());
}

// The values come from item.data, so a view sees the override's values while the override is on
// and the global ones while it is off. An index outside the rows or an unknown role gives an
// invalid QVariant.
QVariant HighlightsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !inTable(index.row()))
        return {};
    const Item &item = m_items.at(index.row());
    switch (role) {
    case NameRole:
        return item.name;
    case ActiveRole:
        return item.data.active;
    case NotificationEnabledRole:
        return item.data.notification;
    case ValueRole:
        return item.data.warnValue;
    case EarlyValueRole:
        return item.data.earlyWarnValue;
    case ColorRole:
        return item.data.warnColor;
    case EarlyColorRole:
        return item.data.earlyWarnColor;
    case FailColorRole:
        return item.data.failColor;
    case GroupRole:
        return item.group;
    case EarlyEditableRole:
        return bool(item.editableFlags & EarlyEditable);
    case CriticalEditableRole:
        return bool(item.editableFlags & CriticalEditable);
    case FailEditableRole:
        return bool(item.editableFlags & FailEditable);
    case NotificationEditableRole:
        return bool(item.editableFlags & NotificationEditable);
    case RegExpRole:
        return item.regExp;
    case FieldTypeRole:
        return int(item.fieldType);
    case OverrideEnabledRole:
        return item.overrideEnabled;
    default:
        return {};
    }
}

bool HighlightsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only the rule's own values are written here; a role it does not store
    // changes nothing.
    if (!index.isValid() || !inTable(index.row()) || role < ActiveRole || role > FailColorRole)
        return false;
    // An equal value returns before any signal, so a view that writes back what it has just read
    // does not start a loop.
    if (data(index, role) == value)
        return false;
    // From here on the local name data hides the method data(), so the comparison with the old
    // value has to come before it.
    HighligtsManager::HighlightData &data = m_items[index.row()].data;
    switch (role) {
    case ActiveRole:
        data.active = value.toBool();
        break;
    case NotificationEnabledRole:
        data.notification = value.toBool();
        break;
    case ValueRole:
        data.warnValue = value.toString();
        break;
    case EarlyValueRole:
        data.earlyWarnValue = value.toString();
        break;
    case ColorRole:
        data.warnColor = value.toString();
        break;
    case EarlyColorRole:
        data.earlyWarnColor = value.toString();
        break;
    case FailColorRole:
        data.failColor = value.toString();
        break;
    default:
        break;
    }
    // Only the role that was written is reported, so a view need not refresh the rest of the row.
    Q_EMIT dataChanged(index, index, { role });
    if (!m_loadingHighlights)
        setSaveEnabled(hasChanges());
    return true;
}

QHash<int, QByteArray> HighlightsModel::roleNames() const
{
    return { { NameRole, "name" }, { ActiveRole, "active" },
        { NotificationEnabledRole, "notificationEnabled" }, { ValueRole, "value" },
        { EarlyValueRole, "earlyValue" }, { ColorRole, "color" }, { EarlyColorRole, "earlyColor" },
        { FailColorRole, "failColor" }, { GroupRole, "group" }, { EarlyEditableRole, "earlyEditable" },
        { CriticalEditableRole, "criticalEditable" }, { FailEditableRole, "failEditable" },
        { NotificationEditableRole, "notificationEditable" }, { RegExpRole, "regExp" },
        { FieldTypeRole, "fieldType" }, { OverrideEnabledRole, "overrideEnabled" } };
}

// This and the setters below go through setData(), which does the checks and the signals. A row
// outside the list gives an invalid index, and setData() then changes nothing.
void HighlightsModel::setActive(int idx, bool active)
{
    setData(index(idx), active, ActiveRole);
}

void HighlightsModel::setNotificationEnabled(int idx, bool enabled)
{
    setData(index(idx), enabled, NotificationEnabledRole);
}

void HighlightsModel::setColor(int idx, const QString &color)
{
    setData(index(idx), color, ColorRole);
}

void HighlightsModel::setEarlyColor(int idx, const QString &color)
{
    setData(index(idx), color, EarlyColorRole);
}

void HighlightsModel::setFailColor(int idx, const QString &color)
{
    setData(index(idx), color, FailColorRole);
}

void HighlightsModel::setValue(int idx, const QString &value)
{
    setData(index(idx), value, ValueRole);
}

void HighlightsModel::setEarlyValue(int idx, const QString &value)
{
    setData(index(idx), value, EarlyValueRole);
}

// Copies the ticks of the row's checklist into its data; the checklist does not do this by itself,
// so this must be called after the ticks change. No dataChanged is sent because no role carries
// the user types.
void HighlightsModel::setNotificationUserTypes(int idx)
{
    if (!inTable(idx))
        return;
    Item &item = m_items[idx];
    const QString types = notificationUserTypes(item);
    if (types == item.data.notifyUserTypes)
        return;
    item.data.notifyUserTypes = types;
    if (!m_loadingHighlights)
        setSaveEnabled(hasChanges());
}

// Joins the checked numbers in the order the checklist returns them: 2 and 5 become "2,5", and no
// ticks give an empty text.
QString HighlightsModel::notificationUserTypes(const Item &item) const
{
    QStringList values;
    for (const QVariant &value : item.userTypesModel->checkedValues())
        values.append(value.toString());
    return values.join(QLatin1Char(','));
}

// Sets the ticks from the data, then writes the text back as the checklist would give it. A later
// setNotificationUserTypes with untouched ticks then compares equal and is not taken for an edit.
void HighlightsModel::syncNotificationUserTypes(Item &item)
{
    item.userTypesModel->setCheckedValues(splitTypes(item.data.notifyUserTypes));
    item.data.notifyUserTypes = notificationUserTypes(item);
}

// Exchanges the values shown for the row, so that switching off and on again brings the override
// back. With a global value of 30 and an override of 45, switching off shows 30 and keeps 45 in
// overrideData, and switching on shows 45 again.
void HighlightsModel::switchOverride(Item &item, bool enabled)
{
    item.overrideEnabled = enabled;
    if (enabled) {
        item.data = item.overrideData;
    } else {
        // The current values must be put aside before the next line overwrites them with the
        // global ones.
        item.overrideData = item.data;
        item.data = globalData(item.highlightName);
    }
    // The data now comes from another source, so the ticks must follow it, or the checklist would
    // still show the previous user types.
    syncNotificationUserTypes(item);
}

void HighlightsModel::setOverride(int idx, bool enabled)
{
    // Without a valid set there is nothing to override. Asking for the state the row already has
    // must also stop here: switching off twice would put the global values into overrideData.
    if (!inTable(idx) || !m_highlightSetId.isValid() || m_items.at(idx).overrideEnabled == enabled)
        return;
    switchOverride(m_items[idx], enabled);
    // The empty role list means that all roles may have changed, as the switch replaces the row's
    // data as a whole.
    Q_EMIT dataChanged(index(idx), index(idx), {});
    setSaveEnabled(hasChanges());
}

// Switches the rows of one group that are not yet in the wanted state, with one signal and one
// check of the save state for all of them.
void HighlightsModel::setGroupOverride(const QString &group, bool enabled)
{
    if (!m_highlightSetId.isValid())
        return;
    int first = -1;
    int last = -1;
    for (int row = 0; row < m_items.size(); ++row) {
        Item &item = m_items[row];
        if (item.group != group || item.overrideEnabled == enabled)
            continue;
        switchOverride(item, enabled);
        if (first < 0)
            first = row;
        // Only the first and last changed row are kept. If rows 7 and 9 change, the signal covers
        // 7 to 9; reporting row 8 as well costs a refresh but does no harm.
        last = row;
    }
    // No row needed the switch, so there is neither a signal nor a change of the save state.
    if (first < 0)
        return;
    Q_EMIT dataChanged(index(first), index(last), {});
    setSaveEnabled(hasChanges());
}

// Counts the active and inactive rows of the group: two active and one inactive give
// PartiallyChecked, three active give Checked. A group without rows gives Unchecked, as nothing in
// it is active.
Qt::CheckState HighlightsModel::groupCheckBoxState(const QString &group) const
{
    int active = 0;
    int inactive = 0;
    for (const Item &item : m_items)
        if (item.group == group)
            ++(item.data.active ? active : inactive);
    if (active == 0)
        return Qt::Unchecked;
    return inactive ? Qt::PartiallyChecked : Qt::Checked;
}

// The state passed in is the one before the click. Checked turns the whole group off; Unchecked
// and PartiallyChecked turn it on, so a partly active group is completed first.
void HighlightsModel::groupCheckBoxChecked(const QString &group, Qt::CheckState currentState)
{
    for (int row = 0; row < rowCount(); ++row)
        if (m_items.at(row).group == group)
            setData(index(row), currentState != Qt::Checked, ActiveRole);
}

// The object belongs to this model, so the caller must not delete it. After fill() the rows have
// new objects, and a pointer obtained earlier no longer belongs to a row.
QObject *HighlightsModel::getUserTypesModel(int index) const
{
    return inTable(index) ? m_items.at(index).userTypesModel : nullptr;
}

// The override flag is compared apart from the data, because switching an override on with values
// equal to the global ones is still a change to save. Undoing an edit by hand makes the row equal
// to its reference again, and saving is disabled.
bool HighlightsModel::hasChanges() const
{
    for (const Item &item : m_items)
        if (!sameData(item.data, item.referenceData) || item.overrideEnabled != item.referenceOverrideEnabled)
            return true;
    return false;
}

// Signals only on a real change, so it can be called after each edit without flooding the
// listeners.
void HighlightsModel::setSaveEnabled(bool enabled)
{
    if (m_saveEnabledState == enabled)
        return;
    m_saveEnabledState = enabled;
    Q_EMIT saveEnabled(enabled);
}

// Hands the row's values to the manager only when no set is chosen. With a set, the row may hold
// that set's values, which must not replace the global ones.
void HighlightsModel::syncGlobalHighlightData(const Item &item)
{
    if (!m_highlightSetId.isValid())
        HighligtsManager::getInstance()->setData(item.highlightName, item.data);
}

// Makes the current state the one later edits are compared with, so hasChanges() no longer counts
// this row. It does not touch the manager or the save state; the caller sees to both. overrideData
// is set even while the override is off, so switching it on later starts from the values committed
// here.
void HighlightsModel::commit(Item &item)
{
    item.referenceData = item.data;
    item.overrideData = item.data;
    item.referenceOverrideEnabled = item.overrideEnabled;
}

#include "moc_HighlightsModel.cpp"
