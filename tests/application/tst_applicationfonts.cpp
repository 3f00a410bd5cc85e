/*
 * Checks that ApplicationFonts::add() supplies a usable Roboto on a system with no fonts. A
 * generated fontconfig file points at an empty folder; the test first confirms that Roboto is
 * absent, then adds it and measures text with it.
 */
#include "application/ApplicationFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// A fontconfig set-up whose only font folder is empty: a machine without
// Roboto, or any other face.
std::unique_ptr<QTemporaryDir> fontlessFolder;

void useFontlessConfiguration()
{
    // Held in a global because QTemporaryDir deletes its folder when destroyed, and fontconfig
    // needs the files after this function returns.
    fontlessFolder = std::make_unique<QTemporaryDir>();
    const QString folder = fontlessFolder->path();
    QDir().mkpath(folder + QStringLiteral("/fonts"));
    QFile configuration(folder + QStringLiteral("/fonts.conf"));
    if (!configuration.open(QIODevice::WriteOnly))
        qFatal("cannot write the fontconfig set-up");
    configuration.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                                       "<fontconfig><dir>%1/fonts</dir><cachedir>%1/cache</cachedir></fontconfig>\n")
                            .arg(folder)
                            .toUtf8());
    configuration.close();
    qputenv("FONTCONFIG_FILE", configuration.fileName().toLocal8Bit());
}
} // namespace

class TestApplicationFonts : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this before it builds the application; set later, the variable could miss
    // fontconfig's first reading of its set-up.
    static void initMain() { useFontlessConfiguration(); }

private Q_SLOTS:
    void theCarriedFaceWhereTheSystemHasNone()
    {
        QVERIFY(!QFontDatabase::families().contains(QStringLiteral("Roboto")));
        ApplicationFonts::add();
        QVERIFY(QFontDatabase::styles(QStringLiteral("Roboto")).contains(QStringLiteral("Regular")));
        QFont font(QStringLiteral("Roboto"));
        font.setPixelSize(12);
        // QFontInfo reports the face actually matched, so a substitute would fail here.
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Roboto"));
        QVERIFY(QFontMetrics(font).horizontalAdvance(QStringLiteral("Login")) > 0);
    }
};

QTEST_MAIN(TestApplicationFonts)
#include "tst_applicationfonts.moc"
