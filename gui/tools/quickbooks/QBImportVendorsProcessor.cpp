#include "QBImportVendorsProcessor.h"

QBImportVendorsProcessor::QBImportVendorsProcessor(QObject *parent)
    : IQBProcessor(parent)
{
}

// Nothing to carry yet: the run ends at once.
void QBImportVendorsProcessor::init()
{
    Q_EMIT finished();
}

void QBImportVendorsProcessor::processList()
{
}
