// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main() of a benchmark that runs itself again as child processes, each
// measured from the outside: started with --child it is such a child;
// otherwise it runs its benchmarks, on the display when there is one, else
// offscreen, knowing its own path for starting the children.

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace bench_child
{

inline int parentOrChild(int argc, char **argv, int (*runChild)(int, char **), std::string &self)
{
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);
    self = std::filesystem::canonical("/proc/self/exe").string();
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench_child
