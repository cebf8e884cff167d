/*
 * Converts the level and chapter specs of the rules into the variant lists and maps that QML
 * reads. toMap() gives a level the same shape in levels(), levelMap() and levelsOfChapter().
 * Chapters go by their position from 0: the index from chapters() is what chapterName() takes.
 */
#include "bump/MergeJourney.h"

#include "bump/rules/Journey.h"
#include "bump/rules/TileLadder.h"
#include "foundation/L10n.h"

namespace {

// A level without a move limit still has the key, holding a null that QML can compare with null.
QVariantMap toMap(const MergeLevelSpec& spec) {
    return {{QStringLiteral("id"), spec.id},
            {QStringLiteral("chapter"), spec.chapter},
            {QStringLiteral("board"), spec.board},
            {QStringLiteral("goal"), static_cast<int>(spec.goal)},
            {QStringLiteral("moveLimit"), spec.moveLimit
                                              ? QVariant(static_cast<qint64>(*spec.moveLimit))
                                              : QVariant::fromValue(nullptr)},
            {QStringLiteral("par"), static_cast<qint64>(spec.par)}};
}

}  // namespace

QVariantList MergeJourney::levels() {
    QVariantList out;
    for (const MergeLevelSpec& spec : MergeLevelSpec::all()) {
        out.append(toMap(spec));
    }
    return out;
}

QVariantList MergeJourney::chapters() {
    QVariantList out;
    int index = 0;
    for (const MergeChapter& chapter : MergeChapter::all()) {
        out.append(
            QVariantMap{{QStringLiteral("index"), index++},
                        {QStringLiteral("name"), QString::fromUtf8(chapter.name)},
                        {QStringLiteral("chineseName"), QString::fromUtf8(chapter.chineseName)},
                        {QStringLiteral("board"), chapter.board}});
    }
    return out;
}

int MergeJourney::levelCount() {
    return static_cast<int>(MergeLevelSpec::all().size());
}

int MergeJourney::winLevel() {
    return static_cast<int>(kMergeWinLevel);
}

// An unknown id gives an empty map.
QVariantMap MergeJourney::levelMap(int id) {
    const auto spec = MergeLevelSpec::withId(id);
    return spec ? toMap(*spec) : QVariantMap{};
}

// Keeps the order of the full list; a chapter with no levels gives an empty list.
QVariantList MergeJourney::levelsOfChapter(int chapter) const {
    QVariantList out;
    for (const MergeLevelSpec& spec : MergeLevelSpec::all()) {
        if (spec.chapter == chapter) {
            out.append(toMap(spec));
        }
    }
    return out;
}

QString MergeJourney::chapterName(int chapter) const {
    const auto all = MergeChapter::all();
    // Tested before the cast to an unsigned index, where -1 would turn into a huge number. Out of
    // range gives an empty string.
    if (chapter < 0 || chapter >= static_cast<int>(all.size())) {
        return {};
    }
    return localizedString(all[static_cast<std::size_t>(chapter)].name);
}
