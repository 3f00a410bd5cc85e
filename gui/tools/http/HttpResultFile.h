#pragma once

#include <QByteArray>
#include <QString>

// The body of a reply that is not JSON: a downloaded file.
struct HttpResultFile
{
    QByteArray content;
    QString fileName; // from the Content-Disposition header; empty when none
    quint32 size = 0; // the Content-Length header; 0 when absent
};
