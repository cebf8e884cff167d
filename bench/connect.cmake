divoziz_benchmark(connect_bench SOURCES connect_bench.cpp LIBS connect_rules)
