#pragma once
// Shows the shared ink and glass simulation over the backdrop: an OpenGL item that asks its
// manager to draw every frame while the field lives, and hands the environment and the dark
// appearance to the manager whenever they change. Once the field has settled it stops drawing:
// a settled ink field shows nothing (`fieldShown` turns false, and the backdrop hides the
// view), while the calm glass pane is drawn a few times a second for its slow glaze.
//
// The ink look is transparent where there is no ink, so the plate beneath shows; the glass look
// starts each frame from opaque black and draws the whole backdrop refracted. With `viewTerms`
// set the view holds what the look takes from the field instead, for a pass that lays it on the
// plate (LiquidInkPlate): two pictures of the view side by side, so a view half the window's
// height and as wide draws them at half the window's size each way.

#include <QPointer>
#include <QQuickFramebufferObject>
#include <QString>
#include <QTimer>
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
    // Whether the view shows anything: false while a settled ink field leaves the plate bare.
    Q_PROPERTY(bool fieldShown READ fieldShown NOTIFY fieldShownChanged)
    Q_PROPERTY(bool viewTerms READ viewTerms WRITE setViewTerms NOTIFY viewTermsChanged)
    // Whether the environment is drawn in the glass look (else the ink look).
    Q_PROPERTY(bool glassLook READ glassLook NOTIFY environmentChanged)
public:
    // How often the calm glass pane is drawn again.
    static constexpr int kCalmGlassIntervalMs = 200;

    explicit LiquidInkView(QQuickItem* parent = nullptr);

    MaterialSimulationManager* manager() const { return m_manager; }
    void setManager(MaterialSimulationManager* manager);
    QString environment() const { return m_environment; }
    void setEnvironment(const QString& environment);
    bool isDarkMode() const { return m_isDarkMode; }
    void setIsDarkMode(bool dark);
    bool fieldShown() const { return m_fieldShown; }
    bool viewTerms() const { return m_viewTerms; }
    void setViewTerms(bool terms);
    bool glassLook() const;

    // The colour a frame starts from: opaque black for the glass look, clear for ink.
    std::array<float, 4> clearColour() const;

    Renderer* createRenderer() const override;

    // Draws the manager's frames on the render thread.
    class Coordinator;

Q_SIGNALS:
    void managerChanged();
    void environmentChanged();
    void isDarkModeChanged();
    void fieldShownChanged();
    void viewTermsChanged();

protected:
    void componentComplete() override;

private:
    void updateManager();
    // Follows the manager's field: drawing while it lives, resting while it is settled.
    void followField();

    QPointer<MaterialSimulationManager> m_manager;
    QTimer m_calmPace;
    bool m_fieldShown = true;
    QMetaObject::Connection m_wokeConnection;
    QMetaObject::Connection m_settledConnection;
    QString m_environment;
    bool m_isDarkMode = false;
    bool m_viewTerms = false;
    QMetaObject::Connection m_themeConnection;
};
