#pragma once

#include "integrations/billing/BillingProviderHelper.h"

#include <QQmlEngine>

// The invoicing page's submission to factoring and billing providers.
struct BillingProviderHelperForeign
{
    Q_GADGET
    QML_FOREIGN(BillingProviderHelper)
    QML_NAMED_ELEMENT(BillingProviderHelper)
};
