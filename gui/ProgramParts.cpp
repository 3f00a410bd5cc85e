// Linked as object code (ferrow_programparts) into the program and into every
// test and benchmark program; in a static library nothing would pull it in.
// As the application object is made, it hands what the lower layers need of
// the higher ones down to them, since they do not reach it by include: the
// catalogue and the QuickBooks processors go to the models; the reading of
// the edit fields and tabs, and the names of the user types, go to the
// configuration and the analytics.

#include "catalogue/CatalogueInstall.h"
#include "integrations/quickbooks/QuickBooksProcessors.h"
#include "models/edit/EditFieldsHelper.h"
#include "models/edit/EditTabsHelper.h"
#include "models/users/UserModel.h"
#include "tools/analytics/GoogleAnalyticsTracker.h"
#include "tools/configuration/ServerConfiguration.h"

#include <QCoreApplication>

namespace {

void readEditFieldsAndTabs()
{
    EditFieldsHelper::instance()->init();
    EditTabsHelper::instance()->init();
}

QString userTypeName(int userType)
{
    return UserModel::getAccountTypeName(UserModel::Type(userType));
}

void installProgramParts()
{
    CatalogueInstall::install();
    QuickBooksProcessors::install();
    ServerConfiguration::setAfterRead(&readEditFieldsAndTabs);
    GoogleAnalyticsTracker::setUserTypeName(&userTypeName);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProgramParts)
