#pragma once

// Keeps the user interface's QML modules in a program that links ferrow_ui:
// the documents (module "qml") and the shared controls and dialogs they are
// built from. Include it in exactly one source of such a program.
//
// The modules have no plugins. Each module's generated registration hands
// Qt its types when the program starts, and the engine registers them with
// the module's first import; the linker keeps that registration only if
// something refers to it, as the constructor below does. (A static plugin
// would cost every plugin look-up of the program, the engine's for each
// module import and the image readers' for each image, a reading of its
// metadata.)
void qml_register_types_qml();
void qml_register_types_ferrow_components();
void qml_register_types_ferrow_components_dialogs();

namespace {
struct UiModulesAnchor
{
    UiModulesAnchor()
    {
        [[maybe_unused]] void (*volatile registration)() = &qml_register_types_qml;
        registration = &qml_register_types_ferrow_components;
        registration = &qml_register_types_ferrow_components_dialogs;
    }
};
const UiModulesAnchor uiModulesAnchor;
} // namespace
