/*
 * Stores a date in its QDate base and derives a highlight colour from the thresholds set for its
 * highlight name. The derived colour is kept apart from the displayed one, so highlighting can be
 * switched off and on without working it out again.
 */
#include "HighlightDateFieldItem.h"

#include "tools/converters/DateHelper.h"

HighlightDateFieldItem::HighlightDateFieldItem(
    HighligtsManager::HighlightName name, bool isExpiration, QObject *parent)
    : QObject(parent)
    , highlightName(name)
    , isExpiration(isExpiration)
{ }

HighlightDateFieldItem &HighlightDateFieldItem::operator=(const QDate &date)
{
    setDate(date);
    return *this;
}

// With "10", a deadline passes from 10 days before it onwards, and a past event once it is 10 days
// old.
bool HighlightDateFieldItem::passes(const QString &days, const QDate &today) const
{
    const int count = days.toInt(); // 0 when it is no number
    if (isExpiration)
        return today.addDays(count) >= date();
    return today >= date().addDays(count);
}

void HighlightDateFieldItem::setDate(const QDate &date)
{
    if (date == this->date())
        return;
    // Assigns the base explicitly: a plain *this = date would call this class's operator, which
    // calls setDate() again without end.
    QDate::operator=(date);
    highlightColor.clear();
    if (date.isValid()) {
        const HighligtsManager::HighlightData data = HighligtsManager::getInstance()->getData(highlightName);
        if (data.active) {
            // The stricter threshold goes first, as both can pass: with limits 10 and 30, a
            // deadline 8 days ahead is "Red", one 20 days ahead "#ff9933".
            const QDate today = DateHelper::currentServerDate();
            if (!data.warnValue.isEmpty() && passes(data.warnValue, today))
                highlightColor = QString::fromLatin1(warningColor);
            else if (!data.earlyWarnValue.isEmpty() && passes(data.earlyWarnValue, today))
                highlightColor = QString::fromLatin1(earlyWarningColor);
        }
    }
    m_color = highlightEnabled ? highlightColor : QString();
    Q_EMIT colorChanged();
    Q_EMIT dateChanged();
}

void HighlightDateFieldItem::setColor(const QString &color)
{
    if (color == m_color)
        return;
    // Replaces only the displayed colour; the next new date or highlight switch overwrites it.
    m_color = color;
    Q_EMIT colorChanged();
}

void HighlightDateFieldItem::setHighlightEnabled(bool enabled)
{
    if (enabled == highlightEnabled)
        return;
    highlightEnabled = enabled;
    m_color = enabled ? highlightColor : QString();
    Q_EMIT colorChanged();
}

#include "moc_HighlightDateFieldItem.cpp"
