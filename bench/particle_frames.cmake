# Frame times with particle bursts alive (run under a display: xvfb-run build/bench/particle_frames_bench).
divoziz_write_plugin_imports(${CMAKE_CURRENT_BINARY_DIR}/generated/QmlPlugins.h)
get_property(particle_frames_plugins GLOBAL PROPERTY DIVOZIZ_QML_PLUGINS)
divoziz_benchmark(particle_frames_bench SOURCES particle_frames_bench.cpp
    LIBS ${particle_frames_plugins} scenery Qt6::Quick Qt6::Qml)
target_include_directories(particle_frames_bench PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
target_compile_definitions(particle_frames_bench PRIVATE
    DIVOZIZ_BENCH_SCENE="${CMAKE_CURRENT_SOURCE_DIR}/ParticleFrameScene.qml")
