#pragma once

#include <QtGlobal>

// What a driver's preparation keeps beside each row of its tables: the
// facts the include, mark-paid and posting operations need, as the service
// last sent them.
struct PreparedMovement
{
    quint32 movementId = 0;
    bool settlementInclude = false;
    quint32 orderId = 0;
    bool isCoDriver = false;
    double distance = 0;
    double payUnit = 0;
    int orderType = -1;
    int orderStatus = -1;
};

struct PreparedCharge
{
    quint32 id = 0;
    bool settlementInclude = false;
    quint32 recurringChargeId = 0;
    bool isOwnerCharge = false;
};

// A fuel-card transaction, an express code or a toll.
struct PreparedItem
{
    quint32 id = 0;
    bool settlementInclude = false;
    bool payToOwner = false;
    double amountUsed = 0; // express codes only
};

// One payee's totals row.
struct SettlementTotals
{
    double emptyDistance = 0;
    double loadedDistance = 0;
    double distance = 0;
    double grossPay = 0;
    double paycheck = 0;
    double deductions = 0;
    double reimbursements = 0;
    double earnings = 0;
    double fuelCards = 0;
    double expressCodes = 0;
    double tolls = 0;

    double total() const
    {
        return paycheck + reimbursements + earnings - deductions - fuelCards - expressCodes - tolls;
    }
};

// What a carrier's preparation keeps beside each movement row.
struct PreparedCarrierMovement
{
    quint32 movementId = 0;
    bool settlementInclude = false;
    qint32 orderId = 0;
    double distance = 0;
    double payUnit = 0;
    int orderType = -1;
    int orderStatus = -1;
};

struct PreparedCarrierCharge
{
    quint32 id = 0;
    bool settlementInclude = false;
};

// A carrier's totals row, before the total of its money.
struct CarrierTotals
{
    double distance = 0;
    double paycheck = 0;
    double deductions = 0;
    double reimbursements = 0;
    double earnings = 0;

    bool isEmpty() const { return paycheck == 0 && deductions == 0 && reimbursements == 0 && earnings == 0; }
    double total() const { return ((paycheck + reimbursements) + earnings) - deductions; }
};

// A staff user's charge as the service counts it: in the settlement or not.
struct ChargeMark
{
    quint32 id = 0;
    bool included = false;
};
