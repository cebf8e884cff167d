// The house-message catalog: strict decoding, the download that only ever replaces a good
// catalog with a good one, the platform and interval rules of picking, and the card's single
// completion.
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "foundation/HouseAdManager.h"
#include "foundation/HouseAdPresenter.h"
#include "foundation/SystemRandom.h"
#include "platform/Defaults.h"
#include "support/TestSupport.h"
#include "support/ViewTest.h"

namespace {

// Builds house-message catalogs as JSON text and sends them through the decoder, the manager, the
// ad service and the card, checking what survives each stage. A catalog reaches the manager from a
// cache file, a local FixedServer or the bundled fallback. The cache file has to be written before
// the manager is made, since tests expect its catalog right after construction. A manager given a
// server address starts its download unasked, so tests attach a spy at once and then wait for
// refreshFinished. Show stamps live in the shared Defaults and the presenter is shared too, so one
// test's stamps or open card can reach the next.
QByteArray catalogJson(const QString& adsBody, const QString& version = QStringLiteral("1")) {
    return QStringLiteral("{\"version\": %1, \"ads\": [%2]}").arg(version, adsBody).toUtf8();
}

// Returns one message as a JSON object. The text in extra lands just before the closing brace, so
// it must begin with a comma. Several tests alter other fields by replacing text such as
// "minIntervalSeconds": 60, so the exact spelling and spacing here matter: a replacement that
// finds no match changes nothing and reports nothing.
QString adJson(const QString& id, const QString& platforms = QStringLiteral("[\"linux\"]"),
               const QString& extra = QString()) {
    // All three values go into a single arg call, which fills the places in one pass, so a percent
    // sign inside an id or extra is not taken for another place.
    return QStringLiteral(
               "{\"id\": \"%1\", \"title\": \"T\", \"subtitle\": \"S\", \"iconURL\": "
               "\"https://x/i.png\",\n"
               "        \"ctaLabel\": \"Go\", \"platforms\": %2, \"minIntervalSeconds\": 60, "
               "\"rewardOrbs\": 20%3}")
        .arg(id, platforms, extra);
}

// Answers every request with one fixed status and body.
class FixedServer : public QTcpServer {
public:
    int status = 200;
    // Read when a request arrives, not when the server is made, so a test can change the status
    // and body between two managers and keep the same address.
    QByteArray body;
    // Goes up even when the server stays silent, because the count comes before that check.
    int requests = 0;
    // Never answers at all.
    bool silent = false;
    // Announces more bytes than it sends, then hangs up.
    bool truncate = false;

    // Listens on a port the system picks, so url() is only right once this has run. The server
    // lives in the test's own thread and answers only while the test waits in the event loop.
    FixedServer() {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // The request is read and dropped: path and headers make no difference to the
                // answer.
                socket->readAll();
                ++requests;
                // Returning here leaves the connection open, so only a timeout on the client's
                // side can end the request.
                if (silent) {
                    return;
                }
                // With truncate set, a body of 100 bytes is announced as 200, and the connection
                // closes with half of them still owed.
                const qsizetype announced = truncate ? body.size() * 2 : body.size();
                const QByteArray head = QStringLiteral(
                                            "HTTP/1.1 %1 X\r\nContent-Length: %2\r\n"
                                            "Connection: close\r\n\r\n")
                                            .arg(status)
                                            .arg(announced)
                                            .toUtf8();
                socket->write(head + body);
                // Closes only after the bytes already written have gone out, so the head and body
                // are not cut here.
                socket->disconnectFromHost();
            });
        });
    }
    QUrl url() const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/houseads/catalog.json").arg(serverPort()));
    }
};

}  // namespace

class HouseAdsTest : public QObject {
    Q_OBJECT

private:
    TemporaryDefaults m_defaults;
    QmlWarningRecorder m_warnings;

    // The platform is fixed to "linux" whatever machine runs the test, which is why adJson names
    // that platform by default. Tests that need no download pass an empty address.
    std::unique_ptr<HouseAdManager> manager(const QUrl& url, const QString& cacheDir,
                                            const QString& fallback = QString()) {
        return std::make_unique<HouseAdManager>(url, cacheDir, fallback, QStringLiteral("linux"));
    }

    // The card's window with a manager of its own and its readiness service.
    struct CardWindow {
        // The outcome is kept in ready because a failed QVERIFY in a constructor would only leave
        // the constructor. Each test has to check ready before it touches the view. The wait for
        // exposure is skipped if the QML did not load.
        explicit CardWindow(HouseAdsTest& test)
            : manager(test.manager(QUrl(), cache.path())), service(manager.get()) {
            ready = view.load(QUrl::fromLocalFile(QStringLiteral(
                        DIVOZIZ_SOURCE_DIR "/tests/foundation/qml/HouseAdFixture.qml"))) &&
                    view.waitExposed();
        }
        ViewHarness view;
        // Member order matters from here on: the manager takes the path of this directory and the
        // service takes the manager's pointer, so each must be declared after what it uses.
        // Destruction runs the other way, and the service goes before its manager.
        QTemporaryDir cache;
        std::unique_ptr<HouseAdManager> manager;
        AdService service;
        bool ready = false;
    };

private Q_SLOTS:
    void decodingIsAllOrNothing_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("minimal") << catalogJson(adJson("a")) << true;
        QTest::newRow("optional keys null or absent")
            << catalogJson(adJson("a", "[\"linux\"]", ", \"heroImageURL\": null, \"url\": null"))
            << true;
        QTest::newRow("unknown keys ignored")
            << catalogJson(adJson("a", "[\"linux\"]", ", \"colour\": \"red\"")) << true;
        // An integer may be written as 2.0, since its value is whole; the 1.5 two rows below is
        // refused.
        QTest::newRow("whole float for an integer") << catalogJson(adJson("a"), "2.0") << true;
        QTest::newRow("version as a string") << catalogJson(adJson("a"), "\"1\"") << false;
        QTest::newRow("fraction for an integer") << catalogJson(adJson("a"), "1.5") << false;
        // The first message is complete and only the second lacks a key, yet the whole document is
        // refused rather than just that message.
        QTest::newRow("one message missing rewardOrbs")
            << catalogJson(adJson("a") + "," +
                           adJson("b").replace(QStringLiteral(", \"rewardOrbs\": 20"), QString()))
            << false;
        QTest::newRow("platforms not all strings")
            << catalogJson(adJson("a", "[\"linux\", 3]")) << false;
        QTest::newRow("ads not an array") << QByteArray("{\"version\": 1, \"ads\": {}}") << false;
        QTest::newRow("not json") << QByteArray("<html>") << false;
        QTest::newRow("too large") << QByteArray(kMaximumCatalogBytes + 1, ' ') << false;
    }
    void decodingIsAllOrNothing() {
        QFETCH(QByteArray, document);
        QFETCH(bool, accepted);
        QCOMPARE(decodeHouseAdCatalog(document).has_value(), accepted);
    }

    // Four messages cover how a destination is chosen. "a" names none and gets none. In "b" the
    // empty appStoreId counts as absent, so the url is used. In "c" both are given and the store
    // id wins, which shows in an address ending in 123. "d" names a local file and gets no
    // destination, though the message itself is still accepted.
    void optionalFieldsAndDestination() {
        const auto catalog = decodeHouseAdCatalog(catalogJson(
            adJson("a") + "," +
            adJson("b", "[\"linux\"]",
                   ", \"appStoreId\": \"\", \"url\": \"https://quillmoor.example/p\"") +
            "," +
            adJson("c", "[\"linux\"]", ", \"appStoreId\": \"123\", \"url\": \"https://other\"") +
            "," + adJson("d", "[\"linux\"]", ", \"url\": \"file:///etc/passwd\"")));
        // Has to come before the catalog is read, as going through an empty optional is undefined.
        QVERIFY(catalog);
        const auto& ads = catalog->ads;
        QVERIFY(!ads[0].heroImageURL && !ads[0].appStoreId && !ads[0].countdownSeconds);
        QVERIFY(!ads[0].destinationURL());
        QCOMPARE(ads[1].destinationURL(), std::optional(QUrl("https://quillmoor.example/p")));
        QVERIFY(ads[2].destinationURL()->toString().endsWith(u"123"));
        QVERIFY(!ads[3].destinationURL());  // only web pages are opened
    }

    void pickingFollowsPlatformAndInterval() {
        QTemporaryDir cache;
        QFile file(QDir(cache.path()).filePath(HouseAdManager::kCacheFileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Platform names match without regard to case: "both" lists LINUX and is still picked for
        // "linux". The message "ios" lists no platform of this manager, and "zero" has an interval
        // of 0 and so never rests.
        file.write(catalogJson(adJson("ios", "[\"iOS\"]") + "," +
                               adJson("both", "[\"IOS\", \"LINUX\"]") + "," +
                               adJson("zero", "[\"linux\"]")
                                   .replace(QStringLiteral("\"minIntervalSeconds\": 60"),
                                            QStringLiteral("\"minIntervalSeconds\": 0"))));
        // Closing flushes the text to disk before the manager made next reads the file.
        file.close();
        auto m = manager(QUrl(), cache.path());
        QVERIFY(m->hasCatalog());

        Defaults& d = Defaults::shared();
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // With an interval of 60 s, a message shown 59 s ago still rests. "zero" was shown just
        // now and may come again at once.
        d.setDate(HouseAdManager::kLastShownPrefix + "both", now.addSecs(-59));
        d.setDate(HouseAdManager::kLastShownPrefix + "zero", now);
        for (int i = 0; i < 20; ++i) {
            QCOMPARE(m->pickAd()->id, QStringLiteral("zero"));  // "both" rests, "ios" never here
        }
        // Exactly 60 s after the last show the message is free again, so the limit itself counts
        // as rested.
        d.setDate(HouseAdManager::kLastShownPrefix + "both", now.addSecs(-60));
        QSet<QString> seen;
        // Both messages can be picked now, so one draw proves little. If each were equally likely,
        // 64 draws would miss one of them with a chance of about 1 in 2^63.
        for (int i = 0; i < 64; ++i) {
            seen.insert(m->pickAd()->id);
        }
        QCOMPARE(seen, (QSet<QString>{"both", "zero"}));
        // An interval too long to count in milliseconds keeps a shown message resting (it used to
        // wrap negative and make it always eligible); a negative one never holds it back.
        QFile huge(QDir(cache.path()).filePath(HouseAdManager::kCacheFileName));
        // Truncating empties the file from the first half of the test. The manager m was made
        // earlier, so a second manager is needed to read the new text.
        QVERIFY(huge.open(QIODevice::WriteOnly | QIODevice::Truncate));
        huge.write(
            catalogJson(adJson("forever").replace(
                            QStringLiteral("\"minIntervalSeconds\": 60"),
                            QStringLiteral("\"minIntervalSeconds\": 9223372036854775807")) +
                        "," +
                        adJson("eager").replace(
                            QStringLiteral("\"minIntervalSeconds\": 60"),
                            QStringLiteral("\"minIntervalSeconds\": -9223372036854775807"))));
        huge.close();
        auto extremes = manager(QUrl(), cache.path());
        // Thirty years is far longer than any ordinary interval, yet "forever" must still rest.
        // "eager" was shown this moment and must come up in all 20 picks.
        d.setDate(HouseAdManager::kLastShownPrefix + "forever", now.addYears(-30));
        d.setDate(HouseAdManager::kLastShownPrefix + "eager", now);
        for (int i = 0; i < 20; ++i) {
            QCOMPARE(extremes->pickAd()->id, QStringLiteral("eager"));
        }
        // A stamp that is not a date counts as never shown.
        d.set(HouseAdManager::kLastShownPrefix + "both", QStringLiteral("yesterday"));
        QVERIFY(!m->lastShown(QStringLiteral("both")));
    }

    // Three managers in turn use one server and one cache directory, so the order counts: the
    // failure comes first, while no cache file exists, then a damaged answer over a seeded cache,
    // then a good answer that overwrites it.
    void downloadReplacesOnlyWithAGoodCatalog() {
        QTemporaryDir cache;
        FixedServer server;
        const QString cachePath = QDir(cache.path()).filePath(HouseAdManager::kCacheFileName);

        // Status 500: nothing changes, nothing is written.
        server.status = 500;
        server.body = catalogJson(adJson("new"));
        auto failing = manager(server.url(), cache.path());
        // Attaching the spy after construction is early enough, because the answer can only arrive
        // once wait() runs the event loop. The signal reports a failed refresh as well as a good
        // one.
        QSignalSpy failed(failing.get(), &HouseAdManager::refreshFinished);
        QVERIFY(failed.wait(kStateWaitMs));
        QVERIFY(!failing->hasCatalog());
        QVERIFY(!QFile::exists(cachePath));

        // A damaged document: the old catalog (from the cache) stays in use.
        QFile seed(cachePath);
        QVERIFY(seed.open(QIODevice::WriteOnly));
        seed.write(catalogJson(adJson("old")));
        seed.close();
        server.status = 200;
        // The version is a string and there is no ads list, so this is valid JSON but no catalog.
        server.body = "{\"version\": \"x\"}";
        auto damaged = manager(server.url(), cache.path());
        QSignalSpy damagedDone(damaged.get(), &HouseAdManager::refreshFinished);
        // Must be set before the wait in which the warning appears. It is also a check: the test
        // fails if no such message comes.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^\\[HouseAdManager\\] catalog fetch failed: "));
        QVERIFY(damagedDone.wait(kStateWaitMs));
        QCOMPARE(damaged->catalog()->ads.at(0).id, QStringLiteral("old"));

        // A good document replaces it, and the cache holds the downloaded bytes unchanged.
        server.body = catalogJson(adJson("new"), QStringLiteral("7"));
        // This manager finds "old" in the cache, so reading "new" afterwards shows that the
        // download replaced a catalog already in use.
        auto good = manager(server.url(), cache.path());
        QSignalSpy goodDone(good.get(), &HouseAdManager::refreshFinished);
        QVERIFY(goodDone.wait(kStateWaitMs));
        QCOMPARE(good->catalog()->ads.at(0).id, QStringLiteral("new"));
        QFile written(cachePath);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), server.body);
        // Within the hour a second refresh downloads nothing.
        const int before = server.requests;
        good->refreshCatalog();
        QCOMPARE(server.requests, before);
    }

    // Where the body is a good catalog, as in the rows for status 500, no answer and a truncated
    // body, only the transfer itself can be the reason to refuse it. Had the answer been taken,
    // the id would read "new" instead of "old".
    void badAnswersKeepTheCatalogAndTheCache_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<bool>("truncate");
        const QByteArray good = catalogJson(adJson("new"));
        QTest::newRow("not modified") << 304 << QByteArray() << false << false;
        QTest::newRow("server error") << 500 << good << false << false;
        QTest::newRow("no answer") << 200 << good << true << false;
        QTest::newRow("truncated body") << 200 << good << false << true;
        QTest::newRow("over the size cap")
            << 200 << QByteArray(kMaximumCatalogBytes + 10, ' ') << false << false;
        QTest::newRow("wrong type") << 200 << catalogJson(adJson("new"), "\"1\"") << false << false;
        QTest::newRow("missing key deep inside")
            << 200
            << catalogJson(adJson("a") + "," +
                           adJson("b").replace(QStringLiteral(", \"rewardOrbs\": 20"), QString()))
            << false << false;
    }
    void badAnswersKeepTheCatalogAndTheCache() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, silent);
        QFETCH(bool, truncate);
        QTemporaryDir cache;
        const QString cachePath = QDir(cache.path()).filePath(HouseAdManager::kCacheFileName);
        const QByteArray old = catalogJson(adJson("old"));
        QFile seed(cachePath);
        QVERIFY(seed.open(QIODevice::WriteOnly));
        seed.write(old);
        seed.close();

        FixedServer server;
        server.status = status;
        server.body = body;
        server.silent = silent;
        server.truncate = truncate;
        auto m = manager(server.url(), cache.path());
        // Gives up on the silent server after 300 ms, so that row ends through refreshFinished
        // like the others.
        m->setTransferTimeout(300);
        QSignalSpy done(m.get(), &HouseAdManager::refreshFinished);
        QVERIFY(done.wait(kStateWaitMs));
        QCOMPARE(m->catalog()->ads.at(0).id, QStringLiteral("old"));
        QFile kept(cachePath);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // Compares bytes rather than the decoded catalog, so even rewriting the same content in
        // another form would fail.
        QCOMPARE(kept.readAll(), old);
    }

    void untrustedFieldsAreBounded() {
        // Ids become part of a settings key.
        QVERIFY(!decodeHouseAdCatalog(catalogJson(adJson("a/../b"))));
        // An empty id would leave a settings key made of the prefix alone, the same for every such
        // message.
        QVERIFY(!decodeHouseAdCatalog(catalogJson(adJson(""))));
        QVERIFY(!decodeHouseAdCatalog(catalogJson(adJson(QString(65, u'x')))));
        QVERIFY(decodeHouseAdCatalog(catalogJson(adJson("A-z_0.9"))));
        // At most 50 messages.
        QStringList many;
        for (int i = 0; i < 51; ++i) {
            many << adJson(QStringLiteral("m%1").arg(i));
        }
        QVERIFY(!decodeHouseAdCatalog(catalogJson(many.join(u','))));
        // Dropping the last of 51 messages leaves 50, which must be accepted, so both sides of the
        // limit are tested with otherwise equal text.
        many.removeLast();
        QVERIFY(decodeHouseAdCatalog(catalogJson(many.join(u','))));
        // The countdown stays within 0 to 30 s; pictures only from the web or the game itself.
        const auto catalog = decodeHouseAdCatalog(catalogJson(
            adJson("long", "[\"linux\"]", ", \"countdownSeconds\": 3600") + "," +
            adJson("negative", "[\"linux\"]",
                   ", \"countdownSeconds\": -4, \"heroImageURL\": \"file:///etc/passwd\"")));
        QVERIFY(catalog);
        // A countdown outside the range is moved to the nearest end instead of costing the
        // message: 3600 becomes 30 and -4 becomes 0. A picture address that is not allowed becomes
        // empty in the same way.
        QCOMPARE(catalog->ads[0].toVariant().value(QStringLiteral("countdownSeconds")).toLongLong(),
                 30);
        const QVariantMap negative = catalog->ads[1].toVariant();
        QCOMPARE(negative.value(QStringLiteral("countdownSeconds")).toLongLong(), 0);
        QCOMPARE(negative.value(QStringLiteral("heroImageURL")).toString(), QString());
    }

    void bundledFallbackDecodesAndIsUsedWithoutCache() {
        QTemporaryDir empty;
        // With no address and an empty cache directory, the bundled catalog is the only source
        // left. The pick below also needs at least one of its messages to be meant for "linux" and
        // not resting.
        auto m = manager(QUrl(), empty.path(), HouseAdManager::kBundledFallback);
        QVERIFY(m->hasCatalog());
        QVERIFY(!m->catalog()->ads.empty());
        QVERIFY(m->pickAd().has_value());
    }

    void watchedShowStampsAndReadinessFollows() {
        QTemporaryDir cache;
        QFile file(QDir(cache.path()).filePath(HouseAdManager::kCacheFileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(catalogJson(adJson("only")));
        file.close();
        // Stamps outlive the test that wrote them, and a recent one for "only" would make the
        // first readiness check fail.
        Defaults::shared().remove(HouseAdManager::kLastShownPrefix + "only");
        auto m = manager(QUrl(), cache.path());
        AdService service(m.get());
        // Readiness is asked for explicitly here. After the show it has to change without another
        // call, as part of didShowAd.
        service.refreshReadiness();
        QVERIFY(service.isAdReady());
        bool reported = false;
        // The callback must run before didShowAd returns: the next line checks its result without
        // giving the event loop a turn.
        service.didShowAd(true, QStringLiteral("only"), [&](bool watched) { reported = watched; });
        QVERIFY(reported);
        QVERIFY(m->lastShown(QStringLiteral("only")));
        QVERIFY(!service.isAdReady());  // resting for 60 s
    }

    void presenterWithoutAWindowCompletesWithFalse() {
        QTemporaryDir cache;
        auto m = manager(QUrl(), cache.path());
        AdService service(m.get());
        // An optional tells a callback that never ran from one that ran with false. The presenter
        // has to answer at once, as nothing waits here.
        std::optional<bool> result;
        HouseAdPresenter::shared().present(HouseAd{}, service,
                                           [&](bool watched) { result = watched; });
        QCOMPARE(result, std::optional(false));
    }

    void cardCountsDownAndCompletesOnce() {
        CardWindow window(*this);
        QVERIFY(window.ready);
        ViewHarness& view = window.view;
        AdService& service = window.service;
        int completions = 0;
        HouseAd ad;
        ad.id = QStringLiteral("card");
        ad.title = QStringLiteral("<b>Plain</b> title");
        ad.countdownSeconds = 1;
        // A failed QVERIFY in here leaves only this callback, before the count goes up, so the
        // count below would then be 0 as well.
        HouseAdPresenter::shared().present(ad, service, [&](bool watched) {
            QVERIFY(watched);
            ++completions;
        });
        QQuickItem* card = view.item(QStringLiteral("houseAdView"));
        QVERIFY(card);
        QTRY_VERIFY(card->isVisible());
        QVERIFY(view.item(QStringLiteral("countdownChip"))->isVisible());
        // Has to be read before the one-second countdown runs out, so it comes ahead of the
        // picture and the wait for the skip button.
        QCOMPARE(view.item(QStringLiteral("countdownText"))->property("text").toString(),
                 QStringLiteral("1s"));
        view.grabAndKeep(QStringLiteral("house-ad"));
        QTRY_VERIFY(view.item(QStringLiteral("skipButton"))->isVisible());
        // The skip click completes the show. The click on the other button follows at once and
        // must not complete it a second time, so the count stays 1.
        view.click(view.item(QStringLiteral("skipButton")));
        view.click(view.item(QStringLiteral("ctaButton")));
        QCOMPARE(completions, 1);
        QVERIFY(!HouseAdPresenter::shared().isPresenting());
        QVERIFY(window.manager->lastShown(QStringLiteral("card")));
    }

    // Texts of any length from a catalog are cut when decoded, break anywhere when a word is too
    // long for a line, and never draw outside the card.
    void longTextsStayInsideTheCard() {
        // A single word with no space offers no ordinary place to break a line. Three of them make
        // 900000 characters, which still has to fit under the catalog's size limit for the
        // decoding to succeed.
        const QString word(300000, u'W');
        const auto catalog = decodeHouseAdCatalog(
            catalogJson(adJson("long")
                            .replace(QStringLiteral("\"T\""), '"' + word + '"')
                            .replace(QStringLiteral("\"S\""), '"' + word + '"')
                            .replace(QStringLiteral("\"Go\""), '"' + word + '"')));
        QVERIFY(catalog);
        const HouseAd& decoded = catalog->ads.front();
        QCOMPARE(decoded.title.size(), kMaximumTitleLength);
        QCOMPARE(decoded.subtitle.size(), kMaximumSubtitleLength);
        QCOMPARE(decoded.ctaLabel.size(), kMaximumCtaLabelLength);
        // A cut never splits a character outside the basic plane.
        const QString faces = QString(kMaximumTitleLength - 1, u'x') + QStringLiteral("😀😀");
        const auto emoji = decodeHouseAdCatalog(
            catalogJson(adJson("emoji").replace(QStringLiteral("\"T\""), '"' + faces + '"')));
        QVERIFY(emoji);
        QCOMPARE(emoji->ads.front().title, QString(kMaximumTitleLength - 1, u'x'));

        CardWindow window(*this);
        QVERIFY(window.ready);
        ViewHarness& view = window.view;
        AdService& service = window.service;
        QQuickItem* card = nullptr;
        QRectF inCard;
        // Shows one message, keeps a picture of the window and closes the card again. Checks in
        // here leave only the lambda, so the caller has to ask afterwards whether one failed.
        const auto show = [&](const HouseAd& ad, QImage& picture) {
            HouseAdPresenter::shared().present(ad, service, [](bool) {});
            card = view.item(QStringLiteral("houseAdView"));
            QTRY_VERIFY(card && card->isVisible());
            // Pictures and frames are awaited before the grab, since a late change would count as
            // a difference between the two images.
            QVERIFY(view.waitPictures());
            QVERIFY(view.waitFrames());
            picture = view.grab();
            QVERIFY(card->clip());
            for (const char* name : {"adTitle", "adSubtitle"}) {
                QQuickItem* text = ViewHarness::item(card, QString::fromUtf8(name));
                // Half a pixel is allowed for rounding in the text's measured width.
                QVERIFY2(text->property("paintedWidth").toReal() <= text->width() + 0.5, name);
            }
            // The area is widened by one unit on each side so that the card's soft edge is not
            // counted as outside. Each call overwrites it, so the comparison uses the card with
            // the long texts.
            inCard = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()))
                         .adjusted(-1, -1, 1, 1);
            // The card has to be gone before the next call, or the second message would be
            // presented over the first.
            HouseAdPresenter::shared().finish(false);
            QTRY_VERIFY(!card->isVisible());
        };
        HouseAd brief;
        brief.id = QStringLiteral("brief");
        brief.title = QStringLiteral("T");
        brief.subtitle = QStringLiteral("S");
        brief.ctaLabel = QStringLiteral("Go");
        QImage plain;
        QImage full;
        show(brief, plain);
        HouseAd shown = decoded;
        shown.iconURL.clear();  // no picture to fetch
        show(shown, full);
        // Stops here if either show failed, because its picture may be empty.
        if (QTest::currentTestFailed()) {
            return;
        }
        // Outside the card the window looks the same with either message.
        const qreal ratio = full.devicePixelRatio();
        QCOMPARE(full.size(), plain.size());
        int differing = 0;
        // Looks at every second pixel in both directions, a quarter of the image, which is enough
        // to catch text drawn outside the card.
        for (int y = 0; y < full.height(); y += 2) {
            for (int x = 0; x < full.width(); x += 2) {
                if (!inCard.contains(QPointF(x / ratio, y / ratio)) &&
                    full.pixel(x, y) != plain.pixel(x, y)) {
                    ++differing;
                }
            }
        }
        QCOMPARE(differing, 0);
    }

    // The environment may point the download elsewhere, but never at a plain-http outside host.
    void catalogAddressOverride_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("expected");
        // Set but empty differs from not set: the address comes back invalid.
        QTest::newRow("empty switches off") << QByteArray("") << QString();
        QTest::newRow("https") << QByteArray("https://cdn.test/houseads/catalog.json")
                               << QStringLiteral("https://cdn.test/houseads/catalog.json");
        QTest::newRow("loopback http")
            << QByteArray("http://127.0.0.1:8123/houseads/catalog.json")
            << QStringLiteral("http://127.0.0.1:8123/houseads/catalog.json");
        QTest::newRow("outside http")
            << QByteArray("http://cdn.test/houseads/catalog.json") << QString();
        QTest::newRow("file") << QByteArray("file:///etc/passwd") << QString();
    }
    void catalogAddressOverride() {
        QFETCH(QByteArray, value);
        QFETCH(QString, expected);
        const QByteArray saved = qgetenv("DIVOZIZ_HOUSEADS_CATALOG_URL");
        // qgetenv gives an empty array both for an unset variable and for an empty one, so this
        // flag decides between restoring and removing it.
        const bool wasSet = qEnvironmentVariableIsSet("DIVOZIZ_HOUSEADS_CATALOG_URL");
        qputenv("DIVOZIZ_HOUSEADS_CATALOG_URL", value);
        const QUrl address = HouseAdManager::catalogAddress();
        // The variable is put back before the comparison, because a failed QCOMPARE leaves the
        // function and the test value would stay for later tests.
        if (wasSet) {
            qputenv("DIVOZIZ_HOUSEADS_CATALOG_URL", saved);
        } else {
            qunsetenv("DIVOZIZ_HOUSEADS_CATALOG_URL");
        }
        QCOMPARE(address.isValid() ? address.toString() : QString(), expected);
    }

    // Runs once after the last test, so a QML warning recorded during any of them fails here and
    // not in the test that caused it.
    void cleanupTestCase() {
        const QStringList warnings = m_warnings.warnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }
};

DIVOZIZ_VIEWTEST_MAIN(HouseAdsTest)
#include "tst_HouseAds.moc"
