#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// One entry of a multi-select box: the name shown in the drop-down list, an
// optional short text used in the closed box, an optional tool tip, the value
// the entry stands for and whether it is ticked. The property setters store
// and notify on every write, changed or not; they do not tell the model.
class MultiComboBoxItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(bool checked READ checked WRITE setChecked NOTIFY checkedChanged)

public:
    explicit MultiComboBoxItem(QObject *parent = nullptr);
    MultiComboBoxItem(const QString &name, const QVariant &value, bool checked, QObject *parent);
    MultiComboBoxItem(
        const QString &name, const QString &shortText, const QVariant &value, bool checked, QObject *parent);
    MultiComboBoxItem(const QString &name, const QString &shortText, const QString &toolTip,
        const QVariant &value, bool checked, QObject *parent);

    const QString &name() const { return m_name; }
    void setName(const QString &name);
    QString shortText() const { return m_shortText; }
    QString toolTip() const { return m_toolTip; }
    const QVariant &value() const { return m_value; }
    // The value as text, kept until the value changes (lists compare by it).
    const QString &valueText() const;
    void setValue(const QVariant &value);
    bool checked() const { return m_checked; }
    void setChecked(bool checked);

    // The short text when there is one, else the name.
    QString displayName() const { return m_shortText.isEmpty() ? m_name : m_shortText; }

Q_SIGNALS:
    void nameChanged();
    void valueChanged();
    void checkedChanged();

private:
    QString m_name;
    QString m_shortText;
    QString m_toolTip;
    QVariant m_value;
    mutable QString m_valueText;
    mutable bool m_valueTextKnown = false;
    bool m_checked = false;
};
