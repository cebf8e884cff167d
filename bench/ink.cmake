# The ink and glass simulation's own work in a frame (run under a display: xvfb-run
# build/bench/ink_bench), and turning a plate into its picture.
divoziz_benchmark(ink_bench SOURCES ink_bench.cpp LIBS connect Qt6::Gui Qt6::OpenGL)
