#pragma once
// Two matches joined to each other, standing in for the matchmaking service's match between two
// players: what one side sends arrives at the other on a later turn of the event loop.

#include <QTimer>
#include <memory>
#include <utility>

#include "online/GameCenterManager.h"

class LoopbackMatch : public GameCenterMatch {
public:
    // The match as seen by `local`, whose one remote player is `remote`.
    LoopbackMatch(GameCenterPlayer local, GameCenterPlayer remote)
        : m_local(std::move(local)), m_remote(std::move(remote)) {}

    static std::pair<std::unique_ptr<LoopbackMatch>, std::unique_ptr<LoopbackMatch>> pair(
        const GameCenterPlayer& a, const GameCenterPlayer& b) {
        auto first = std::make_unique<LoopbackMatch>(a, b);
        auto second = std::make_unique<LoopbackMatch>(b, a);
        first->m_other = second.get();
        second->m_other = first.get();
        return {std::move(first), std::move(second)};
    }

    std::vector<GameCenterPlayer> players() const override {
        if (m_withoutPlayers) {
            return {};
        }
        return {m_remote};
    }
    int expectedPlayerCount() const override { return m_expected; }

    std::optional<QString> sendDataToAllPlayers(const QByteArray& data, SendMode mode) override {
        ++sends;
        lastMode = mode;
        if (sendError) {
            return sendError;
        }
        if (m_other && !m_disconnected) {
            QPointer<LoopbackMatch> other(m_other);
            const GameCenterPlayer from = m_local;
            QTimer::singleShot(0, m_other, [other, data, from] {
                if (other && other->delegate()) {
                    other->delegate()->matchDidReceiveData(other, data, from);
                }
            });
        }
        return std::nullopt;
    }
    void disconnect() override {
        m_disconnected = true;
        ++disconnects;
    }

    // What the framework would report to this side.
    void reportRemote(GameCenterManager::PlayerState state) {
        if (delegate()) {
            delegate()->matchPlayerDidChangeState(this, m_remote, state);
        }
    }
    void reportFailure(std::optional<QString> error) {
        if (delegate()) {
            delegate()->matchDidFail(this, error);
        }
    }
    // Bytes as the remote player could send them.
    void receiveRaw(const QByteArray& data) {
        if (delegate()) {
            delegate()->matchDidReceiveData(this, data, m_remote);
        }
    }

    void setExpectedPlayerCount(int n) { m_expected = n; }
    void setWithoutPlayers(bool v) { m_withoutPlayers = v; }

    int sends = 0;
    int disconnects = 0;
    SendMode lastMode = SendMode::reliable;
    std::optional<QString> sendError;

private:
    GameCenterPlayer m_local;
    GameCenterPlayer m_remote;
    QPointer<LoopbackMatch> m_other;
    int m_expected = 0;
    bool m_withoutPlayers = false;
    bool m_disconnected = false;
};
