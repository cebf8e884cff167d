divoziz_benchmark(wire_bench SOURCES wire_bench.cpp IterationTimes.h LIBS online duel_wire Qt6::Network)
