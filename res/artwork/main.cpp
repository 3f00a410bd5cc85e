// Draws the program's images into a folder, one file per resource path given
// on the command line. Run by the build; its output is compiled into the
// resources, so no binary image lives in the repository.
//
//   ferrow-draw-assets --fonts <folder with Roboto-*.ttf> --out <folder> <path>...
#include "Artwork.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    // Lettering needs the font machinery of a GUI application, never a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    QGuiApplication app(argc, argv);

    QStringList args = app.arguments().mid(1);
    QString fontFolder;
    QString outFolder;
    QStringList paths;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--fonts") && i + 1 < args.size())
            fontFolder = args[++i];
        else if (args[i] == QLatin1String("--out") && i + 1 < args.size())
            outFolder = args[++i];
        else
            paths << args[i];
    }
    if (outFolder.isEmpty() || paths.isEmpty()) {
        std::fprintf(stderr, "usage: ferrow-draw-assets --fonts <folder> --out <folder> <path>...\n");
        return 2;
    }
    if (!Artwork::loadFonts(fontFolder)) {
        std::fprintf(stderr, "ferrow-draw-assets: no Roboto faces in '%s'\n", qPrintable(fontFolder));
        return 1;
    }

    const QDir out(outFolder);
    for (const QString &path : std::as_const(paths)) {
        const QImage image = Artwork::draw(path);
        if (image.isNull()) {
            std::fprintf(stderr, "ferrow-draw-assets: nothing is drawn for '%s'\n", qPrintable(path));
            return 1;
        }
        const QString file = out.filePath(path);
        if (!QDir().mkpath(QFileInfo(file).absolutePath()) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "ferrow-draw-assets: cannot write '%s'\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
