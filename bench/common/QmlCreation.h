#pragma once

#include <benchmark/benchmark.h>

#include <QByteArray>

#include <functional>

class QQmlEngine;

// Compiles a QML document once, then makes and destroys one object of it
// per benchmark iteration; a document that does not compile ends the
// benchmark with its errors. `settle`, when given, runs after each object is
// made and counts with it (finishing what the object builds in the background).
void createEachIteration(benchmark::State &state, QQmlEngine &engine, const QByteArray &source,
    const std::function<void()> &settle = {});
