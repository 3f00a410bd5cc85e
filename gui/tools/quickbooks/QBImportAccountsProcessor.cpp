#include "QBImportAccountsProcessor.h"

QBImportAccountsProcessor::QBImportAccountsProcessor(QObject *parent)
    : IQBProcessor(parent)
{
}

// Nothing to carry yet: the run ends at once.
void QBImportAccountsProcessor::init()
{
    Q_EMIT finished();
}

void QBImportAccountsProcessor::processList()
{
}
