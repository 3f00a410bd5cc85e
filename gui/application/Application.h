#pragma once

// Carries the registrations that main() makes before the first QML
// document loads. Nothing creates an instance.
class Application
{
public:
    Application() = default;

    // Registers the ferrow.* QML modules with the QML type system at
    // once, and the document singletons: for a process that makes the
    // program's objects before any document imports their module.
    static void registerQmlTypes();

    // Registers only the two singletons of ferrow.utils that are documents
    // (LibPhoneNumber, WindowFactory). Each ferrow.* module's own types are
    // registered by the QML engine when a document first imports it.
    static void registerDocumentSingletons();

    // Registers the HttpDateTime <-> QString converters with QMetaType.
    static void registerTypeConverters();
};
