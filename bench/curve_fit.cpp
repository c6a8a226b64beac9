// The fits that Show Graph makes: the largest polynomial (degree 9 through a
// full list of 1001 points), the straight line and the power law over the same
// points, reading a full graph.dat, and the parts of the graph's set-up
// around them (parsing, sorting, axes).

#include "core/graphs/curve_fit.h"
#include "core/graphs/graph_axes.h"
#include "core/graphs/graph_data.h"

#include <QStringList>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <random>

namespace
{

std::vector<Module1::GraphRow> FullList()
{
    std::mt19937 random(3);
    std::uniform_real_distribution<double> x(0.5, 100);
    std::normal_distribution<double> noise(0, 0.5);
    std::vector<Module1::GraphRow> rows;
    for (int i = 0; i < Module1::MaxGraphLines; ++i) {
        const double xi = x(random);
        rows.push_back({xi, 20 * std::sin(xi / 15) + 0.1 * xi + noise(random), noise(random)});
    }
    return rows;
}

void BM_PolynomialDegree9Of1001Points(benchmark::State &state)
{
    const auto rows = FullList();
    for (auto _ : state) {
        auto fit = Module1::FitPolynomial(rows, int(rows.size()), 10);
        benchmark::DoNotOptimize(fit.Coefficients.data());
    }
}
BENCHMARK(BM_PolynomialDegree9Of1001Points)->Unit(benchmark::kMicrosecond);

void BM_PolynomialWithItsText(benchmark::State &state)
{
    const auto rows = FullList();
    for (auto _ : state) {
        const auto fit = Module1::FitPolynomial(rows, int(rows.size()), 10);
        benchmark::DoNotOptimize(Module1::polynomialEquationText(fit));
    }
}
BENCHMARK(BM_PolynomialWithItsText)->Unit(benchmark::kMicrosecond);

void BM_StraightLineAndPowerLawOf1001Points(benchmark::State &state)
{
    const auto rows = FullList();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Module1::FitStraightLine(rows));
        benchmark::DoNotOptimize(Module1::FitPowerLaw(rows));
    }
}
BENCHMARK(BM_StraightLineAndPowerLawOf1001Points)->Unit(benchmark::kMicrosecond);

// The rest of a Show Graph's arithmetic for a full list: lines to rows,
// sorting (the rows in falling order, the insertion sort's worst case),
// extremes and the three axes.
void BM_GraphSetUpOf1001Lines(benchmark::State &state)
{
    auto rows = FullList();
    std::sort(rows.begin(), rows.end(), [](auto &a, auto &b) { return a.x > b.x; });
    QStringList lines;
    for (const auto &r : rows)
        lines << Module1::dataLineText(r.x, r.y, r.y1);
    for (auto _ : state) {
        std::vector<Module1::GraphRow> data;
        data.reserve(std::size_t(lines.size()));
        for (const QString &line : lines)
            data.push_back(Module1::parseDataLine(line));
        Module1::sortRowsByX(data);
        const auto e = Module1::findExtremes(data);
        benchmark::DoNotOptimize(Module1::scaleAxis(e.MinX, e.MaxX));
        benchmark::DoNotOptimize(Module1::scaleAxis(e.MinY, e.MaxY));
        benchmark::DoNotOptimize(Module1::scaleAxis(e.MinY1, e.MaxY1));
    }
}
BENCHMARK(BM_GraphSetUpOf1001Lines)->Unit(benchmark::kMicrosecond);

void BM_ReadFullGraphFile(benchmark::State &state)
{
    QStringList lines;
    for (const auto &r : FullList())
        lines << Module1::dataLineText(r.x, r.y, r.y1);
    const QByteArray bytes = Module1::writeGraphFile(lines);
    for (auto _ : state)
        benchmark::DoNotOptimize(Module1::readGraphFile(bytes));
}
BENCHMARK(BM_ReadFullGraphFile)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
