#include "QBAccountsProcessor.h"

QBAccountsProcessor::QBAccountsProcessor(QObject *parent)
    : IQBProcessor(parent)
{
}

// Nothing to carry yet: the run ends at once.
void QBAccountsProcessor::init()
{
    Q_EMIT finished();
}

void QBAccountsProcessor::processList()
{
}
