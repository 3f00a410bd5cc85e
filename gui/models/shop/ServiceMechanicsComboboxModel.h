#pragma once

#include "models/lists/MultiComboBoxModel.h"

// The mechanics who can be put on one service line of a work order: the
// active staff users, those already on the line (workOrderServiceId) ticked.
// Each write of the id reads the list again; only the answer to the latest
// write fills it. A failed reading leaves the list empty and says why.
class ServiceMechanicsComboboxModel : public MultiComboBoxModel
{
    Q_OBJECT
    Q_PROPERTY(uint workOrderServiceId READ workOrderServiceId WRITE setWorkOrderServiceId NOTIFY
            workOrderServiceIdChanged)

public:
    explicit ServiceMechanicsComboboxModel(QObject *parent = nullptr);

    uint workOrderServiceId() const { return m_workOrderServiceId; }
    void setWorkOrderServiceId(uint id);

Q_SIGNALS:
    void workOrderServiceIdChanged();
    void loadingFinished();
    void loadFailed(const QString &text);

private:
    uint m_workOrderServiceId = 0;
    int m_load = 0;
};
