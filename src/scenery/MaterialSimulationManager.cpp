/*
 * Owns the ink and glass field: setters and splashes change locked state and wake the field, and
 * the drawing thread picks that up in draw. attachDevice has to succeed first, as it makes the
 * device, the programs and the two field textures. Each frame uploads a changed backdrop, clears
 * the field if asked, then encodePass takes queued splashes, steps from one texture into the other
 * and shows the result. After enough quiet steps checkSettled measures the field and may mark it
 * settled; from then on frames show it without a step until something wakes it.
 */
#include "scenery/MaterialSimulationManager.h"

#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QOpenGLShaderProgram>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <chrono>
#include <cmath>
#include <numbers>
#include <type_traits>
#include <utility>

#include "foundation/Scheduler.h"

#include "foundation/SystemRandom.h"
#include "platform/MediaClock.h"
#include "scenery/Backdrops.h"

Q_LOGGING_CATEGORY(lcMaterial, "divoziz.scenery.material")

namespace {

// Splashes stay within the unit square: the radius stays below 0.1 + 0.35 = 0.45, and with the
// jitter of 0.05 a coordinate is less than 0.5 away from the centre at 0.5.
constexpr double kSpiralJitter = 0.05;
constexpr double kSpiralTurns = 3.0;
constexpr double kSpiralGrowth = 0.35;
constexpr double kSpiralInnerRadius = 0.1;

}  // namespace

MaterialSimulationManager& MaterialSimulationManager::shared() {
    // Lives for the whole process, as the scheduled burst steps and every view rely on.
    static auto* instance = new MaterialSimulationManager(defaultShaderDirectory());
    return *instance;
}

MaterialSimulationManager* MaterialSimulationManager::create(QQmlEngine* engine, QJSEngine*) {
    MaterialSimulationManager& manager = shared();
    // A QML engine deletes singletons it owns when it goes, but this object outlives engines, so
    // ownership stays in C++.
    QJSEngine::setObjectOwnership(&manager, QJSEngine::CppOwnership);
    // Kept for setBackgroundImageUrl, which finds image providers through it; a later engine
    // replaces an earlier one.
    manager.m_engine = engine;
    return &manager;
}

QString MaterialSimulationManager::defaultShaderDirectory() {
    return QStringLiteral(":/qt/qml/Divoziz/Scenery/shaders");
}

// These strings are also the names that setCurrentThemeName accepts, so changing one changes what
// QML may pass.
QString MaterialSimulationManager::caseName(MaterialType type) {
    switch (type) {
        case MaterialType::traditional:
            return QStringLiteral("traditional");
        case MaterialType::jadePavilion:
            return QStringLiteral("jadePavilion");
    }
    return {};
}

MaterialSimulationManager::MaterialSimulationManager(QString shaderDirectory, QObject* parent)
    : QObject(parent), m_shaderDirectory(std::move(shaderDirectory)) {
    // The device, its pipelines and textures come with the first usable context that draws.
    m_needsClear = true;
}

MaterialSimulationManager::~MaterialSimulationManager() {
    // Elsewhere the textures go with their context, and Qt deletes the programs when a context
    // of theirs is next current.
    if (m_device && QOpenGLContext::currentContext() == m_device->context()) {
        releaseDevice();
    }
}

// MARK: - Fields

std::unique_ptr<QOpenGLShaderProgram>& MaterialSimulationManager::slot(Pipeline pipeline) {
    // The slot is returned by reference so that releaseDevice can move the program out of it. The
    // clear program is the shared return at the end, which gives every path a value.
    switch (pipeline) {
        case Pipeline::inkCompute:
            return m_inkComputePipelineState;
        case Pipeline::inkRender:
            return m_inkRenderPipelineState;
        case Pipeline::glassCompute:
            return m_glassComputePipelineState;
        case Pipeline::glassRender:
            return m_glassRenderPipelineState;
        case Pipeline::inkTerms:
            return m_inkTermsPipelineState;
        case Pipeline::inkBend:
            return m_inkBendPipelineState;
        case Pipeline::glassTerms:
            return m_glassTermsPipelineState;
        case Pipeline::clear:
            break;
    }
    return m_clearPipelineState;
}

const std::unique_ptr<QOpenGLShaderProgram>& MaterialSimulationManager::slot(
    Pipeline pipeline) const {
    // The constant overload reuses the switch above, so the mapping is written once.
    return const_cast<MaterialSimulationManager*>(this)->slot(pipeline);
}

bool MaterialSimulationManager::hasDevice() const {
    QMutexLocker lock(&m_lock);
    return m_device != nullptr;
}

bool MaterialSimulationManager::hasPipeline(Pipeline pipeline) const {
    QMutexLocker lock(&m_lock);
    // The slot is also empty when a shader file was missing or did not build.
    return slot(pipeline) != nullptr;
}

QOpenGLShaderProgram* MaterialSimulationManager::pipeline(Pipeline pipeline) const {
    // The slot keeps ownership; the pointer is good until releaseDevice empties it.
    return slot(pipeline).get();
}

int MaterialSimulationManager::simulationTextureCount() const {
    QMutexLocker lock(&m_lock);
    return static_cast<int>(m_simTextures.size());
}

GLuint MaterialSimulationManager::simulationTexture(int index) const {
    // Before the textures exist, every index is out of range and gives 0, OpenGL's name for no
    // texture.
    if (index < 0 || index >= static_cast<int>(m_simTextures.size())) {
        return 0;
    }
    return m_simTextures[static_cast<std::size_t>(index)].texture;
}

bool MaterialSimulationManager::hasBackgroundTexture() const {
    QMutexLocker lock(&m_lock);
    return m_backgroundTexture.has_value();
}

bool MaterialSimulationManager::needsClear() const {
    QMutexLocker lock(&m_lock);
    return m_needsClear;
}

MaterialSimulationManager::MaterialType MaterialSimulationManager::currentTheme() const {
    QMutexLocker lock(&m_lock);
    return m_currentTheme;
}

void MaterialSimulationManager::setCurrentTheme(MaterialType theme) {
    {
        QMutexLocker lock(&m_lock);
        // Setting the same theme again must not get past here, or it would wipe a living field.
        if (m_currentTheme == theme) {
            return;
        }
        m_currentTheme = theme;
    }
    // The lock is released by now, because themeDidChange and wake take it themselves and slots of
    // the signal may call the locking getters.
    themeDidChange(theme);
    wake();
    Q_EMIT currentThemeChanged();
}

void MaterialSimulationManager::setCurrentThemeName(const QString& name) {
    for (auto type : {MaterialType::traditional, MaterialType::jadePavilion}) {
        if (name == caseName(type)) {
            setCurrentTheme(type);
            return;
        }
    }
    // An unknown name leaves the theme as it was. The comparison is exact, including case.
    qCWarning(lcMaterial, "MaterialSimulationManager: unknown theme %s", qUtf8Printable(name));
}

void MaterialSimulationManager::themeDidChange(MaterialType theme) {
    qCInfo(lcMaterial, "MaterialSimulationManager: Theme context switch to %s",
           qUtf8Printable(caseName(theme)));
    QMutexLocker lock(&m_lock);
    // Both looks keep their field in the same two textures, so a switch has to clear what the
    // other look left.
    requestClear();
}

bool MaterialSimulationManager::isDarkMode() const {
    QMutexLocker lock(&m_lock);
    return m_isDarkMode;
}

void MaterialSimulationManager::setIsDarkMode(bool dark) {
    {
        QMutexLocker lock(&m_lock);
        if (m_isDarkMode == dark) {
            return;
        }
        m_isDarkMode = dark;
    }
    // The appearance is a uniform and does not alter the field, so a wake without a clear is
    // enough.
    wake();
    Q_EMIT isDarkModeChanged();
}

double MaterialSimulationManager::maxZ() const {
    QMutexLocker lock(&m_lock);
    return m_maxZ;
}

void MaterialSimulationManager::setMaxZ(double z) {
    // Narrowing first makes the comparison below one of floats. A double 0.1 differs from the
    // stored float 0.1, so comparing doubles would notify on every call.
    const auto value = static_cast<float>(z);
    if (!std::isfinite(value)) {
        return;
    }
    {
        QMutexLocker lock(&m_lock);
        if (m_maxZ == value) {
            return;
        }
        m_maxZ = value;
    }
    wake();
    Q_EMIT maxZChanged();
}

std::vector<MaterialSimulationManager::MaterialEvent> MaterialSimulationManager::pendingEvents()
    const {
    QMutexLocker lock(&m_lock);
    return {m_pendingEvents.begin(), m_pendingEvents.end()};
}

// MARK: - Backdrop

void MaterialSimulationManager::setBackgroundImage(const QImage& image) {
    if (image.isNull()) {
        return;
    }
    QImage rgba = image;
    // The longer side is cut to the limit and the shape is kept: a picture twice the limit wide
    // and just the limit high becomes the limit wide and half as high.
    if (rgba.width() > kMaxBackdropSide || rgba.height() > kMaxBackdropSide) {
        rgba = rgba.scaled(kMaxBackdropSide, kMaxBackdropSide, Qt::KeepAspectRatio,
                           Qt::SmoothTransformation);
    }
    // makeBackdropTexture accepts this format alone. A conversion that fails gives a null image,
    // and the former picture stays.
    rgba = rgba.convertToFormat(QImage::Format_RGBA8888);
    if (rgba.isNull()) {
        return;
    }
    {
        QMutexLocker lock(&m_lock);
        // The picture and its revision change under one lock, so uploadBackground reads a matching
        // pair.
        m_backgroundImage = std::move(rgba);
        ++m_backgroundRevision;
    }
    // A picture handed over by other means replaces the named one.
    m_backdropPicture.clear();
    wake();
}

bool MaterialSimulationManager::setBackdropPicture(const QString& name) {
    // Decoding a plate takes a while, and every board and screen change asks for the room's
    // plate again: the one the simulation already has is not loaded twice.
    if (!name.isEmpty() && name == m_backdropPicture) {
        return true;
    }
    const QString path = Backdrops::picturePath(name);
    // An unknown name or an unreadable file returns before anything is changed, so the former
    // picture stays.
    if (path.isEmpty()) {
        return false;
    }
    const QImage picture(path);
    if (picture.isNull()) {
        return false;
    }
    setBackgroundImage(picture);
    // This has to follow setBackgroundImage, which clears the name; the other way round every call
    // would decode the plate again.
    m_backdropPicture = name;
    return true;
}

bool MaterialSimulationManager::setBackgroundImageUrl(const QUrl& url) {
    QImage image;
    if (url.scheme() == u"image") {
        // Providers belong to an engine: the one seen by create is tried first, then the engine
        // this object is tied to, if any.
        QQmlEngine* engine = m_engine ? m_engine.data() : qmlEngine(this);
        auto* provider = engine
                             ? dynamic_cast<QQuickImageProvider*>(engine->imageProvider(url.host()))
                             : nullptr;
        if (!provider) {
            return false;
        }
        const QString id = url.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1);
        QSize size;
        switch (provider->imageType()) {
            case QQmlImageProviderBase::Image:
                image = provider->requestImage(id, &size, QSize());
                break;
            case QQmlImageProviderBase::Pixmap:
                image = provider->requestPixmap(id, &size, QSize()).toImage();
                break;
            // The other provider types do not hand over a finished picture in one call.
            default:
                return false;
        }
    } else if (url.scheme() == u"qrc") {
        // Qt's file classes want the colon form: qrc:/a/b.png becomes :/a/b.png.
        image = QImage(u':' + url.path());
    } else if (url.isLocalFile() || url.scheme().isEmpty()) {
        image = QImage(url.isLocalFile() ? url.toLocalFile() : url.path());
    }
    // A scheme that no branch handles ends here as well, with the image still null.
    if (image.isNull()) {
        return false;
    }
    setBackgroundImage(image);
    return true;
}

// Render thread: the picture becomes a texture once per change, and again for a new device.
void MaterialSimulationManager::uploadBackground() {
    QImage image;
    quint64 revision = 0;
    {
        QMutexLocker lock(&m_lock);
        if (m_backgroundRevision == m_uploadedRevision) {
            return;
        }
        // Copying a QImage shares its pixels, so the lock is held briefly and the slow upload runs
        // without it.
        image = m_backgroundImage;
        revision = m_backgroundRevision;
    }
    // If the upload fails the old texture goes all the same, and the view draws with the
    // transparent texel.
    const std::optional<GLuint> texture = m_device->makeBackdropTexture(image);
    std::optional<GLuint> old;
    {
        QMutexLocker lock(&m_lock);
        old = m_backgroundTexture;
        m_backgroundTexture = texture;
    }
    // The revision recorded is the one read with the picture, not the newest. If 3 was read and a
    // setter made it 4 meanwhile, the next frame sees 4 against 3 and uploads again. A failed
    // picture is recorded too, so it is not retried every frame.
    m_uploadedRevision = revision;
    if (old) {
        m_device->deleteTexture(*old);
    }
}

// MARK: - Splashes

void MaterialSimulationManager::appendEvent(const MaterialEvent& event) {
    // The caller holds the lock. When the queue is full the oldest splashes are dropped, so it
    // stays bounded even while nothing draws.
    m_pendingEvents.push_back(event);
    while (m_pendingEvents.size() > kMaxPendingEvents) {
        m_pendingEvents.pop_front();
    }
}

void MaterialSimulationManager::addEvent(double x, double y, double referenceWidth,
                                         double referenceHeight, double intensity) {
    // Positions are stored as fractions of the reference: x = 200 in a width of 800 becomes 0.25.
    // Values outside 0 to 1 are kept.
    const double nx = x / referenceWidth;
    const double ny = y / referenceHeight;
    // A splash of a zero-sized reference would put NaN into the field, and NaN spreads to
    // every texel and never leaves.
    if (!std::isfinite(nx) || !std::isfinite(ny) || !std::isfinite(intensity)) {
        return;
    }
    {
        QMutexLocker lock(&m_lock);
        appendEvent(
            {QPointF(nx, ny), static_cast<float>(kSplashRadius), static_cast<float>(intensity)});
    }
    wake();
}

void MaterialSimulationManager::burst() {
    using std::chrono::milliseconds;
    // Bursts may overlap, so the steps are added to those still due, and before any is scheduled;
    // each step takes one off as it runs.
    m_burstStepsLeft += kBurstSteps;
    for (int i = 0; i < kBurstSteps; ++i) {
        // The steps spread over one second: the first has no delay, and the last comes one step's
        // share before the second is up.
        const auto delay = milliseconds(std::lround(i * 1000.0 / kBurstSteps));
        Scheduler::shared().after(delay, this, [this, i] { addSpiralEvents(i, kBurstSteps); });
    }
}

void MaterialSimulationManager::addSpiralEvents(int step, int steps) {
    --m_burstStepsLeft;
    // Halfway, t = 0.5 gives a radius of 0.275 and an angle of 3 pi, so the centre lies at (0.225,
    // 0.5). As step stays below steps, t does not reach 1.
    const double t = static_cast<double>(step) / steps;
    const double r = kSpiralGrowth * t + kSpiralInnerRadius;
    const double theta = 2 * kSpiralTurns * std::numbers::pi * t;
    const QPointF centre(0.5 + r * std::cos(theta), 0.5 + r * std::sin(theta));
    SystemRandomSource source;
    for (int k = 0; k < 2; ++k) {
        const double jx = randomClosed(source, -kSpiralJitter, kSpiralJitter);
        const double jy = randomClosed(source, -kSpiralJitter, kSpiralJitter);
        // Taken inside the loop so that it is free again before wake asks for it.
        QMutexLocker lock(&m_lock);
        appendEvent({centre + QPointF(jx, jy), static_cast<float>(kSpiralRadius),
                     static_cast<float>(kSpiralIntensity)});
    }
    wake();
}

void MaterialSimulationManager::wake() {
    bool wasSettled = false;
    {
        QMutexLocker lock(&m_lock);
        // Exchanging the flag under the lock lets just one of several callers see the settled
        // field, so fieldWoke is emitted once for each rest.
        wasSettled = std::exchange(m_settled, false);
        m_wakeRequested = true;
    }
    if (wasSettled) {
        Q_EMIT fieldWoke();
    }
}

bool MaterialSimulationManager::isSettled() const {
    QMutexLocker lock(&m_lock);
    return m_settled;
}

// Drawing thread, after a quiet step.
void MaterialSimulationManager::checkSettled(float threshold) {
    // Reading the field back makes the drawing thread wait for the device, so it is done once in
    // kSettleCheckSteps quiet steps.
    if (++m_quietSteps < kSettleCheckSteps) {
        return;
    }
    m_quietSteps = 0;
    // encodePass has already made the new field current, so this measures the one just written.
    const int current = m_currentIdx.load();
    const float peak = m_device->fieldPeak(m_simTextures[static_cast<std::size_t>(current)],
                                           QSize(kResolution, kResolution));
    // A field with a NaN or an infinity reports an infinite peak and so does not settle.
    if (peak >= threshold) {
        return;
    }
    {
        QMutexLocker lock(&m_lock);
        // A splash or a change that came meanwhile keeps the field awake.
        if (m_wakeRequested || !m_pendingEvents.empty()) {
            return;
        }
        m_settled = true;
    }
    Q_EMIT fieldSettled();
}

// MARK: - Device

bool MaterialSimulationManager::attachDevice(QQuickWindow* window) {
    QOpenGLContext* current = QOpenGLContext::currentContext();
    {
        QMutexLocker lock(&m_lock);
        if (m_device) {
            // The textures and framebuffers belong to one context, so a view drawing in another
            // one is refused while this device exists.
            return current && m_device->context() == current;
        }
    }
    auto device = MaterialDevice::forCurrentContext();
    if (!device) {
        return false;
    }
    {
        QMutexLocker lock(&m_lock);
        m_device = std::move(device);
        // This points into the device, so the two are set and cleared together; draw tests it
        // before it touches the device.
        m_commandQueue = m_device->functions();
    }
    // A new device has no backdrop texture yet, so the count starts over and the next frame
    // uploads the picture again.
    m_uploadedRevision = 0;
    buildPipelines();
    makeSimulationTextures();
    {
        QMutexLocker lock(&m_lock);
        requestClear();
    }
    // The connection is kept because releaseDevice has to break it; otherwise the old window could
    // later release a device made for another one.
    if (window) {
        // The scene graph goes before its context: the resources go with it, on its thread.
        m_sceneGraphConnection = connect(
            window, &QQuickWindow::sceneGraphInvalidated, this, [this] { releaseDevice(); },
            Qt::DirectConnection);
    }
    return true;
}

void MaterialSimulationManager::buildPipelines() {
    if (!m_device) {
        return;
    }
    // Compiling runs without the lock, and the results are stored together below. A program that
    // fails leaves its slot empty, which stops the passes that need it and not the others.
    const auto make = [this](const char* vertex, const char* fragment) {
        return m_device->makeProgram(m_shaderDirectory, QString::fromLatin1(vertex),
                                     QString::fromLatin1(fragment));
    };
    // The simulation passes run their fragment stage over the grid of the field.
    auto inkCompute = make("simulationGrid", "inkSimulation");
    auto inkRender = make("inkVertexPassthrough", "fragmentInk");
    auto glassCompute = make("simulationGrid", "glassSimulation");
    auto glassRender = make("glassVertexPassthrough", "fragmentGlass");
    auto clear = make("simulationGrid", "clearSimulationTexture");
    // The looks' terms, for a pass that lays them on the plate.
    auto inkTerms = make("inkVertexPassthrough", "inkTerms");
    auto inkBend = make("inkVertexPassthrough", "inkBend");
    auto glassTerms = make("glassVertexPassthrough", "glassTerms");
    QMutexLocker lock(&m_lock);
    m_inkComputePipelineState = std::move(inkCompute);
    m_inkRenderPipelineState = std::move(inkRender);
    m_glassComputePipelineState = std::move(glassCompute);
    m_glassRenderPipelineState = std::move(glassRender);
    m_clearPipelineState = std::move(clear);
    m_inkTermsPipelineState = std::move(inkTerms);
    m_inkBendPipelineState = std::move(inkBend);
    m_glassTermsPipelineState = std::move(glassTerms);
}

void MaterialSimulationManager::makeSimulationTextures() {
    if (!m_device) {
        return;
    }
    const QSize size(kResolution, kResolution);
    auto first = m_device->makeSimulationTexture(size);
    auto second = m_device->makeSimulationTexture(size);
    // It takes both or neither: a lone texture is deleted and the list stays empty, which
    // encodePass refuses to draw.
    if (!first || !second) {
        for (const auto& made : {first, second}) {
            if (made) {
                m_device->deleteSimulationTexture(*made);
            }
        }
        return;
    }
    QMutexLocker lock(&m_lock);
    // A shader cannot read the texture it writes, so each step goes from one of these to the
    // other.
    m_simTextures = {*first, *second};
    requestClear();
    // Splashes queued before the first field are meant for it; those of a field that is gone
    // are not.
    if (m_madeTexturesBefore) {
        m_pendingEvents.clear();
    }
    m_madeTexturesBefore = true;
}

void MaterialSimulationManager::releaseDevice() {
    std::unique_ptr<MaterialDevice> device;
    std::vector<std::unique_ptr<QOpenGLShaderProgram>> programs;
    std::vector<SimulationTexture> textures;
    std::optional<GLuint> background;
    {
        // Everything is moved out under the lock and deleted after it, so other threads see either
        // a whole device or none. A second call finds no device and returns.
        QMutexLocker lock(&m_lock);
        if (!m_device) {
            return;
        }
        device = std::move(m_device);
        m_commandQueue = nullptr;
        for (auto pipeline : {Pipeline::inkCompute, Pipeline::inkRender, Pipeline::glassCompute,
                              Pipeline::glassRender, Pipeline::clear, Pipeline::inkTerms,
                              Pipeline::inkBend, Pipeline::glassTerms}) {
            programs.push_back(std::move(slot(pipeline)));
        }
        textures.swap(m_simTextures);
        background = std::exchange(m_backgroundTexture, std::nullopt);
    }
    m_uploadedRevision = 0;
    // The OpenGL objects go while the device still exists, as it makes the deleting calls; its own
    // objects go last, when the function returns. The device's context has to be current.
    programs.clear();
    for (const auto& texture : textures) {
        device->deleteSimulationTexture(texture);
    }
    if (background) {
        device->deleteTexture(*background);
    }
    QObject::disconnect(m_sceneGraphConnection);
}

// MARK: - Frames

bool MaterialSimulationManager::draw(const MaterialViewFrame& view) {
    // Step 1: a command buffer exists only in the device's own context.
    if (!m_commandQueue || QOpenGLContext::currentContext() != m_device->context()) {
        return false;
    }
    // Step 2.
    if (!view.currentDrawable || !view.currentRenderPassDescriptor) {
        return false;
    }
    // Runs before the lock below, which it takes itself, and before the pass, so a new picture
    // shows in this very frame.
    uploadBackground();
    bool clear = false;
    quint64 clearRequest = 0;
    MaterialType theme = MaterialType::traditional;
    {
        // The theme and the clear are read together, so a switch of looks is not seen without the
        // clear it asked for.
        QMutexLocker lock(&m_lock);
        clear = m_needsClear;
        clearRequest = m_clearRequests;
        theme = m_currentTheme;
    }
    // Step 3.
    if (clear) {
        // The clear has to come before the pass, whose step would otherwise read the old contents.
        clearTextures(clearRequest);
    }
    // Step 4.
    if (theme == MaterialType::jadePavilion) {
        return encodeGlassPass(*view.currentDrawable, *view.currentRenderPassDescriptor);
    }
    return encodeInkPass(*view.currentDrawable, *view.currentRenderPassDescriptor);
}

void MaterialSimulationManager::requestClear() {
    // The caller holds the lock. The counter goes with the flag because the clear itself runs
    // unlocked and has to notice requests that arrive meanwhile.
    m_needsClear = true;
    ++m_clearRequests;
    m_settled = false;
    m_wakeRequested = true;
}

void MaterialSimulationManager::clearTextures(quint64 request) {
    // Without the program the flag stays set, so each later frame tries again.
    if (!m_clearPipelineState) {
        return;
    }
    const QSize size(kResolution, kResolution);
    // Either texture may be the current one, so both are cleared.
    for (const auto& texture : m_simTextures) {
        m_device->fillTexture(*m_clearPipelineState, texture, size, std::nullopt);
    }
    QMutexLocker lock(&m_lock);
    // A switch made on the main thread while this clear ran asks for another.
    if (m_clearRequests == request) {
        m_needsClear = false;
    }
}

bool MaterialSimulationManager::encodeInkPass(const MaterialDrawable& drawable,
                                              const MaterialRenderPass& pass) {
    // The slots keep the programs; these are borrowed for the frame. Ink has terms in both halves
    // of the view, so it needs two terms programs.
    const LookPrograms programs{m_inkComputePipelineState.get(), m_inkRenderPipelineState.get(),
                                m_inkTermsPipelineState.get(), m_inkBendPipelineState.get(), true};
    return encodePass<InkUniforms>(programs, drawable, pass, makeInkUniforms);
}

bool MaterialSimulationManager::encodeGlassPass(const MaterialDrawable& drawable,
                                                const MaterialRenderPass& pass) {
    // Glass has a single picture of terms and hence no program for the right half.
    const LookPrograms programs{m_glassComputePipelineState.get(), m_glassRenderPipelineState.get(),
                                m_glassTermsPipelineState.get(), nullptr, false};
    return encodePass<GlassUniforms>(programs, drawable, pass, [](const MaterialFrameState& state) {
        return makeGlassUniforms(state);
    });
}

void MaterialSimulationManager::drawViewPass(const LookPrograms& programs,
                                             const MaterialDrawable& drawable,
                                             const MaterialRenderPass& pass, GLuint field) {
    if (!pass.viewTerms) {
        m_device->drawView(*programs.render, drawable.framebuffer, drawable.size, pass.clearColour,
                           field, m_backgroundTexture);
        return;
    }
    // drawTerms does not clear, so this removes the last frame, and with glass it leaves the right
    // half transparent.
    m_device->clearTarget(drawable.framebuffer, drawable.size);
    // An odd width gives its spare pixel to the right half: 801 splits into 400 and 401.
    const int half = drawable.size.width() / 2;
    const int height = drawable.size.height();
    m_device->drawTerms(*programs.leftTerms, drawable.framebuffer, QRect(0, 0, half, height),
                        field);
    if (programs.twoHalves) {
        m_device->drawTerms(*programs.rightTerms, drawable.framebuffer,
                            QRect(half, 0, drawable.size.width() - half, height), field);
    }
}

// One path for both looks: the uniform type selects the block's layout and, at the end, the peak
// below which the field counts as settled. A return of false means that nothing was drawn.
template <class Uniforms, class MakeUniforms>
bool MaterialSimulationManager::encodePass(const LookPrograms& programs,
                                           const MaterialDrawable& drawable,
                                           const MaterialRenderPass& pass,
                                           MakeUniforms makeUniforms) {
    // Step 1: without the look's pipelines (or the field) nothing is drawn this frame.
    const bool viewable = pass.viewTerms
                              ? programs.leftTerms && (!programs.twoHalves || programs.rightTerms)
                              : programs.render != nullptr;
    // Checked before any splash is taken, so a frame that cannot be drawn leaves the queue as it
    // is.
    if (!programs.compute || !viewable || m_simTextures.size() != 2) {
        return false;
    }
    // Step 2: the oldest splashes, at most a frame's worth; the rest wait for the next frames.
    MaterialFrameState state;
    // Zeroed, so the single record sent on a frame without splashes holds no leftovers.
    std::array<InkPhysicsEvent, kMaxEventsPerFrame> events{};
    bool settled = false;
    bool woke = false;
    {
        QMutexLocker lock(&m_lock);
        settled = m_settled;
        // Taking the flag here means that a wake arriving during the step sets it anew, and
        // checkSettled then finds it.
        woke = std::exchange(m_wakeRequested, false);
        state.isTouching = m_isTouching;
        state.touchPos = {static_cast<float>(m_touchPos.x()), static_cast<float>(m_touchPos.y())};
        state.isDarkMode = m_isDarkMode;
        state.maxZ = m_maxZ;
        const auto taken = std::min<std::size_t>(kMaxEventsPerFrame, m_pendingEvents.size());
        // Step 4 (in queue order, positions in single precision).
        for (std::size_t i = 0; i < taken; ++i) {
            // The reference ends with pop_front, so the record is copied before that.
            const MaterialEvent& event = m_pendingEvents.front();
            events[i] = {
                {static_cast<float>(event.position.x()), static_cast<float>(event.position.y())},
                event.radius,
                event.intensity};
            m_pendingEvents.pop_front();
        }
        state.eventCount = static_cast<std::int32_t>(taken);
    }
    // Step 3.
    state.resolution = {static_cast<float>(m_resolution.width()),
                        static_cast<float>(m_resolution.height())};
    state.parallaxOffset = m_parallaxOffset;
    state.time = static_cast<float>(mediaTimeSeconds());
    const Uniforms uniforms = makeUniforms(state);
    m_device->setUniforms(&uniforms, sizeof uniforms);
    // With no splash the shader still gets one zero record.
    m_device->setEvents(events.data(), static_cast<GLsizeiptr>(sizeof(InkPhysicsEvent)) *
                                           std::max<std::int32_t>(1, state.eventCount));

    const int current = m_currentIdx.load();
    if (settled) {
        // A settled field is drawn as it is, without a step.
        drawViewPass(programs, drawable, pass,
                     m_simTextures[static_cast<std::size_t>(current)].texture);
        return true;
    }
    // Quiet steps have to follow one another, so a splash or a wake starts the count again.
    if (woke || state.eventCount > 0) {
        m_quietSteps = 0;
    }
    // Step 5: read the current field, write the other.
    const int next = 1 - current;
    const QSize size(kResolution, kResolution);
    m_device->fillTexture(*programs.compute, m_simTextures[static_cast<std::size_t>(next)], size,
                          m_simTextures[static_cast<std::size_t>(current)].texture);
    // Step 6.
    drawViewPass(programs, drawable, pass, m_simTextures[static_cast<std::size_t>(next)].texture);
    // Step 7: the frame is handed to the view's swap; the written field becomes current.
    m_currentIdx.store(next);
    // A step with splashes has just stirred the field and does not count as quiet. The check also
    // has to follow the store above, as it measures the current texture.
    if (state.eventCount == 0) {
        checkSettled(std::is_same_v<Uniforms, GlassUniforms> ? kGlassSettledPeak : kInkSettledPeak);
    }
    return true;
}
