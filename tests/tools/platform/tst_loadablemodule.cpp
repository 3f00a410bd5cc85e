#include "tools/platform/LoadableModule.h"

#include <QTest>

// The program's modules are found where the build puts them, and a name or
// entry that is not there gives nothing rather than a crash.
class TestLoadableModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resolve_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<bool>("found");
        QTest::newRow("qpdf engine") << QStringLiteral("qpdf") << QByteArray("ferrowPdfEngine") << true;
        QTest::newRow("camera scan") << QStringLiteral("cameras") << QByteArray("ferrowVideoInputCount")
                                     << true;
        QTest::newRow("Crypto++ cipher")
            << QStringLiteral("cryptopp") << QByteArray("ferrowPacketCipher") << true;
        QTest::newRow("keychain store")
            << QStringLiteral("keychain") << QByteArray("ferrowKeychainStore") << true;
        QTest::newRow("xlsxwriter") << QStringLiteral("xlsxwriter") << QByteArray("ferrowXlsxWriter") << true;
        QTest::newRow("unknown entry") << QStringLiteral("qpdf") << QByteArray("noSuchEntry") << false;
        QTest::newRow("unknown module")
            << QStringLiteral("nosuchmodule") << QByteArray("ferrowPdfEngine") << false;
        // A name is a file name in the modules folder, never a path.
        QTest::newRow("path in the name")
            << QStringLiteral("../modules/libferrow_qpdf") << QByteArray("ferrowPdfEngine") << false;
    }

    void resolve()
    {
        QFETCH(QString, module);
        QFETCH(QByteArray, entry);
        QFETCH(bool, found);
        if (!found)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("The module")));
        QCOMPARE(LoadableModule::resolve(module, entry.constData()) != nullptr, found);
    }
};

QTEST_GUILESS_MAIN(TestLoadableModule)
#include "tst_loadablemodule.moc"
