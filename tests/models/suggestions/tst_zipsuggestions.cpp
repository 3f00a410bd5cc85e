/*
 * Drives ZipSuggestionListModel against the local service of SessionTestCase. A text goes in
 * through fillSuggestion(), and suggestionsUpdated tells when the rows can be read: within the
 * call for a text the model refuses, later for one it sends. The service logs its requests and can
 * be armed to fail or to answer late, which covers the message row and outdated answers. The
 * place-name check is tested apart from the service, against a second pattern.
 */
#include "common/SessionTestCase.h"
#include "models/suggestions/AddressFormat.h"
#include "models/suggestions/ZipSuggestionListModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <cmath>

// ZIP code suggestions of origin and destination fields against the local service.
class TestZipSuggestions : public SessionTestCase
{
    Q_OBJECT

private:
    static QStringList texts(const ZipSuggestionListModel &model)
    {
        QStringList out;
        for (int row = 0; row < model.rowCount(); ++row)
            out.append(model.index(row, 0).data(ZipSuggestionListModel::TextRole).toString());
        return out;
    }

private Q_SLOTS:
    void whatTheFieldSearches_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown"); // empty: nothing sent
        QTest::newRow("two digits") << "75" << QStringList();
        QTest::newRow("five digits") << "75201" << QStringList { "Dallas, TX" };
        // The five digits at the end let this text through. Without them the comma is refused, as
        // the next row shows, because it is not part of a place name.
        QTest::newRow("five digits after a comma") << "Dallas, TX 75202" << QStringList { "Dallas, TX" };
        QTest::newRow("comma refused") << "Dallas, TX" << QStringList();
        QTest::newRow("blank accepted") << "Springfield MO" << QStringList { "Springfield, MO" };
        QTest::newRow("lower-case Canadian code") << "m5v 2t6" << QStringList { "Toronto, ON" };
        // The hyphen is accepted and the request goes out. The service finds nothing, and the
        // message then takes the place of a suggestion as an ordinary row.
        QTest::newRow("hyphen between words")
            << "Elk Grove-Village" << QStringList { "No matching results found." };
        QTest::newRow("unknown city") << "Nowhere" << QStringList { "No matching results found." };
    }

    void whatTheFieldSearches()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        ZipSuggestionListModel model;
        // The spy has to exist before fillSuggestion(), since a refused text emits the signal
        // inside that call.
        QSignalSpy updated(&model, &SuggestionsListModel::suggestionsUpdated);
        model.fillSuggestion(text);
        if (shown.isEmpty()) {
            QCOMPARE(updated.size(), 1); // at once, and nothing goes out
            QCOMPARE(model.rowCount(), 0);
            QCOMPARE(server().requestCount("locations/search"), 0);
            return;
        }
        QVERIFY(updated.wait(10000));
        QCOMPARE(texts(model), shown);
        // The text is sent as typed: "m5v 2t6" keeps its lower case, and "Dallas, TX 75202" goes
        // out whole and not as its digits alone.
        const QUrlQuery sent(
            server().requestLog("locations/search").first().toMap().value("query").toString());
        QCOMPARE(sent.queryItems(QUrl::FullyDecoded),
            (QList<std::pair<QString, QString>> {
                { "source", "[\"zips\"]" }, { "sourceLimit", "10" }, { "search", text } }));
    }

    void aPlaceWithoutCoordinateKeepsNaN()
    {
        ZipSuggestionListModel model;
        QSignalSpy updated(&model, &SuggestionsListModel::suggestionsUpdated);
        model.fillSuggestion("59001");
        QVERIFY(updated.wait(10000));
        QCOMPARE(model.rowCount(), 1);
        QVERIFY(model.isValidIndex(0));
        const auto place = model.getZipByIndex(0);
        QCOMPARE(place.zip, "59001");
        QCOMPARE(place.city, "Absarokee");
        // NaN marks an unknown coordinate. Zero would be a real position.
        QVERIFY(std::isnan(place.latitude));
        QVERIFY(std::isnan(place.longitude));
        QCOMPARE(model.index(0, 0).data(ZipSuggestionListModel::ZipRole), QVariant("59001"));

        model.fillSuggestion("75201");
        QVERIFY(updated.wait(10000));
        const auto dallas = model.getZipByIndex(0);
        QCOMPARE(dallas.latitude, 32.7876);
        QCOMPARE(formatZipCityState(dallas), "Dallas, TX");
        // With one row, 0 is the only valid index. On either side of it getZipByIndex() still
        // returns a place, with NaN as latitude, so callers should ask isValidIndex() first.
        for (int index : { -1, 1 }) {
            QVERIFY(!model.isValidIndex(index));
            QVERIFY(std::isnan(model.getZipByIndex(index).latitude));
        }
    }

    void failuresGiveTheMessageRow()
    {
        server().armFault(
            "locations/search", 400, 1, { { "body", QVariantMap { { "message", "Bad search" } } } });
        ZipSuggestionListModel model;
        QSignalSpy updated(&model, &SuggestionsListModel::suggestionsUpdated);
        model.fillSuggestion("75201");
        QVERIFY(updated.wait(10000));
        // The service's own text, "Bad search", is not shown: a failure looks the same as a search
        // without results. The row counts in rowCount() but is no place, so the index and the role
        // both report it as not valid.
        QCOMPARE(texts(model), QStringList { "No matching results found." });
        QVERIFY(!model.isValidIndex(0));
        QCOMPARE(model.index(0, 0).data(ZipSuggestionListModel::IsValidRole), QVariant(false));
    }

    void anOlderAnswerIsDropped()
    {
        ZipSuggestionListModel model;
        QSignalSpy updated(&model, &SuggestionsListModel::suggestionsUpdated);
        server().armDelay("locations/search", 400, 1);
        model.fillSuggestion("Houston"); // held back
        // This wait must time out. Meanwhile the event loop sends the first request, so the armed
        // delay is used up by Houston and not by Omaha.
        QVERIFY(!updated.wait(50));      // it reaches the service first
        model.fillSuggestion("Omaha");
        QVERIFY(updated.wait(10000));
        QCOMPARE(texts(model), QStringList { "Omaha, NE" });
        // Running into the timeout is the expected outcome here too: the late answer for Houston
        // must neither replace the rows nor emit the signal.
        QVERIFY(!updated.wait(1500)); // the held-back answer changes nothing
        QCOMPARE(texts(model), QStringList { "Omaha, NE" });
    }

    // The place-name test against the pattern as first written, whose blank
    // sits in both the run and the separator class.
    void placeNamePatternMatchesTheNestedForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("word") << "Dallas";
        QTest::newRow("words") << "St. Louis (East)";
        QTest::newRow("apostrophe") << "Coeur d'Alene";
        QTest::newRow("hyphen") << "Winston-Salem";
        QTest::newRow("two blanks") << "New  York";
        QTest::newRow("blank hyphen blank") << "A - B";
        // One tab is a separator between two runs. Two tabs in a row fail because a run has to
        // stand between separators, while the tab with blanks around it passes, as those blanks
        // belong to the runs.
        QTest::newRow("tab") << "A\tB";
        QTest::newRow("two tabs") << "A\t\tB";
        QTest::newRow("tab and blanks") << "A \t B";
        QTest::newRow("line feed") << "A\nB";
        QTest::newRow("leading blank") << " A";
        QTest::newRow("trailing blank") << "A ";
        // A hyphen needs a run on both sides, so it is refused at the start, at the end and when
        // doubled. A blank may stand at either end, being part of the run class.
        QTest::newRow("leading hyphen") << "-A";
        QTest::newRow("trailing hyphen") << "A-";
        QTest::newRow("double hyphen") << "A--B";
        QTest::newRow("comma") << "Dallas, TX";
        QTest::newRow("digits") << "75001";
        QTest::newRow("accent") << QString::fromUtf8("Montr\u00e9al");
        QTest::newRow("no-break space") << QString::fromUtf8("A\u00a0B");
        QTest::newRow("empty") << "";
        // Six repeats hold 12 blanks. Each but the last can be read as part of a run or as a
        // separator, which gives the nested pattern 2048 ways to reach the comma that refuses the
        // text.
        QTest::newRow("long refused") << QString("Rio Grande ").repeated(6) + ",";
    }

    void placeNamePatternMatchesTheNestedForm()
    {
        QFETCH(QString, text);
        static const QRegularExpression nested(
            QStringLiteral("^([a-zA-Z0-9.'() ]+(?:[\\s-][a-zA-Z0-9.()' ]+)*$){1,50}"));
        // The data rows carry no expected result, since the nested pattern supplies it. A change
        // to isPlaceName() has to keep its answers for these texts.
        QCOMPARE(ZipSuggestionListModel::isPlaceName(text), nested.match(text).hasMatch());
    }
};

QTEST_MAIN(TestZipSuggestions)
#include "tst_zipsuggestions.moc"
