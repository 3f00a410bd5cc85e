#pragma once

#include "models/tables/TableModel.h"

#include <QSet>

// The preview table of an import: a table whose refused rows keep no tick,
// so that what the user ticks is only ever what can be saved, and stand out
// in a colour of their own.
class ImportPreviewTable : public TableModel
{
    Q_OBJECT

public:
    explicit ImportPreviewTable(QObject *parent = nullptr);

    // The stored row at `position` can no longer be ticked (its tick goes).
    void lockUnchecked(int position);
    void clearLocks() { m_locked.clear(); }
    // Whether the view row may be ticked.
    Q_INVOKABLE bool canCheck(int row) const;

public Q_SLOTS:
    QString rowColor(int row) const override;
    void setChecked(int row, bool checked) override;
    void setCheckedRange(const QList<int> &rowList, bool checked) override;
    void checkAll() override;

private:
    QSet<QString> m_locked; // row ids
};
