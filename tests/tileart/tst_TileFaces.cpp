// The face pictures of the tile sets: every face and named picture exists, the kind of a face
// follows its name, and the glyph fallback matches the Unicode tile block.
#include <QGuiApplication>
#include <QTest>

#include "tileart/FaceNames.h"
#include "tileart/TileFacePainter.h"

using namespace tileart::testing;

// Qt Test runs each private slot as a test, and a slot ending in _data first fills the rows that
// its namesake fetches one at a time. The slots share no state, so they can run alone or in any
// order.
class TileFacesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyFaceHasItsPicture() {
        for (const QString& face : traditionalFaces() + numbered("custom_pattern_%02d", 31) +
                                       numbered("ov_animal_%02d", 13) + numbered("ov_bg_%02d", 4) +
                                       numbered("tile_bg_%02d", 4) +
                                       QStringList{QStringLiteral("dynasty_iron_texture")}) {
            // A failed check returns from the slot at once, so only the first missing face is
            // reported, by name.
            QVERIFY2(TileFacePainter::hasPicture(face), qPrintable(face));
        }
        // Names outside the sets have none, so the views fall back.
        for (const char* name : {"custom_pattern_00", "custom_pattern_32", "ov_animal_14",
                                 "trad_dot_0", "trad_bam_10", "tile_bg_05", "trad_flower", "夏"}) {
            // The numbered names sit just outside their ranges, such as 00 and 32 around the 31
            // patterns. The name is decoded as UTF-8 because the last one is not ASCII.
            QVERIFY2(!TileFacePainter::hasPicture(QString::fromUtf8(name)), name);
        }
    }

    // The kind travels as an int, so both the rows and the comparison cast the enum.
    void faceKindFollowsThePrefix_data() {
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("kind");
        using K = TileFacePainter::FaceKind;
        QTest::newRow("blank") << QString() << int(K::none);
        QTest::newRow("animal") << "ov_animal_03" << int(K::animal);
        QTest::newRow("older animal") << "tile_animal_01" << int(K::animal);
        QTest::newRow("poster") << "custom_pattern_12" << int(K::poster);
        QTest::newRow("traditional") << "trad_wind_east" << int(K::traditional);
        // A bare character has no prefix to go by and still has to count as engraved, while the
        // empty name above has to give none.
        QTest::newRow("dynasty") << QStringLiteral("唐") << int(K::engraved);
    }
    void faceKindFollowsThePrefix() {
        QFETCH(QString, face);
        QFETCH(int, kind);
        QCOMPARE(int(TileFacePainter::faceKind(face)), kind);
    }

    // The block runs winds, dragons, characters, bamboo, dots, so checking the ends of a run
    // catches a wrong base or order: nine of dots is 0x1F019 + 8 = 0x1F021.
    void glyphFallbackUsesTheTileBlock_data() {
        QTest::addColumn<QString>("face");
        QTest::addColumn<uint>("codepoint");
        QTest::newRow("east") << "trad_wind_east" << 0x1F000u;
        QTest::newRow("north") << "trad_wind_north" << 0x1F003u;
        QTest::newRow("red dragon") << "trad_drag_red" << 0x1F004u;
        QTest::newRow("white dragon") << "trad_drag_white" << 0x1F006u;
        QTest::newRow("one of characters") << "trad_char_1" << 0x1F007u;
        QTest::newRow("nine of characters") << "trad_char_9" << 0x1F00Fu;
        QTest::newRow("one of bamboo") << "trad_bam_1" << 0x1F010u;
        QTest::newRow("one of dots") << "trad_dot_1" << 0x1F019u;
        QTest::newRow("nine of dots") << "trad_dot_9" << 0x1F021u;
        QTest::newRow("season") << "trad_spring" << uint('?');
        QTest::newRow("out of range") << "trad_dot_10" << uint('?');
        QTest::newRow("other set") << "custom_pattern_01" << uint('?');
    }
    void glyphFallbackUsesTheTileBlock() {
        QFETCH(QString, face);
        QFETCH(uint, codepoint);
        // These tiles lie above U+FFFF and take two QChars each, so the glyph is counted in code
        // points. The size check comes first because first() must not be called on an empty list.
        const QList<uint> ucs4 = TileFacePainter::tileGlyph(face).toUcs4();
        QCOMPARE(ucs4.size(), 1);
        QCOMPARE(ucs4.first(), codepoint);
    }
};

int main(int argc, char** argv) {
    // The application is declared before the test object, so it exists for the whole run and is
    // destroyed last.
    QGuiApplication app(argc, argv);
    TileFacesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_TileFaces.moc"
