#pragma once
// The spark burst of one merge on the Bump board: a shock ring, a white core and particles, drawn
// straight into the scene graph as one square per round shape, whose coverage a small shader of
// its own works out per pixel; all bursts share one material and draw together. Every frame is
// computed afresh from the spark's id, its strength and the burst's progress (rules/SparkBurst.h),
// so a burst keeps no particle state. The item covers the whole board and takes no input.
//
// The progress runs from 0 to 1 over the burst's duration on the display's animation clock from
// the moment the item is complete; tests set `running` false and pick a `progress` to draw.

#include <QtQml/qqmlregistration.h>
#include <QPointF>
#include <QQuickItem>
#include <QVariantAnimation>
#include <cstdint>

#include "bump/rules/SparkBurst.h"

class MergeSparkBurst : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sparkId READ sparkId WRITE setSparkId NOTIFY sparkChanged)
    Q_PROPERTY(int intensity READ intensity WRITE setIntensity NOTIFY sparkChanged)
    Q_PROPERTY(int level READ level WRITE setLevel NOTIFY sparkChanged)
    // Where the burst starts, in the item's (the board's) coordinates, and the cell pitch.
    Q_PROPERTY(QPointF center READ center WRITE setCenter NOTIFY sparkChanged)
    Q_PROPERTY(double cell READ cell WRITE setCell NOTIFY sparkChanged)
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    // The burst has drawn its last frame.
    Q_PROPERTY(bool finished READ finished NOTIFY progressChanged)
    Q_PROPERTY(double duration READ duration NOTIFY sparkChanged)
    Q_PROPERTY(QColor tint READ tint NOTIFY sparkChanged)

public:
    explicit MergeSparkBurst(QQuickItem* parent = nullptr);

    QString sparkId() const { return m_sparkId; }
    void setSparkId(const QString& id);
    int intensity() const { return m_intensity; }
    void setIntensity(int intensity);
    int level() const { return m_level; }
    void setLevel(int level);
    QPointF center() const { return m_center; }
    void setCenter(QPointF center);
    double cell() const { return m_cell; }
    void setCell(double cell);
    double progress() const { return m_progress; }
    void setProgress(double progress);
    bool running() const { return m_running; }
    void setRunning(bool running);
    bool finished() const { return !(m_progress < 1); }
    double duration() const { return mergeBurstParameters(m_intensity).duration; }
    QColor tint() const;

    // The 64-bit seed of a spark id (FNV-1a over its text).
    static std::uint64_t seedOf(const QString& sparkId);

Q_SIGNALS:
    void sparkChanged();
    void progressChanged();
    void runningChanged();

protected:
    void componentComplete() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void restart();

    QString m_sparkId;
    std::uint64_t m_seed = 0;
    int m_intensity = 1;
    int m_level = 1;
    QPointF m_center;
    double m_cell = 100;
    double m_progress = 0;
    bool m_running = true;
    QVariantAnimation m_clock;
    // Kept between frames so that drawing allocates nothing once the first frame is made.
    mutable MergeBurstFrame m_frame;
};
