/*
 * Supplies the defaults that providers inherit: a parameter model is ignored unless overridden,
 * and name cleanup is left to SafeFileName::segment().
 */
#include "IBillingProvider.h"

#include "tools/platform/SafeFileName.h"

IBillingProvider::IBillingProvider(QObject *parent)
    : QObject(parent)
{ }

IBillingProvider::~IBillingProvider() = default;

void IBillingProvider::setParametersModel(EditModel *)
{ }

QString IBillingProvider::validFileDirName(const QString &name) const
{
    return SafeFileName::segment(name);
}

#include "moc_IBillingProvider.cpp"
