# Frame times of the heaviest Connect screen (run under a display: xvfb-run build/bench/connect_frames_bench).
divoziz_write_plugin_imports(${CMAKE_CURRENT_BINARY_DIR}/generated/QmlPlugins.h)
get_property(connect_frames_plugins GLOBAL PROPERTY DIVOZIZ_QML_PLUGINS)
divoziz_benchmark(connect_frames_bench SOURCES connect_frames_bench.cpp
    LIBS ${connect_frames_plugins} connect Qt6::Quick Qt6::Qml)
target_include_directories(connect_frames_bench PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
target_compile_definitions(connect_frames_bench PRIVATE
    DIVOZIZ_BENCH_SCENE="${CMAKE_CURRENT_SOURCE_DIR}/ConnectFrameScene.qml")
