#pragma once

#include <functional>

// The main() of every client benchmark program: an application object, the
// XDG folders of a throwaway home (settings, caches and keys never meet the
// user's), then the registered benchmarks with Google Benchmark's own
// arguments.
namespace BenchmarkMain {
// Widgets: a QApplication, which charts drawn through the widgets module need.
enum class Application { Core, Gui, Widgets };

// setUp runs once the application object exists, before the benchmarks;
// tearDown after them, while the application object still exists.
int run(int argc, char **argv, Application kind = Application::Core, const std::function<void()> &setUp = {},
    const std::function<void()> &tearDown = {});
} // namespace BenchmarkMain
