#pragma once

#include "AccountCodeModel.h"

// One wire code of "wire-codes": the code express codes name by
// "wireCodeId"; it may be offered for deduction from drivers when
// settlements are generated. A new code takes its company's money-codes
// account.
class WireCodeModel : public AccountCodeModel
{
    Q_OBJECT
    Q_PROPERTY(bool addToSettlement READ addToSettlement WRITE setAddToSettlement NOTIFY dataChanged)

public:
    explicit WireCodeModel(QObject *parent = nullptr);

    bool addToSettlement() const { return m_addToSettlement; }
    void setAddToSettlement(bool value);

protected:
    void loadNew() override;
    void readFields(const QVariantMap &row) override;
    void writeFields(HttpParams &body) const override;

private:
    bool m_addToSettlement = true;
};
