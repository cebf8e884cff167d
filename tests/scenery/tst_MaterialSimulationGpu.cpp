// The simulation on a real OpenGL device (Mesa under Xvfb): pipelines and their uniform layouts,
// the frame's order (clear, step, draw, flip), the queue drained 32 splashes a frame, and what
// the two fields do with splashes: stain where they land, fade, ripple and die away, never run
// away.
#include <QDir>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>

#include "scenery/MaterialSimulationManager.h"
#include "support/TestSupport.h"

// A manager with the application's shaders unless told otherwise (the real class takes the
// folder explicitly, so that QML reaches its shared instance).
struct Manager : MaterialSimulationManager {
    // Inherited constructors do not give a default one, so it is written out here; the using line
    // below keeps the one that takes a folder, which the tests with an altered shader copy need.
    Manager() : MaterialSimulationManager(defaultShaderDirectory()) {}
    using MaterialSimulationManager::MaterialSimulationManager;
};
using Pipeline = Manager::Pipeline;
using MaterialType = Manager::MaterialType;

namespace {

constexpr int kSize = Manager::kResolution;
// Start of the line logged at a look change; the case name of the new look is appended to it.
const char* const kThemeLine = "MaterialSimulationManager: Theme context switch to ";

// The red and green channels of one field texture, row 0 first.
struct Field {
    // Two floats a texel, red then green, kSize texels a row: kSize * kSize * 2 values in all.
    std::vector<float> values;

    // Texel (x, y) starts at (y * kSize + x) * 2, so texel (3, 0) has its red at 6 and its green
    // at 7. In the glass look the same red channel holds the height of the surface, negative in a
    // dimple.
    float pigment(int x, int y) const { return values[std::size_t(y * kSize + x) * 2]; }
    float water(int x, int y) const { return values[std::size_t(y * kSize + x) * 2 + 1]; }
    // At a point given as 0 ... 1 of the field, y down.
    float red(double u, double v) const {
        // A coordinate of exactly 1 would give index kSize, one past the row, so it is held at the
        // last texel. There is no lower bound: u and v must not be negative.
        return pigment(std::min(kSize - 1, int(u * kSize)), std::min(kSize - 1, int(v * kSize)));
    }
    bool allFinite() const {
        return std::all_of(values.begin(), values.end(), [](float f) { return std::isfinite(f); });
    }
    // Largest red value by size, sign ignored, stepping over the green ones. A NaN compares false
    // and so is passed over by std::max: check allFinite() as well before trusting a small result.
    float maxAbsRed() const {
        float m = 0;
        for (std::size_t i = 0; i < values.size(); i += 2) {
            m = std::max(m, std::abs(values[i]));
        }
        return m;
    }
    // Looks at both channels, so water left behind without pigment also counts as not zero.
    bool isZero() const {
        return std::all_of(values.begin(), values.end(), [](float f) { return f == 0.0f; });
    }
};

QStringList shaderFiles() {
    return QDir(Manager::defaultShaderDirectory()).entryList(QDir::Files);
}

}  // namespace

// Tests of the manager on one OpenGL context, made current once in initTestCase and kept so to the
// end. The tests share the context and the target framebuffer but each makes its own manager, and
// gives its GL objects back with releaseDevice() while the context is still current.
class MaterialSimulationGpuTest : public QObject {
    Q_OBJECT

private:
    QOffscreenSurface m_surface;
    QOpenGLContext m_context;
    // The framebuffer the frames are drawn into. It is shared, so the view tests read it straight
    // after their own draw.
    std::unique_ptr<QOpenGLFramebufferObject> m_target;

    QOpenGLExtraFunctions* gl() { return m_context.extraFunctions(); }

    // A complete frame, built anew at each call. Tests of an incomplete one take a copy and reset
    // one of its two optional parts.
    MaterialViewFrame frame() {
        MaterialViewFrame f;
        f.currentDrawable = MaterialDrawable{m_target->handle(), m_target->size()};
        f.currentRenderPassDescriptor = MaterialRenderPass{{0, 0, 0, 0}};
        return f;
    }

    // Needs the context to be current. The result of attachDevice() is not checked here, since
    // some callers pass a folder with a shader left out; they look at the pipelines themselves.
    std::unique_ptr<Manager> attachedManager(
        const QString& directory = Manager::defaultShaderDirectory()) {
        auto manager = std::make_unique<Manager>(directory);
        manager->attachDevice();
        return manager;
    }

    // Reads one of the two field textures back to the CPU by attaching it to a framebuffer made
    // for the purpose. Framebuffer 0 is bound afterwards, whatever was bound before, so a later
    // draw has to bind its target again.
    Field readField(const Manager& manager, int index) {
        GLuint framebuffer = 0;
        gl()->glGenFramebuffers(1, &framebuffer);
        gl()->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        gl()->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                                     manager.simulationTexture(index), 0);
        Field field;
        // glReadPixels writes exactly this many floats and knows nothing of the vector's size:
        // format, type and size here must change together.
        field.values.resize(std::size_t(kSize * kSize * 2));
        // A row is kSize texels of 8 bytes, a multiple of 4, so the rows come without padding and
        // the index arithmetic of Field holds.
        gl()->glPixelStorei(GL_PACK_ALIGNMENT, 4);
        gl()->glReadPixels(0, 0, kSize, kSize, GL_RG, GL_FLOAT, field.values.data());
        gl()->glBindFramebuffer(GL_FRAMEBUFFER, 0);
        gl()->glDeleteFramebuffers(1, &framebuffer);
        return field;
    }
    // After a draw that stepped the field, currentIdx() names the texture just written, so this is
    // the field with the newest splashes in it.
    Field currentField(const Manager& manager) { return readField(manager, manager.currentIdx()); }

    // A failed QVERIFY leaves this helper only: the failure is recorded, but the calling test runs
    // on.
    void drawFrames(Manager& manager, int count) {
        for (int i = 0; i < count; ++i) {
            QVERIFY(manager.draw(frame()));
        }
    }

    // A splash at a point given as 0 ... 1 of the view.
    static void splash(Manager& manager, double u, double v, double intensity = 0.6) {
        // The manager divides a position by the view size given with it, so (0.25, 0.5) goes in as
        // (400, 450) of 1600 x 900 and lands at (0.25, 0.5) again. The size need not be that of
        // the target.
        manager.addEvent(u * 1600, v * 900, 1600, 900, intensity);
    }

    // Call this only for a look that is not the current one: a message announced with
    // ignoreMessage that never comes fails the test.
    static void switchTheme(Manager& manager, MaterialType theme) {
        QTest::ignoreMessage(
            QtInfoMsg, qPrintable(QString::fromLatin1(kThemeLine) + Manager::caseName(theme)));
        manager.setCurrentTheme(theme);
    }

    // A copy of the application's shader folder, one file left out or replaced.
    std::unique_ptr<QTemporaryDir> shaderCopy(const QString& missing,
                                              const QByteArray& replacement = {}) {
        // The folder is deleted with this object, so the caller must hold it for as long as a
        // manager may read shaders from it.
        auto dir = std::make_unique<QTemporaryDir>();
        for (const QString& name : shaderFiles()) {
            // With no replacement the named file is left out; with one it is written with that
            // text instead. A name that is not in the folder changes nothing and gives a full
            // copy.
            if (name == missing && replacement.isEmpty()) {
                continue;
            }
            // Closed at the end of each round by its destructor, so the text is on disk before a
            // manager reads the folder.
            QFile out(dir->filePath(name));
            out.open(QIODevice::WriteOnly);
            if (name == missing) {
                out.write(replacement);
            } else {
                QFile in(Manager::defaultShaderDirectory() + u'/' + name);
                in.open(QIODevice::ReadOnly);
                out.write(in.readAll());
            }
        }
        return dir;
    }

private Q_SLOTS:
    void initTestCase() {
        m_surface.create();
        // A skip in initTestCase skips the whole class, so the tests below may count on a current
        // context.
        if (!m_context.create() || !m_context.makeCurrent(&m_surface)) {
            QSKIP("No OpenGL context on this display");
        }
        // Made after makeCurrent, since a framebuffer object needs a current context. The pixel
        // positions in the view tests are positions in these 320 x 180 pixels.
        m_target = std::make_unique<QOpenGLFramebufferObject>(QSize(320, 180));
    }

    void attachingBuildsEveryPipelineAndBothTextures() {
        auto manager = attachedManager();
        QVERIFY(manager->hasDevice());
        const Pipeline every[] = {Pipeline::inkCompute,   Pipeline::inkRender,
                                  Pipeline::glassCompute, Pipeline::glassRender,
                                  Pipeline::clear,        Pipeline::inkTerms,
                                  Pipeline::inkBend,      Pipeline::glassTerms};
        for (auto p : every) {
            QVERIFY2(manager->hasPipeline(p), qPrintable(QString::number(int(p))));
        }
        QCOMPARE(manager->simulationTextureCount(), 2);
        // The textures of a new field are cleared by the first frame, not by attaching.
        QVERIFY(manager->needsClear());
        manager->releaseDevice();
        for (auto p : every) {
            QVERIFY2(!manager->hasPipeline(p), qPrintable(QString::number(int(p))));
        }
        QCOMPARE(manager->simulationTextureCount(), 0);
    }

    // The host and the shaders must agree byte for byte, or every value lands in the wrong place.
    void uniformBlocksMatchTheHostLayout_data() {
        QTest::addColumn<int>("pipeline");
        QTest::addColumn<QString>("block");
        QTest::addColumn<QStringList>("members");
        QTest::addColumn<QList<int>>("offsets");
        const QStringList ink = {"resolution",   "touchPos",    "parallaxOffset", "time",
                                 "pigmentBleed", "waterSpread", "isTouching",     "eventCount",
                                 "isDarkMode",   "maxZ",        "waterRetention", "reserved"};
        // Byte offsets, in the order of the names above: three members of 8 bytes, then steps of
        // 4. The last one starts at 56 and must end within the 64 bytes checked below.
        const QList<int> inkOffsets = {0, 8, 16, 24, 28, 32, 36, 40, 44, 48, 52, 56};
        const QStringList glass = {"resolution", "touchPos",   "parallaxOffset", "time",
                                   "isTouching", "isDarkMode", "maxZ",           "themeValue",
                                   "refracts",   "eventCount", "reserved0",      "reserved1",
                                   "reserved2"};
        // The two blocks agree up to time at 24 and part at 28, where ink has pigmentBleed and
        // glass has isTouching. eventCount is at 40 in ink but at 48 in glass, so one block cannot
        // be filled in through the other's struct.
        const QList<int> glassOffsets = {0, 8, 16, 24, 28, 32, 36, 40, 44, 48, 52, 56, 60};
        QTest::newRow("ink step") << int(Pipeline::inkCompute) << "InkUniforms" << ink
                                  << inkOffsets;
        QTest::newRow("ink view") << int(Pipeline::inkRender) << "InkUniforms" << ink << inkOffsets;
        QTest::newRow("glass step")
            << int(Pipeline::glassCompute) << "GlassUniforms" << glass << glassOffsets;
        QTest::newRow("glass view")
            << int(Pipeline::glassRender) << "GlassUniforms" << glass << glassOffsets;
        QTest::newRow("ink terms") << int(Pipeline::inkTerms) << "InkUniforms" << ink << inkOffsets;
        QTest::newRow("ink bend") << int(Pipeline::inkBend) << "InkUniforms" << ink << inkOffsets;
        QTest::newRow("glass terms")
            << int(Pipeline::glassTerms) << "GlassUniforms" << glass << glassOffsets;
    }
    void uniformBlocksMatchTheHostLayout() {
        QFETCH(int, pipeline);
        QFETCH(QString, block);
        QFETCH(QStringList, members);
        QFETCH(QList<int>, offsets);
        // The host side of the same table.
        QCOMPARE(offsetof(InkUniforms, waterRetention), std::size_t(52));
        // A late member stands for those before it: one added or widened earlier in the struct
        // would move this offset.
        QCOMPARE(offsetof(GlassUniforms, eventCount), std::size_t(48));

        auto manager = attachedManager();
        const GLuint program = manager->pipeline(Pipeline(pipeline))->programId();
        const QByteArray blockName = block.toLatin1();
        const GLuint blockIndex = gl()->glGetUniformBlockIndex(program, blockName.constData());
        QVERIFY(blockIndex != GL_INVALID_INDEX);
        GLint blockSize = 0;
        gl()->glGetActiveUniformBlockiv(program, blockIndex, GL_UNIFORM_BLOCK_DATA_SIZE,
                                        &blockSize);
        // The whole block, with any padding at its end, so a member added at the end shows here
        // even if the offsets above still match.
        QCOMPARE(blockSize, 64);
        for (int i = 0; i < members.size(); ++i) {
            // OpenGL names a member of a block that has an instance name by the block's name, not
            // the instance's: "InkUniforms.time".
            const QByteArray name = blockName + '.' + members[i].toLatin1();
            const char* names[] = {name.constData()};
            GLuint index = GL_INVALID_INDEX;
            gl()->glGetUniformIndices(program, 1, names, &index);
            QVERIFY2(index != GL_INVALID_INDEX, name.constData());
            // No member can have this offset, so a query that fails and writes nothing cannot pass
            // for offset 0.
            GLint offset = -1;
            gl()->glGetActiveUniformsiv(program, 1, &index, GL_UNIFORM_OFFSET, &offset);
            QCOMPARE(offset, offsets[i]);
        }
        manager->releaseDevice();
    }

    // A draw without a device returns false and must leave both the queue and the texture index
    // alone, or splashes made before the window is up would be lost.
    void withoutADeviceFramesDrawNothingAndTheQueueWaits() {
        Manager manager;
        splash(manager, 0.5, 0.5);
        QVERIFY(!manager.draw(frame()));
        QCOMPARE(manager.pendingEvents().size(), std::size_t(1));
        QCOMPARE(manager.currentIdx(), 0);
        // The first field takes what was queued for it.
        QVERIFY(manager.attachDevice());
        QCOMPARE(manager.pendingEvents().size(), std::size_t(1));
        QVERIFY(manager.draw(frame()));
        QVERIFY(manager.pendingEvents().empty());
        manager.releaseDevice();
    }

    void aFrameWithoutADrawableCommitsNothing() {
        auto manager = attachedManager();
        for (int i = 0; i < 3; ++i) {
            splash(*manager, 0.5, 0.5);
        }
        // Two frames, each lacking one part: either gap alone must stop the draw before it takes
        // splashes or flips the textures.
        MaterialViewFrame noDrawable = frame();
        noDrawable.currentDrawable.reset();
        MaterialViewFrame noPass = frame();
        noPass.currentRenderPassDescriptor.reset();
        QVERIFY(!manager->draw(noDrawable));
        QVERIFY(!manager->draw(noPass));
        QCOMPARE(manager->currentIdx(), 0);
        QCOMPARE(manager->pendingEvents().size(), std::size_t(3));
        QVERIFY(manager->draw(frame()));
        // The first complete frame takes the three splashes together and flips from texture 0 to
        // 1.
        QCOMPARE(manager->currentIdx(), 1);
        QVERIFY(manager->pendingEvents().empty());
        manager->releaseDevice();
    }

    void fortyEventsTakeTwoFramesOldestFirst() {
        auto manager = attachedManager();
        // The x positions number the splashes: splash i is stored at i / 100, so the one at the
        // front of the queue tells which were taken.
        for (int i = 0; i < 40; ++i) {
            manager->addEvent(i, 0, 100, 100, 0.6);
        }
        QVERIFY(manager->draw(frame()));
        auto left = manager->pendingEvents();
        // 40 splashes less the 32 of one frame leave 8. The oldest of them is number 32, at 32 /
        // 100 = 0.32; had the newest gone first, the front would still be 0.
        QCOMPARE(left.size(), std::size_t(8));
        QCOMPARE(left.front().position.x(), 0.32);
        QVERIFY(manager->draw(frame()));
        QVERIFY(manager->pendingEvents().empty());
        // Two frames, two flips: 0 to 1 and back to 0.
        QCOMPARE(manager->currentIdx(), 0);
        manager->releaseDevice();
    }

    void aBurstAtAHundredTwentyFramesASecondLosesNothing() {
        VirtualClock clock;
        auto manager = attachedManager();
        manager->burst();
        std::size_t drawnOff = 0;
        for (int frameIndex = 0; frameIndex < 150; ++frameIndex) {
            // 1/120 s, in whole milliseconds, kept in step with the true frame times.
            const auto due =
                std::chrono::milliseconds((frameIndex + 1) * 1000 / 120 - frameIndex * 1000 / 120);
            // The whole-number division gives steps of 8, 8 and 9 ms, 25 ms for three frames, so
            // rounding does not pile up: 150 frames make 1250 ms. A fixed 8 ms would fall behind.
            clock.advance(due);
            const std::size_t before = manager->pendingEvents().size();
            // Measured after the clock has released its splashes and before the draw: within this
            // limit one frame can empty the queue, and no backlog builds up.
            QVERIFY(before <= std::size_t(kMaxEventsPerFrame));
            QVERIFY(manager->draw(frame()));
            // Counts what the draw itself took. The sizes are unsigned, so this relies on a draw
            // never adding to the queue.
            drawnOff += before - manager->pendingEvents().size();
        }
        QCOMPARE(drawnOff, std::size_t(96));
        QVERIFY(manager->pendingEvents().empty());
        manager->releaseDevice();
    }

    void aSplashStainsTheFieldWhereItLandedWithinTheFrame() {
        auto manager = attachedManager();
        splash(*manager, 0.25, 0.25);
        QVERIFY(manager->draw(frame()));
        const Field field = currentField(*manager);
        QVERIFY(field.red(0.25, 0.25) > 0.4);
        // Texel 128 is a quarter of a 512-texel side. Unlike red(), this index does not follow
        // kSize.
        QVERIFY(field.water(128, 128) > 0.4);
        QCOMPARE(field.red(0.75, 0.75), 0.0f);
        // The mirror image of the splash, top to bottom: a field stored upside down would have its
        // stain here.
        QCOMPARE(field.red(0.25, 0.75), 0.0f);
        manager->releaseDevice();
    }

    // Any number of splashes on one spot approaches a ceiling; left alone, the stain fades.
    void inkNeverRunsAwayAndFades() {
        auto manager = attachedManager();
        // 40 frames of 32 splashes are 1280 on one spot; at 0.7 each, plain addition would come to
        // 896, far above the ceiling of 1.6 checked below.
        for (int f = 0; f < 40; ++f) {
            for (int i = 0; i < kMaxEventsPerFrame; ++i) {
                splash(*manager, 0.5, 0.5, 0.7);
            }
            QVERIFY(manager->draw(frame()));
        }
        const Field flooded = currentField(*manager);
        QVERIFY(flooded.allFinite());
        QVERIFY(flooded.maxAbsRed() <= 1.6f);
        const float peak = flooded.red(0.5, 0.5);
        QVERIFY(peak > 1.0f);
        drawFrames(*manager, 600);
        const Field later = currentField(*manager);
        QVERIFY(later.allFinite());
        // Measured against the peak this run reached, so the check is of fading and does not
        // depend on the exact ceiling.
        QVERIFY2(later.red(0.5, 0.5) < peak * 0.4f,
                 qPrintable(QString::number(later.red(0.5, 0.5))));
        manager->releaseDevice();
    }

    void inkBloomsOutwardWhileWet() {
        auto manager = attachedManager();
        splash(*manager, 0.5, 0.5);
        QVERIFY(manager->draw(frame()));
        // Counts the texels with more than a faint trace of red. Spreading raises the count while
        // fading lowers it, so the growth asked for below has to win against the fade.
        const auto stainedTexels = [](const Field& field) {
            int count = 0;
            for (std::size_t i = 0; i < field.values.size(); i += 2) {
                count += field.values[i] > 0.05f ? 1 : 0;
            }
            return count;
        };
        const int first = stainedTexels(currentField(*manager));
        drawFrames(*manager, 30);
        const int bloomed = stainedTexels(currentField(*manager));
        QVERIFY2(bloomed > first * 1.1,
                 qPrintable(QStringLiteral("%1 -> %2").arg(first).arg(bloomed)));
        manager->releaseDevice();
    }

    void glassRipplesRunOutAndDieAway() {
        auto manager = attachedManager();
        switchTheme(*manager, MaterialType::jadePavilion);
        splash(*manager, 0.5, 0.5);
        QVERIFY(manager->draw(frame()));
        // A splash pushes the glass surface down, so its centre is negative at first, where ink
        // would be positive.
        QVERIFY(currentField(*manager).red(0.5, 0.5) < -0.2f);
        drawFrames(*manager, 100);
        const Field running = currentField(*manager);
        // The ring has left the centre and reached texels the splash never touched.
        QVERIFY(std::abs(running.red(0.5, 0.5 + 80.0 / kSize)) > 1e-3f);
        // Ten more frames of 32 splashes, moving along the middle row from 0.30 to 0.66, on a
        // surface still in motion: waves that meet may add up, but must stay within 1.5.
        for (int i = 0; i < 10; ++i) {
            for (int k = 0; k < kMaxEventsPerFrame; ++k) {
                splash(*manager, 0.3 + 0.04 * i, 0.5, 0.7);
            }
            QVERIFY(manager->draw(frame()));
        }
        QVERIFY(currentField(*manager).maxAbsRed() <= 1.5f);
        // Should the field settle before these frames are over, the rest draw it without stepping
        // it, and the check below then sees what was left when it settled.
        drawFrames(*manager, 1500);
        const Field calm = currentField(*manager);
        QVERIFY(calm.allFinite());
        QVERIFY2(calm.maxAbsRed() < 0.02f, qPrintable(QString::number(calm.maxAbsRed())));
        manager->releaseDevice();
    }

    void aThemeSwitchClearsBothTexturesOnTheNextFrameAndChangesTheLook() {
        auto manager = attachedManager();
        splash(*manager, 0.5, 0.5);
        // More than one step, so that both textures have been written with ink and both need the
        // clear.
        drawFrames(*manager, 3);
        QVERIFY(!manager->needsClear());
        QVERIFY(!currentField(*manager).isZero());

        switchTheme(*manager, MaterialType::jadePavilion);
        QVERIFY(manager->needsClear());
        QVERIFY(manager->draw(frame()));
        QVERIFY(!manager->needsClear());
        // Both textures are checked because a step reads one and writes the other: ink left in
        // either would come back as a wave in the glass.
        QVERIFY(readField(*manager, 0).isZero());
        QVERIFY(readField(*manager, 1).isZero());
        splash(*manager, 0.5, 0.5);
        QVERIFY(manager->draw(frame()));
        QVERIFY(currentField(*manager).red(0.5, 0.5) < 0);  // a dimple in the glass

        switchTheme(*manager, MaterialType::traditional);
        // Queued after the switch and before the frame that clears. It survives because a frame
        // clears first and steps with the splashes afterwards.
        splash(*manager, 0.5, 0.5);
        QVERIFY(manager->draw(frame()));
        const Field ink = currentField(*manager);
        QVERIFY(ink.red(0.5, 0.5) > 0);  // pigment
        QCOMPARE(ink.red(0.1, 0.1), 0.0f);
        manager->releaseDevice();
    }

    void settingTheCurrentThemeAgainKeepsTheField() {
        auto manager = attachedManager();
        splash(*manager, 0.5, 0.5);
        drawFrames(*manager, 2);
        // Called directly, since switchTheme() would wait for a log line that setting the same
        // look again does not bring.
        manager->setCurrentTheme(MaterialType::traditional);
        QVERIFY(!manager->needsClear());
        QVERIFY(manager->draw(frame()));
        QVERIFY(currentField(*manager).red(0.5, 0.5) > 0.3f);
        manager->releaseDevice();
    }

    void aMissingProgramLeavesItsPipelineAbsent_data() {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QList<int>>("absent");
        // Each row names the file left out and the pipelines that must be absent for it; the
        // others have to build all the same, so one broken program does not take the rest with it.
        QTest::newRow("inkSimulation")
            << "inkSimulation.frag" << QList<int>{int(Pipeline::inkCompute)};
        QTest::newRow("fragmentInk") << "fragmentInk.frag" << QList<int>{int(Pipeline::inkRender)};
        QTest::newRow("glassVertexPassthrough")
            << "glassVertexPassthrough.vert" << QList<int>{int(Pipeline::glassRender)};
        QTest::newRow("clearSimulationTexture")
            << "clearSimulationTexture.frag" << QList<int>{int(Pipeline::clear)};
        // The declarations shared by the programs: without this file none of the five pipelines
        // checked here can be built.
        QTest::newRow("shared declarations")
            << "materialCommon.glsl"
            << QList<int>{int(Pipeline::inkCompute), int(Pipeline::inkRender),
                          int(Pipeline::glassCompute), int(Pipeline::glassRender),
                          int(Pipeline::clear)};
    }
    void aMissingProgramLeavesItsPipelineAbsent() {
        QFETCH(QString, missing);
        QFETCH(QList<int>, absent);
        const auto dir = shaderCopy(missing);
        auto manager = attachedManager(dir->path());
        // Runs over the enum's numbers up to clear, so a pipeline numbered after clear is not
        // checked by this loop.
        for (int p = 0; p <= int(Pipeline::clear); ++p) {
            QCOMPARE(manager->hasPipeline(Pipeline(p)), !absent.contains(p));
        }
        // A look without its pipelines draws nothing: no flip, the splashes wait.
        for (auto theme : {MaterialType::traditional, MaterialType::jadePavilion}) {
            if (theme != manager->currentTheme()) {
                switchTheme(*manager, theme);
            }
            // A look needs its step and its view program, and not the clear one. With
            // inkSimulation.frag left out, the ink look is incomplete and the glass look complete;
            // with the clear program left out, both are complete.
            const bool complete = theme == MaterialType::traditional
                                      ? !absent.contains(int(Pipeline::inkCompute)) &&
                                            !absent.contains(int(Pipeline::inkRender))
                                      : !absent.contains(int(Pipeline::glassCompute)) &&
                                            !absent.contains(int(Pipeline::glassRender));
            splash(*manager, 0.5, 0.5);
            // The index is compared with its value before the draw, since an earlier round of the
            // loop may already have flipped it.
            const int before = manager->currentIdx();
            QCOMPARE(manager->draw(frame()), complete);
            QCOMPARE(manager->currentIdx() != before, complete);
            QCOMPARE(manager->pendingEvents().empty(), complete);
            // Without the clear program the field is never cleared and keeps asking.
            QCOMPARE(manager->needsClear(), absent.contains(int(Pipeline::clear)));
            while (!manager->pendingEvents().empty() && complete) {
                QVERIFY(manager->draw(frame()));
            }
        }
        manager->releaseDevice();
    }

    void aProgramThatDoesNotBuildIsAbsent() {
        // Text that cannot compile, in place of the glass view's fragment shader: the file is
        // present, so this tests the build failing, not the reading.
        const auto dir = shaderCopy(QStringLiteral("fragmentGlass.frag"), "void main() { oops }\n");
        auto manager = attachedManager(dir->path());
        QVERIFY(!manager->hasPipeline(Pipeline::glassRender));
        QVERIFY(manager->hasPipeline(Pipeline::glassCompute));
        QVERIFY(manager->hasPipeline(Pipeline::inkRender));
        manager->releaseDevice();
    }

    void theBackdropBecomesATextureWhenTheDeviceComes() {
        Manager manager;
        QImage paper(64, 36, QImage::Format_RGB32);
        paper.fill(QColor(200, 190, 170));
        manager.setBackgroundImage(paper);
        // Without a device the picture is only kept; the texture is looked for after the first
        // draw.
        QVERIFY(!manager.hasBackgroundTexture());
        QVERIFY(manager.attachDevice());
        QVERIFY(manager.draw(frame()));
        QVERIFY(manager.hasBackgroundTexture());
        // A picture without a bitmap keeps the old texture.
        manager.setBackgroundImage(QImage());
        QVERIFY(manager.draw(frame()));
        QVERIFY(manager.hasBackgroundTexture());
        manager.releaseDevice();
        QVERIFY(!manager.hasBackgroundTexture());
    }

    // The drawn view: ink darkens the picture under the splash and leaves the rest clear.
    void theInkViewDarkensThePictureUnderTheSplash() {
        auto manager = attachedManager();
        QImage paper(320, 180, QImage::Format_RGB32);
        paper.fill(QColor(220, 210, 190));
        manager->setBackgroundImage(paper);
        splash(*manager, 0.25, 0.5);
        QVERIFY(manager->draw(frame()));
        const QImage view = m_target->toImage(false);
        // The splash at (0.25, 0.5) of the 320 x 180 target is at pixel (80, 90).
        const QColor under = view.pixelColor(80, 90);
        const QColor away = view.pixelColor(260, 30);
        // The stained pixel is opaque: the view draws the darkened picture itself there. Where
        // there is no ink its alpha is 0, and whatever lies under the view shows through.
        QCOMPARE(under.alpha(), 255);
        // The paper's red is 220: below 170 the stain is plain to see, above 40 it has not gone
        // black.
        QVERIFY2(under.red() < 170 && under.red() > 40, qPrintable(under.name()));
        QCOMPARE(away.alpha(), 0);
        manager->releaseDevice();
    }

    void theGlassViewIsTheWholePictureTinted() {
        auto manager = attachedManager();
        switchTheme(*manager, MaterialType::jadePavilion);
        QImage paper(320, 180, QImage::Format_RGB32);
        paper.fill(QColor(200, 120, 80));
        manager->setBackgroundImage(paper);
        QVERIFY(manager->draw(frame()));
        const QColor calm = m_target->toImage(false).pixelColor(160, 90);
        // Unlike the ink view, calm glass is opaque even with no splash, so it covers what lies
        // beneath and must show the picture itself.
        QCOMPARE(calm.alpha(), 255);
        QVERIFY(std::abs(calm.red() - 200) < 40);
        QVERIFY(calm.green() > 100);
        manager->releaseDevice();
    }

    void releasingAndAttachingAgainStartsAFreshField() {
        auto manager = attachedManager();
        splash(*manager, 0.5, 0.5);
        manager->releaseDevice();
        QVERIFY(!manager->hasDevice());
        QVERIFY(!manager->hasPipeline(Pipeline::inkCompute));
        QCOMPARE(manager->simulationTextureCount(), 0);
        QVERIFY(!manager->draw(frame()));
        splash(*manager, 0.5, 0.5);
        // One splash from before the release and one from after it. Both are dropped on attaching
        // again, whereas a first attach keeps what was queued before it.
        QCOMPARE(manager->pendingEvents().size(), std::size_t(2));
        QVERIFY(manager->attachDevice());
        QCOMPARE(manager->simulationTextureCount(), 2);
        QVERIFY(manager->needsClear());
        // Those splashes were meant for the field that went.
        QVERIFY(manager->pendingEvents().empty());
        manager->releaseDevice();
    }

    // A field left alone settles once nothing in it shows any more: it is no longer stepped,
    // and frames draw it as it is. A splash wakes it at once (views are told), and the field
    // steps again from there.
    void aQuietFieldSettlesAndASplashWakesIt_data() {
        QTest::addColumn<int>("theme");
        QTest::newRow("ink") << int(MaterialType::traditional);
        QTest::newRow("glass") << int(MaterialType::jadePavilion);
    }
    void aQuietFieldSettlesAndASplashWakesIt() {
        QFETCH(int, theme);
        auto manager = attachedManager();
        if (MaterialType(theme) != manager->currentTheme()) {
            switchTheme(*manager, MaterialType(theme));
        }
        // The spies are set up after the look has been switched, so signals from the switch are
        // not counted.
        QSignalSpy settled(manager.get(), &Manager::fieldSettled);
        QSignalSpy woke(manager.get(), &Manager::fieldWoke);
        // A clean field settles at the first look.
        drawFrames(*manager, Manager::kSettleCheckSteps);
        QVERIFY(manager->isSettled());
        QCOMPARE(settled.count(), 1);
        const int still = manager->currentIdx();
        drawFrames(*manager, 5);
        // The frames still count as drawn, but the index stands still: a settled field is shown
        // without being stepped.
        QCOMPARE(manager->currentIdx(), still);

        splash(*manager, 0.5, 0.5);
        // Adding the splash wakes the field by itself, before any frame. A view that has stopped
        // asking for frames depends on that.
        QVERIFY(!manager->isSettled());
        QCOMPARE(woke.count(), 1);
        QVERIFY(manager->draw(frame()));
        QCOMPARE(manager->currentIdx(), 1 - still);
        // The splash keeps the field awake while it shows.
        drawFrames(*manager, 3 * Manager::kSettleCheckSteps);
        // Several settle checks have passed by now, and none may have put the field to rest while
        // the splash still shows.
        QVERIFY(!manager->isSettled());
        QVERIFY(currentField(*manager).maxAbsRed() > Manager::kInkSettledPeak);
        manager->releaseDevice();
    }

    void cleanupTestCase() {
        // The framebuffer deletes its GL objects as it goes, so it must go before the context is
        // released, not with the members later.
        m_target.reset();
        m_context.doneCurrent();
    }
};

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // Made after the application object, because its surface and context members need one, and so
    // destroyed before it.
    MaterialSimulationGpuTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_MaterialSimulationGpu.moc"
