# Frame times of a full Bump board sliding with sparks (run under a display:
# xvfb-run build/bench/bump_frames_bench).
divoziz_write_plugin_imports(${CMAKE_CURRENT_BINARY_DIR}/generated/QmlPlugins.h)
get_property(bump_frames_plugins GLOBAL PROPERTY DIVOZIZ_QML_PLUGINS)
divoziz_benchmark(bump_frames_bench SOURCES bump_frames_bench.cpp
    LIBS ${bump_frames_plugins} bump Qt6::Quick Qt6::Qml)
target_include_directories(bump_frames_bench PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
target_compile_definitions(bump_frames_bench PRIVATE
    DIVOZIZ_BENCH_SCENE="${CMAKE_CURRENT_SOURCE_DIR}/BumpFrameScene.qml")
