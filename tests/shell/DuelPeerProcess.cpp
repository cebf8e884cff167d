// One copy of the game for the two-copy duel tests: the main window with every module, as the
// view tests load it, run in a process of its own with its own settings folders, and steered by
// the test through standard input (nothing listens on any socket for it). Each command line gets
// one reply line on standard output, starting with "> ".
//
//   orbs N          the Orb balance becomes N
//   choose KEY      the menu's choice of a mode ("duel" opens the duel lobby)
//   click A/B/...   clicks the item named B inside the item named A (objectNames)
//   state           one line of JSON: route, duel, the nearby transport (with the messages
//                   that have arrived and the connections held without a session), board digests
//   pair            the ids of a matchable pair on the duel's own board, or "none"
//   move            clicks the Classic duel table's suggested move ("ok"), or "none"
//   hold            keeps what the peer sends from the game, as if it were still on its way
//   release         hands what was kept to the game in order ("ok N": N messages)
//   grab NAME       keeps a picture of the window when DIVOZIZ_GRAB_DIR is set
//   quit            ends the process
#include <unistd.h>
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>
#include <QStringList>
#include <iostream>
#include <memory>
#include <vector>

#include "TableClicks.h"
#include "classic-tables/SoloDuelManager.h"
#include "connect/ConnectQt.h"
#include "connect/ModelFixture.h"
#include "duel/DuelManager.h"
#include "foundation/EconomyManager.h"
#include "online/net/MultipeerManager.h"
#include "support/TestSupport.h"
#include "support/ViewTest.h"

namespace {

void reply(const QString& line) {
    std::cout << "> " << line.toStdString() << std::endl;
}

// The places, faces and removed flags of a board, as a short digest both copies can compare.
QString digest(const DivozizViewModel& vm) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const auto& tile : vm.allTiles()) {
        hash.addData(QStringLiteral("%1,%2,%3,%4,%5;")
                         .arg(tile.x)
                         .arg(tile.y)
                         .arg(tile.z)
                         .arg(QString::fromStdString(tile.val.value_or("")))
                         .arg(tile.isEmpty ? 1 : 0)
                         .toUtf8());
    }
    return QString::fromLatin1(hash.result().toHex().left(16));
}

// The wall and both seats of a Classic duel hand, as a short digest both copies can compare.
QString digest(const SoloDuelManager& table) {
    const auto& match = table.match();
    if (!match) {
        return {};
    }
    QByteArray text;
    const auto add = [&text](const auto& tiles) {
        for (const SoloTile& tile : tiles) {
            text += QByteArray::number(tile.orderIndex()) + ',';
        }
        text += '|';
    };
    add(match->wall);
    for (const SoloSeat& seat : match->seats) {
        add(seat.concealed);
        add(seat.river);
        text += QByteArray::number(static_cast<int>(seat.melds.size())) + '|';
    }
    text += QByteArray::number(match->turnsPlayed);
    return QString::fromLatin1(
        QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex().left(16));
}

// Stands in for the game's message handler while held: keeps each message for the release.
struct HoldingHandler {
    std::shared_ptr<std::vector<duel::DuelMessage>> kept;
    void operator()(const duel::DuelMessage& message) const { kept->push_back(message); }
};

QJsonArray peerIds(const QVariantList& peers) {
    QJsonArray ids;
    for (const QVariant& peer : peers) {
        ids.append(peer.toMap().value(QStringLiteral("peerId")).toString());
    }
    return ids;
}

class PeerControl : public QObject {
public:
    explicit PeerControl(ViewHarness& view)
        : m_view(view), m_input(STDIN_FILENO, QSocketNotifier::Read) {
        connect(&m_input, &QSocketNotifier::activated, this, [this] { readInput(); });
    }

private:
    QObject* contentProperty(const char* name) const {
        QQuickItem* content = m_view.item(QStringLiteral("contentView"));
        return content ? content->property(name).value<QObject*>() : nullptr;
    }
    QObject* models() const { return contentProperty("models"); }
    DuelManager* duel() const {
        return qobject_cast<DuelManager*>(models()->property("duelManager").value<QObject*>());
    }
    SoloDuelManager* table() const {
        return qobject_cast<SoloDuelManager*>(models()->property("soloDuel").value<QObject*>());
    }
    MultipeerManager* nearby() const {
        return qobject_cast<MultipeerManager*>(
            models()->property("multipeerManager").value<QObject*>());
    }

    void readInput() {
        char chunk[4096];
        const ssize_t count = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (count <= 0) {
            m_input.setEnabled(false);
            QCoreApplication::quit();  // the test has gone
            return;
        }
        m_pending.append(chunk, static_cast<qsizetype>(count));
        for (qsizetype end; (end = m_pending.indexOf('\n')) >= 0;) {
            const QString line = QString::fromUtf8(m_pending.left(end)).trimmed();
            m_pending.remove(0, end + 1);
            run(line);
        }
    }

    void run(const QString& line) {
        const QString command = line.section(u' ', 0, 0);
        const QString argument = line.section(u' ', 1);
        if (command == u"orbs") {
            setSharedOrbBalance(argument.toLongLong());
            EconomyManager::shared().setShowDailyReward(false);
            reply(QStringLiteral("ok"));
        } else if (command == u"choose") {
            QMetaObject::invokeMethod(contentProperty("flows"), "choose", Q_ARG(QString, argument));
            reply(QStringLiteral("ok"));
        } else if (command == u"click") {
            // A row that has just appeared is placed by its layout before the next frame.
            m_view.settle();
            QQuickItem* target = nullptr;
            for (const QString& name : argument.split(u'/')) {
                target = target ? ViewHarness::item(target, name) : m_view.item(name);
                if (!target) {
                    break;
                }
            }
            if (!target || !target->isVisible()) {
                reply(QStringLiteral("missing"));
                return;
            }
            m_view.click(target);
            reply(QStringLiteral("ok"));
        } else if (command == u"state") {
            reply(QString::fromUtf8(QJsonDocument(state()).toJson(QJsonDocument::Compact)));
        } else if (command == u"pair") {
            const auto pair = connect::testing::firstPair(*duel()->playerVM());
            reply(pair ? QStringLiteral("ok %1 %2")
                             .arg(connect::tileIdText(pair->first.id),
                                  connect::tileIdText(pair->second.id))
                       : QStringLiteral("none"));
        } else if (command == u"move") {
            m_view.settle();  // buttons that have just appeared are placed before the next frame
            reply(tables::clicks::clickSuggestedMove(m_view, *table()) ? QStringLiteral("ok")
                                                                       : QStringLiteral("none"));
        } else if (command == u"hold") {
            hold();
            reply(QStringLiteral("ok"));
        } else if (command == u"release") {
            reply(QStringLiteral("ok %1").arg(release()));
        } else if (command == u"grab") {
            m_view.grabAndKeep(argument);
            reply(QStringLiteral("ok"));
        } else if (command == u"quit") {
            reply(QStringLiteral("bye"));
            QCoreApplication::quit();
        } else {
            reply(QStringLiteral("unknown ") + command);
        }
    }

    void hold() {
        MultipeerManager* transport = nearby();
        if (transport->onMessageReceived().target<HoldingHandler>()) {
            return;
        }
        m_heldHandler = transport->onMessageReceived();
        transport->setOnMessageReceived(HoldingHandler{m_held});
    }
    // The game's own handler comes back (unless it has put another in place meanwhile), then
    // gets each kept message through whichever handler is installed when its turn comes.
    qsizetype release() {
        MultipeerManager* transport = nearby();
        if (transport->onMessageReceived().target<HoldingHandler>()) {
            transport->setOnMessageReceived(m_heldHandler);
        }
        m_heldHandler = {};
        std::vector<duel::DuelMessage> kept;
        kept.swap(*m_held);
        for (const duel::DuelMessage& message : kept) {
            if (auto handler = transport->onMessageReceived()) {
                handler(message);
            }
        }
        return static_cast<qsizetype>(kept.size());
    }

    QJsonObject state() const {
        DuelManager* manager = duel();
        MultipeerManager* transport = nearby();
        QQuickItem* card = m_view.item(QStringLiteral("duelResult"));
        return QJsonObject{
            {QStringLiteral("route"), contentProperty("router")->property("route").toString()},
            {QStringLiteral("duel"), manager->stateName()},
            {QStringLiteral("winner"), manager->lastWinnerName()},
            {QStringLiteral("mode"), manager->duelModeName()},
            {QStringLiteral("opponent"), manager->opponentLabel()},
            {QStringLiteral("orbs"), EconomyManager::shared().orbBalance()},
            {QStringLiteral("me"), transport->myPeerID().peerId},
            {QStringLiteral("connected"), transport->isConnected()},
            {QStringLiteral("peers"), peerIds(transport->discoveredPeerList())},
            {QStringLiteral("invitations"), peerIds(transport->pendingInvitationList())},
            {QStringLiteral("arrived"), static_cast<qint64>(transport->arrivedCount())},
            {QStringLiteral("pending"), static_cast<qint64>(transport->pendingConnectionCount())},
            {QStringLiteral("board"), digest(*manager->playerVM())},
            {QStringLiteral("ghost"), digest(*manager->botVM())},
            {QStringLiteral("left"), manager->playerVM()->remainingTileCount()},
            {QStringLiteral("cardArmed"), card && card->property("armed").toBool()},
            {QStringLiteral("table"), table()->stateName()},
            {QStringLiteral("tableWinner"), table()->winnerName()},
            {QStringLiteral("tableMode"), table()->duelModeName()},
            {QStringLiteral("hand"), digest(*table())},
            {QStringLiteral("held"), static_cast<qint64>(m_held->size())},
        };
    }

    ViewHarness& m_view;
    QSocketNotifier m_input;
    QByteArray m_pending;
    std::shared_ptr<std::vector<duel::DuelMessage>> m_held =
        std::make_shared<std::vector<duel::DuelMessage>>();
    DuelTransport::MessageHandler m_heldHandler;
};

}  // namespace

int main(int argc, char** argv) {
    prepareViewTestEnvironment();
    QGuiApplication app(argc, argv);
    // The settings live in this copy's own folders (XDG_CONFIG_HOME), as a player's would.
    ViewHarness view;
    if (!view.load(QUrl(QStringLiteral("qrc:/qt/qml/Divoziz/Shell/qml/Main.qml"))) ||
        !view.waitExposed()) {
        reply(QStringLiteral("failed"));
        return 1;
    }
    EconomyManager::shared().setShowDailyReward(false);
    PeerControl control(view);
    reply(QStringLiteral("ready"));
    return app.exec();
}
