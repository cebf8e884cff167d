// The shared controls: one open dropdown at a time, switches that react only where they should,
// and a result card that hides what it is not given.
#include <QQuickItem>
#include <QTest>

#include "foundation/AppLanguageStore.h"
#include "support/TestSupport.h"
#include "support/ViewTest.h"

// Sends real clicks to a fixture that holds the shared controls and reads the results from their
// properties and from counters on the fixture's root. The view is loaded once and serves all
// tests, so what one test leaves behind is the start of the next. For that reason the dropdown
// tests close what they open: a dropdown left open would upset the ones that follow. QML warnings
// are collected through the whole run and checked once at the end.
class UiKitTest : public QObject {
    Q_OBJECT

private:
    TemporaryDefaults m_defaults;
    QmlWarningRecorder m_warnings;
    std::unique_ptr<ViewHarness> m_view;

    QQuickItem* item(const char* name) { return m_view->item(QString::fromUtf8(name)); }
    // Searches below one control only, since names such as "dropdownHeader" occur in every
    // dropdown.
    QQuickItem* child(QQuickItem* parent, const char* name) {
        return ViewHarness::item(parent, QString::fromUtf8(name));
    }
    // The board keeps the ID of the open dropdown in a single string, which is why two cannot be
    // open together. An empty string means that none is.
    QString activeDropdown() {
        return m_view->root()
            ->property("board")
            .value<QObject*>()
            ->property("activeDropdownID")
            .toString();
    }
    QList<QQuickItem*> options(QQuickItem* dropdown) {
        return ViewHarness::items(dropdown, QStringLiteral("dropdownOption"));
    }

private Q_SLOTS:
    void initTestCase() {
        m_view = std::make_unique<ViewHarness>();
        const QString fixture =
            QStringLiteral(DIVOZIZ_SOURCE_DIR "/tests/foundation/qml/KitFixture.qml");
        QVERIFY(m_view->load(QUrl::fromLocalFile(fixture)));
        QVERIFY(m_view->waitExposed());
    }

    void openingASecondDropdownClosesTheFirst() {
        QQuickItem* layout = item("layoutDropdown");
        QQuickItem* difficulty = item("upDropdown");
        m_view->click(child(layout, "dropdownHeader"));
        QCOMPARE(activeDropdown(), QStringLiteral("Layout"));
        QVERIFY(layout->property("open").toBool());
        // Only the second header is clicked. The first dropdown closes because the board's ID no
        // longer names it, not because it received a click.
        m_view->click(child(difficulty, "dropdownHeader"));
        QCOMPARE(activeDropdown(), QStringLiteral("Difficulty"));
        QVERIFY(!layout->property("open").toBool());
        // Clicking an open header closes it without changing the selection.
        m_view->click(child(difficulty, "dropdownHeader"));
        QCOMPARE(activeDropdown(), QString());
        QCOMPARE(difficulty->property("selection").toString(), QStringLiteral("Medium"));
    }

    void upwardListStandsFourPointsAboveTheHeader() {
        QQuickItem* difficulty = item("upDropdown");
        QQuickItem* list = child(difficulty, "dropdownList");
        // In the dropdown's own coordinates the top edge is 0, so a list whose lower edge is at -4
        // ends four points above it. The downward list starts at 38 + 4 = 42.
        QCOMPARE(list->y() + list->height(), -4.0);
        QCOMPARE(child(item("layoutDropdown"), "dropdownList")->y(), 38.0 + 4.0);
    }

    void choosingAnOptionWritesItAndCloses() {
        QQuickItem* layout = item("layoutDropdown");
        m_view->click(child(layout, "dropdownHeader"));
        // The rows can be clicked only once the list is shown, so the test waits for it instead of
        // clicking straight after the header.
        QTRY_VERIFY(child(layout, "dropdownList")->isVisible());
        const auto rows = options(layout);
        QCOMPARE(rows.size(), 3);
        m_view->click(rows.at(2));
        QCOMPARE(layout->property("selection").toString(), QStringLiteral("Fortress"));
        QCOMPARE(activeDropdown(), QString());
        // The already chosen option is written again and closes the list.
        m_view->click(child(layout, "dropdownHeader"));
        QTRY_VERIFY(child(layout, "dropdownList")->isVisible());
        // The rows are looked up afresh after reopening, so the test does not depend on the
        // earlier items still being there.
        m_view->click(options(layout).at(2));
        QCOMPARE(activeDropdown(), QString());
        // Two entries for two clicks: choosing the current option is still reported, unlike in the
        // mode picker, where a repeated choice is not.
        QCOMPARE(m_view->root()->property("chosenValues").toStringList(),
                 (QStringList{QStringLiteral("Fortress"), QStringLiteral("Fortress")}));
    }

    void toggleReactsOnlyToItsSwitch() {
        QQuickItem* toggle = item("toggle");
        // Aims at a point 5 from the left edge and halfway down, away from the switch. The click
        // goes to the window, so the point is first mapped to scene coordinates.
        QTest::mouseClick(m_view->window(), Qt::LeftButton, Qt::NoModifier,
                          toggle->mapToScene(QPointF(5, toggle->height() / 2)).toPoint());
        QCOMPARE(toggle->property("checked").toBool(), false);
        m_view->click(child(toggle, "toggleSwitch"));
        QCOMPARE(toggle->property("checked").toBool(), true);
    }

    void modePickerReportsOnlyRealChanges() {
        QQuickItem* picker = item("modePicker");
        // The picker starts in 2D, so the first click is a change and the second is not: two
        // clicks count as 1. Going back to 2D makes 2.
        m_view->click(child(picker, "segment3D"));
        m_view->click(child(picker, "segment3D"));
        QCOMPARE(picker->property("is3DMode").toBool(), true);
        QCOMPARE(m_view->root()->property("modeChanges").toInt(), 1);
        m_view->click(child(picker, "segment2D"));
        QCOMPARE(m_view->root()->property("modeChanges").toInt(), 2);
    }

    // The button is never clicked here; the fixture holds it down, and the pressed look is a scale
    // of 0.95.
    void heldButtonIsDrawnPressed() { QCOMPARE(item("heldButton")->scale(), 0.95); }

    void resultCardShowsWhatItIsGiven() {
        QQuickItem* card = item("resultScreen");
        QVERIFY(child(card, "resultBadge")->isVisible());
        QVERIFY(child(card, "resultFigures")->isVisible());
        QVERIFY(!child(card, "resultSubtitle")->isVisible());
        QCOMPARE(ViewHarness::items(card, QStringLiteral("resultRow")).size(), 3);
        QVERIFY(child(card, "resultReward")->isVisible());
        // Outside the root view there is no settings entry, so no settings button.
        QVERIFY(!child(card, "settingsButton")->isVisible());
        QVERIFY(child(card, "playAgainButton")->isVisible());
        m_view->grabAndKeep(QStringLiteral("ui-kit"));

        // Emptying the properties on the live card must hide the matching parts at once. They are
        // not put back, so a test that needs the full card has to run before this one.
        card->setProperty("sections", QVariantList{});
        card->setProperty("badge", QString());
        card->setProperty("reward", QVariantList{});
        QVERIFY(!child(card, "resultFigures")->isVisible());
        QVERIFY(!child(card, "resultBadge")->isVisible());
        QVERIFY(!child(card, "resultReward")->isVisible());
    }

    void dailyBonusToastWordsTheStreak() {
        const auto text = [this](const char* toast, const char* part) {
            return child(item(toast), part)->property("text").toString();
        };
        QCOMPARE(text("toast12", "toastAmount"), QStringLiteral("+5🔵"));
        QCOMPARE(text("toast12", "toastStreak"), QStringLiteral("12-day streak"));
        QCOMPARE(text("toast1", "toastAmount"), QStringLiteral("+2🔵"));
        // A streak of one day is not worded as "1-day streak" but gets a welcome text of its own.
        QCOMPARE(text("toast1", "toastStreak"),
                 QStringLiteral("Welcome back — start of a new streak"));
    }

    void languagePickerWaitsForOtherDropdownsAndSwitchesLanguage() {
        QQuickItem* dropdown = child(item("languagePicker"), "languageDropdown");
        QCOMPARE(dropdown->property("selection").toString(), QStringLiteral("system"));
        // While another dropdown is open, the language dropdown ignores clicks.
        m_view->click(child(item("layoutDropdown"), "dropdownHeader"));
        // This click must change nothing: the layout dropdown keeps its ID on the board. Only
        // after the next click closes it can the language list open.
        m_view->click(child(dropdown, "dropdownHeader"));
        QCOMPARE(activeDropdown(), QStringLiteral("Layout"));
        m_view->click(child(item("layoutDropdown"), "dropdownHeader"));

        m_view->click(child(dropdown, "dropdownHeader"));
        QCOMPARE(activeDropdown(), QStringLiteral("Language"));
        QTRY_VERIFY(child(dropdown, "dropdownList")->isVisible());
        // Picks by position: index 4 is Japanese. A change in the order of languages in the picker
        // has to be followed here.
        m_view->click(options(dropdown).at(4));
        QCOMPARE(AppLanguageStore::shared().selected(), AppLanguage::ja);
        QCOMPARE(dropdown->property("selection").toString(), QStringLiteral("ja"));
        // The store is shared by the process, so the language does not stay on Japanese for
        // whatever runs next.
        AppLanguageStore::shared().setSelected(AppLanguage::en);
    }

    void cleanupTestCase() {
        // Checked once for the run, so a warning fails this step and not the test that caused it;
        // the joined text is the clue to its source.
        const QStringList warnings = m_warnings.warnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }
};

DIVOZIZ_VIEWTEST_MAIN(UiKitTest)
#include "tst_UiKit.moc"
