// Painting tile pictures without the cache: what a new board (or a window resize) costs before
// its faces can show. One iteration paints every face of a set at one tile width, at ratio 1.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QStringList>

#include "connect/TileImageProvider.h"

namespace {

// Builds the face names for one set, in the spelling passed on to tileFace. The sets differ in
// size: 38 names for 0, 25 for 1, 31 for 2, and 13 for any other value, since the default case
// takes them all.
QStringList facesOf(int set) {
    QStringList faces;
    switch (set) {
        case 0:
            for (const char* suit : {"dot", "bam", "char"}) {
                for (int i = 1; i <= 9; ++i) {
                    // The number is not padded here (trad_dot_1), unlike the two-digit names of
                    // the sets below (custom_pattern_01).
                    faces << QStringLiteral("trad_%1_%2").arg(QLatin1String(suit)).arg(i);
                }
            }
            for (const char* rest :
                 {"wind_east", "wind_south", "wind_west", "wind_north", "drag_red", "drag_green",
                  "drag_white", "spring", "summer", "autumn", "winter"}) {
                faces << QStringLiteral("trad_") + QLatin1String(rest);
            }
            break;
        case 1:
            // Each name is a single QChar, which works because these characters all lie in the
            // Basic Multilingual Plane; one outside it would be split into two surrogate halves.
            for (QChar c : QStringLiteral("夏商周秦楚燕韓趙魏齊魯陳越吳漢晉蜀隋唐宋遼金元明清")) {
                faces << QString(c);
            }
            break;
        case 2:
            for (int i = 1; i <= 31; ++i) {
                faces << QString::asprintf("custom_pattern_%02d", i);
            }
            break;
        default:
            for (int i = 1; i <= 13; ++i) {
                faces << QString::asprintf("ov_animal_%02d", i);
            }
            break;
    }
    return faces;
}

// Arguments: tile set (0 Traditional, 1 Dynasties, 2 Legend Posters, 3 Orvane), tile width.
void BM_PaintSetFaces(benchmark::State& state) {
    // The names are built before the loop, so their cost stays out of the timing.
    const QStringList faces = facesOf(static_cast<int>(state.range(0)));
    const double w = static_cast<double>(state.range(1));
    for (auto _ : state) {
        for (const QString& face : faces) {
            // Sizes scale with the width: at 40 the call gets 28, 40 and 54.
            benchmark::DoNotOptimize(TileImages::tileFace(0, QStringLiteral("tile_bg_02"),
                                                          QStringLiteral("HanWangWeBe"), 0.7 * w,
                                                          face, w, 1.35 * w, 1.0));
        }
    }
    // Counting faces gives a rate per face, so sets of different sizes can be compared.
    state.SetItemsProcessed(state.iterations() * faces.size());
}
BENCHMARK(BM_PaintSetFaces)
    ->ArgsProduct({{0, 1, 2, 3}, {40, 90, 220}})
    ->Unit(benchmark::kMillisecond);

// One iteration paints four bodies, env 0 to 3, at 90 by 121.5, the same 1.35 proportion as the
// faces.
void BM_PaintBodies(benchmark::State& state) {
    for (auto _ : state) {
        for (int env = 0; env < 4; ++env) {
            benchmark::DoNotOptimize(TileImages::tileBody(env, false, 90, 121.5, 1.0));
        }
    }
}
BENCHMARK(BM_PaintBodies)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Must precede the QGuiApplication, which picks its platform plugin when constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
