// The simulation's bookkeeping without a GL device: splashes and their queue, the burst's
// spiral on the scheduler, the theme switch and its console line, the backdrop picture, and
// the view handing its environment to the manager. (tst_MaterialSimulationGpu draws.)
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstring>

#include "foundation/SystemRandom.h"
#include "scenery/LiquidInkView.h"
#include "scenery/MaterialSimulationManager.h"
#include "support/TestSupport.h"

// A manager with the application's shaders unless told otherwise (the real class takes the
// folder explicitly, so that QML reaches its shared instance).
struct Manager : MaterialSimulationManager {
    // Constructor inheritance leaves out the base's default constructor, so this one lets a test
    // write a plain Manager manager; the using line below keeps the base's other constructors
    // open.
    Manager() : MaterialSimulationManager(defaultShaderDirectory()) {}
    using MaterialSimulationManager::MaterialSimulationManager;
};
using MaterialType = Manager::MaterialType;

namespace {

// Collects console lines about theme switches while it lives.
class ThemeLines {
public:
    ThemeLines() {
        // The list is static and outlives each collector, so it is emptied here; otherwise lines
        // from an earlier test or data row would be counted again.
        lines().clear();
        // Qt takes a plain function pointer here, so the lambda can't capture this object and has
        // to reach the list through the static lines(). Messages without the prefix are dropped,
        // not passed on to m_previous, for as long as the collector lives.
        m_previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& message) {
                if (message.startsWith(u"MaterialSimulationManager: Theme context switch to ")) {
                    lines().append(message);
                }
            });
    }
    // Puts back the handler that was active at construction, so collectors that overlap must end
    // in the reverse order of their creation.
    ~ThemeLines() { qInstallMessageHandler(m_previous); }
    static QStringList& lines() {
        static QStringList list;
        return list;
    }

private:
    QtMessageHandler m_previous;
};

// Copies the bytes out instead of casting the pointer, which keeps the read valid for any
// alignment and type. T must be trivially copyable, and offset plus the size of T must stay inside
// the block, as nothing here checks it.
template <class T>
T readAt(const void* block, std::size_t offset) {
    T value;
    std::memcpy(&value, static_cast<const char*>(block) + offset, sizeof value);
    return value;
}

}  // namespace

// QTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Tests build their own Manager, so theme, queue and backdrop start fresh;
// the random source and the collected console lines are global and need resetting.
class MaterialSimulationManagerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this after every test and every data row, failed ones included, so a random
    // source installed by one burst test can't leak into the next.
    void cleanup() { SystemRandom::replaceForTests({}); }

    void startsInTheInkLookWithAnEmptyQueueAndNoDevice() {
        Manager manager;
        QCOMPARE(manager.currentTheme(), MaterialType::traditional);
        QCOMPARE(manager.currentThemeName(), QStringLiteral("traditional"));
        QVERIFY(manager.needsClear());
        QVERIFY(!manager.isDarkMode());
        QCOMPARE(manager.maxZ(), 0.0);
        QCOMPARE(manager.resolution(), QSizeF(512, 512));
        QCOMPARE(manager.currentIdx(), 0);
        QVERIFY(manager.pendingEvents().empty());
        QVERIFY(!manager.hasDevice());
        QCOMPARE(manager.simulationTextureCount(), 0);
        QVERIFY(!manager.hasPipeline(Manager::Pipeline::inkCompute));
        QVERIFY(!manager.hasBackgroundTexture());
        // Without a device the draw has to report failure through its result, as there is no
        // pipeline or texture to work with.
        QVERIFY(!manager.draw({}));
    }

    void theSharedInstanceIsOne() {
        QCOMPARE(&Manager::shared(), &Manager::shared());
        // These are the arguments of a QML singleton factory. It must hand back the shared
        // instance, or QML and C++ would each drive a simulation of their own.
        QCOMPARE(Manager::create(nullptr, nullptr), &Manager::shared());
    }

    void addEventNormalisesToTheReferenceSize() {
        Manager manager;
        // Positions are stored as fractions of the given size: 300 / 600 and 200 / 400 both give
        // 0.5.
        manager.addEvent(300, 200, 600, 400, 0.6);
        const auto events = manager.pendingEvents();
        QCOMPARE(events.size(), std::size_t(1));
        QCOMPARE(events[0].position, QPointF(0.5, 0.5));
        // The caller passes no radius, so 0.08 is what addEvent supplies by itself; a burst uses
        // 0.15 instead.
        QCOMPARE(events[0].radius, 0.08f);
        QCOMPARE(events[0].intensity, 0.6f);
    }

    // NaN in one splash would spread through the whole field and stay there.
    void splashesThatAreNotNumbersAreRefused_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("intensity");
        const double inf = std::numeric_limits<double>::infinity();
        // The division by the size is what goes wrong in the first three rows: 10 / 0 is infinite,
        // and 0 / 0 in the third is NaN. The test passes y as 10 throughout, so a zero height
        // makes y infinite even where x is fine.
        QTest::newRow("zero width") << 10.0 << 0.0 << 400.0 << 0.6;
        QTest::newRow("zero height") << 10.0 << 600.0 << 0.0 << 0.6;
        QTest::newRow("zero by zero") << 0.0 << 0.0 << 0.0 << 0.6;
        QTest::newRow("infinite x") << inf << 600.0 << 400.0 << 0.6;
        QTest::newRow("NaN intensity") << 10.0 << 600.0 << 400.0 << std::nan("");
    }
    void splashesThatAreNotNumbersAreRefused() {
        QFETCH(double, x);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, intensity);
        Manager manager;
        manager.addEvent(x, 10, width, height, intensity);
        QVERIFY(manager.pendingEvents().empty());
    }

    void whileNothingDrawsTheQueueKeepsTheNewest256() {
        Manager manager;
        for (int i = 0; i < 300; ++i) {
            // With a width of 1000 the stored x is i / 1000, so each splash can be told apart by
            // its position.
            manager.addEvent(i, 0, 1000, 100, 0.6);
        }
        const auto events = manager.pendingEvents();
        QCOMPARE(events.size(), Manager::kMaxPendingEvents);
        // 300 splashes into 256 places push out the 44 oldest, numbers 0 to 43, which leaves
        // number 44 in front and 299 at the back.
        QCOMPARE(events.front().position.x(), 44 / 1000.0);
        QCOMPARE(events.back().position.x(), 299 / 1000.0);
    }

    // A burst has 48 steps, step k falling k/48 s after the start, with two splashes each. At 499
    // ms steps 0 to 23 have run, giving 48 splashes; step 24 falls on exactly 500 ms and makes it
    // 50.
    void aBurstQueuesTwoSplashesAStepOverOneSecond_data() {
        QTest::addColumn<int>("elapsedMs");
        QTest::addColumn<int>("queued");
        QTest::newRow("at once") << 0 << 2;
        QTest::newRow("before the second step") << 20 << 2;
        // Step 1 is due at 20.83 ms and the last at 979.17 ms. The rows expect them at 21 and 979,
        // which fits times rounded to the nearest millisecond: cutting off the fraction would fail
        // the 20 ms row, and rounding up would fail the 979 ms row.
        QTest::newRow("second step") << 21 << 4;
        QTest::newRow("before half") << 499 << 48;
        QTest::newRow("step 24 at 1/2 s") << 500 << 50;
        QTest::newRow("before the last step") << 978 << 94;
        QTest::newRow("last step at 47/48 s") << 979 << 96;
        QTest::newRow("long after") << 5000 << 96;
    }
    void aBurstQueuesTwoSplashesAStepOverOneSecond() {
        QFETCH(int, elapsedMs);
        QFETCH(int, queued);
        VirtualClock clock;
        Manager manager;
        manager.burst();
        QVERIFY(manager.pendingEvents().empty());  // even the first step is scheduled
        // The clock is moved even when the row says 0 ms, because the first step only runs once
        // the scheduler is given its turn.
        clock.advance(std::chrono::milliseconds(elapsedMs));
        QCOMPARE(manager.pendingEvents().size(), std::size_t(queued));
        for (const auto& event : manager.pendingEvents()) {
            QCOMPARE(event.radius, 0.15f);
            QCOMPARE(event.intensity, 0.7f);
        }
    }

    // Jitter drawn at its midpoint (a word of 2^63) is exactly zero, leaving the spiral bare.
    void aBurstWindsThreeTurnsOutward_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<QPointF>("centre");
        QTest::newRow("start") << 0 << QPointF(0.6, 0.5);
        // With t = step / 48, the radius is 0.35t + 0.1 and the angle 6πt, around the centre (0.5,
        // 0.5). Step 12 gives t = 0.25, radius 0.1875 and angle 1.5π, where the cosine is 0 and
        // the sine -1, so y is 0.5 - 0.1875 = 0.3125.
        QTest::newRow("quarter") << 12 << QPointF(0.5, 0.3125);
        QTest::newRow("half") << 24 << QPointF(0.225, 0.5);
        QTest::newRow("three quarters") << 36 << QPointF(0.5, 0.8625);
        // Step 47 doesn't land on an axis, so its expected point is worked out from the formula
        // rather than written as a round number.
        QTest::newRow("last") << 47
                              << QPointF(
                                     0.5 + (0.35 * 47 / 48 + 0.1) * std::cos(6 * M_PI * 47 / 48),
                                     0.5 + (0.35 * 47 / 48 + 0.1) * std::sin(6 * M_PI * 47 / 48));
    }
    void aBurstWindsThreeTurnsOutward() {
        QFETCH(int, step);
        QFETCH(QPointF, centre);
        SystemRandom::replaceForTests([] { return std::uint64_t{1} << 63; });
        VirtualClock clock;
        Manager manager;
        manager.burst();
        // Two seconds is well past the last step, so the whole burst is queued. Its 96 splashes
        // stay under the queue limit of 256, so none is pushed out and the index still tells the
        // step.
        clock.advanceSeconds(2);
        const auto events = manager.pendingEvents();
        QCOMPARE(events.size(), std::size_t(96));
        // The two splashes of a step sit next to each other at 2 * step and 2 * step + 1, and
        // without jitter both lie on the same point.
        for (int k = 0; k < 2; ++k) {
            const QPointF at = events[std::size_t(step * 2 + k)].position;
            QVERIFY2(std::abs(at.x() - centre.x()) < 1e-12 && std::abs(at.y() - centre.y()) < 1e-12,
                     qPrintable(QStringLiteral("%1, %2").arg(at.x()).arg(at.y())));
        }
    }

    void aBurstsJitterStaysWithinAHundredthOfTheView() {
        // A repeatable source: adding an odd constant modulo 2^64 gives a different word at every
        // draw, so the jitter varies while each run of the test sees the same values.
        SystemRandom::replaceForTests([n = std::uint64_t{0}]() mutable {
            n += 0x9e3779b97f4a7c15ULL;
            return n;
        });
        VirtualClock clock;
        Manager manager;
        manager.burst();
        clock.advanceSeconds(1);
        const auto events = manager.pendingEvents();
        bool moved = false;
        for (std::size_t i = 0; i < events.size(); ++i) {
            // The integer division pairs the splashes up: i = 6 and i = 7 both belong to step 3,
            // with t = 3 / 48. Dividing as doubles would give the second of each pair a centre
            // half a step too far along.
            const double t = double(i / 2) / 48;
            const double r = 0.35 * t + 0.1;
            const QPointF centre(0.5 + r * std::cos(6 * M_PI * t),
                                 0.5 + r * std::sin(6 * M_PI * t));
            const QPointF jitter = events[i].position - centre;
            // Each axis may stray by at most 0.05 to either side of the bare spiral; the 1e-12
            // only absorbs floating-point rounding.
            QVERIFY(std::abs(jitter.x()) <= 0.05 + 1e-12 && std::abs(jitter.y()) <= 0.05 + 1e-12);
            // The bound alone would also pass if no jitter were applied at all, so at least one
            // splash has to move noticeably.
            moved = moved || std::abs(jitter.x()) > 1e-3;
        }
        QVERIFY(moved);
    }

    void aBurstOfAManagerThatIsGoneQueuesNothing() {
        VirtualClock clock;
        auto manager = std::make_unique<Manager>();
        manager->burst();
        // The manager goes while its steps are still scheduled. A step that reached it afterwards
        // would touch freed memory, so destruction must detach the burst from the scheduler.
        manager.reset();
        clock.advanceSeconds(2);
        // Nothing may be left waiting on the scheduler once the burst's time has passed.
        QCOMPARE(clock.scheduler().pendingCount(), std::size_t(0));
    }

    void aThemeSwitchPrintsOneLineAndAsksForAClear() {
        ThemeLines lines;
        Manager manager;
        QSignalSpy changed(&manager, &Manager::currentThemeChanged);
        manager.setCurrentTheme(MaterialType::jadePavilion);
        QCOMPARE(ThemeLines::lines(),
                 QStringList{"MaterialSimulationManager: Theme context switch to jadePavilion"});
        QVERIFY(manager.needsClear());
        QCOMPARE(changed.count(), 1);
        // Setting the theme already in force must neither print nor signal, so both counts stay at
        // 1.
        manager.setCurrentTheme(MaterialType::jadePavilion);
        QCOMPARE(ThemeLines::lines().size(), 1);
        QCOMPARE(changed.count(), 1);
        // Switching by name has the same effects as switching by enum value: one console line and
        // one change signal.
        manager.setCurrentThemeName(QStringLiteral("traditional"));
        QCOMPARE(ThemeLines::lines().last(),
                 QStringLiteral("MaterialSimulationManager: Theme context switch to traditional"));
        QCOMPARE(changed.count(), 2);
    }

    void anUnknownThemeNameChangesNothing() {
        ThemeLines lines;
        Manager manager;
        // This is the spelling the view takes for an environment; the manager's own name for the
        // look is jadePavilion. A name it doesn't know leaves the theme alone and prints nothing.
        manager.setCurrentThemeName(QStringLiteral("Jade Pavilion"));
        QCOMPARE(manager.currentTheme(), MaterialType::traditional);
        QVERIFY(ThemeLines::lines().isEmpty());
    }

    void darkModeAndBoardHeightAreSetOnlyOnChange() {
        Manager manager;
        QSignalSpy dark(&manager, &Manager::isDarkModeChanged);
        QSignalSpy height(&manager, &Manager::maxZChanged);
        manager.setIsDarkMode(true);
        manager.setIsDarkMode(true);
        manager.setMaxZ(3);
        manager.setMaxZ(3);
        // NaN compares unequal to everything, itself included, so a check for change alone would
        // accept it. It has to be turned away separately, which keeps the height at 3 and the
        // signal count at 1.
        manager.setMaxZ(std::nan(""));
        QCOMPARE(dark.count(), 1);
        QCOMPARE(height.count(), 1);
        QVERIFY(manager.isDarkMode());
        QCOMPARE(manager.maxZ(), 3.0);
    }

    void aBackdropAddressThatHoldsNoPictureIsRefused_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("missing file") << "file:///nonexistent/plate.png";
        QTest::newRow("missing resource") << "qrc:/nonexistent/plate.png";
        QTest::newRow("no engine for a provider") << "image://plates/bg_mountain_1";
        QTest::newRow("web") << "https://example.com/plate.png";
    }
    void aBackdropAddressThatHoldsNoPictureIsRefused() {
        QFETCH(QString, address);
        Manager manager;
        QVERIFY(!manager.setBackgroundImageUrl(QUrl(address)));
    }

    void aBackdropFileIsTaken() {
        QTemporaryDir dir;
        QImage plate(32, 18, QImage::Format_RGB32);
        plate.fill(Qt::darkGreen);
        const QString path = dir.filePath(QStringLiteral("plate.png"));
        // Checked on its own so that a failure to write the PNG isn't mistaken for the manager
        // refusing the picture.
        QVERIFY(plate.save(path));
        Manager manager;
        QVERIFY(manager.setBackgroundImageUrl(QUrl::fromLocalFile(path)));
    }

    // The manager keeps which plate it has, so asking again for the room's plate decodes
    // nothing, and another picture makes the next request load the plate again.
    void aNamedBackdropIsLoadedOnce() {
        Manager manager;
        QVERIFY(!manager.setBackdropPicture(QStringLiteral("bg_mountain_9")));
        // A picture is asked for by its bare name, so one that carries a path must be refused,
        // even though it ends like a plate's name.
        QVERIFY(!manager.setBackdropPicture(QStringLiteral("../bg_mountain_1")));
        QVERIFY(manager.backdropPicture().isEmpty());
        QVERIFY(manager.setBackdropPicture(QStringLiteral("bg_snow_2")));
        QCOMPARE(manager.backdropPicture(), QStringLiteral("bg_snow_2"));
        // A repeated request still returns true: the result says that the plate is in place, not
        // that it was loaded just now.
        QVERIFY(manager.setBackdropPicture(QStringLiteral("bg_snow_2")));
        QImage paper(8, 8, QImage::Format_RGB32);
        paper.fill(Qt::white);
        // A picture set directly has no name, so the remembered one must be cleared. If it stayed,
        // the next request for bg_snow_2 would look already satisfied and the white paper would
        // remain.
        manager.setBackgroundImage(paper);
        QVERIFY(manager.backdropPicture().isEmpty());
        QVERIFY(manager.setBackdropPicture(QStringLiteral("bg_snow_2")));
        QCOMPARE(manager.backdropPicture(), QStringLiteral("bg_snow_2"));
    }

    // Every byte of both blocks, from one frame's state.
    void theUniformBlocksHoldEachValueAtItsOffset() {
        // The values set here differ from one another, so two fields swapped in a block show up as
        // a wrong number.
        MaterialFrameState state;
        state.touchPos = {0.25f, 0.75f};
        state.time = 12.5f;
        state.isDarkMode = true;
        state.maxZ = 4;
        state.eventCount = 32;
        const InkUniforms ink = makeInkUniforms(state);
        QCOMPARE(sizeof ink, std::size_t(64));
        QCOMPARE(readAt<float>(&ink, 0), 512.0f);
        QCOMPARE(readAt<float>(&ink, 4), 512.0f);
        QCOMPARE(readAt<float>(&ink, 8), 0.25f);
        QCOMPARE(readAt<float>(&ink, 12), 0.75f);
        QCOMPARE(readAt<float>(&ink, 16), 0.0f);
        QCOMPARE(readAt<float>(&ink, 24), 12.5f);
        QCOMPARE(readAt<float>(&ink, 28), 0.03f);
        QCOMPARE(readAt<float>(&ink, 32), 0.1f);
        QCOMPARE(readAt<std::int32_t>(&ink, 36), 0);
        QCOMPARE(readAt<std::int32_t>(&ink, 40), 32);
        // The flag is read as a whole 32-bit integer, since a boolean in a shader's uniform block
        // takes four bytes, not one as in C++.
        QCOMPARE(readAt<std::int32_t>(&ink, 44), 1);
        QCOMPARE(readAt<float>(&ink, 48), 4.0f);
        QCOMPARE(readAt<float>(&ink, 52), 0.97f);
        // The last value ends at byte 56; the remaining eight bytes are read as one word to show
        // that they are zero and not left uninitialised.
        QCOMPARE(readAt<std::uint64_t>(&ink, 56), std::uint64_t(0));

        // The glass block is filled from the same state but has its own layout: the dark flag
        // moves from 44 to 32, the board height from 48 to 36 and the event count from 40 to 48. A
        // change to one block's order must not be copied blindly to the other.
        const GlassUniforms glass = makeGlassUniforms(state);
        QCOMPARE(sizeof glass, std::size_t(64));
        QCOMPARE(readAt<float>(&glass, 0), 512.0f);
        QCOMPARE(readAt<float>(&glass, 12), 0.75f);
        QCOMPARE(readAt<float>(&glass, 24), 12.5f);
        QCOMPARE(readAt<std::int32_t>(&glass, 28), 0);
        QCOMPARE(readAt<std::int32_t>(&glass, 32), 1);
        QCOMPARE(readAt<float>(&glass, 36), 4.0f);
        QCOMPARE(readAt<float>(&glass, 40), 0.8f);
        QCOMPARE(readAt<std::int32_t>(&glass, 44), 1);
        QCOMPARE(readAt<std::int32_t>(&glass, 48), 32);
        QCOMPARE(readAt<std::uint32_t>(&glass, 52), 0u);
        QCOMPARE(readAt<std::uint64_t>(&glass, 56), std::uint64_t(0));
        // The theme value is an optional argument: left out, offset 40 holds 0.8, and with the
        // traditional value it holds 0.97, the same number the ink block carries at offset 52.
        const GlassUniforms inkValued = makeGlassUniforms(state, kTraditionalThemeValue);
        QCOMPARE(readAt<float>(&inkValued, 40), 0.97f);
    }

    void theViewHandsItsEnvironmentAndAppearanceToItsManager_data() {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<int>("theme");
        QTest::addColumn<float>("clearAlpha");
        // Of these four environments only Jade Pavilion selects the other theme; the rest share
        // the traditional one. The clear alpha goes with the theme: 0 is fully transparent, 1
        // opaque.
        QTest::newRow("Wet Window") << "Wet Window" << int(MaterialType::traditional) << 0.0f;
        QTest::newRow("Jade Pavilion")
            << "Jade Pavilion" << int(MaterialType::jadePavilion) << 1.0f;
        QTest::newRow("Neon Dynasty") << "Neon Dynasty" << int(MaterialType::traditional) << 0.0f;
        QTest::newRow("Snow Temple") << "Snow Temple" << int(MaterialType::traditional) << 0.0f;
    }
    void theViewHandsItsEnvironmentAndAppearanceToItsManager() {
        QFETCH(QString, environment);
        QFETCH(int, theme);
        QFETCH(float, clearAlpha);
        ThemeLines lines;
        Manager manager;
        LiquidInkView view;
        QCOMPARE(view.manager(), &Manager::shared());
        // The view starts out on the shared manager, so it is pointed at a local one before
        // anything changes, which keeps the shared theme untouched. The manager is declared first
        // and so outlives the view that points to it.
        view.setManager(&manager);
        // Starting from the other look, so that every row switches.
        manager.setCurrentTheme(theme == int(MaterialType::traditional)
                                    ? MaterialType::jadePavilion
                                    : MaterialType::traditional);
        // The preparing switch has printed a line of its own. Clearing it means the single line
        // expected below can only come from setEnvironment.
        ThemeLines::lines().clear();
        view.setEnvironment(environment);
        view.setIsDarkMode(true);
        QCOMPARE(int(manager.currentTheme()), theme);
        QVERIFY(manager.isDarkMode());
        QCOMPARE(ThemeLines::lines().size(), 1);
        QCOMPARE(view.clearColour()[3], clearAlpha);
        QCOMPARE(view.clearColour()[0], 0.0f);
    }
};

// Supplies main, which sets up the application object and runs the slots. The include after it is
// needed because a Q_OBJECT class declared in a .cpp file has its generated code compiled in the
// same file.
QTEST_MAIN(MaterialSimulationManagerTest)
#include "tst_MaterialSimulationManager.moc"
