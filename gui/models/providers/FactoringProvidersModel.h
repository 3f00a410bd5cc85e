#pragma once

#include <QObject>

// The company's factoring and invoice-delivery providers. For now it carries
// their enumeration, the "provider" of a billing-provider change event and
// the value of the BillingProvider setting. The numbers are the service's;
// 9 belongs to no provider and is never reused.
class FactoringProvidersModel : public QObject
{
    Q_OBJECT

public:
    enum BillingProvider {
        Empty = 0,
        CustomerEmail = 1,
        FactoringEmail = 2,
        Compass = 3,
        RTSFinancial = 4,
        EngageFinancial = 5,
        OTRCapital = 6,
        TBSFactoring = 7,
        WinFactor = 8,
        TAFS = 10,
        Triumph = 11,
        SaintJohn = 12,
        Apex = 13,
        WexCapital = 14,
        LovesFinancial = 15,
        PorterFreight = 16,
    };
    Q_ENUM(BillingProvider)

    explicit FactoringProvidersModel(QObject *parent = nullptr);
};
