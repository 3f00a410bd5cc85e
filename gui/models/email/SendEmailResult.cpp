#include "SendEmailResult.h"

SendEmailResult::SendEmailResult(QObject *parent)
    : QObject(parent)
{ }

#include "moc_SendEmailResult.cpp"
