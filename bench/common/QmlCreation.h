#pragma once

#include <benchmark/benchmark.h>

#include <QByteArray>

class QQmlEngine;

// Compiles a QML document once, then makes and destroys one object of it
// per benchmark iteration; a document that does not compile ends the
// benchmark with its errors.
void createEachIteration(benchmark::State &state, QQmlEngine &engine, const QByteArray &source);
