# Frame times of the Match screen's Expert pile (run under a display:
# xvfb-run build/bench/match_frames_bench).
divoziz_write_plugin_imports(${CMAKE_CURRENT_BINARY_DIR}/generated/QmlPlugins.h)
get_property(match_frames_plugins GLOBAL PROPERTY DIVOZIZ_QML_PLUGINS)
divoziz_benchmark(match_frames_bench SOURCES match_frames_bench.cpp
    LIBS ${match_frames_plugins} match connect Qt6::Quick Qt6::Qml)
target_include_directories(match_frames_bench PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
target_compile_definitions(match_frames_bench PRIVATE
    DIVOZIZ_BENCH_SCENE="${CMAKE_CURRENT_SOURCE_DIR}/MatchFrameScene.qml")
