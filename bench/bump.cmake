divoziz_benchmark(bump_bench SOURCES bump_bench.cpp LIBS bump_rules)
