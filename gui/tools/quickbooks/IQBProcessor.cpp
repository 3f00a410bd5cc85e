/*
 * Sets up the QObject base that the concrete processors share.
 */
#include "IQBProcessor.h"

IQBProcessor::IQBProcessor(QObject *parent)
    : QObject(parent)
{ }
