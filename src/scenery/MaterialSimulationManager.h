#pragma once
// The living backdrop: a two-channel field on a 512 x 512 grid, stamped with splashes (a pair at
// every match, a spiral on every shuffle and undo), stepped once per displayed frame and drawn
// over the backdrop picture, as wet ink or, in the Jade Pavilion, as glass. One process-wide
// instance; every LiquidInkView draws through it.
//
// Threads: the manager lives on the main thread, where splashes are queued and the theme, dark
// mode and board height are set. Qt Quick may render on its own thread, so `draw` and the GL
// resources belong to the render thread, and everything the two threads share (the splash
// queue, the clear flag, the theme, dark mode, the board height, the backdrop picture, the
// presence of the GL resources) is read and written under `lock`.
//
// The GL device: the resources live in the first usable context that draws (attachDevice) and
// go with it (releaseDevice, called when that window's scene graph goes away). Until then, and
// on a machine without usable OpenGL, the manager queues splashes and draws nothing.

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQmlEngine>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <array>
#include <atomic>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "scenery/MaterialDevice.h"
#include "scenery/MaterialUniforms.h"

class QOpenGLShaderProgram;
class QQuickWindow;

// Where a view's frame goes: the framebuffer of its drawable and the colour it starts from.
struct MaterialDrawable {
    GLuint framebuffer = 0;
    QSize size;
};
struct MaterialRenderPass {
    std::array<float, 4> clearColour{0, 0, 0, 0};
    // Draw what the look takes from the field, for a pass that lays it on the plate, instead of
    // the finished look: the two halves of the drawable, side by side, each a picture of the
    // whole view at half the drawable's width (inkLook.glsl, glassLook.glsl say what they hold).
    // The drawable's size is its owner's choice: half the window's each way, say. Such a frame
    // starts clear, whatever the clear colour.
    bool viewTerms = false;
};
struct MaterialViewFrame {
    std::optional<MaterialDrawable> currentDrawable;
    std::optional<MaterialRenderPass> currentRenderPassDescriptor;
};

class MaterialSimulationManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // "traditional" (ink) or "jadePavilion" (glass).
    Q_PROPERTY(QString currentTheme READ currentThemeName WRITE setCurrentThemeName NOTIFY
                   currentThemeChanged)
    Q_PROPERTY(bool isDarkMode READ isDarkMode WRITE setIsDarkMode NOTIFY isDarkModeChanged)
    // The highest tile layer of the board on screen.
    Q_PROPERTY(double maxZ READ maxZ WRITE setMaxZ NOTIFY maxZChanged)
public:
    enum class MaterialType { traditional, jadePavilion };

    struct MaterialEvent {
        QPointF position;  // 0 ... 1 of the reference width and height
        float radius = 0;
        float intensity = 0;
    };

    // The last three draw the looks' terms for a pass that lays them on the plate.
    enum class Pipeline {
        inkCompute,
        inkRender,
        glassCompute,
        glassRender,
        clear,
        inkTerms,
        inkBend,
        glassTerms
    };

    static constexpr double kSplashRadius = 0.08;
    static constexpr double kSpiralRadius = 0.15;
    static constexpr double kSpiralIntensity = 0.7;
    static constexpr int kBurstSteps = 48;
    // Splashes waiting while nothing draws are bounded; the newest are kept.
    static constexpr std::size_t kMaxPendingEvents = 256;
    static constexpr int kResolution = 512;
    // Pictures larger than this on either side are scaled down before they become a texture.
    static constexpr int kMaxBackdropSide = 4096;
    // A field left alone is read back every this many steps; once no texel holds more than the
    // look's trace (what its drawing shows as nothing), the field has settled and is no longer
    // stepped: frames show it as it is until the next splash, switch or change wakes it.
    static constexpr int kSettleCheckSteps = 30;
    static constexpr float kInkSettledPeak = 0.002f;
    static constexpr float kGlassSettledPeak = 1e-4f;

    static MaterialSimulationManager& shared();
    static MaterialSimulationManager* create(QQmlEngine* engine, QJSEngine*);
    // The shader sources of the application; tests may point a manager elsewhere.
    static QString defaultShaderDirectory();
    static QString caseName(MaterialType type);

    // No default argument: Qt 6.4 makes a QML singleton with a public default constructor
    // instead of calling create(), which would give QML a second manager.
    explicit MaterialSimulationManager(QString shaderDirectory, QObject* parent = nullptr);
    ~MaterialSimulationManager() override;

    // Accessors of the fields.
    bool hasDevice() const;
    bool hasPipeline(Pipeline pipeline) const;
    // Render thread only (the GL program of a pipeline, none when absent).
    QOpenGLShaderProgram* pipeline(Pipeline pipeline) const;
    int simulationTextureCount() const;
    // Render thread only.
    GLuint simulationTexture(int index) const;
    int currentIdx() const { return m_currentIdx.load(); }
    bool hasBackgroundTexture() const;
    bool needsClear() const;
    MaterialType currentTheme() const;
    void setCurrentTheme(MaterialType theme);
    QString currentThemeName() const { return caseName(currentTheme()); }
    void setCurrentThemeName(const QString& name);
    bool isDarkMode() const;
    void setIsDarkMode(bool dark);
    double maxZ() const;
    void setMaxZ(double z);
    QSizeF resolution() const { return m_resolution; }
    std::vector<MaterialEvent> pendingEvents() const;

    // Loads the backdrop picture; a null image changes nothing. The texture is made by the
    // device (at once when it exists, or when it comes).
    void setBackgroundImage(const QImage& image);
    // The backdrop picture of that name ("bg_mountain_1"); false, and nothing changes, when
    // there is none. The picture already handed over is not loaded again. The owner of the
    // screen on top (the root view, or a mode's screen) decides which backdrop this is.
    Q_INVOKABLE bool setBackdropPicture(const QString& name);
    // The name of the backdrop picture handed over last; empty after any other picture.
    QString backdropPicture() const { return m_backdropPicture; }
    // The picture at a "qrc:", "file:" or "image://" address (of an engine's image provider);
    // false, and nothing changes, when there is none.
    Q_INVOKABLE bool setBackgroundImageUrl(const QUrl& url);

    Q_INVOKABLE void addEvent(double x, double y, double referenceWidth, double referenceHeight,
                              double intensity);
    // A spiral of splashes over about one second.
    Q_INVOKABLE void burst();
    // Splashes of a burst are still to come (main thread).
    bool isBursting() const { return m_burstStepsLeft > 0; }

    // Renders one frame into the view; true when a frame was drawn. The field is stepped (and
    // flipped) unless it has settled.
    bool draw(const MaterialViewFrame& view);
    // The field has settled: nothing in it moves until something wakes it (any thread).
    bool isSettled() const;

    // Takes the current context as the device when there is none yet and the context can run
    // the simulation; the device goes when the window's scene graph does. True when the current
    // context is the device.
    bool attachDevice(QQuickWindow* window = nullptr);
    // Frees the GL resources; the device's context must be current.
    void releaseDevice();

Q_SIGNALS:
    // The settled field woke (main thread): views draw again.
    void fieldWoke();
    // The field settled (emitted on the drawing thread).
    void fieldSettled();
    void currentThemeChanged();
    void isDarkModeChanged();
    void maxZChanged();

private:
    void buildPipelines();
    void makeSimulationTextures();
    void clearTextures(quint64 request);
    void requestClear();  // lock held
    void themeDidChange(MaterialType theme);
    void addSpiralEvents(int step, int steps);
    void uploadBackground();
    bool encodeInkPass(const MaterialDrawable& drawable, const MaterialRenderPass& pass);
    bool encodeGlassPass(const MaterialDrawable& drawable, const MaterialRenderPass& pass);
    // A look's programs: its step, its view in one pass, and the programs of its terms (the
    // drawable's left half, and its right half when the look has one).
    struct LookPrograms {
        QOpenGLShaderProgram* compute = nullptr;
        QOpenGLShaderProgram* render = nullptr;
        QOpenGLShaderProgram* leftTerms = nullptr;
        QOpenGLShaderProgram* rightTerms = nullptr;
        bool twoHalves = false;
    };
    // The part both passes share: take the splashes, step the field, draw the view, flip.
    template <class Uniforms, class MakeUniforms>
    bool encodePass(const LookPrograms& programs, const MaterialDrawable& drawable,
                    const MaterialRenderPass& pass, MakeUniforms makeUniforms);
    void drawViewPass(const LookPrograms& programs, const MaterialDrawable& drawable,
                      const MaterialRenderPass& pass, GLuint field);
    void appendEvent(const MaterialEvent& event);  // lock held
    // Something the frames show changed: a settled field steps and draws again.
    void wake();
    void checkSettled(float threshold);
    std::unique_ptr<QOpenGLShaderProgram>& slot(Pipeline pipeline);
    const std::unique_ptr<QOpenGLShaderProgram>& slot(Pipeline pipeline) const;

    const QString m_shaderDirectory;

    // GL resources: written on the render thread under `m_lock`, used there without it.
    std::unique_ptr<MaterialDevice> m_device;
    QOpenGLExtraFunctions* m_commandQueue = nullptr;
    std::unique_ptr<QOpenGLShaderProgram> m_inkComputePipelineState;
    std::unique_ptr<QOpenGLShaderProgram> m_inkRenderPipelineState;
    std::unique_ptr<QOpenGLShaderProgram> m_glassComputePipelineState;
    std::unique_ptr<QOpenGLShaderProgram> m_glassRenderPipelineState;
    std::unique_ptr<QOpenGLShaderProgram> m_clearPipelineState;
    std::unique_ptr<QOpenGLShaderProgram> m_inkTermsPipelineState;
    std::unique_ptr<QOpenGLShaderProgram> m_inkBendPipelineState;
    std::unique_ptr<QOpenGLShaderProgram> m_glassTermsPipelineState;
    std::vector<SimulationTexture> m_simTextures;
    std::atomic<int> m_currentIdx{0};
    mutable QMutex m_lock;
    std::optional<GLuint> m_backgroundTexture;
    bool m_needsClear = true;
    MaterialType m_currentTheme = MaterialType::traditional;
    bool m_isDarkMode = false;
    float m_maxZ = 0;
    std::array<float, 2> m_parallaxOffset{0, 0};
    QSizeF m_resolution{kResolution, kResolution};
    QPointF m_touchPos{0, 0};
    bool m_isTouching = false;
    std::deque<MaterialEvent> m_pendingEvents;

    // The picture the backdrop texture is made from, kept for a later device.
    QImage m_backgroundImage;
    // Whether the field has settled, and whether it was woken since the drawing thread last
    // looked (both under `m_lock`); the steps since the last splash (drawing thread).
    bool m_settled = false;
    bool m_wakeRequested = false;
    int m_quietSteps = 0;
    // The name of the picture handed over last; main thread only.
    QString m_backdropPicture;
    // The spiral steps of bursts not yet added; main thread only.
    int m_burstStepsLeft = 0;
    quint64 m_backgroundRevision = 0;
    quint64 m_uploadedRevision = 0;
    // Textures were made before: making them again empties the queue of the old field.
    bool m_madeTexturesBefore = false;
    quint64 m_clearRequests = 0;
    QMetaObject::Connection m_sceneGraphConnection;
    QPointer<QQmlEngine> m_engine;
};
