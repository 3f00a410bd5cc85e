#pragma once

// Carries the two registrations that main() makes before the first QML
// document loads. Nothing creates an instance.
class Application
{
public:
    Application() = default;

    // Registers the seven ferrow.* QML modules with the QML type system.
    static void registerQmlTypes();

    // Registers the HttpDateTime <-> QString converters with QMetaType.
    static void registerTypeConverters();
};
