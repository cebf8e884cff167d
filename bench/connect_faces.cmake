# Painting tile pictures without the cache.
divoziz_benchmark(connect_faces_bench SOURCES connect_faces_bench.cpp LIBS connect Qt6::Gui)
