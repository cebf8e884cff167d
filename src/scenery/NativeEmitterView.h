#pragma once
// The particle layer of the overlay: match bursts and celebrations as emitter layers, each
// posed from the time since its request and drawn with every other live layer as one textured
// geometry. Opacity falls with a particle's age by picking one of a strip of pre-faded copies
// of its picture, so the drawing needs nothing but the scene graph's plain texture material
// (software GL drivers crash on image particles that fade through a colour table).
//
// The view takes no pointer input; its layers are removed by the scheduler when their time is
// up, and frames are asked for only while a layer is alive.

#include <QQuickItem>
#include <memory>
#include <vector>

#include "scenery/rules/EmitterLayer.h"

class NativeEmitterView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int layerCount READ layerCount NOTIFY layerCountChanged)

public:
    explicit NativeEmitterView(QQuickItem* parent = nullptr);
    ~NativeEmitterView() override;

    int layerCount() const { return static_cast<int>(m_layers.size()); }

    Q_INVOKABLE void emitBurst(int count, double x, double y);
    Q_INVOKABLE void celebrate(double x, double y);

Q_SIGNALS:
    void layerCountChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    struct LiveLayer {
        std::uint64_t id = 0;
        std::int64_t beganMs = 0;
        std::vector<scenery::Particle> particles;
    };
    class Ticker;

    void add(const scenery::EmitterLayer& layer);
    void remove(std::uint64_t id);

    std::vector<LiveLayer> m_layers;
    std::uint64_t m_nextId = 1;
    std::unique_ptr<Ticker> m_ticker;
};
