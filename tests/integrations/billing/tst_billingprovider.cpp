/*
 * Checks validFileDirName() with one table of names used twice: once for the exact text it
 * returns, and once by making a real folder from the result and looking where it ended up.
 */
#include "integrations/billing/IBillingProvider.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {
class Provider : public IBillingProvider
{
public:
    // Does nothing, as the tests call only validFileDirName().
    void process(QList<uint>) override { }
};
} // namespace

class TestBillingProvider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void validFileDirName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("valid");
        QTest::newRow("runs removed") << QStringLiteral("a/b::c,d") << QStringLiteral("abcd");
        QTest::newRow("all ten characters") << QStringLiteral("x/|<>*?\":;,y") << QStringLiteral("xy");
        QTest::newRow("backslash stays") << QStringLiteral("a\\b") << QStringLiteral("a\\b");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("plain name") << QStringLiteral("ACME Freight LLC")
                                    << QStringLiteral("ACME Freight LLC");
        // A result of one or two dots would name the folder itself or its parent, so each dot is
        // expected as an underscore.
        QTest::newRow("current folder") << QStringLiteral(".") << QStringLiteral("_");
        QTest::newRow("parent folder") << QStringLiteral("..") << QStringLiteral("__");
        QTest::newRow("parent folder after removal") << QStringLiteral("/..") << QStringLiteral("__");
        // The check for dots has to follow the removal: "./." loses its slash, becomes ".." and
        // only then "__".
        QTest::newRow("parent folder between slashes") << QStringLiteral("./.") << QStringLiteral("__");
        QTest::newRow("three dots stay") << QStringLiteral("...") << QStringLiteral("...");
        QTest::newRow("dots inside stay") << QStringLiteral("Inv. 12..13") << QStringLiteral("Inv. 12..13");
        // Losing both slashes leaves "....etc", an ordinary name whose dots can stay.
        QTest::newRow("path climbing") << QStringLiteral("../../etc") << QStringLiteral("....etc");
        QTest::newRow("only removed characters") << QStringLiteral("///") << QString();
    }

    void validFileDirName()
    {
        QFETCH(QString, name);
        QFETCH(QString, valid);
        Provider provider;
        QCOMPARE(provider.validFileDirName(name), valid);
    }

    // Whatever a name becomes, a folder made from it lies inside the parent.
    void namesStayInsideTheirFolder_data() { validFileDirName_data(); }

    void namesStayInsideTheirFolder()
    {
        QFETCH(QString, name);
        const QString valid = Provider().validFileDirName(name);
        // The rows "empty" and "only removed characters" end here, since there is no name to make
        // a folder from.
        if (valid.isEmpty())
            return;
        QTemporaryDir parent;
        QDir dir(parent.path());
        QVERIFY(dir.mkdir(valid));
        // Both sides are compared as canonical paths, so a temporary folder reached through a
        // symbolic link still matches.
        const QString made = QDir(dir.filePath(valid)).canonicalPath();
        QCOMPARE(QFileInfo(made).dir().canonicalPath(), QDir(parent.path()).canonicalPath());
    }
};

QTEST_GUILESS_MAIN(TestBillingProvider)
#include "tst_billingprovider.moc"
