divoziz_benchmark(wire_bench SOURCES wire_bench.cpp IterationTimes.h LIBS duel_net duel_wire Qt6::Network)
