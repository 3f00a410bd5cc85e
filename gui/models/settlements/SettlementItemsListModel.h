#pragma once

#include "models/tables/TableModel.h"

#include <QHash>

// One preparation table of a pay run (a payee's charges, fuel cards,
// express codes, tolls, a carrier's orders): the rows with a paid mark per
// row id, shown grey with "Marked As Paid". Checking a row takes its mark
// away; unchecking never sets it. The marks follow the row id, so sorting
// keeps them.
class SettlementItemsListModel : public TableModel
{
    Q_OBJECT

public:
    // The values of an item's "settlementSkipped" on the service.
    enum class SettlementSkipMark {
        NoSkip = 0,
        Paid = 1,
        Hidden = 2,
    };
    Q_ENUM(SettlementSkipMark)

    explicit SettlementItemsListModel(QObject *parent = nullptr);

    // -1 for a text that is no key of the marks.
    static int skipMarkFromKey(const QString &key);

    // Stores the mark of the row's id (its first value), then inserts the
    // row; its stored position.
    int appendRow(const QList<QVariant> &row, bool paid);
    Q_INVOKABLE void clear();
    Q_INVOKABLE bool isHidden(int id) const;

public Q_SLOTS:
    QString rowColor(int row) const override;
    QString rowToolTip(int row) const override;
    void setChecked(int row, bool checked) override;

protected:
    // The id of a stored row; 0 for a row outside the table.
    int idOfRow(int row) const;
    bool paidMark(int id) const { return m_paid.value(id, false); }

private:
    QHash<int, bool> m_paid;
};
