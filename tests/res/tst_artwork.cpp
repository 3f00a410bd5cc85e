#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <QRegularExpression>
#include <QImage>
#include <QTest>

namespace {
const QList<int> scales = { 1, 2, 3, 4 };

QString scaled(const QString &path, int scale, const QString &extension)
{
    return scale == 1 ? path + extension : QStringLiteral("%1@%2x%3").arg(path).arg(scale).arg(extension);
}

QImage load(const QString &path)
{
    QImage image(path);
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool isMarker(QRgb pixel)
{
    return pixel == qRgba(0, 0, 0, 255);
}

// The one-pixel border of a nine-patch image may only hold transparent
// pixels and black runs, one run per edge, none in the corners.
QString borderProblem(const QImage &image)
{
    const int w = image.width();
    const int h = image.height();
    auto run = [&](bool horizontal, int fixed) {
        int first = -1;
        int last = -1;
        const int length = horizontal ? w : h;
        for (int i = 0; i < length; ++i) {
            const QRgb pixel = horizontal ? image.pixel(i, fixed) : image.pixel(fixed, i);
            if (isMarker(pixel)) {
                if (first < 0)
                    first = i;
                else if (last != i - 1)
                    return QStringLiteral("broken run");
                last = i;
            } else if (qAlpha(pixel) != 0) {
                return QStringLiteral("stray pixel at %1").arg(i);
            }
        }
        if (first <= 0 || last >= length - 1)
            return QStringLiteral("run missing or in a corner");
        return QString();
    };
    for (const auto &[horizontal, fixed] :
        { std::pair { true, 0 }, { true, h - 1 }, { false, 0 }, { false, w - 1 } }) {
        const QString problem = run(horizontal, fixed);
        if (!problem.isEmpty())
            return QStringLiteral("%1 at edge %2/%3").arg(problem).arg(horizontal).arg(fixed);
    }
    return QString();
}

QColor centre(const QImage &image)
{
    return image.pixelColor(image.width() / 2, image.height() / 2);
}
} // namespace

class TestArtwork : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buttonBackgrounds_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QColor>("fill");
        struct Set
        {
            const char *folder;
            const char *normal, *hovered, *pressed, *checkedHovered, *disabled;
        };
        const Set sets[] = {
            { "green-button", "#34c240", "#5cce66", "#1f7426", "#299b33", "#99e09f" },
            { "orange-button", "#ff9933", "#ffad5b", "#995b1e", "#cc7a28", "#ffcc99" },
            { "red-button", "#eb5858", "#ef7979", "#8d3434", "#bc4646", "#f5abab" },
        };
        for (const Set &set : sets) {
            const QList<std::pair<const char *, const char *>> states = {
                { "", set.normal },
                { "-hovered", set.hovered },
                { "-focused", set.hovered },
                { "-pressed", set.pressed },
                { "-checked", set.pressed },
                { "-checked-hovered", set.checkedHovered },
                { "-checked-focused", set.checkedHovered },
                { "-disabled", set.disabled },
                { "-checked-disabled", set.disabled },
            };
            for (const auto &[suffix, colour] : states) {
                const QString path = QStringLiteral(":/imagine-assets/%1/button-background%2")
                                         .arg(QLatin1String(set.folder), QLatin1String(suffix));
                QTest::newRow(qPrintable(path)) << path << QColor(QLatin1String(colour));
            }
        }
    }

    void buttonBackgrounds()
    {
        QFETCH(QString, path);
        QFETCH(QColor, fill);
        for (int scale : scales) {
            const QImage image = load(scaled(path, scale, QStringLiteral(".9.png")));
            QVERIFY2(!image.isNull(), qPrintable(path));
            QCOMPARE(image.size(), QSize(44 * scale + 2, 32 * scale + 2));
            QCOMPARE(borderProblem(image), QString());
            QCOMPARE(centre(image), fill);
        }
    }

    void checkBoxIndicators_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<int>("mark"); // Qt::CheckState
        const QList<std::tuple<const char *, const char *, Qt::CheckState>> rows = {
            { "", "#ccd1d9", Qt::Unchecked },
            { "-hovered", "#e1e6ef", Qt::Unchecked },
            { "-focused", "#e1e6ef", Qt::Unchecked },
            { "-pressed", "#aab2bd", Qt::Unchecked },
            { "-disabled", "#e6e9ed", Qt::Unchecked },
            { "-checked", "#4fc1e9", Qt::Checked },
            { "-checked-hovered", "#63d7ff", Qt::Checked },
            { "-checked-focused", "#63d7ff", Qt::Checked },
            { "-checked-pressed", "#3bafda", Qt::Checked },
            { "-checked-disabled", "#e6e9ed", Qt::Checked },
            { "-partially-checked", "#4fc1e9", Qt::PartiallyChecked },
            { "-partially-checked-hovered", "#63d7ff", Qt::PartiallyChecked },
            { "-partially-checked-focused", "#63d7ff", Qt::PartiallyChecked },
            { "-partially-checked-pressed", "#3bafda", Qt::PartiallyChecked },
        };
        for (const auto &[suffix, colour, mark] : rows)
            QTest::newRow(*suffix ? suffix : "normal")
                << QString::fromLatin1(suffix) << QColor(QLatin1String(colour)) << int(mark);
    }

    void checkBoxIndicators()
    {
        QFETCH(QString, suffix);
        QFETCH(QColor, fill);
        QFETCH(int, mark);
        for (int scale : scales) {
            const QImage image = load(scaled(QStringLiteral(":/imagine-assets/checkbox-indicator") + suffix,
                scale, QStringLiteral(".png")));
            QCOMPARE(image.size(), QSize(20 * scale, 20 * scale));
            QCOMPARE(image.pixelColor(4 * scale, 4 * scale), fill);
            // The tick passes through (8.6, 13.8), the bar through the middle.
            const QColor onTick = image.pixelColor(int(8.6 * scale), int(13.6 * scale));
            const QColor onBar = image.pixelColor(10 * scale, 10 * scale);
            QCOMPARE(onTick == QColor(Qt::white), mark == Qt::Checked);
            QCOMPARE(onBar == QColor(Qt::white), mark == Qt::PartiallyChecked);
        }
    }

    void markedInputs_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("text field") << QStringLiteral(":/imagine-assets-mandatory/textfield-background")
                                    << QSize(120, 22);
        QTest::newRow("text area") << QStringLiteral(":/imagine-assets-mandatory/textarea-background")
                                   << QSize(28, 22);
    }

    // Red frame on white; disabled: grey without the red frame. The content
    // runs match the style's own field images (12 and 8 pixels in), so that
    // the text does not move when a field is marked.
    void markedInputs()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        for (int scale : scales) {
            const QImage marked = load(scaled(path, scale, QStringLiteral(".9.png")));
            QCOMPARE(marked.size(), size * scale + QSize(2, 2));
            QCOMPARE(borderProblem(marked), QString());
            QCOMPARE(centre(marked), QColor(Qt::white));
            QCOMPARE(marked.pixelColor(1, marked.height() / 2), QColor(0xff, 0x71, 0x63));
            QVERIFY(isMarker(marked.pixel(1 + 12 * scale, marked.height() - 1)));
            QVERIFY(!isMarker(marked.pixel(12 * scale, marked.height() - 1)));
            QVERIFY(isMarker(marked.pixel(marked.width() - 1, 1 + 8 * scale)));
            QVERIFY(!isMarker(marked.pixel(marked.width() - 1, 8 * scale)));

            const QImage disabled
                = load(scaled(path + QStringLiteral("-disabled"), scale, QStringLiteral(".9.png")));
            QCOMPARE(borderProblem(disabled), QString());
            QCOMPARE(centre(disabled), QColor(0xe6, 0xe9, 0xed));
            QCOMPARE(disabled.pixelColor(1, disabled.height() / 2), QColor(0xe6, 0xe9, 0xed));
        }
    }

    void tabButtonBackgrounds_data()
    {
        QTest::addColumn<QString>("suffix");
        for (const char *suffix :
            { "", "-hovered", "-pressed", "-checked", "-disabled", "-disabled-checked" })
            QTest::newRow(*suffix ? suffix : "normal") << QString::fromLatin1(suffix);
    }

    void tabButtonBackgrounds()
    {
        QFETCH(QString, suffix);
        for (int scale : scales) {
            const QImage image = load(scaled(QStringLiteral(":/imagine-assets/tabbutton-background") + suffix,
                scale, QStringLiteral(".9.png")));
            QCOMPARE(image.size(), QSize(40 * scale + 2, 32 * scale + 2));
            QCOMPARE(borderProblem(image), QString());
        }
    }

    void themeIcons_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : { "next", "close", "search", "check" })
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void themeIcons()
    {
        QFETCH(QString, name);
        QIcon::setThemeName(QStringLiteral("ferrow"));
        QVERIFY(QIcon::hasThemeIcon(name));
        const QIcon icon = QIcon::fromTheme(name);
        for (int scale : scales) {
            const QImage image(QStringLiteral(":/icons/ferrow/20x20%1/%2.png")
                                   .arg(scale == 1 ? QString() : QStringLiteral("@%1").arg(scale), name));
            QCOMPARE(image.size(), QSize(20 * scale, 20 * scale));
            QCOMPARE(icon.pixmap(QSize(20, 20), qreal(scale)).size(), QSize(20 * scale, 20 * scale));
        }
    }

    // Every icon a page names for a tab, a tool button or a button's face
    // is drawn.
    void iconsNamedByThePages()
    {
        QIcon::setThemeName(QStringLiteral("ferrow"));
        const QRegularExpression named(QStringLiteral("(?:iconName|icon\\.name): *\"([a-z_-]+)\""));
        QStringList missing;
        QDirIterator files(QStringLiteral(FERROW_QML_SOURCE_DIR), { QStringLiteral("*.qml") }, QDir::Files,
            QDirIterator::Subdirectories);
        int names = 0;
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            for (auto it = named.globalMatch(text); it.hasNext();) {
                const QString name = it.next().captured(1);
                ++names;
                if (!QIcon::hasThemeIcon(name) && !missing.contains(name))
                    missing << name;
            }
        }
        QVERIFY(names > 0);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not drawn: ") + missing.join(QStringLiteral(", "))));
    }

    void images_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("close cross") << QStringLiteral(":/images/close") << QSize(20, 20);
        QTest::newRow("eye") << QStringLiteral(":/images/view") << QSize(20, 20);
        QTest::newRow("tray") << QStringLiteral(":/images/ferrowone") << QSize(20, 20);
        QTest::newRow("tray with unread mark") << QStringLiteral(":/images/ferrowone_mark") << QSize(20, 20);
        QTest::newRow("logo") << QStringLiteral(":/logo") << QSize(300, 90);
    }

    void images()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        for (int scale : scales)
            QCOMPARE(load(scaled(path, scale, QStringLiteral(".png"))).size(), size * scale);
    }

    // The expanders' triangles point down: their widest line is their top
    // one, and their left and right halves mirror each other.
    void arrowsPointDown_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("arrow") << QStringLiteral(":/images/arrow");
        QTest::newRow("arrow_hover") << QStringLiteral(":/images/arrow_hover");
    }
    void arrowsPointDown()
    {
        QFETCH(QString, path);
        for (int scale : scales) {
            const QImage image = load(scaled(path, scale, QStringLiteral(".png")));
            QList<int> widths;
            int left = image.width();
            int right = -1;
            for (int y = 0; y < image.height(); ++y) {
                int inked = 0;
                for (int x = 0; x < image.width(); ++x) {
                    if (qAlpha(image.pixel(x, y)) > 128) {
                        ++inked;
                        left = qMin(left, x);
                        right = qMax(right, x);
                    }
                }
                if (inked > 0)
                    widths.append(inked);
            }
            QVERIFY2(widths.size() > 2, qPrintable(path));
            QVERIFY2(widths.first() > widths.last() + scale, qPrintable(QStringLiteral("%1 at %2").arg(path).arg(scale)));
            QVERIFY(qAbs((left + right) - (image.width() - 1)) <= 2 * scale);
        }
    }

    void closeCrossIsHalfTransparent()
    {
        const QImage cross = load(QStringLiteral(":/images/close.png"));
        int strongest = 0;
        for (int y = 0; y < cross.height(); ++y)
            for (int x = 0; x < cross.width(); ++x)
                strongest = qMax(strongest, qAlpha(cross.pixel(x, y)));
        QVERIFY(strongest > 100 && strongest < 160);
    }

    void unreadMarkDiffersFromThePlainTrayImage()
    {
        QVERIFY(load(QStringLiteral(":/images/ferrowone.png"))
            != load(QStringLiteral(":/images/ferrowone_mark.png")));
    }
};

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
