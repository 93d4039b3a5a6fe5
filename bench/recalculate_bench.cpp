// What one recalculation costs, label texts included, with the headless window.
#include <benchmark/benchmark.h>

#include "ui/headless/headless_designer.h"

namespace {

using vetrana::Field;
using vetrana::HeadlessDesigner;

void WorkedExample(HeadlessDesigner& d) {
    d.Start();
    d.Enter(Field::Fr, "3.65");
    d.Enter(Field::CC, "100");
    d.Enter(Field::DL, "10");
    d.Enter(Field::DWM, "0.25");
}

void BM_Recalculate(benchmark::State& state) {
    HeadlessDesigner d;
    WorkedExample(d);
    for (auto _ : state) {
        d.calculator().Recalculate();
        benchmark::DoNotOptimize(d.state().QMulti);
    }
}
BENCHMARK(BM_Recalculate);

// Typing a frequency and pressing Enter: commit, circuit handler, refreshes, recalculation.
void BM_FrequencyEnter(benchmark::State& state) {
    HeadlessDesigner d;
    WorkedExample(d);
    bool flip = false;
    for (auto _ : state) {
        d.Enter(Field::Fr, flip ? "3.65" : "7.1");
        flip = !flip;
        benchmark::DoNotOptimize(d.state().LC);
    }
}
BENCHMARK(BM_FrequencyEnter);

void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        HeadlessDesigner d;
        d.Start();
        benchmark::DoNotOptimize(d.state().Q1);
    }
}
BENCHMARK(BM_StartUp);

}  // namespace

BENCHMARK_MAIN();
