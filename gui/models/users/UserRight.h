#pragma once

#include <QPair>
#include <QString>
#include <QtGlobal>

// One check box of the rights editor: its text, its state and the right it
// stands for (0 for a group).
class UserRight
{
public:
    UserRight() = default;
    UserRight(const QString &label, Qt::CheckState state, quint32 id);
    UserRight(const QPair<QString, Qt::CheckState> &right, quint32 id);

    void setRightLabel(const QString &label);
    QString rightLabel() const { return m_label; }
    void setRightState(Qt::CheckState state);
    Qt::CheckState rightState() const { return m_state; }
    void setRightID(quint32 id);
    quint32 rightID() const { return m_id; }
    void setRight(const QPair<QString, Qt::CheckState> &right);
    QPair<QString, Qt::CheckState> right() const { return { m_label, m_state }; }

    bool operator==(const UserRight &) const = default;

private:
    QString m_label;
    Qt::CheckState m_state = Qt::Unchecked;
    quint32 m_id = 0;
};
