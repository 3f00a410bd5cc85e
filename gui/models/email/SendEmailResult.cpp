#include "SendEmailResult.h"

SendEmailResult::SendEmailResult(QObject *parent)
    : QObject(parent)
{ }
