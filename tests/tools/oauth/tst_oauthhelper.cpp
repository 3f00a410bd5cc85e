/*
 * Checks how the address reached at the end of an OAuth sign-in is judged: success is recognised
 * by the text connected=1. The second argument is an output, emptied on success and set to a
 * message for the user on failure.
 */
#include "tools/oauth/OAuthHelper.h"

#include <QTest>

class TestOAuthHelper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void isLoggedIn_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("loggedIn");
        const QString failed = QStringLiteral("Failed to connect. Please try again.");
        QTest::newRow("connected with more items")
            << QStringLiteral("https://app.example.com/oauth/done?connected=1&provider=qb&realm=42") << true;
        QTest::newRow("connected, last item")
            << QStringLiteral("https://x.example/cb?state=abc&connected=1") << true;
        // The flag is looked for in the whole address and not just in the query, and the row with
        // capitals shows that letter case matters.
        QTest::newRow("connected=1 anywhere") << QStringLiteral("https://x.example/connected=1/next") << true;
        QTest::newRow("not connected") << QStringLiteral("https://x.example/cb?connected=0") << false;
        QTest::newRow("capitals") << QStringLiteral("https://x.example/cb?CONNECTED=1") << false;
        QTest::newRow("no flag") << QStringLiteral("https://x.example/cb?error=access_denied") << false;
        QTest::newRow("empty address") << QString() << false;
    }

    void isLoggedIn()
    {
        QFETCH(QString, url);
        QFETCH(bool, loggedIn);
        // A text left from an earlier attempt never survives the call.
        QString error = QStringLiteral("left from before");
        QCOMPARE(OAuthHelper::isLoggedIn(url, error), loggedIn);
        // Starting from a leftover text proves that both outcomes overwrite it.
        QCOMPARE(error, loggedIn ? QString() : QStringLiteral("Failed to connect. Please try again."));
    }
};

QTEST_GUILESS_MAIN(TestOAuthHelper)
#include "tst_oauthhelper.moc"
