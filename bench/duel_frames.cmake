# Frame times of the Connect Duel race screen with two largest boards (run under a display:
# xvfb-run build/bench/duel_frames_bench).
divoziz_write_plugin_imports(${CMAKE_CURRENT_BINARY_DIR}/generated/QmlPlugins.h)
get_property(duel_frames_plugins GLOBAL PROPERTY DIVOZIZ_QML_PLUGINS)
divoziz_benchmark(duel_frames_bench SOURCES duel_frames_bench.cpp
    LIBS ${duel_frames_plugins} duel Qt6::Quick Qt6::Qml)
target_include_directories(duel_frames_bench PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
target_compile_definitions(duel_frames_bench PRIVATE
    DIVOZIZ_BENCH_SCENE="${CMAKE_CURRENT_SOURCE_DIR}/DuelFrameScene.qml")
