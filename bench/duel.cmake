# One whole bot-versus-bot Connect Duel on the virtual clock (no display needed).
divoziz_benchmark(duel_bench SOURCES duel_bench.cpp LIBS duel)
