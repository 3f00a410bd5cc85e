#pragma once

// The plugin libraries of the Qt QML modules that the sign-in page's
// documents import, opened ahead of the engine's loader thread, which is the
// longest path to the first frame. The dynamic loader opens one library at a
// time and looks symbols up under the same lock: the loader thread waited
// for the image-format plugins of the preload while it opened these and
// looked up their entry points. Opened first, with their entry points looked
// up (QPluginLoader::load, which makes no plugin object), they are there when
// the engine asks for them; the engine still makes the plugins' objects on
// its thread. A module whose plugin is optional then registers its types
// from the library that is already open, as the linked Qt modules do,
// without a plugin object.
class QmlPluginPreload
{
public:
    QmlPluginPreload() = delete;

    // Opens the libraries (never unloaded, as the engine's are not). A
    // module or plugin that is not there is passed over: the engine reports
    // it as before. Does nothing when QML_IMPORT_PATH or QML2_IMPORT_PATH
    // names folders of modules, which the engine looks in first.
    static void load();
};
