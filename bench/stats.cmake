# Bot-play statistics on a large records file: the worker's parse, report and append, and how long
# the game's own thread waits when it queues a record or a report (build/bench/stats_bench).
divoziz_benchmark(stats_bench SOURCES stats_bench.cpp LIBS duel Qt6::Core)
