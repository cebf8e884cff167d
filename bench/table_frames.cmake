# Frame times of the four-player Classic table mid-hand and of the two-player table (run under a
# display:
# xvfb-run build/bench/table_frames_bench).
divoziz_write_plugin_imports(${CMAKE_CURRENT_BINARY_DIR}/generated/QmlPlugins.h)
get_property(table_frames_plugins GLOBAL PROPERTY DIVOZIZ_QML_PLUGINS)
divoziz_benchmark(table_frames_bench SOURCES table_frames_bench.cpp
    LIBS ${table_frames_plugins} classic_tables Qt6::Quick Qt6::Qml)
target_include_directories(table_frames_bench PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
target_compile_definitions(table_frames_bench PRIVATE
    DIVOZIZ_BENCH_SCENE="${CMAKE_CURRENT_SOURCE_DIR}/TableFrameScene.qml"
    DIVOZIZ_TWO_PLAYER_SCENE="${CMAKE_CURRENT_SOURCE_DIR}/TwoPlayerTableFrameScene.qml")
