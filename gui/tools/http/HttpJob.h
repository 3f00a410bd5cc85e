#pragma once

#include <QString>

// An asynchronous job of the service, as a 202 reply announces it.
struct HttpJob
{
    bool done = false; // the service reported progress 100
    QString jobId;
    QString queueName;

    bool isEmpty() const { return jobId.isEmpty() && queueName.isEmpty(); }
    // done is not compared.
    friend bool operator==(const HttpJob &a, const HttpJob &b)
    {
        return a.jobId == b.jobId && a.queueName == b.queueName;
    }
    friend bool operator!=(const HttpJob &a, const HttpJob &b) { return !(a == b); }
};
