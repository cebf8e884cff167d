#pragma once
// Shows the shared ink and glass simulation over the backdrop: an OpenGL item that asks its
// manager to draw every frame while it can, and hands the environment and the dark appearance
// to the manager whenever they change.
//
// The ink look is transparent where there is no ink, so the plate beneath shows; the glass look
// starts each frame from opaque black and draws the whole backdrop refracted.

#include <QPointer>
#include <QQuickFramebufferObject>
#include <QString>
#include <array>

#include "scenery/MaterialSimulationManager.h"

class LiquidInkView : public QQuickFramebufferObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        MaterialSimulationManager* manager READ manager WRITE setManager NOTIFY managerChanged)
    // The raw name of the `GameEnvironment` ("Wet Window", "Jade Pavilion", ...).
    Q_PROPERTY(QString environment READ environment WRITE setEnvironment NOTIFY environmentChanged)
    Q_PROPERTY(bool isDarkMode READ isDarkMode WRITE setIsDarkMode NOTIFY isDarkModeChanged)
public:
    explicit LiquidInkView(QQuickItem* parent = nullptr);

    MaterialSimulationManager* manager() const { return m_manager; }
    void setManager(MaterialSimulationManager* manager);
    QString environment() const { return m_environment; }
    void setEnvironment(const QString& environment);
    bool isDarkMode() const { return m_isDarkMode; }
    void setIsDarkMode(bool dark);

    // The colour a frame starts from: opaque black for the glass look, clear for ink.
    std::array<float, 4> clearColour() const;

    Renderer* createRenderer() const override;

    // Draws the manager's frames on the render thread.
    class Coordinator;

Q_SIGNALS:
    void managerChanged();
    void environmentChanged();
    void isDarkModeChanged();

protected:
    void componentComplete() override;

private:
    void updateManager();

    QPointer<MaterialSimulationManager> m_manager;
    QString m_environment;
    bool m_isDarkMode = false;
    QMetaObject::Connection m_themeConnection;
};
