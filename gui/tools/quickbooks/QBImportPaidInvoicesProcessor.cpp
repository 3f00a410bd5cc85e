#include "QBImportPaidInvoicesProcessor.h"

QBImportPaidInvoicesProcessor::QBImportPaidInvoicesProcessor(QObject *parent)
    : IQBProcessor(parent)
{
}

// Nothing to carry yet: the run ends at once.
void QBImportPaidInvoicesProcessor::init()
{
    Q_EMIT finished();
}

void QBImportPaidInvoicesProcessor::processList()
{
}
