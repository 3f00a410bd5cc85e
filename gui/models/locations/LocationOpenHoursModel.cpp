/*
 * Keeps a week as seven fixed slots whose row number is the weekday, and judges it anew after each
 * edit. An edit stores the text as given, announces the row, and then lets validateRows()
 * recompute the verdict and message that LocationModel reads before a save. Code that alters the
 * days must therefore call validateRows() afterwards, or that verdict goes stale. Edits end with
 * changed(), while load() and clear() leave it out, so that filling the model does not count as
 * editing.
 */
#include "LocationOpenHoursModel.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <QTime>
#include <QVariantMap>

#include <algorithm>

namespace {

// The position is the row number, so the order must agree with shortNames and displayName(). These
// words are also the "weekDay" values read by load() and written by toVariantList(), and so are
// not translated.
constexpr std::array<const char *, 7> weekDayKeys
    = { "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday" };
// For display only: "S" and "T" each stand for two days, so a short name cannot identify a row.
constexpr std::array<const char *, 7> shortNames = { "S", "M", "T", "W", "T", "F", "S" };

} // namespace

LocationOpenHoursModel::LocationOpenHoursModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

int LocationOpenHoursModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: the rows have no children, so a valid parent yields 0.
    return parent.isValid() ? 0 : int(days.size());
}

QVariant LocationOpenHoursModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !inRange(index.row()))
        return {};
    const int row = index.row();
    const Day &day = days[size_t(row)];
    switch (role) {
    case WeekDayRole:
        return weekDayKey(row);
    case NameRole:
        return displayName(row);
    case ShortNameRole:
        return shortName(row);
    case SelectedRole:
        return day.selected;
    case OpenTimeRole:
        return day.openTime;
    case CloseTimeRole:
        return day.closeTime;
    case RowValidRole:
        return isRowValid(row);
    default:
        return {};
    }
}

QHash<int, QByteArray> LocationOpenHoursModel::roleNames() const
{
    return {
        { WeekDayRole, "weekDay" },
        { NameRole, "name" },
        { ShortNameRole, "shortName" },
        { SelectedRole, "selected" },
        { OpenTimeRole, "openTime" },
        { CloseTimeRole, "closeTime" },
        { RowValidRole, "rowValid" },
    };
}

// The times stay when a day is closed, so opening it again brings them back. Validity is announced
// too, because a closed day is valid whatever its times: opening one with empty times makes its
// row invalid.
void LocationOpenHoursModel::toggleDay(int row)
{
    if (!inRange(row))
        return;
    days[size_t(row)].selected = !days[size_t(row)].selected;
    const QModelIndex changedRow = index(row);
    Q_EMIT dataChanged(changedRow, changedRow, { SelectedRole, RowValidRole });
    validateRows();
    Q_EMIT selectedCountChanged();
    Q_EMIT changed();
}

// Takes any text, even a half-typed "9:", and leaves the judgement to validateRows(). An equal
// value returns early, so it does not mark the record as modified.
void LocationOpenHoursModel::setOpenTime(int row, const QString &value)
{
    if (!inRange(row) || days[size_t(row)].openTime == value)
        return;
    days[size_t(row)].openTime = value;
    const QModelIndex changedRow = index(row);
    Q_EMIT dataChanged(changedRow, changedRow, { OpenTimeRole, RowValidRole });
    validateRows();
    Q_EMIT changed();
}

void LocationOpenHoursModel::setCloseTime(int row, const QString &value)
{
    if (!inRange(row) || days[size_t(row)].closeTime == value)
        return;
    days[size_t(row)].closeTime = value;
    const QModelIndex changedRow = index(row);
    // Validity depends on both times, so changing either one announces RowValidRole as well.
    Q_EMIT dataChanged(changedRow, changedRow, { CloseTimeRole, RowValidRole });
    validateRows();
    Q_EMIT changed();
}

// Copies the times of one open day to the other open days. Closed days keep their own, and a
// closed source copies nothing.
void LocationOpenHoursModel::copyToAll(int sourceRow)
{
    if (!inRange(sourceRow) || !days[size_t(sourceRow)].selected)
        return;
    const Day source = days[size_t(sourceRow)];
    bool any = false;
    for (int row = 0; row < int(days.size()); ++row) {
        Day &day = days[size_t(row)];
        if (row == sourceRow || !day.selected)
            continue;
        // Rows that already match do not count, so a copy that alters nothing emits no changed().
        // The week is validated once, after the loop, not per row.
        if (day.openTime == source.openTime && day.closeTime == source.closeTime)
            continue;
        day.openTime = source.openTime;
        day.closeTime = source.closeTime;
        const QModelIndex changedRow = index(row);
        Q_EMIT dataChanged(changedRow, changedRow, { OpenTimeRole, CloseTimeRole, RowValidRole });
        any = true;
    }
    if (!any)
        return;
    validateRows();
    Q_EMIT changed();
}

void LocationOpenHoursModel::load(const QJsonArray &list)
{
    beginResetModel();
    clearItemsData();
    // Days absent from the list stay closed, an unknown or differently spelled name matches no row
    // and is skipped, and for a day listed twice the later entry wins.
    for (const QJsonValue &value : list) {
        const QJsonObject object = value.toObject();
        const QString key = object.value(QStringLiteral("weekDay")).toString();
        for (int row = 0; row < int(days.size()); ++row) {
            if (weekDayKey(row) != key)
                continue;
            Day &day = days[size_t(row)];
            day.selected = true;
            day.openTime = loadedTime(object.value(QStringLiteral("openTime")).toString());
            day.closeTime = loadedTime(object.value(QStringLiteral("closeTime")).toString());
            break;
        }
    }
    endResetModel();
    validateRows();
    Q_EMIT selectedCountChanged();
}

// Closed days are left out, times and all, which load() reads back as closed.
QVariantList LocationOpenHoursModel::toVariantList() const
{
    QVariantList list;
    for (int row = 0; row < int(days.size()); ++row) {
        const Day &day = days[size_t(row)];
        if (!day.selected)
            continue;
        list.append(QVariantMap { { QStringLiteral("weekDay"), weekDayKey(row) },
            { QStringLiteral("openTime"), day.openTime }, { QStringLiteral("closeTime"), day.closeTime } });
    }
    return list;
}

bool LocationOpenHoursModel::isRowValid(int row) const
{
    if (!inRange(row))
        return false;
    const Day &day = days[size_t(row)];
    if (!day.selected)
        return true;
    // Asks for two digits on both sides and hours 00 to 23: "23:59" passes, while "9:00", "24:00"
    // and an empty text fail. Both times are thus parseable in the comparison below.
    static const QRegularExpression pattern(QStringLiteral("^(?:[01]\\d|2[0-3]):[0-5]\\d$"));
    if (!pattern.match(day.openTime).hasMatch() || !pattern.match(day.closeTime).hasMatch())
        return false;
    const QString format = QStringLiteral("HH:mm");
    // Equal times are accepted. Hours that run past midnight are not: with "22:00" to "06:00" the
    // opening is the later time of the same day.
    return QTime::fromString(day.openTime, format) <= QTime::fromString(day.closeTime, format);
}

void LocationOpenHoursModel::validateRows()
{
    const bool wasValid = m_valid;
    // The message is compared as well as the verdict. When Monday is put right and Tuesday is
    // still wrong, the week stays invalid but the text changes, and validChanged() has to go out.
    const QString previousError = m_errorText;
    m_valid = true;
    m_errorText.clear();
    for (int row = 0; row < int(days.size()); ++row) {
        if (isRowValid(row))
            continue;
        const Day &day = days[size_t(row)];
        m_valid = false;
        m_errorText = !day.openTime.isEmpty() && !day.closeTime.isEmpty()
            ? tr("%1: Open Time cannot be later than Close Time.").arg(displayName(row))
            : tr("%1: both Open Time and Close Time must be specified.").arg(displayName(row));
        // Stops at the first wrong row, so the message names the earliest day, counted from
        // Sunday.
        break;
    }
    if (m_valid != wasValid || m_errorText != previousError)
        Q_EMIT validChanged();
}

int LocationOpenHoursModel::selectedCount() const
{
    return int(std::count_if(days.cbegin(), days.cend(), [](const Day &day) { return day.selected; }));
}

// Gives -1 when every day is closed.
int LocationOpenHoursModel::firstSelectedRow() const
{
    for (int row = 0; row < int(days.size()); ++row) {
        if (days[size_t(row)].selected)
            return row;
    }
    return -1;
}

void LocationOpenHoursModel::clear()
{
    beginResetModel();
    clearItemsData();
    endResetModel();
    validateRows();
    Q_EMIT selectedCountChanged();
}

// Closes each day and empties its times without any signal. Both callers wrap it in a model reset
// and validate afterwards.
void LocationOpenHoursModel::clearItemsData()
{
    for (Day &day : days)
        day = Day();
}

QString LocationOpenHoursModel::loadedTime(const QString &text)
{
    // "9:00" and "9:00:00" name 09:00; any longer text keeps its first
    // five characters, as the service writes "HH:mm:ss".
    static const QRegularExpression oneDigitHour(QStringLiteral("^(\\d):(\\d\\d)(?::\\d\\d)?$"));
    const QRegularExpressionMatch match = oneDigitHour.match(text.trimmed());
    if (match.hasMatch())
        return QLatin1Char('0') + match.captured(1) + QLatin1Char(':') + match.captured(2);
    // Two-digit hours end up here: "12:30:00" has no colon after its first digit, so the pattern
    // fails and the cut gives "12:30". An empty text stays empty.
    return text.left(5);
}

// Does not check the row, and indexing the array outside 0 to 6 is undefined. Callers pass a row
// tested with inRange() or a loop index.
QString LocationOpenHoursModel::weekDayKey(int row)
{
    return QString::fromLatin1(weekDayKeys[size_t(row)]);
}

// Each name is a literal inside tr(), because the translation tools collect their texts from the
// source. A lookup through weekDayKeys would not be picked up.
QString LocationOpenHoursModel::displayName(int row)
{
    switch (row) {
    case 0:
        return tr("Sunday");
    case 1:
        return tr("Monday");
    case 2:
        return tr("Tuesday");
    case 3:
        return tr("Wednesday");
    case 4:
        return tr("Thursday");
    case 5:
        return tr("Friday");
    default:
        return tr("Saturday");
    }
}

QString LocationOpenHoursModel::shortName(int row)
{
    return QString::fromLatin1(shortNames[size_t(row)]);
}

#include "moc_LocationOpenHoursModel.cpp"
