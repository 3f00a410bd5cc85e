/*
 * Stores a label, a check state and an id as a plain value that signals no change, so code showing
 * it has to announce changes itself.
 */
#include "UserRight.h"

UserRight::UserRight(const QString &label, Qt::CheckState state, quint32 id)
    : m_label(label)
    , m_state(state)
    , m_id(id)
{ }

UserRight::UserRight(const QPair<QString, Qt::CheckState> &right, quint32 id)
    : UserRight(right.first, right.second, id)
{ }

void UserRight::setRightLabel(const QString &label)
{
    if (m_label != label)
        m_label = label;
}

void UserRight::setRightState(Qt::CheckState state)
{
    if (m_state != state)
        m_state = state;
}

void UserRight::setRightID(quint32 id)
{
    if (m_id != id)
        m_id = id;
}

// Leaves the id as it was; a pair carries only text and state.
void UserRight::setRight(const QPair<QString, Qt::CheckState> &right)
{
    setRightLabel(right.first);
    setRightState(right.second);
}
