#include "QBImportCustomersProcessor.h"

QBImportCustomersProcessor::QBImportCustomersProcessor(QObject *parent)
    : IQBProcessor(parent)
{
}

// Nothing to carry yet: the run ends at once.
void QBImportCustomersProcessor::init()
{
    Q_EMIT finished();
}

void QBImportCustomersProcessor::processList()
{
}
