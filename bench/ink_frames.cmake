# Frames of the backdrop with the live ink and glass simulation, rendered offscreen.
divoziz_write_plugin_imports(${CMAKE_CURRENT_BINARY_DIR}/ink_frames_generated/QmlPlugins.h)
get_property(ink_frames_plugins GLOBAL PROPERTY DIVOZIZ_QML_PLUGINS)
divoziz_benchmark(ink_frames_bench SOURCES ink_frames_bench.cpp
    LIBS connect ${ink_frames_plugins} Qt6::Quick Qt6::OpenGL)
target_include_directories(ink_frames_bench PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/ink_frames_generated)
