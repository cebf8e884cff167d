#pragma once
// The drawn weather layer: petals, snow or rain, 40 small shapes posed from the time since the
// field was made (or its atmosphere last changed). The view sets `elapsed` at most 30 times a
// second; the particles are quads of one geometry, so a frame is a single draw.

#include <QQuickItem>
#include <vector>

#include "scenery/SakuraParticle.h"

class SakuraField : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // petals 0, snow 1, rain 2, none 3
    Q_PROPERTY(int atmosphere READ atmosphere WRITE setAtmosphere NOTIFY atmosphereChanged)
    Q_PROPERTY(double elapsed READ elapsed WRITE setElapsed NOTIFY elapsedChanged)
    Q_PROPERTY(int particleCount READ particleCount CONSTANT)

public:
    explicit SakuraField(QQuickItem* parent = nullptr);
    ~SakuraField() override;

    int atmosphere() const { return static_cast<int>(m_kind); }
    void setAtmosphere(int atmosphere);
    double elapsed() const { return m_elapsed; }
    void setElapsed(double seconds);
    int particleCount() const { return static_cast<int>(m_particles.size()); }

    // The pose of particle i now, in the field's coordinates (for tests).
    Q_INVOKABLE QPointF particlePosition(int index) const;

Q_SIGNALS:
    void atmosphereChanged();
    void elapsedChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void remake();

    WeatherKind m_kind = WeatherKind::petals;
    double m_elapsed = 0;
    std::vector<SakuraParticle> m_particles;
    bool m_shapeDirty = true;
};
