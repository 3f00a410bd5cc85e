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

    // Registers the modules the sign-in page imports (ferrow.items,
    // ferrow.utils, ferrow.signin, ferrow.validators) and the document
    // singletons. Safe from any thread, and once: a process may register
    // them before its engine's loader thread imports them, which then does
    // not. Each other ferrow.* module's types are registered by the QML
    // engine when a document first imports it.
    static void registerSignInModules();

    // Registers ferrow.utils with the two singletons of it that are
    // documents (LibPhoneNumber, WindowFactory).
    static void registerDocumentSingletons();

    // Registers the HttpDateTime <-> QString converters with QMetaType.
    static void registerTypeConverters();

private:
    static void registerUtilsModule();
};
