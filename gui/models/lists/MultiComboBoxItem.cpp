/*
 * Holds one checkable entry and emits a change signal after each write through a setter, so a
 * listener reads the new state.
 */
#include "MultiComboBoxItem.h"

MultiComboBoxItem::MultiComboBoxItem(QObject *parent)
    : QObject(parent)
{ }

MultiComboBoxItem::MultiComboBoxItem(
    const QString &name, const QVariant &value, bool checked, QObject *parent)
    : MultiComboBoxItem(name, QString(), QString(), value, checked, parent)
{ }

MultiComboBoxItem::MultiComboBoxItem(
    const QString &name, const QString &shortText, const QVariant &value, bool checked, QObject *parent)
    : MultiComboBoxItem(name, shortText, QString(), value, checked, parent)
{ }

MultiComboBoxItem::MultiComboBoxItem(const QString &name, const QString &shortText, const QString &toolTip,
    const QVariant &value, bool checked, QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_shortText(shortText)
    , m_toolTip(toolTip)
    , m_value(value)
    , m_checked(checked)
{ }

void MultiComboBoxItem::setName(const QString &name)
{
    m_name = name;
    Q_EMIT nameChanged();
}

const QString &MultiComboBoxItem::valueText() const
{
    // The flag, not an empty text, marks the kept text as filled, so a value whose text is empty
    // is converted just once too.
    if (!m_valueTextKnown) {
        m_valueText = m_value.toString();
        m_valueTextKnown = true;
    }
    return m_valueText;
}

void MultiComboBoxItem::setValue(const QVariant &value)
{
    m_value = value;
    // Dropped before the signal, so a listener that calls valueText() gets the text of the new
    // value, not the old one.
    m_valueTextKnown = false;
    Q_EMIT valueChanged();
}

void MultiComboBoxItem::setChecked(bool checked)
{
    m_checked = checked;
    Q_EMIT checkedChanged();
}

#include "moc_MultiComboBoxItem.cpp"
