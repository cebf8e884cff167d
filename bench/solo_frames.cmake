# Frame times of the heaviest Classic Solo screen (run under a display: xvfb-run build/bench/solo_frames_bench).
divoziz_write_plugin_imports(${CMAKE_CURRENT_BINARY_DIR}/generated/QmlPlugins.h)
get_property(solo_frames_plugins GLOBAL PROPERTY DIVOZIZ_QML_PLUGINS)
divoziz_benchmark(solo_frames_bench SOURCES solo_frames_bench.cpp
    LIBS ${solo_frames_plugins} classic_solo Qt6::Quick Qt6::Qml)
target_include_directories(solo_frames_bench PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
target_compile_definitions(solo_frames_bench PRIVATE
    DIVOZIZ_BENCH_SCENE="${CMAKE_CURRENT_SOURCE_DIR}/SoloFrameScene.qml")
