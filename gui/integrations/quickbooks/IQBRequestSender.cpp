/*
 * Registers QBResponse as a meta type on construction and keeps the configuration in a guarded
 * pointer.
 */
#include "IQBRequestSender.h"

#include "QuickBooksConfig.h"

IQBRequestSender::IQBRequestSender(QObject *parent)
    : QObject(parent)
{
    QBResponse::registerMetaType();
}

void IQBRequestSender::setConfig(QuickBooksConfig *config)
{
    m_config = config;
}

#include "moc_IQBRequestSender.cpp"
