#include "scenery/LiquidInkView.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QQuickOpenGLUtils>
#include <QQuickWindow>

#include "scenery/rules/Environment.h"

namespace {

// The one environment drawn in the glass look.
bool isJadePavilion(const QString& environment) {
    return scenery::environmentFromRawName(environment.toStdString()) ==
           scenery::GameEnvironment::jadePavilion;
}

}  // namespace

class LiquidInkView::Coordinator : public QQuickFramebufferObject::Renderer {
public:
    QOpenGLFramebufferObject* createFramebufferObject(const QSize& size) override {
        QOpenGLFramebufferObjectFormat format;
        format.setAttachment(QOpenGLFramebufferObject::NoAttachment);
        format.setInternalTextureFormat(GL_RGBA8);
        return new QOpenGLFramebufferObject(size, format);
    }

    // The item's thread waits meanwhile.
    void synchronize(QQuickFramebufferObject* item) override {
        auto* view = static_cast<LiquidInkView*>(item);
        m_manager = view->manager();
        m_window = view->window();
        m_clearColour = view->clearColour();
        m_viewTerms = view->viewTerms();
    }

    void render() override {
        QOpenGLFramebufferObject* target = framebufferObject();
        bool drawn = false;
        if (m_manager && target && m_manager->attachDevice(m_window)) {
            MaterialViewFrame frame;
            frame.currentDrawable = MaterialDrawable{target->handle(), target->size()};
            frame.currentRenderPassDescriptor = MaterialRenderPass{m_clearColour, m_viewTerms};
            drawn = m_manager->draw(frame);
        }
        if (!drawn && target) {
            // Nothing of the simulation: the view is clear and the plate beneath shows. (A
            // frame that cleared the field before finding its look incomplete left the field's
            // framebuffer bound.)
            target->bind();
            QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
            gl->glClearColor(0, 0, 0, 0);
            gl->glClear(GL_COLOR_BUFFER_BIT);
        }
        QQuickOpenGLUtils::resetOpenGLState();
        // The field lives: every displayed frame steps it once. A view that cannot draw waits
        // for a change of its inputs or of the theme instead, and a settled field for a splash
        // or a change that wakes it.
        if (drawn && !m_manager->isSettled()) {
            update();
        }
    }

private:
    QPointer<MaterialSimulationManager> m_manager;
    QQuickWindow* m_window = nullptr;
    std::array<float, 4> m_clearColour{0, 0, 0, 0};
    bool m_viewTerms = false;
};

LiquidInkView::LiquidInkView(QQuickItem* parent) : QQuickFramebufferObject(parent) {
    // The frame is drawn the GL way up (its first row at the bottom); Qt Quick shows a
    // framebuffer's first row at the top unless told.
    setMirrorVertically(true);
    m_calmPace.setInterval(kCalmGlassIntervalMs);
    connect(&m_calmPace, &QTimer::timeout, this, &QQuickItem::update);
    setManager(&MaterialSimulationManager::shared());
}

void LiquidInkView::followField() {
    const bool settled = m_manager && m_manager->isSettled();
    const bool glass = isJadePavilion(m_environment);
    if (settled && glass) {
        m_calmPace.start();
    } else {
        m_calmPace.stop();
    }
    const bool shown = !settled || glass;
    if (m_fieldShown != shown) {
        m_fieldShown = shown;
        Q_EMIT fieldShownChanged();
    }
    update();
}

void LiquidInkView::setManager(MaterialSimulationManager* manager) {
    if (m_manager == manager) {
        return;
    }
    QObject::disconnect(m_themeConnection);
    QObject::disconnect(m_wokeConnection);
    QObject::disconnect(m_settledConnection);
    m_manager = manager;
    if (m_manager) {
        // The other look may draw where this one could not.
        m_themeConnection = connect(m_manager, &MaterialSimulationManager::currentThemeChanged,
                                    this, &QQuickItem::update);
        m_wokeConnection = connect(m_manager, &MaterialSimulationManager::fieldWoke, this,
                                   &LiquidInkView::followField);
        // Settling is seen on the drawing thread; the view follows on its own.
        m_settledConnection = connect(m_manager, &MaterialSimulationManager::fieldSettled, this,
                                      &LiquidInkView::followField, Qt::QueuedConnection);
    }
    updateManager();
    followField();
    Q_EMIT managerChanged();
}

void LiquidInkView::setEnvironment(const QString& environment) {
    if (m_environment == environment) {
        return;
    }
    m_environment = environment;
    updateManager();
    followField();
    Q_EMIT environmentChanged();
}

void LiquidInkView::setIsDarkMode(bool dark) {
    if (m_isDarkMode == dark) {
        return;
    }
    m_isDarkMode = dark;
    updateManager();
    update();
    Q_EMIT isDarkModeChanged();
}

void LiquidInkView::setViewTerms(bool terms) {
    if (m_viewTerms == terms) {
        return;
    }
    m_viewTerms = terms;
    update();
    Q_EMIT viewTermsChanged();
}

bool LiquidInkView::glassLook() const {
    return isJadePavilion(m_environment);
}

std::array<float, 4> LiquidInkView::clearColour() const {
    if (glassLook()) {
        return {0, 0, 0, 1};
    }
    return {0, 0, 0, 0};
}

void LiquidInkView::componentComplete() {
    QQuickFramebufferObject::componentComplete();
    updateManager();
}

void LiquidInkView::updateManager() {
    if (!m_manager || !isComponentComplete()) {
        return;
    }
    m_manager->setCurrentTheme(isJadePavilion(m_environment)
                                   ? MaterialSimulationManager::MaterialType::jadePavilion
                                   : MaterialSimulationManager::MaterialType::traditional);
    m_manager->setIsDarkMode(m_isDarkMode);
}

QQuickFramebufferObject::Renderer* LiquidInkView::createRenderer() const {
    return new Coordinator();
}
