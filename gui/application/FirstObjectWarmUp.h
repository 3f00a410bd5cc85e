#pragma once

#include <QQmlComponent>

class QQmlEngine;

// A small document of the user interface (qml/start/StartupWarmUp.qml says
// what it holds), read by the engine's loader thread before the first page's
// documents and made and dropped on this thread while the loader thread reads
// them, so that the first page is made without what its first objects would
// set up once per run.
class FirstObjectWarmUp
{
public:
    // Has the document read; before the first page's documents are asked for.
    explicit FirstObjectWarmUp(QQmlEngine &engine);

    // Makes and drops the document once it is read, waiting for it at most
    // 50 ms (it is read long before); without it if it is not.
    void run();

private:
    QQmlComponent m_component;
};
