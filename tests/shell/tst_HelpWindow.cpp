// The "How to Play" window as a reader meets it: seven topics, each page's sections in order with
// their prices and keys, a scrolling page between a fixed header and footer, links to the same
// pages as the Help menu, and the whole window following a change of language at once.
#include <QtQuickTest/quicktest.h>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>
#include <vector>

#include "foundation/AppLanguageStore.h"
#include "foundation/BuildSettings.h"
#include "foundation/L10n.h"
#include "support/TestSupport.h"
#include "support/ViewTest.h"

namespace {

// What one topic's page should show in English. A page's place in topicPages() is also its topic
// number: the suffix of its topicSegment item and the value the view's topic property takes.
struct TopicPage {
    const char* name;  // for picture names
    const char* title;
    // Top to bottom as shown on the page; the comparison is exact, so a missing, extra or swapped
    // section fails.
    std::vector<const char*> headings;
};

const std::vector<TopicPage>& topicPages() {
    // Built on the first call and kept, so references to its entries stay valid between calls. The
    // tests pick pages by bare number (0 Connect, 1 Classic, 2 Bump, 3 Match, 4 Watch Bot Play, 5
    // Orbs, 6 Settings), so a change of order here must be carried into them.
    static const std::vector<TopicPage> pages{
        {"connect",
         "Connect",
         {"The goal", "When two tiles connect", "3D boards", "Gravity (2D only)",
          "Hint, Undo and Shuffle", "Score", "Connect Solo and Duel", "Connect Duel",
          "Who you can play", "Power-ups", "Cost"}},
        {"classic",
         "Classic",
         {"Solo and Duel", "The goal", "Sets and the pair", "Playing", "Draws and difficulty",
          "Hint and Extend", "Winning is your choice", "Kong 槓", "Scoring", "Rewards",
          "Duel: Divoziz for two", "Taking a discard: Chow, Pung, Kong", "Winning in a Duel",
          "Duel scoring", "Who you can play", "4 Players: the full table", "Claiming a discard",
          "4 Players scoring"}},
        {"bump",
         "Bump",
         {"The goal", "The ladder", "Controls", "Classic and Journey", "Undo and Hint", "Rewards"}},
        {"match",
         "Match",
         {"The goal", "Which tiles you can take", "Plan ahead", "Levels",
          "Undo, Hint and Shuffle"}},
        {"watch", "Watch Bot Play", {"What it is", "How to use it", "Fair play"}},
        {"orbs", "Orbs", {"What are Orbs?", "Getting Orbs"}},
        {"settings", "Settings", {"Where", "General", "Connect", "Classic", "Bot"}},
    };
    return pages;
}

// Decodes as UTF-8 because the expected headings are not all ASCII: "Kong 槓" must arrive intact to
// compare equal.
QString u8(const char* text) {
    return QString::fromUtf8(text);
}

// Receives the addresses that the links hand to the desktop instead of starting a browser.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // In order of arrival. The footer test empties it first, then compares the whole list, so a
    // stray or repeated address fails as well.
    QList<QUrl> opened;
public Q_SLOTS:
    // Qt calls this by the name given to setUrlHandler, so renaming it means changing the "open"
    // string in initTestCase too.
    void open(const QUrl& url) { opened.append(url); }
};

}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

private:
    // Members are built in this order and destroyed in reverse, so the defaults and the warning
    // recorder exist before the view is created and outlast it.
    TemporaryDefaults m_defaults;
    QmlWarningRecorder m_warnings;
    std::unique_ptr<ViewHarness> m_view;
    // Registered as the desktop's https handler in initTestCase; the registration ends in
    // cleanupTestCase, while this object still exists.
    UrlRecorder m_urls;

    QObject* view() { return m_view->find<QObject>(QStringLiteral("howToPlayView")); }
    // Searches the visual tree: items made by a Repeater have no QObject parent to find them by.
    QQuickItem* item(const QString& name) {
        return findItem(m_view->window()->contentItem(), name);
    }
    // Depth first, with the starting item itself tested before its children. Returns the first
    // match, or null when the name is nowhere in the tree, which the segment test uses to show
    // that there is no eighth topic.
    static QQuickItem* findItem(QQuickItem* from, const QString& name) {
        if (from->objectName() == name) {
            return from;
        }
        for (QQuickItem* child : from->childItems()) {
            if (QQuickItem* found = findItem(child, name)) {
                return found;
            }
        }
        return nullptr;
    }
    QQuickItem* pageArea() { return item(QStringLiteral("pageArea")); }
    int topic() { return view()->property("topic").toInt(); }

    // The sections of the page on show, top to bottom.
    QList<QQuickItem*> sections() {
        QQuickItem* loader = item(QStringLiteral("pageLoader"));
        // Unlike item(), this follows QObject parents, so it finds the sections that are owned
        // somewhere below the loader.
        QList<QQuickItem*> found = loader->findChildren<QQuickItem*>(QStringLiteral("helpSection"));
        // findChildren answers in object-tree order, which need not be the order on screen.
        // Scrolling shifts each section's scene position equally, so the sorted order is the same
        // wherever the page stands.
        std::sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
        });
        return found;
    }
    QStringList headings() {
        QStringList out;
        for (QQuickItem* section : sections()) {
            out.append(section->property("heading").toString());
        }
        return out;
    }
    // Finds the section by its English heading, so it works only while English is chosen. An
    // absent heading gives an empty string; split at line ends that is a list of one, so the
    // callers' size checks fail before they index into it.
    QString bodyOf(const char* heading) {
        for (QQuickItem* section : sections()) {
            if (section->property("heading").toString() == u8(heading)) {
                return section->property("body").toString();
            }
        }
        return {};
    }
    // Collects the text items at any depth, each before its own descendants. The class is tested
    // by name, which also accepts QML types built on Text and needs no private Qt header.
    static QList<QQuickItem*> textsUnder(QQuickItem* from) {
        QList<QQuickItem*> out;
        for (QQuickItem* child : from->childItems()) {
            if (child->inherits("QQuickText")) {
                out.append(child);
            }
            out.append(textsUnder(child));
        }
        return out;
    }
    QString pageText() {
        QStringList out;
        for (QQuickItem* section : sections()) {
            out.append(section->property("heading").toString());
            out.append(section->property("body").toString());
        }
        return out.join(u'\n');
    }

    // Chooses a topic as a reader would, by clicking its segment, then waits until the view
    // reports it. Picking the topic already on show is fine. A failed check here leaves this
    // helper, not the test that called it.
    void pick(int index) {
        // A new language changes the segments' widths; the row places them on its next polish.
        QVERIFY(QQuickTest::qWaitForPolish(item(QStringLiteral("topicSegments")), kStateWaitMs));
        QQuickItem* segment = item(QStringLiteral("topicSegment%1").arg(index));
        QVERIFY(segment);
        m_view->click(segment);
        QTRY_COMPARE(topic(), index);
    }
    // Straight to the view: other tests' windows on the same display may hold the focus.
    void press(Qt::Key key) {
        auto* target = qobject_cast<QQuickItem*>(view());
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
        // sendEvent delivers before it returns and does not take ownership, so the events can live
        // on the stack and callers may read the topic straight after a key press.
        QCoreApplication::sendEvent(target, &down);
        QCoreApplication::sendEvent(target, &up);
    }
    // 0 is the top of the page and 1 its end. With 1500 of content in an area 500 high the range
    // is 1000, so 0.5 scrolls to 500. A page of 400 in the same area gives a range of -100, which
    // the max turns into 0.
    void scrollTo(qreal fraction) {
        QQuickItem* area = pageArea();
        const qreal range = area->property("contentHeight").toReal() - area->height();
        area->setProperty("contentY", std::max<qreal>(0, range * fraction));
        QVERIFY(m_view->settle());
    }

private Q_SLOTS:
    void initTestCase() {
        // Set before the window loads, since the tests that follow compare against English text.
        AppLanguageStore::shared().setSelected(AppLanguage::en);
        // Must be in place before a link is clicked, or the address would go to the real desktop.
        // It covers the https scheme alone.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_urls, "open");
        m_view = std::make_unique<ViewHarness>();
        QVERIFY(m_view->load(QUrl(QStringLiteral("qrc:/qt/qml/Divoziz/Shell/qml/HelpWindow.qml"))));
        QVERIFY(m_view->waitExposed());
    }

    // The tests share one window and run in the order they are declared. This one comes first
    // because it checks the state the window opens in, before a topic has been picked or a page
    // scrolled.
    void opensOnConnectAtTheTopOfItsPage() {
        QQuickWindow* window = m_view->window();
        QCOMPARE(window->size(), QSize(720, 700));
        QCOMPARE(window->minimumSize(), QSize(720, 560));
        QCOMPARE(window->title(), QStringLiteral("How to Play"));
        QCOMPARE(topic(), 0);
        QCOMPARE(pageArea()->property("contentY").toReal(), 0.0);
        QCOMPARE(item(QStringLiteral("helpTitle"))->property("text").toString(),
                 QStringLiteral("HOW TO PLAY"));
        m_view->grabAndKeep(QStringLiteral("help-connect-en"));
    }

    void theSegmentsReadInTopicOrder() {
        QStringList titles;
        // Below any position inside the window, so the first segment passes and each later one
        // must lie strictly to the right of the one before.
        qreal lastX = -1;
        for (int i = 0; i < int(topicPages().size()); ++i) {
            QQuickItem* segment = item(QStringLiteral("topicSegment%1").arg(i));
            QVERIFY(segment);
            const qreal x = segment->mapToScene(QPointF()).x();
            QVERIFY(x > lastX);
            lastX = x;
            titles.append(segment->property("title").toString());
        }
        QCOMPARE(titles, (QStringList{"Connect", "Classic", "Bump", "Match", "Watch Bot Play",
                                      "Orbs", "Settings"}));
        // Segments are numbered 0 to 6, so finding a 7 would mean a topic that topicPages() does
        // not list.
        QVERIFY(!item(QStringLiteral("topicSegment7")));
    }

    // Each topic shows its own sections, in order and 22 points apart, none cut short.
    void everyTopicShowsItsSections() {
        for (int i = 0; i < int(topicPages().size()); ++i) {
            const TopicPage& page = topicPages()[i];
            pick(i);
            QStringList expected;
            for (const char* heading : page.headings) {
                expected.append(u8(heading));
            }
            QCOMPARE(headings(), expected);
            const QList<QQuickItem*> all = sections();
            for (int s = 1; s < all.size(); ++s) {
                // Top of this section less the bottom of the previous one. If the previous starts
                // at 100 and is 80 high, it ends at 180, and this one must start at 202.
                const qreal gap = all[s]->mapToScene(QPointF()).y() -
                                  all[s - 1]->mapToScene(QPointF(0, all[s - 1]->height())).y();
                QCOMPARE(gap, 22.0);
            }
            for (QQuickItem* section : all) {
                const QList<QQuickItem*> texts = textsUnder(section);
                // A heading and a body at the least; without this the loop below could pass with
                // nothing to look at.
                QVERIFY(texts.size() >= 2);
                for (QQuickItem* text : texts) {
                    // Two ways to be cut short: truncated reports text that was elided or dropped
                    // by a line limit, while the height check catches text drawn beyond its own
                    // item.
                    QVERIFY(!text->property("truncated").toBool());
                    QVERIFY(text->height() >= text->property("contentHeight").toReal());
                }
            }
            // Read before the scrolling below. From the second topic on, the previous page was
            // left at its end, so this shows that picking a topic returns to the top.
            QCOMPARE(pageArea()->property("contentY").toReal(), 0.0);
            m_view->grabAndKeep(QStringLiteral("help-%1-en").arg(u8(page.name)));
            scrollTo(0.5);
            m_view->grabAndKeep(QStringLiteral("help-%1-en-middle").arg(u8(page.name)));
            scrollTo(1);
            m_view->grabAndKeep(QStringLiteral("help-%1-en-end").arg(u8(page.name)));
        }
    }

    void theConnectPageGivesThePricesAndKeys() {
        pick(0);
        QCOMPARE(bodyOf("Hint, Undo and Shuffle"),
                 QStringLiteral("Hint (1 Orb · H)  Shows a pair that can be matched.\n"
                                "Undo (2 Orbs · Ctrl+Z)  Takes back the last match.\n"
                                "Shuffle (3 Orbs · Ctrl+R)  Rearranges the tiles that are left.\n"
                                "A board with no match left is shuffled free of charge."));
        // Exactly two mentions of the price; a third would fail too.
        QCOMPARE(bodyOf("Cost").count(QStringLiteral("5 Orbs")), 2);
        const QStringList who = bodyOf("Who you can play").split(u'\n');
        // A failed size check ends the test, so the indexing below stays within the list. The same
        // order is used for the other lists.
        QCOMPARE(who.size(), 3);
        QVERIFY(who[2].startsWith(u"• ") && who[2].contains(u"Game Center"));
        const QStringList powerUps = bodyOf("Power-ups").split(u'\n');
        QCOMPARE(powerUps.size(), 4);
        QVERIFY(powerUps[1].startsWith(u"• Shuffle Storm"));
        QVERIFY(powerUps[3].contains(u"5 seconds"));
    }

    void theClassicPageGivesItsPricesAndLists() {
        pick(1);
        const QString aids = bodyOf("Hint and Extend");
        QVERIFY(aids.startsWith(u"Hint costs 1 Orb."));
        QVERIFY(aids.contains(u"2 Orbs the first time, then 3, then 4"));
        const QStringList sets = bodyOf("Sets and the pair").split(u'\n');
        QCOMPARE(sets.size(), 4);
        // Here all four lines are list items, with no introductory line among them.
        for (const QString& line : sets) {
            QVERIFY2(line.startsWith(u"• "), qPrintable(line));
        }
        const QStringList who = bodyOf("Who you can play").split(u'\n');
        QCOMPARE(who.size(), 4);
        QVERIFY(who[2].contains(u"Game Center"));
        QVERIFY(who[3].contains(u"Connect"));
    }

    void theOtherPagesGiveTheirFacts() {
        pick(2);
        QCOMPARE(bodyOf("Undo and Hint").split(u'\n').value(0),
                 QStringLiteral("Undo (1 Orb · Ctrl+Z) takes back the last move."));
        QVERIFY(bodyOf("Undo and Hint").contains(u"Hint (1 Orb · H)"));
        pick(4);
        QVERIFY(bodyOf("How to use it").contains(u"Bot Play (Ctrl+B)"));
        pick(5);
        const QStringList ways = bodyOf("Getting Orbs").split(u'\n');
        QCOMPARE(ways.size(), 4);
        QVERIFY(ways[3].startsWith(u"• Solo") && ways[3].contains(u"Classic tab"));
        pick(6);
        // Five tabs, Match among them, and Connect changes that deal at once.
        QVERIFY(bodyOf("Where").contains(u"five tabs: General, Connect, Classic, Match and Bot"));
        QVERIFY(bodyOf("Connect").contains(u"at once"));
        QVERIFY(bodyOf("General").contains(u"English, 繁體中文, 简体中文 or 日本語"));
    }

    void longPagesScrollUnderAFixedHeaderAndFooter() {
        pick(1);
        QQuickItem* area = pageArea();
        // More than two screens of content, so the End key has somewhere to go.
        QVERIFY(area->property("contentHeight").toReal() > area->height() * 2);
        QQuickItem* title = item(QStringLiteral("helpTitle"));
        QQuickItem* tip = item(QStringLiteral("helpTip"));
        // Taken before scrolling, in scene coordinates, to be compared with the same points
        // afterwards.
        const QPointF titleAt = title->mapToScene(QPointF());
        const QPointF tipAt = tip->mapToScene(QPointF());
        // The keyboard scrolls the page too.
        press(Qt::Key_End);
        QTRY_VERIFY(area->property("contentY").toReal() > 0);
        // The wait above ends as soon as the page leaves 0 and this is checked at once, so End is
        // expected to jump to the bottom rather than glide there.
        QCOMPARE(area->property("atYEnd").toBool(), true);
        QCOMPARE(title->mapToScene(QPointF()), titleAt);
        QCOMPARE(tip->mapToScene(QPointF()), tipAt);
        // Choosing a topic starts its page at the top.
        pick(2);
        QCOMPARE(area->property("contentY").toReal(), 0.0);
        press(Qt::Key_Right);
        QCOMPARE(topic(), 3);
        press(Qt::Key_Left);
        QCOMPARE(topic(), 2);
    }

    void reopeningStartsOnConnectAgain() {
        // Moves to the last topic and as far down as it goes, so that a return to the first topic
        // is a visible change.
        pick(6);
        scrollTo(1);
        m_view->window()->close();
        QTRY_VERIFY(!m_view->window()->isVisible());
        // The same window object is shown again, not a newly loaded one, so the window itself has
        // to go back to its first state.
        m_view->window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view->window(), kStateWaitMs));
        QCOMPARE(topic(), 0);
        QCOMPARE(headings().value(0), QStringLiteral("The goal"));
        QCOMPARE(pageArea()->property("contentY").toReal(), 0.0);
    }

    void theFooterLinksOpenTheHelpMenuPages() {
        m_urls.opened.clear();
        m_view->click(item(QStringLiteral("supportLink")));
        m_view->click(item(QStringLiteral("privacyLink")));
        // Compares addresses and order together, support first and then privacy, with no wait
        // after the clicks.
        QCOMPARE(m_urls.opened, (QList<QUrl>{QUrl(u8(BuildSettings::supportUrl)),
                                             QUrl(u8(BuildSettings::privacyUrl))}));
        QCOMPARE(item(QStringLiteral("helpTip"))->property("text").toString(),
                 QStringLiteral("Tip: hover over any button in the game for a short description."));
    }

    // Every text of every page changes with the language, the composed ones included, and keeps
    // its keys and numbers.
    void everyTopicFollowsTheChosenLanguage() {
        pick(0);
        const QStringList englishTitles = [this] {
            QStringList out;
            for (int i = 0; i < int(topicPages().size()); ++i) {
                out.append(
                    item(QStringLiteral("topicSegment%1").arg(i))->property("title").toString());
            }
            return out;
        }();
        // One flat list per topic: section s has its heading at 2 * s and its body at 2 * s + 1.
        // Connect's 11 sections give 22 entries, and its fourth section (s = 3) sits at 6 and 7.
        std::vector<QStringList> english;
        for (int i = 0; i < int(topicPages().size()); ++i) {
            pick(i);
            QStringList texts;
            for (QQuickItem* section : sections()) {
                texts << section->property("heading").toString()
                      << section->property("body").toString();
            }
            english.push_back(texts);
        }
        const std::pair<AppLanguage, const char*> languages[] = {{AppLanguage::zhHant, "zh-Hant"},
                                                                 {AppLanguage::zhHans, "zh-Hans"},
                                                                 {AppLanguage::ja, "ja"}};
        for (const auto& [language, tag] : languages) {
            // The checks below follow without a wait, so the open window must change its texts
            // before this call returns.
            AppLanguageStore::shared().setSelected(language);
            QVERIFY(m_view->window()->title() != u"How to Play");
            QVERIFY(item(QStringLiteral("helpTitle"))->property("text").toString() !=
                    u"HOW TO PLAY");
            QVERIFY(item(QStringLiteral("helpTip"))->property("text").toString().at(0) != u'T');
            for (int i = 0; i < int(topicPages().size()); ++i) {
                pick(i);
                const QString title =
                    item(QStringLiteral("topicSegment%1").arg(i))->property("title").toString();
                QVERIFY2(title != englishTitles[i], qPrintable(title));
                const QList<QQuickItem*> all = sections();
                // Equal section counts keep the indexes into the English list in range in the loop
                // below.
                QCOMPARE(all.size() * 2, english[i].size());
                for (int s = 0; s < all.size(); ++s) {
                    const QString heading = all[s]->property("heading").toString();
                    const QString body = all[s]->property("body").toString();
                    QVERIFY2(heading != english[i][2 * s], qPrintable(heading));
                    QVERIFY2(body != english[i][2 * s + 1], qPrintable(body));
                    // No English sentence is left inside a translated body.
                    QVERIFY2(!body.contains(QStringLiteral(" the ")), qPrintable(body));
                    // A translation must keep the line breaks of the English body, so a list keeps
                    // its number of lines.
                    QCOMPARE(body.count(u'\n'), english[i][2 * s + 1].count(u'\n'));
                }
                QVERIFY(m_view->settle());
                const QString name =
                    QStringLiteral("help-%1-%2").arg(u8(topicPages()[i].name), u8(tag));
                m_view->grabAndKeep(name);
                scrollTo(1);
                m_view->grabAndKeep(name + QStringLiteral("-end"));
            }
            pick(0);
            // Taken by position because the heading is translated by now: index 4 is "Hint, Undo
            // and Shuffle", the fifth section of Connect.
            const QString aids = sections().value(4)->property("body").toString();
            QVERIFY(aids.contains(u"Ctrl+Z") && aids.contains(u"Ctrl+R") && aids.contains(u"H"));
            QVERIFY(aids.contains(u"1") && aids.contains(u"2") && aids.contains(u"3"));
        }
        // Japanese in particular: the page on show retranslates without being picked again.
        pick(1);
        AppLanguageStore::shared().setSelected(AppLanguage::en);
        // Index 7 is the eighth Classic heading. It shows that the page already open went back to
        // English.
        QCOMPARE(headings().value(7), QStringLiteral("Kong 槓"));
        AppLanguageStore::shared().setSelected(AppLanguage::ja);
        QCOMPARE(m_view->window()->title(), QStringLiteral("遊び方"));
        QCOMPARE(headings().value(0), localizedString("Solo and Duel"));
        // Guards the line above, which would also hold if the lookup handed back the English text
        // unchanged.
        QVERIFY(headings().value(0) != u"Solo and Duel");
        QVERIFY(pageText().contains(u"ポン"));
        AppLanguageStore::shared().setSelected(AppLanguage::en);
        QCOMPARE(headings().value(0), QStringLiteral("Solo and Duel"));
    }

    void cleanupTestCase() {
        // Done before the recorder is destroyed with the test object, so Qt keeps no handler
        // pointing at it.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        // Read at the end, so a QML warning recorded during any of the tests fails the run here.
        const QStringList warnings = m_warnings.warnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }
};

DIVOZIZ_VIEWTEST_MAIN(HelpWindowTest)
#include "tst_HelpWindow.moc"
