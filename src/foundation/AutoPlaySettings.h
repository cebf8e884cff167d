#pragma once
// The viewer's preferences of Watch Bot Play, shared by every mode a bot plays while the user
// watches: how fast the bot plays, whether a new game follows on its own, whether successive
// boards vary, and the recording mode for screen captures. What a speed means in think times
// belongs to the bot drivers that read it.
//
// Loaded once from the defaults (a foreign value reads as the default, and loading writes
// nothing); every assignment writes the value at once, also when it is the same.

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <array>
#include <optional>

class AutoPlaySettings : public QObject {
    Q_OBJECT
public:
    enum class Speed { slow, medium, fast };
    Q_ENUM(Speed)

private:
    Q_PROPERTY(Speed speed READ speed WRITE setSpeed NOTIFY speedChanged)
    Q_PROPERTY(bool chainBoards READ chainBoards WRITE setChainBoards NOTIFY chainBoardsChanged)
    Q_PROPERTY(
        bool recordingMode READ recordingMode WRITE setRecordingMode NOTIFY recordingModeChanged)
    Q_PROPERTY(
        bool rotateVariety READ rotateVariety WRITE setRotateVariety NOTIFY rotateVarietyChanged)
    // The speeds in picker order: [{ value, raw, label, summary }], in the chosen language.
    Q_PROPERTY(QVariantList speeds READ speeds NOTIFY speedsChanged)

public:
    static inline const QString kSpeedKey = QStringLiteral("autoplay.speed");
    static inline const QString kChainBoardsKey = QStringLiteral("autoplay.chainBoards");
    static inline const QString kRecordingModeKey = QStringLiteral("autoplay.recordingMode");
    static inline const QString kRotateVarietyKey = QStringLiteral("autoplay.rotateVariety");

    static constexpr std::array<Speed, 3> kAllSpeeds{Speed::slow, Speed::medium, Speed::fast};

    // "Slow", "Medium", "Fast".
    static QString rawValue(Speed speed);
    // Only the exact raw strings name a speed.
    static std::optional<Speed> speedFromRaw(const QString& raw);
    static QString label(Speed speed);
    static QString summary(Speed speed);

    // The game uses the shared settings; tests make their own.
    AutoPlaySettings();

    static AutoPlaySettings& shared();

    Speed speed() const { return m_speed; }
    void setSpeed(Speed speed);
    bool chainBoards() const { return m_chainBoards; }
    void setChainBoards(bool on);
    bool recordingMode() const { return m_recordingMode; }
    void setRecordingMode(bool on);
    bool rotateVariety() const { return m_rotateVariety; }
    void setRotateVariety(bool on);
    QVariantList speeds() const;

Q_SIGNALS:
    void speedChanged();
    void chainBoardsChanged();
    void recordingModeChanged();
    void rotateVarietyChanged();
    void speedsChanged();

private:
    void assign(bool& field, bool value, const QString& key, void (AutoPlaySettings::*notify)());

    Speed m_speed = Speed::medium;
    bool m_chainBoards = true;
    bool m_recordingMode = false;
    bool m_rotateVariety = true;
};

// QML reaches the shared instance as the singleton `AutoPlaySettings`. The class itself stays
// default-constructible for tests, which would otherwise make QML build a second instance.
struct AutoPlaySettingsRegistration {
    Q_GADGET
    QML_FOREIGN(AutoPlaySettings)
    QML_NAMED_ELEMENT(AutoPlaySettings)
    QML_SINGLETON
public:
    static AutoPlaySettings* create(QQmlEngine*, QJSEngine*);
};
