#pragma once
// A peer whose name is markup: drawn as rich text, the name would make the window fetch a picture
// from a server of ours on 127.0.0.1, which counts every connection it is asked for. Screens must
// draw such a name as it stands and never fetch anything.

#include <QCoreApplication>
#include <QQuickItem>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include "support/ViewTest.h"

class MarkupName {
public:
    MarkupName() {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                ++m_requests;
                socket->abort();
                socket->deleteLater();
            }
        });
    }

    QString name() const {
        return QStringLiteral("<img src=\"http://127.0.0.1:%1/a\">").arg(m_server.serverPort());
    }
    int requests() const { return m_requests; }

    // Every text item under `root` whose text holds the name (in any case: a screen may shout
    // it), as "objectName (textFormat)", and how many of them do not draw it as plain text.
    struct Shown {
        QStringList items;
        int asMarkup = 0;
    };
    Shown shownUnder(QQuickItem* root) const {
        Shown shown;
        collect(root, shown);
        return shown;
    }

    // Lets the window draw a few frames and the picture fetches they would start reach the
    // server; true when none came.
    bool noRequestAfterFrames(ViewHarness& view, int frames = 3) const {
        view.waitFrames(frames);
        for (int i = 0; i < 10; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return m_requests == 0;
    }

private:
    void collect(QQuickItem* item, Shown& shown) const {
        if (!item) {
            return;
        }
        if ((item->inherits("QQuickText") || item->inherits("QQuickTextEdit")) &&
            item->property("text").toString().contains(name(), Qt::CaseInsensitive)) {
            const int format = item->property("textFormat").toInt();
            shown.items << QStringLiteral("%1 (%2)").arg(item->objectName()).arg(format);
            if (format != Qt::PlainText) {
                ++shown.asMarkup;
            }
        }
        for (QQuickItem* child : item->childItems()) {
            collect(child, shown);
        }
    }

    QTcpServer m_server;
    int m_requests = 0;
};
