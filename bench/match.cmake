divoziz_benchmark(match_bench SOURCES match_bench.cpp LIBS match_rules)
